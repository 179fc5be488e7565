/*
 * Shows one notice at a time in a single reused label and reports its end through a callback. A
 * notice without a duration calls back at once and fades from view later; a timed one calls back
 * from finish, reached by its timer, by input or by a newer notice. generation_ lets a timer
 * recognise that its notice is gone.
 */
#include "qt_notices.h"

#include "view_support.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace phonebook {

namespace {
constexpr int kGlanceMs = 1500;   // a notice the caller does not wait for stays this long
}

QtNotices::QtNotices()
{
    label_ = new QLabel;
    label_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    label_->setAlignment(Qt::AlignCenter);
    label_->setMargin(16);
    label_->setStyleSheet(QStringLiteral("QLabel { background: #ffffe0; border: 1px solid #808080; }"));
}

QtNotices::~QtNotices()
{
    qApp->removeEventFilter(this);
    // The label has no parent widget, so it must be deleted here. Its pending timers go with it,
    // as it is their context object.
    delete label_;
}

void QtNotices::show(const Notice& notice, std::function<void()> closed)
{
    if (closed_)
        finish();   // a newer notice replaces one still shown
    label_->setText(qs(notice.text));
    label_->adjustSize();
    const QWidget* window = QApplication::activeWindow();
    const QRect area = window ? window->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
    label_->move(area.center() - QPoint(label_->width() / 2, label_->height() / 2));
    label_->show();
    label_->raise();
    const int generation = ++generation_;
    // The caller goes on immediately while the label stays up for kGlanceMs. The timer leaves the
    // label alone if another notice has taken it over.
    if (notice.seconds <= 0) {
        QTimer::singleShot(kGlanceMs, label_, [this, generation] {
            if (generation == generation_ && !closed_)
                label_->hide();
        });
        if (closed)
            closed();
        return;
    }
    closed_ = std::move(closed);
    waitingForInput_ = notice.closesOnInput;
    if (waitingForInput_)
        qApp->installEventFilter(this);
    QTimer::singleShot(notice.seconds * 1000, label_, [this, generation] {
        if (generation == generation_)
            finish();
    });
}

void QtNotices::finish()
{
    // Makes the running timer stale: a notice shown as generation 1 finds 2 or more when its timer
    // fires, and does nothing.
    ++generation_;
    qApp->removeEventFilter(this);
    label_->hide();
    // Moved out before the call, because the callback may show another notice and store a new
    // closed_.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    if (closed)
        closed();
}

bool QtNotices::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // Posted, so that the key or click that closes the notice does nothing else.
        QTimer::singleShot(0, label_, [this] { finish(); });
        qApp->removeEventFilter(this);
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace phonebook
