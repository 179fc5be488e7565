// The daily report screen's window: the report-kind buttons, "인쇄", "결재난 수정", the quit
// picture button, the heading, the greeting, the period and month labels and their six boxes,
// and the report grid of the kind shown (one grid a kind, hidden until it is chosen).
#pragma once

#include "platform/ui/qt/screen_window.h"
#include "slips/daily_report/daily_report.h"

#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class Session;
} // namespace core

namespace ui {
class RecordGrid;
} // namespace ui

namespace slips {

class KindChartView;

class DailyReportWindow final : public QWidget, public ui::ChangeListener<DailyReportChange>, public ui::ScreenWindow {
    Q_OBJECT
public:
    DailyReportWindow(std::unique_ptr<DailyReport> report, core::Session& session);
    ~DailyReportWindow() override;

    bool openScreen() override;
    void changed(DailyReportChange change) override;

    DailyReport& controller() { return *report_; }
    // The button of report kind `kind` (1, 3 to 9), or nullptr.
    QPushButton* kindButton(int kind) const;
    QPushButton* printButton() const { return print_; }
    QPushButton* signOffButton() const { return signOff_; }
    QPushButton* quitButton() const { return quit_; }
    QLabel* heading() const { return heading_; }
    QLabel* greeting() const { return greeting_; }
    QLabel* startLabel() const { return start_; }
    QLabel* endLabel() const { return end_; }
    QLabel* monthRangeLabel() const { return monthRange_; }
    const std::array<QLineEdit*, 6>& boxes() const { return boxes_; }
    // The grid of the kind shown, or nullptr.
    ui::RecordGrid* grid() const;
    // Kind 5's nine sums, kind 3's count, the mix and truck charts.
    const std::vector<QLineEdit*>& truckTotals() const { return truckTotals_; }
    QLineEdit* countTotal() const { return countTotal_; }
    KindChartView* mixChart() const { return mixChart_; }
    KindChartView* truckChart() const { return truckChart_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showTotalsRow(bool shown);

    std::unique_ptr<DailyReport> report_;
    core::Session& session_;
    std::map<int, QPushButton*> kindButtons_;
    std::map<int, ui::RecordGrid*> grids_;
    QPushButton* print_ = nullptr;
    QPushButton* signOff_ = nullptr;
    QPushButton* quit_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* greeting_ = nullptr;
    QLabel* greeting2_ = nullptr;
    QLabel* start_ = nullptr;
    QLabel* end_ = nullptr;
    QLabel* monthRange_ = nullptr;
    std::array<QLineEdit*, 6> boxes_{};
    std::vector<QLineEdit*> truckTotals_;
    QLabel* truckTotalsLabel_ = nullptr;
    QLineEdit* countTotal_ = nullptr;
    KindChartView* mixChart_ = nullptr;
    KindChartView* truckChart_ = nullptr;
    bool closing_ = false;
};

} // namespace slips
