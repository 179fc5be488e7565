// The data reading's window: unit heading, date box, the two choices, the SUPPAN grid, the
// total and source boxes, "자료추가", the sort button and the quit button.
#pragma once

#include "plant/past_day/data_reading.h"
#include "plant/printout/views/qt_printout_windows.h"
#include "platform/ui/qt/screen_window.h"

#include <QWidget>

#include <memory>

class QLabel;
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

class DataReadingView final : public QWidget, public ui::ChangeListener<ReadingChange>, public ui::ScreenWindow {
public:
    DataReadingView(std::unique_ptr<DataReading> reading, core::Session& session);
    ~DataReadingView() override;

    bool openScreen() override;
    void changed(ReadingChange change) override;

    DataReading& reading() { return *reading_; }
    QLineEdit* dateBox() const { return date_; }
    QRadioButton* slipChoice() const { return slips_; }
    QLineEdit* totalBox() const { return total_; }
    QLineEdit* sourceBox() const { return source_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* sortButton() const { return sort_; }
    QPushButton* quitButton() const { return quit_; }
    ui::RecordGrid* grid() const { return grid_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<DataReading> reading_;
    QtPrintoutWindows windows_{this};
    core::Session& session_;
    QLabel* heading_ = nullptr;
    QLabel* totalLabel_ = nullptr;
    QLineEdit* date_ = nullptr;
    QRadioButton* slips_ = nullptr;
    QLineEdit* total_ = nullptr;
    QLineEdit* source_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* sort_ = nullptr;
    QPushButton* quit_ = nullptr;
    ui::RecordGrid* grid_ = nullptr;
};

} // namespace plant
