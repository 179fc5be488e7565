// The return-load dialog's window: the old slip's boxes read only, the target entry, the load
// time and the new slip kind editable. No close box: Enter in the kind box is the way out.
#pragma once

#include "platform/ui/qt/screen_window.h"
#include "slips/return_load/return_load_dialog.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;

namespace core {
class Session;
} // namespace core

namespace slips {

class ReturnLoadDialogView final : public QWidget,
                                   public ui::ChangeListener<ReturnLoadChange>,
                                   public ui::ScreenWindow {
public:
    ReturnLoadDialogView(std::unique_ptr<ReturnLoadDialog> dialog, core::Session& session);
    ~ReturnLoadDialogView() override;

    bool openScreen() override;
    void changed(ReturnLoadChange change) override;

    ReturnLoadDialog& controller() { return *dialog_; }
    // The read-only boxes in the order of ReturnLoadSlip, then the three editable ones.
    QLineEdit* shownBox(int index) const { return shown_.at(static_cast<std::size_t>(index)); }
    QLineEdit* targetBox() const { return target_; }
    QLineEdit* timeBox() const { return time_; }
    QLineEdit* kindBox() const { return kind_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void enterIn(QLineEdit* box);

    std::unique_ptr<ReturnLoadDialog> dialog_;
    std::array<QLineEdit*, 10> shown_{};
    QLineEdit* target_ = nullptr;
    QLineEdit* time_ = nullptr;
    QLineEdit* kind_ = nullptr;
    bool closing_ = false;
};

} // namespace slips
