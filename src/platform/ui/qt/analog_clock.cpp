/*
 * Draws a clock face and moves its hands from a replaceable time source. A one-second timer calls
 * actualiza, which works out the hands, while dibuja works out the marks; both store their results
 * and ask for a repaint, and paintEvent draws from what is stored. Marks and hands depend on the
 * widget's size, so a resize renews both.
 */
#include "platform/ui/qt/analog_clock.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace ui {

// A hidden widget gets its resize event only when shown, so marks and hands are worked out here
// directly. The label is sized first because dibuja centres it by its size.
reloj::reloj(int side, QWidget* parent)
    : QWidget(parent), side_(side), tmrReloj_(new QTimer(this)), lblStop_(new QLabel(QStringLiteral(" STOP"), this)),
      now_([] { return QTime::currentTime(); }),
      chooseColour_([this](const QColor& current) -> std::optional<QColor> {
          // A cancelled dialog returns an invalid colour, passed on as no choice so that the face
          // stays as it is.
          const QColor chosen = QColorDialog::getColor(current, this);
          if (!chosen.isValid())
              return std::nullopt;
          return chosen;
      })
{
    resize(side_, side_);
    lblStop_->adjustSize();
    lblStop_->hide();
    tmrReloj_->setInterval(1000);
    connect(tmrReloj_, &QTimer::timeout, this, &reloj::actualiza);
    tmrReloj_->start();
    dibuja();
    actualiza();
}

// Restarting does not move the hands at once; they catch up at the next tick, a second later.
void reloj::setRelojactivo(bool active)
{
    active_ = active;
    if (active)
        tmrReloj_->start();
    else
        tmrReloj_->stop();
    lblStop_->setVisible(!active);
}

void reloj::setColorfondo(const QColor& colour)
{
    // Kept only for colorfondo() to return; painting uses face_, so a colour picked by a click is
    // replaced too.
    colorfondo_ = colour;
    face_ = QColor(188, 222, 222);
    update();
}

void reloj::setTimeSource(std::function<QTime()> now)
{
    now_ = std::move(now);
    actualiza();
}

void reloj::setColourChooser(std::function<std::optional<QColor>(const QColor&)> chooser)
{
    chooseColour_ = std::move(chooser);
}

void reloj::dibuja()
{
    marks_ = clock::marks(width(), height());
    lblStop_->move((width() - lblStop_->width()) / 2, (height() - lblStop_->height()) / 2);
    update();
}

void reloj::actualiza()
{
    // While the timer runs, another size lasts until the next tick: a reloj stretched to 60 by 60
    // goes back to 50 by 50.
    if (width() != side_ || height() != side_) {
        resetting_ = true;   // the size reset draws no second time
        resize(side_, side_);
        resetting_ = false;
        dibuja();
    }
    const QTime t = now_();
    const int seconds = t.hour() * 3600 + t.minute() * 60 + t.second();
    // Whole seconds since midnight: 03:15:20 gives 10800 + 900 + 20 = 11720.
    hands_ = clock::hands(seconds, width(), height());
    update();
}

void reloj::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (resetting_)
        return;
    dibuja();
    // Works out the hands without actualiza, which would put the old size back during this event.
    hands_ = clock::hands(now_().msecsSinceStartOfDay() / 1000, width(), height());
}

void reloj::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<QColor> chosen = chooseColour_(face_)) {
        face_ = *chosen;
        update();
    }
}

void reloj::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(face_);
    // The half-pixel inset keeps the 1-pixel outline inside the widget: at width 50 it runs from
    // 0.5 to 49.5.
    painter.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));

    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::black);
    // The 2-pixel pen adds 1 on every side of the 2 by 2 square, filling the 4 by 4 mark from its
    // corner.
    for (const clock::Point& corner : marks_)
        painter.drawRect(QRectF(corner.x + 1, corner.y + 1, clock::kMarkSize - 2, clock::kMarkSize - 2));

    const QPointF centre(width() / 2.0, height() / 2.0);
    const auto drawHand = [&painter, centre](const clock::HandLine& hand, int penWidth) {
        painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, QPointF(hand.tip.x, hand.tip.y));
    };
    drawHand(hands_.hour, 2);
    drawHand(hands_.minute, 2);
    drawHand(hands_.second, 1);
}

} // namespace ui

namespace ui {

// The clocks belong to the window and go with it. Both centres lie at y = 60: 10 + 50 and 35 + 25.
std::unique_ptr<QWidget> analogClocksWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QString::fromUtf8(kClockWindowCaption));
    auto* large = new reloj_mave(window.get());
    auto* small = new reloj(window.get());
    large->move(10, 10);
    small->move(120, 35);
    window->resize(180, 120);
    return window;
}

// Needs an existing QApplication; the window is held here until the event loop ends.
int showAnalogClocks()
{
    const std::unique_ptr<QWidget> window = analogClocksWindow();
    window->show();
    return QApplication::exec();
}

} // namespace ui
