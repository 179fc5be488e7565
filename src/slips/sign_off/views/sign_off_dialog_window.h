// The sign-off boxes dialog's window: the heading, the five title boxes "결재<1 >" to
// "결재<5 >", the count box "결재 칸수", "완 료" and "취  소". Each box writes when it is left.
#pragma once

#include "platform/ui/qt/screen_window.h"
#include "slips/sign_off/sign_off_dialog.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;

namespace core {
class Session;
} // namespace core

namespace slips {

class SignOffDialogWindow final : public QWidget, public ui::ChangeListener<SignOffChange>, public ui::ScreenWindow {
    Q_OBJECT
public:
    SignOffDialogWindow(std::unique_ptr<SignOffDialog> dialog, core::Session& session);
    ~SignOffDialogWindow() override;

    bool openScreen() override;
    void changed(SignOffChange change) override;

    SignOffDialog& controller() { return *dialog_; }
    const std::array<QLineEdit*, kMaxSignOffBoxes>& titleBoxes() const { return titles_; }
    QLineEdit* countBox() const { return count_; }
    QPushButton* doneButton() const { return done_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    std::unique_ptr<SignOffDialog> dialog_;
    std::array<QLineEdit*, kMaxSignOffBoxes> titles_{};
    QLineEdit* count_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace slips
