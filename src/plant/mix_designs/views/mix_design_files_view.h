// The mix-design file dialog's window: the add and delete boxes, the check button, "Command2"
// and the quit button.
#pragma once

#include "plant/mix_designs/mix_design_files.h"
#include "platform/ui/qt/screen_window.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QPushButton;

namespace core {
class Session;
} // namespace core

namespace plant {

// Owns the dialog logic and listens to it; the child widgets belong to the window through Qt's
// parent links, so the raw pointers below are not deleted here.
class MixDesignFilesView final : public QWidget, public ui::ChangeListener<MixFilesChange>, public ui::ScreenWindow {
public:
    MixDesignFilesView(std::unique_ptr<MixDesignFiles> dialog, core::Session& session);
    ~MixDesignFilesView() override;

    bool openScreen() override;
    void changed(MixFilesChange change) override;

    QComboBox* addBox() const { return add_; }
    QComboBox* deleteBox() const { return delete_; }
    QPushButton* checkButton() const { return check_; }
    QPushButton* endButton() const { return end_; }
    QPushButton* quitButton() const { return quit_; }

protected:
    // Watches both boxes for Enter, which a combo box does not report as a choice of the entry
    // already shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chosen(QComboBox* box);

    std::unique_ptr<MixDesignFiles> dialog_;
    // Borrowed: the session must outlive the window.
    core::Session& session_;
    // add_ also tells chosen() which action a box stands for; a box other than this one deletes.
    QComboBox* add_ = nullptr;
    QComboBox* delete_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* end_ = nullptr;
    QPushButton* quit_ = nullptr;
    bool focusToEnd_ = false;
};

} // namespace plant
