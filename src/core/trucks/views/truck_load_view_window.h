// The truck load view's window, over the other windows: the load list, the trip count, the
// truck, the total and the quit picture button. Esc or the button closes it.
#pragma once

#include "core/trucks/truck_load_view.h"
#include "platform/ui/qt/screen_window.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QPushButton;

namespace ui {
class RecordGrid;
} // namespace ui

namespace core {

class Session;

class TruckLoadViewWindow final : public QWidget, public ui::ChangeListener<TruckViewChange>, public ui::ScreenWindow {
    Q_OBJECT
public:
    TruckLoadViewWindow(std::unique_ptr<TruckLoadView> view, Session& session);
    ~TruckLoadViewWindow() override;

    bool openScreen() override;
    void changed(TruckViewChange change) override;

    TruckLoadView& controller() { return *view_; }
    ui::RecordGrid* grid() const { return grid_; }
    QLineEdit* tripBox() const { return trips_; }
    QLineEdit* truckBox() const { return truck_; }
    QLineEdit* totalBox() const { return total_; }
    QPushButton* quitButton() const { return quit_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<TruckLoadView> view_;
    ui::RecordGrid* grid_ = nullptr;
    QLineEdit* trips_ = nullptr;
    QLineEdit* truck_ = nullptr;
    QLineEdit* total_ = nullptr;
    QPushButton* quit_ = nullptr;
};

} // namespace core
