/*
 * Draws the slip form and turns Qt events into calls on it. The constructor builds a line edit for
 * each placed box and names it after the box, and the event filter maps that name back when a
 * focus change, double-click or Enter arrives. Text flows the other way through changed, which
 * redraws from the form. busy_ is raised around calls that may open dialogs or pickers, so that
 * the focus changes they cause are not taken for the clerk's own.
 */
#include "slips/entry_form/views/slip_entry_window.h"

#include "core/screens/views/icon_folder_picture.h"
#include "platform/ui/qt/form_parts.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace slips {

namespace {

struct Placed {
    Box box;
    int x, y, w;
};

// Where each box sits: the slip's left half, then its right half.
constexpr int kRow = 30;
// Pixels in the window; Text7, six rows below the date, stands at 50 + 6 * 30 = 230. The edits are
// created in this order and Qt's default tab order follows creation, so moving a row also changes
// where Enter goes next. A box fetched with boxes_.at must be listed here.
const Placed kPlaces[] = {
    {Box::Text20, 100, 50, 100},
    {Box::Text27, 100, 50 + kRow, 80},
    {Box::Text28, 100, 50 + 2 * kRow, 40},
    {Box::Text2, 100, 50 + 3 * kRow, 70},
    {Box::Text3, 175, 50 + 3 * kRow, 190},
    {Box::Text4, 100, 50 + 4 * kRow, 70},
    {Box::Text5, 175, 50 + 4 * kRow, 190},
    {Box::Text6, 100, 50 + 5 * kRow, 60},
    {Box::Text7, 100, 50 + 6 * kRow, 60},
    {Box::Text8, 165, 50 + 6 * kRow, 120},
    {Box::Text9, 100, 50 + 7 * kRow, 60},
    {Box::Text10, 100, 50 + 8 * kRow, 80},
    {Box::Text11, 100, 50 + 9 * kRow, 80},
    {Box::Text12, 480, 50, 30},
    {Box::Text13, 515, 50, 170},
    {Box::Text22, 480, 50 + kRow, 30},
    {Box::Text21, 515, 50 + kRow, 170},
    {Box::Text14, 480, 50 + 2 * kRow, 60},
    {Box::Text15, 545, 50 + 2 * kRow, 140},
    {Box::Text24, 480, 50 + 3 * kRow, 24},
    {Box::Text18, 516, 50 + 3 * kRow, 24},
    {Box::Text23, 480, 50 + 4 * kRow, 120},
    {Box::Text25, 605, 50 + 4 * kRow, 80},
    {Box::Text26, 480, 50 + 5 * kRow, 60},
    {Box::Text19, 480, 50 + 6 * kRow, 30},
    {Box::Text16, 480, 50 + 7 * kRow, 30},
    {Box::Text17, 515, 50 + 7 * kRow, 100},
    {Box::Text1, 480, 50 + 8 * kRow, 120},
};

// The boxes that begin a row carry its label.
bool labelled(Box box)
{
    switch (box) {
    case Box::Text3:
    case Box::Text5:
    case Box::Text8:
    case Box::Text13:
    case Box::Text21:
    case Box::Text15:
    case Box::Text18:
    case Box::Text25:
    case Box::Text17: return false;
    default: return true;
    }
}

// The other entry boxes take digits, points and hyphens, so the input method stays off for them.
bool takesKorean(const BoxSpec& spec) { return spec.value == BoxValue::Shipper; }

} // namespace

SlipEntryWindow::SlipEntryWindow(std::unique_ptr<SlipEntryForm> form, core::Session& session) : form_(std::move(form))
{
    form_->setListener(this);
    setObjectName(core::kSlipEntryForm);
    setWindowTitle(QString::fromUtf8(kSlipEntryCaption));
    // These flags give a title bar without a close button; the quit button and Esc both go through
    // quit().
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(710, 400);

    label2_ = ui::placedLabel("", this, 10, 10, 300, 30);
    label2_->setObjectName("Label2");
    QFont big = label2_->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    label2_->setFont(big);

    for (const Placed& p : kPlaces) {
        const BoxSpec& spec = boxSpec(p.box);
        if (labelled(p.box))
            ui::placedLabel(spec.label, this, p.x - 90, p.y + 2, 86);
        QLineEdit* edit = nullptr;
        // Display boxes get no event filter, so they never reach focusEntered or left.
        if (spec.input == BoxInput::Shown) {
            edit = ui::displayBox(this, p.x, p.y, p.w);
        } else {
            edit = new QLineEdit(this);
            edit->setGeometry(p.x, p.y, p.w, 22);
            edit->setAttribute(Qt::WA_InputMethodEnabled, takesKorean(spec));
            // The mask's length caps typing: 7 characters for "9999.99". The shipper box has no
            // mask, and enterTyped bounds it in bytes instead.
            if (*spec.mask)
                edit->setMaxLength(static_cast<int>(std::string_view(spec.mask).size()));
            edit->installEventFilter(this);
        }
        // eventFilter finds the box by this name, so it has to equal BoxSpec::name.
        edit->setObjectName(spec.name);
        boxes_[p.box] = edit;
    }
    // Fills the gap between Text24, which ends at 480 + 24 = 504, and Text18 at 516.
    ui::placedLabel(":", this, 507, 50 + 3 * kRow + 2, 8);
    boxes_.at(Box::Text19)->setToolTip(QString::fromUtf8("1: 일반송장        3:몰탈송장 "));
    boxes_.at(Box::Text16)->setToolTip(QString::fromUtf8("(자사 송장 : 0      타사송장 : 1)"));

    print_ = new QPushButton(QString::fromUtf8("송장 인쇄"), this);
    print_->setObjectName("Command2");
    print_->setGeometry(430, 340, 120, 40);
    connect(print_, &QPushButton::clicked, this, [this] {
        // The confirmation box takes the focus away; busy_ keeps that from being handled as
        // leaving a box.
        busy_ = true;
        form_->print();
        busy_ = false;
    });
    quit_ = new QPushButton(this);
    quit_->setObjectName("Command1");
    quit_->setIcon(core::iconFolderPicture(session, "quit.ico", QStyle::SP_DialogCloseButton, quit_));
    quit_->setIconSize(QSize(32, 32));
    quit_->setToolTip(QString::fromUtf8("임의 발행 종료"));
    quit_->setGeometry(620, 336, 48, 48);
    connect(quit_, &QPushButton::clicked, this, [this] { form_->quit(); });
}

// The form is a member and outlives this body, so it must not keep a listener that is going away.
SlipEntryWindow::~SlipEntryWindow() { form_->setListener(nullptr); }

bool SlipEntryWindow::openScreen()
{
    const bool opened = form_->open();
    // Comes after open, which fills the boxes; the focus reaching the date box also makes
    // focusEntered switch the mode label.
    boxes_.at(Box::Text20)->setFocus(Qt::OtherFocusReason);
    return opened;
}

void SlipEntryWindow::showBoxes()
{
    // Replaces the text of every edit, including one that is being typed in.
    for (const auto& [box, edit] : boxes_)
        edit->setText(QString::fromStdString(form_->text(box)));
}

void SlipEntryWindow::changed(SlipEntryChange change)
{
    switch (change) {
    case SlipEntryChange::Boxes: showBoxes(); break;
    case SlipEntryChange::ModeLabel: label2_->setText(QString::fromUtf8(form_->modeLabel())); break;
    // close leads to closeEvent, where unload enables the calling screen again.
    case SlipEntryChange::Closed: close(); break;
    }
}

bool SlipEntryWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const auto box = edit ? boxNamed(edit->objectName().toStdString()) : std::nullopt;
    if (!box)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!busy_)
            form_->focusEntered(*box);
        break;
    case QEvent::FocusOut: {
        // A box is left by the clerk, not by a message box, a picker or a window change.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A disabled window loses the focus without the clerk having left the box, and busy_
        // covers dialogs opened by a call still running.
        if (busy_ || form_->closed() || !isEnabled() || reason == Qt::ActiveWindowFocusReason
            || reason == Qt::PopupFocusReason)
            break;
        busy_ = true;
        const bool accepted = form_->left(*box, edit->text().toStdString());
        // Cleared before the focus is put back, so the FocusIn that follows reaches focusEntered.
        busy_ = false;
        if (!accepted && !form_->closed())
            edit->setFocus(Qt::OtherFocusReason);
        break;
    }
    case QEvent::MouseButtonDblClick:
        busy_ = true;
        form_->doubleClicked(*box);
        busy_ = false;
        // Consumed, so the line edit does not also select the word under the mouse.
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Moving on sends this box a FocusOut, and that is where its value is checked and
            // stored.
            focusNextChild();
            return true;
        }
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void SlipEntryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // The form marks itself closed before the window goes, so text still being typed is
        // neither checked nor stored.
        form_->quit();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SlipEntryWindow::closeEvent(QCloseEvent* event)
{
    // Called on every close event; the form ignores a second call.
    form_->unload();
    event->accept();
}

} // namespace slips
