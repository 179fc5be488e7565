// The data-conditions dialog's window: no title bar, centred, the material grid over PP record
// 1, the two option groups, the ratio and interval boxes and the quit button (Esc does nothing).
#pragma once

#include "plant/conditions/data_conditions.h"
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

class DataConditionsView final : public QWidget, public ui::ChangeListener<ConditionsChange>, public ui::ScreenWindow {
public:
    DataConditionsView(std::unique_ptr<DataConditions> dialog, core::Session& session);
    ~DataConditionsView() override;

    bool openScreen() override;
    void changed(ConditionsChange change) override;

    DataConditions& dialog() { return *dialog_; }
    ui::RecordGrid* grid() const { return grid_; }
    QRadioButton* waterOption(int option) const { return water_[static_cast<std::size_t>(option - 1)]; }
    QRadioButton* meterOption(int option) const { return meter_[static_cast<std::size_t>(option - 1)]; }
    QLineEdit* ratioBox(int box) const { return ratio_[static_cast<std::size_t>(box - 1)]; }
    QLineEdit* intervalBox() const { return interval_; }
    QPushButton* quitButton() const { return quit_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box(int x, int y, int w, const char* name);

    std::unique_ptr<DataConditions> dialog_;
    core::Session& session_;
    ui::RecordGrid* grid_ = nullptr;
    std::array<QRadioButton*, 2> water_{};
    std::array<QRadioButton*, 3> meter_{};
    std::array<QLineEdit*, 2> ratio_{};
    QLineEdit* interval_ = nullptr;
    std::array<QLineEdit*, 2> dilution_{};
    QPushButton* quit_ = nullptr;
    bool closing_ = false;
};

} // namespace plant
