// The schedule-entry truck view's window: the entry's boxes, the load list, the total and
// the quit picture button. Esc or the button closes it.
#pragma once

#include "core/trucks/schedule_truck_view.h"
#include "platform/ui/qt/screen_window.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;

namespace ui {
class RecordGrid;
} // namespace ui

namespace core {

class Session;

class ScheduleTruckViewWindow final : public QWidget, public ui::ChangeListener<TruckViewChange>, public ui::ScreenWindow {
    Q_OBJECT
public:
    ScheduleTruckViewWindow(std::unique_ptr<ScheduleTruckView> view, Session& session);
    ~ScheduleTruckViewWindow() override;

    bool openScreen() override;
    void changed(TruckViewChange change) override;

    ScheduleTruckView& controller() { return *view_; }
    ui::RecordGrid* grid() const { return grid_; }
    // The display-only boxes in the order 예정코드, 거래처코드, 거래처명, 현장코드, 현장명,
    // 규격코드, 규격명, and the total.
    QLineEdit* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
    QLineEdit* totalBox() const { return total_; }
    QPushButton* quitButton() const { return quit_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<ScheduleTruckView> view_;
    ui::RecordGrid* grid_ = nullptr;
    std::array<QLineEdit*, 7> boxes_{};
    QLineEdit* total_ = nullptr;
    QPushButton* quit_ = nullptr;
};

} // namespace core
