// The day slip list's window: the grid of the day list's rows, the total, the moisture method
// options, "인쇄" and the exit button.
#pragma once

#include "plant/day_list/day_slip_list.h"
#include "platform/ui/qt/screen_window.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace core {
class Session;
} // namespace core

namespace ui {
class RecordGrid;
} // namespace ui

namespace plant {

class DaySlipListView final : public QWidget, public ui::ChangeListener<DayListChange>, public ui::ScreenWindow {
public:
    DaySlipListView(std::unique_ptr<DaySlipList> list, core::Session& session);
    ~DaySlipListView() override;

    bool openScreen() override;
    void changed(DayListChange change) override;

    DaySlipList& list() { return *list_; }
    ui::RecordGrid* grid() const { return grid_; }
    QLineEdit* totalBox() const { return total_; }
    QRadioButton* methodOption(int method) const { return methods_[static_cast<std::size_t>(method - 1)]; }
    QPushButton* quitButton() const { return quit_; }
    // Grid columns: 0 delete mark, 1 "번호", then DaySlipList::columns() from 2.
    static constexpr int kLeading = 2;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askQuit();
    std::uint32_t currentRecno() const;

    std::unique_ptr<DaySlipList> list_;
    core::Session& session_;
    ui::RecordGrid* grid_ = nullptr;
    QLineEdit* total_ = nullptr;
    std::array<QRadioButton*, 2> methods_{};
    QPushButton* quit_ = nullptr;
    bool closing_ = false;
    bool quitting_ = false;
};

} // namespace plant
