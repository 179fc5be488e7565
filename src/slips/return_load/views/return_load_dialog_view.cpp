/*
 * Builds the return-load window and passes events between its boxes and the dialog controller.
 * Typing goes to the controller through textEdited, and the controller answers through changed(),
 * which refills each box from its state. An event filter on the three editable boxes turns focus
 * into status prompts and Enter into a move to the next box or the return load itself. The window
 * refuses to close until the controller reports Closed.
 */
#include "slips/return_load/views/return_load_dialog_view.h"

#include "platform/ui/qt/form_parts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace slips {

namespace {

QLineEdit* editBox(QWidget* parent, const char* name, int x, int y, int w, int maxLength, const char* pattern)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(x, y, w, 22);
    box->setMaxLength(maxLength);
    // The pattern must fit the whole text. The time pattern allows blanks and "-" beside digits,
    // so "-" can be typed, and so can "9-9", which is left to the return load to judge.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), box));
    return box;
}

} // namespace

ReturnLoadDialogView::ReturnLoadDialogView(std::unique_ptr<ReturnLoadDialog> dialog, core::Session&)
    : dialog_(std::move(dialog))
{
    dialog_->setListener(this);
    setObjectName(core::kReturnLoadDialog);
    setWindowTitle(QString::fromUtf8(kReturnLoadCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    resize(520, 300);

    // Same order as the fields of ReturnLoadSlip and the texts in changed(); the three lists are
    // joined by index only, and each needs the ten entries of shown_.
    const struct {
        const char* caption;
        int x, y, w;
    } shown[] = {
        {"예정번호", 10, 10, 40}, {"거래처", 10, 38, 200},   {"현장명", 10, 66, 200}, {"규격코드", 10, 94, 70},
        {"규격", 10, 122, 110},   {"출하량", 10, 150, 60},   {"차량", 270, 10, 50},   {"기사명", 270, 38, 100},
        {"시간", 270, 66, 50},    {"송장구분", 270, 94, 30},
    };
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        ui::placedLabel(shown[i].caption, this, shown[i].x, shown[i].y + 1, 70);
        // The box starts 74 to the right of its caption, which is 70 wide: a caption at x 270 has
        // its box at 344.
        shown_[i] = ui::displayBox(this, shown[i].x + 74, shown[i].y, shown[i].w);
        shown_[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    }

    ui::placedLabel("회차 예정번호", this, 10, 196, 100);
    target_ = editBox(this, "Text11", 114, 195, 40, 2, "[0-9]{0,2}");
    ui::placedLabel("출하시간", this, 10, 226, 100);
    time_ = editBox(this, "Text12", 114, 225, 60, 4, "[0-9 -]{0,4}");
    ui::placedLabel("송장구분", this, 10, 256, 100);
    kind_ = editBox(this, "Text13", 114, 255, 30, 1, "[0-9]?");

    for (QLineEdit* box : {target_, time_, kind_})
        box->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText, so the refill in changed() does
    // not come back as input.
    connect(target_, &QLineEdit::textEdited, this,
            [this](const QString& t) { dialog_->setTargetEntry(t.toStdString()); });
    connect(time_, &QLineEdit::textEdited, this, [this](const QString& t) { dialog_->setLoadTime(t.toStdString()); });
    connect(kind_, &QLineEdit::textEdited, this, [this](const QString& t) { dialog_->setNewKind(t.toStdString()); });
}

// Runs while dialog_ still exists, so the controller holds no pointer to a window that is going
// away.
ReturnLoadDialogView::~ReturnLoadDialogView() { dialog_->setListener(nullptr); }

bool ReturnLoadDialogView::openScreen()
{
    const bool opened = dialog_->open();
    target_->setFocus();
    return opened;
}

void ReturnLoadDialogView::changed(ReturnLoadChange change)
{
    if (change == ReturnLoadChange::Closed) {
        // Must be set before close(), because closeEvent ignores the request while it is false.
        closing_ = true;
        close();
        return;
    }
    const ReturnLoadSlip& s = dialog_->slip();
    const std::string* texts[] = {&s.code,   &s.customer, &s.site,   &s.mixCode, &s.mixSpec,
                                  &s.volume, &s.truck,    &s.driver, &s.time,    &s.kind};
    for (std::size_t i = 0; i < shown_.size(); ++i)
        shown_[i]->setText(QString::fromStdString(*texts[i]));
    target_->setText(QString::fromStdString(dialog_->targetEntry()));
    time_->setText(QString::fromStdString(dialog_->loadTime()));
    kind_->setText(QString::fromStdString(dialog_->newKind()));
}

// Enter walks from target to time to kind, and only in the kind box does it start the return load.
void ReturnLoadDialogView::enterIn(QLineEdit* box)
{
    if (box == target_)
        time_->setFocus();
    else if (box == time_)
        kind_->setFocus();
    else
        dialog_->enterInNewKind();
}

bool ReturnLoadDialogView::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // A focus event is only observed: it goes on to the base class, so the box still gets the
    // focus as usual.
    if (box && event->type() == QEvent::FocusIn) {
        if (box == target_)
            dialog_->focusTargetEntry();
        else if (box == time_)
            dialog_->focusLoadTime();
        else if (box == kind_)
            dialog_->focusNewKind();
    } else if (box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true keeps the
        // key from the box itself.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            enterIn(box);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Only the return load closes it.
void ReturnLoadDialogView::closeEvent(QCloseEvent* event)
{
    if (closing_)
        event->accept();
    else
        event->ignore();
}

} // namespace slips
