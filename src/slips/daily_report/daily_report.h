// The daily report screen `rview` ("일보인쇄"), opened by the period review's "일보 인쇄" under
// Rview_name: the month-to-date slip table of the report's end month, the period and month
// volumes split into private and government supply, the report kinds shown in its grid, and
// their printing or preview with the report's sign-off boxes. The status console is disabled
// while it is open.
#pragma once

#include "core/screens/screen_names.h"
#include "platform/dbf/work_area.h"
#include "platform/print/report_engine.h"
#include "platform/ui/screen.h"
#include "slips/daily_report/month_slips.h"
#include "slips/report_kinds/report_kinds.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Session;
} // namespace core

namespace slips {

enum class DailyReportChange {
    Totals, // the period and month labels and boxes
    Kind,   // the grid, its heading and columns, the greeting, the totals row and count box
    Chart,  // the chart of the kind shown (by mix, by truck), or none
};

inline constexpr const char* kDailyReportCaption = "일보인쇄";
inline constexpr const char* kDailyReportTotalMask = "9,999,999.99";
inline constexpr const char* kMonthSlipsAlias = "o_songjang";

class DailyReport final : public ui::ScreenController<DailyReportChange> {
public:
    DailyReport(core::Session& session, ui::ScreenHost& screens);
    ~DailyReport() override;
    std::string_view formName() const override { return core::kDailyReportScreen; }

    // The opening steps: the console disabled, the shipping office's work copies refilled
    // (its installation only), the sign-off table opened, FINAME "ger_SONG", the month-to-date
    // table and the totals. A period that is no range of calendar days is named in a message;
    // the boxes then show 0.00. False when a failure was answered with "end the program".
    bool open();
    // The screen has gone: the console is enabled again.
    void closed();

    // A report-kind button: prt_kind and FINAME set, the kind's rows prepared and, for kinds 1
    // and 3 to 7, shown with their totals and (4, 5) their chart; kinds 8 and 9 are prepared for
    // printing only, the screen unchanged. A number that is no kind gets a message.
    bool chooseKind(int kind);
    // "인쇄": the sign-off boxes of FINAME loaded (gul), then the current kind rendered from its
    // layout print\<FINAME>, to the printer when 송장인쇄 is 1, else as a preview. Before any
    // kind has been chosen the by-customer report is prepared for it, without showing it.
    bool print();
    // The same rendering into a PDF file (the script mode's report step).
    bool printToPdf(const std::string& pdfFile);
    // The right-click on "결재난 수정": the preview question; Yes sets 송장인쇄 to 0, No to 1.
    void askPrintSwitch();
    // "결재난 수정": the sign-off boxes dialog.
    void openSignOffDialog();
    // The quit question; true when the screen is to close.
    bool quitAsked();
    // The grid's current row moved.
    void rowChanged(std::uint32_t recno);

    const ReportTotals& totals() const { return totals_; }
    // What the labels and boxes show (UTF-8): "2026.12.01부터", "2026.12.20까지", the month
    // range, and the six boxes in screen order (period total, private, government; month
    // total, private, government) with the mask 9,999,999.99.
    std::string startLabel() const;
    std::string endLabel() const;
    std::string monthRangeLabel() const;
    std::array<std::string, 6> boxTexts() const;
    // Kind 5's totals row: the sums of its columns 3 to 11 with their masks; empty for another kind.
    std::vector<std::string> truckTotalsTexts() const;
    // Kind 3's count total (CNT1_TOTAL, mask 9999); empty for another kind.
    std::string countTotalText() const;

    // The kind shown in the grid, or nullptr (the greeting is shown), and its rows (kind 7:
    // the schedule work copy).
    const ReportKind* shownKind() const { return shown_; }
    const dbf::WorkArea* rows() const { return shownRows_; }
    // The kind the print step prints and the rows it prints from.
    const ReportKind* preparedKind() const { return prepared_; }
    const dbf::WorkArea* printRows() const { return printRows_; }
    // The totals the last kind set: 총회전수, 총삭제수, 총회차수 (kind 5) among them.
    const KindTotals& kindTotals() const { return kindTotals_; }
    // The chart data block of the kind shown (4: volume per mix, 5: trips per truck); empty
    // for the other kinds.
    const std::string& chartBlock() const { return chartBlock_; }
    // Draws a chart data block as a picture for the printed report (PNG bytes); the window
    // hands its chart painter in. Without it the report prints no chart.
    void setChartPainter(std::function<std::string(const std::string& block, int kind)> painter)
    {
        chartPainter_ = std::move(painter);
    }

    // The job the print step renders (layout, target, values, sign-off titles).
    print::ReportJob printJob(print::ReportTarget target) const;

private:
    void refillShippingOfficeCopies();
    void buildMonth();
    const dbf::WorkArea& monthArea();
    void ensureSlipWorkCopy();
    const dbf::WorkArea& scheduleWorkCopy();
    void prepare(const ReportKind& kind);
    void showChart(const ReportKind& kind);
    bool render(print::ReportTarget target, const std::string& pdfFile);

    core::Session& session_;
    std::optional<ReportPeriod> period_;
    ReportTotals totals_;
    std::string LCYY;
    const ReportKind* shown_ = nullptr;        // the kind in the grid
    const ReportKind* prepared_ = nullptr;     // the kind the print step prints
    std::unique_ptr<dbf::WorkArea> result_;    // myResult (kinds 1, 3-6)
    std::unique_ptr<dbf::WorkArea> truckDays_; // c_일자별 or c_출결 (kinds 8, 9)
    const dbf::WorkArea* shownRows_ = nullptr;
    dbf::WorkArea* printRows_ = nullptr;
    KindTotals kindTotals_;
    std::string chartBlock_;
    std::function<std::string(const std::string&, int)> chartPainter_;
};

} // namespace slips
