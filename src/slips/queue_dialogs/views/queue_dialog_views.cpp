/*
 * Builds the two dialog windows and turns Qt events into calls on their controllers. Edits go to
 * the controller as they are typed, and changed() writes its values back into the boxes or closes
 * the window. The returned-volume window needs only signals; the mortar window filters its
 * controls' events, because its prompts, the MOLTAL1 flag and the mix lookup all depend on which
 * control gains or loses the focus. Each window owns its controller and detaches itself as
 * listener when destroyed.
 */
#include "slips/queue_dialogs/views/queue_dialog_views.h"

#include "core/screens/views/icon_folder_picture.h"
#include "platform/ui/qt/form_parts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace slips {

namespace {

// The customize hint drops the default title-bar buttons, and only the title is asked back, so no
// close button appears.
constexpr Qt::WindowFlags kNoCloseBox =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

QLineEdit* makeVolumeBox(QWidget* parent, int x, int y)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName("Text1");
    box->setGeometry(x, y, 60, 22);
    box->setAlignment(Qt::AlignRight);
    // Four characters are just enough for "6.00".
    box->setMaxLength(4);
    // Limits the form, not the range: "", "1", ".5" and "9.99" all pass, and volumeOf() refuses
    // what is out of range on confirming.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]?(\\.[0-9]{0,2})?"), box));
    return box;
}

QPushButton* quitPicture(core::Session& session, QWidget* parent, int x, int y)
{
    auto* button = new QPushButton(parent);
    button->setObjectName("Command1");
    button->setIcon(core::iconFolderPicture(session, "quit.ico", QStyle::SP_DialogOkButton, button));
    button->setIconSize(QSize(32, 32));
    button->setGeometry(x, y, 48, 48);
    return button;
}

// Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter.
bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

} // namespace

// ---- hoy ----

ReturnedVolumeDialogView::ReturnedVolumeDialogView(std::unique_ptr<ReturnedVolumeDialog> dialog, core::Session& session)
    : dialog_(std::move(dialog))
{
    dialog_->setListener(this);
    setObjectName(core::kReturnedVolumeDialog);
    setWindowTitle(QString::fromUtf8(kReturnedVolumeCaption));
    setWindowFlags(kNoCloseBox);
    resize(280, 150);

    ui::placedLabel("회 차 량", this, 10, 25, 60);
    volume_ = makeVolumeBox(this, 74, 24);
    volume_->setText(QString::fromStdString(dialog_->volume()));
    ui::placedLabel("m3", this, 138, 25, 30);
    confirm_ = quitPicture(session, this, 196, 12);

    // textEdited fires for typing only, so the setText() in changed() does not come back as an
    // edit.
    connect(volume_, &QLineEdit::textEdited, this, [this](const QString& t) { dialog_->setVolume(t.toStdString()); });
    connect(volume_, &QLineEdit::returnPressed, confirm_, [this] { confirm_->setFocus(); });
    connect(confirm_, &QPushButton::clicked, this, [this] { dialog_->confirm(); });
    setFocusProxy(volume_);
}

// The controller is a member and outlives this body, so it must stop pointing at the window first.
ReturnedVolumeDialogView::~ReturnedVolumeDialogView() { dialog_->setListener(nullptr); }

void ReturnedVolumeDialogView::changed(QueueDialogChange change)
{
    // Any other change means the volume was refused or not applied: the window stays open and
    // shows the controller's text again.
    if (change == QueueDialogChange::Closed)
        close();
    else
        volume_->setText(QString::fromStdString(dialog_->volume()));
}

void ReturnedVolumeDialogView::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the window without calling confirm(), so the queue row is left as it was.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- mol ----

MortarAddOnDialogView::MortarAddOnDialogView(std::unique_ptr<MortarAddOnDialog> dialog, core::Session& session)
    : dialog_(std::move(dialog))
{
    dialog_->setListener(this);
    setObjectName(core::kMortarAddOnDialog);
    setWindowTitle(QString::fromUtf8(kMortarAddOnCaption));
    setWindowFlags(kNoCloseBox);
    resize(330, 170);

    ui::placedLabel("몰 탈 량", this, 10, 15, 70);
    volume_ = makeVolumeBox(this, 84, 14);
    ui::placedLabel("m3", this, 148, 15, 30);

    ui::placedLabel("몰탈 비율", this, 10, 45, 70);
    QLineEdit* one = ui::displayBox(this, 84, 44, 24, Qt::AlignCenter);
    one->setObjectName("Text4");
    one->setText("1");
    ui::placedLabel(":", this, 112, 45, 10);
    ratio_ = new QLineEdit(this);
    ratio_->setObjectName("Text2");
    ratio_->setGeometry(124, 44, 24, 22);
    ratio_->setMaxLength(1);
    ratio_->setAlignment(Qt::AlignCenter);
    ratio_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]?"), ratio_));

    ui::placedLabel("규격명", this, 10, 75, 70);
    spec_ = ui::displayBox(this, 84, 74, 120);
    spec_->setObjectName("Text3");
    ui::placedLabel("규격코드", this, 10, 105, 70);
    code_ = ui::displayBox(this, 84, 104, 70);
    code_->setObjectName("Text5");
    confirm_ = quitPicture(session, this, 260, 100);

    // Focus, key and double-click events of these three arrive in eventFilter(); without the
    // filter no prompt would show and no mix would be looked up.
    for (QWidget* w : {static_cast<QWidget*>(volume_), static_cast<QWidget*>(ratio_), static_cast<QWidget*>(confirm_)})
        w->installEventFilter(this);
    connect(volume_, &QLineEdit::textEdited, this, [this](const QString& t) { dialog_->setVolume(t.toStdString()); });
    connect(ratio_, &QLineEdit::textEdited, this, [this](const QString& t) { dialog_->setRatio(t.toStdString()); });
    connect(confirm_, &QPushButton::clicked, this, [this] { dialog_->confirm(); });
    setFocusProxy(volume_);
    // Fills the boxes from the controller's defaults. validated_ is still empty, so the first time
    // the ratio box is left with its default 5, that digit is looked up.
    changed(QueueDialogChange::Boxes);
}

MortarAddOnDialogView::~MortarAddOnDialogView() { dialog_->setListener(nullptr); }

void MortarAddOnDialogView::changed(QueueDialogChange change)
{
    if (change == QueueDialogChange::Closed) {
        // Must come before close(): closeEvent() turns down a close without it, and the ratio box
        // losing the focus during the close would otherwise act once more.
        closing_ = true;
        close();
        return;
    }
    volume_->setText(QString::fromStdString(dialog_->volume()));
    ratio_->setText(QString::fromStdString(dialog_->ratio()));
    if (change == QueueDialogChange::Picked)
        validated_ = dialog_->ratio(); // a digit the mix form handed back is looked up already
    spec_->setText(QString::fromStdString(dialog_->spec()));
    code_->setText(QString::fromStdString(dialog_->mixCode()));
}

bool MortarAddOnDialogView::event(QEvent* event)
{
    // Covers a return to the window from another one, such as the mix form.
    if (event->type() == QEvent::WindowActivate)
        dialog_->activated();
    return QWidget::event(event);
}

bool MortarAddOnDialogView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Also sets MOLTAL1 back to 1 after leaveConfirm() cleared it, when the focus moves from the
    // confirm button to another box.
    if (type == QEvent::FocusIn)
        dialog_->activated(); // the dialog has the focus whichever of its controls has it
    if (watched == volume_) {
        if (type == QEvent::FocusIn)
            dialog_->focusVolume();
        else if (type == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
            ratio_->setFocus();
            // The key is used up here, so the line edit does not handle it too.
            return true;
        }
    } else if (watched == ratio_) {
        if (type == QEvent::FocusIn)
            dialog_->focusRatio();
        else if (type == QEvent::MouseButtonDblClick)
            dialog_->ratioDoubleClicked();
        else if (type == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
            // Enter on 0 cancels at once. For other digits moving the focus raises FocusOut on
            // this box, and the branch below does the lookup.
            if (dialog_->ratio() == "0")
                dialog_->ratioLeft();
            else
                confirm_->setFocus(); // leaving the box validates it
            return true;
        } else if (type == QEvent::FocusOut && !closing_) {
            if (dialog_->ratio() == "0") {
                dialog_->ratioLeft();
            } else if (dialog_->ratio() != validated_) {
                // Noted before the lookup, because that may open the mix form and shift the focus;
                // a second FocusOut with the same digit then does nothing.
                validated_ = dialog_->ratio();
                dialog_->ratioValidated();
            }
        }
    } else if (watched == confirm_) {
        if (type == QEvent::FocusIn)
            dialog_->focusConfirm();
        else if (type == QEvent::FocusOut)
            dialog_->leaveConfirm();
    }
    // Focus events fall through to here even when handled above, so the controls still show their
    // cursor and focus.
    return QWidget::eventFilter(watched, event);
}

// Only the confirm button or a ratio of 0 closes it.
void MortarAddOnDialogView::closeEvent(QCloseEvent* event)
{
    // closing_ is set only when the controller reports Closed, so a close requested through the
    // window system is turned down.
    if (closing_)
        event->accept();
    else
        event->ignore();
}

} // namespace slips
