// The batch-record settings form's window: the work date, the series combo and the sort toggle,
// the five grids, the unit options and the buttons. It opens maximised; the quit button and
// Esc ask first, the close box does not.
#pragma once

#include "plant/settings/settings_form.h"
#include "platform/ui/qt/screen_window.h"

#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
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

class SettingsFormView final : public QWidget, public ui::ChangeListener<SettingsChange>, public ui::ScreenWindow {
public:
    SettingsFormView(std::unique_ptr<SettingsForm> form, core::Session& session);
    ~SettingsFormView() override;

    bool openScreen() override;
    void changed(SettingsChange change) override;

    SettingsForm& form() { return *form_; }
    ui::RecordGrid* grid(SettingsGrid grid) const { return grids_[static_cast<std::size_t>(grid) - 1]; }
    QComboBox* seriesCombo() const { return series_; }
    QPushButton* sortToggle() const { return sort_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* quitButton() const { return quit_; }
    QLineEdit* workDateBox() const { return workDate_; }
    QLineEdit* todayBox() const { return today_; }
    QRadioButton* unitOption(int unit) const { return units_[static_cast<std::size_t>(unit - 1)]; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::RecordGrid* makeGrid(SettingsGrid grid, const std::vector<GridColumn>& columns, int x, int y, int w, int h);
    void makeMixDesignGrid();
    void reloadGrids();
    void askQuit();

    std::unique_ptr<SettingsForm> form_;
    core::Session& session_;
    std::array<ui::RecordGrid*, 5> grids_{};
    std::vector<std::string> mixFields_;
    QComboBox* series_ = nullptr;
    QPushButton* sort_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* quit_ = nullptr;
    QLineEdit* workDate_ = nullptr;
    QLineEdit* today_ = nullptr;
    std::array<QRadioButton*, 2> units_{};
    bool closing_ = false;
};

} // namespace plant
