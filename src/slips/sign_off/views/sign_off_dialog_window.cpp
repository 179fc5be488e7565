/*
 * Builds the sign-off window, with five title boxes, a count box and two buttons, and connects it
 * to the controller. A box is written when editing ends, and only if the user changed it, which
 * Qt's modified flag tells. changed() refills the boxes from the stored row and clears those
 * flags, so a refill is not written back.
 */
#include "slips/sign_off/views/sign_off_dialog_window.h"

#include "platform/ui/qt/form_parts.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace slips {

SignOffDialogWindow::SignOffDialogWindow(std::unique_ptr<SignOffDialog> dialog, core::Session&)
    : dialog_(std::move(dialog))
{
    dialog_->setListener(this);
    setObjectName(core::kSignOffDialog);
    setWindowTitle(QString::fromUtf8(kSignOffCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(330, 300);

    QLabel* heading = ui::placedLabel("결재칸 및 양식번호 수정", this, 10, 8, 310, 28);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    for (int box = 1; box <= kMaxSignOffBoxes; ++box) {
        // Rows are 32 apart: box 1 stands at y 44, box 3 at 108.
        const int y = 44 + (box - 1) * 32;
        ui::placedLabel(QStringLiteral("결재<%1 >").arg(box).toUtf8().constData(), this, 10, y + 2, 70);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Text%1").arg(box));
        edit->setGeometry(90, y, 150, 24);
        edit->setMaxLength(10);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, box] {
            // editingFinished comes on Enter and again when the focus leaves, so an unchanged box
            // must be passed over.
            if (!edit->isModified())
                return;
            // Cleared before the write, so a second signal for the same edit finds nothing to do.
            edit->setModified(false);
            const std::string typed = edit->text().toStdString();
            dialog_->handle("Text.LostFocus", [this, box, &typed] { dialog_->titleLeft(box, typed); });
        });
        titles_[static_cast<std::size_t>(box - 1)] = edit;
    }
    ui::placedLabel("결재 칸수", this, 10, 206, 70);
    count_ = new QLineEdit(this);
    count_->setObjectName("Text6");
    count_->setGeometry(90, 204, 40, 24);
    count_->setMaxLength(1);
    connect(count_, &QLineEdit::editingFinished, this, [this] {
        if (!count_->isModified())
            return;
        // Cleared first here too: a refused count opens a message, which can take the focus and
        // raise the signal again.
        count_->setModified(false);
        const std::string typed = count_->text().toStdString();
        dialog_->handle("Text6.LostFocus", [this, &typed] { dialog_->countLeft(typed); });
    });

    done_ = new QPushButton(QStringLiteral("완 료"), this);
    done_->setObjectName("Command1");
    done_->setGeometry(60, 250, 90, 32);
    connect(done_, &QPushButton::clicked, this, [this] {
        dialog_->handle("Command1.Click", [this] { dialog_->done(); });
        // Closes whatever done() returned.
        close();
    });
    cancel_ = new QPushButton(QStringLiteral("취  소"), this);
    cancel_->setObjectName("Command2");
    cancel_->setGeometry(170, 250, 90, 32);
    // Cancel takes nothing back: titles and a count already written on leaving their boxes stay in
    // the table.
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
}

// Detaches the window before the members, dialog_ among them, are destroyed.
SignOffDialogWindow::~SignOffDialogWindow() { dialog_->setListener(nullptr); }

bool SignOffDialogWindow::openScreen() { return dialog_->open(); }

// The row is read once, so the titles and the count shown come from the same read.
void SignOffDialogWindow::changed(SignOffChange)
{
    const SignOffRow row = dialog_->shown();
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        titles_[i]->setText(QString::fromStdString(row.titles[i]));
        titles_[i]->setModified(false);
    }
    count_->setText(QString::number(row.count));
    count_->setModified(false);
}

} // namespace slips
