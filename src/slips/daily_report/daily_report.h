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
#include "slips/daily_report/report_kinds.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace slips {

enum class DailyReportChange {
    Totals, // the period and month labels and boxes
    Kind,   // the grid, its heading and columns, the greeting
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

    // A report-kind button: prt_kind and FINAME set, the kind's rows prepared and shown. A kind
    // not built yet gets a message and changes nothing.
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

    // The kind shown in the grid, or nullptr (the greeting is shown), and its rows.
    const ReportKind* shownKind() const { return shown_; }
    const dbf::WorkArea* rows() const { return rows_.get(); }

    // The job the print step renders (layout, target, values, sign-off titles).
    print::ReportJob printJob(print::ReportTarget target) const;

private:
    void refillShippingOfficeCopies();
    void buildMonth();
    const dbf::WorkArea& monthArea();
    void ensureSlipWorkCopy();
    void prepare(const ReportKind& kind);
    bool render(print::ReportTarget target, const std::string& pdfFile);

    core::Session& session_;
    std::optional<ReportPeriod> period_;
    ReportTotals totals_;
    std::string LCYY;
    const ReportKind* shown_ = nullptr;    // the kind in the grid
    const ReportKind* prepared_ = nullptr; // the kind whose rows rows_ holds
    std::unique_ptr<dbf::WorkArea> rows_;  // myResult
};

} // namespace slips
