// The text of a plant unit's computed batch sheet, as the raw printer takes it: page headings,
// per batch a batch line and a moisture line, per load its summary and error lines, refused
// loads, and the daily report block. Lines end in CR LF (a few in CR CR LF or LF alone), pages
// are parted by FF CR LF; Korean text is in the Korean code page. Plain values in, bytes out.
#pragma once

#include "plant/batch_sheet/batch_computation.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"

#include <array>
#include <string>
#include <vector>

namespace plant {

// Every page heading carries it, so that the sheet cannot pass for the panel's weighing record.
inline constexpr const char* kComputedSheetNotice = "※ 계산값 출력 (계량 기록 아님)";

// One load as the sheet prints it.
struct SheetLoad {
    long batchNumber = 0; // printed on the summary line, N(4)
    text::Date date;      // the work date
    std::string truck;    // CNO as the table holds it; printed trimmed, its last four characters
    std::string mixType;  // the ten-character mix-type text
    long mixNumber = 0;
    std::array<text::Decimal, 5> moistures{}; // MOISS1, MOISS2, MOISS3, MOISG1, MOISG2
    std::vector<Batch> batches;               // sizes, times, weights
    MaterialValues actualSums{};              // per material, the sum of its batch weights
    MaterialValues setSums{};                 // per material, target per m3 x batch size summed
    text::Decimal m3;                         // the sum of the batch sizes
};

// The day's figures the daily report block compares.
struct SheetDayTotals {
    MaterialValues setTotals{};     // the run's set sums of every load
    MaterialValues weighedTotals{}; // the day's actual sums (DAYHAB)
    text::Decimal m3;               // DAYHAB.tm3
    long lastBatchTime = 0;         // seconds since midnight: HH:MM:SS of the time stamp
};

class BatchSheetText {
public:
    // `linesPerPage` RAND.kan, `startPage` ETC.pg.
    BatchSheetText(int linesPerPage, int startPage);

    // The load's batches with their paging and headings, then its summary and error lines.
    void addLoad(const SheetLoad& load);
    // A load left out of the sheet, with the Korean reason naming it, on a line of its own;
    // paged as a batch line is.
    void addRefusedLoad(const std::string& reasonUtf8);
    // The daily report block, at the end.
    void addDailyReport(const text::Date& date, const SheetDayTotals& totals);

    const std::string& bytes() const { return bytes_; }

private:
    // `text` and its ending, counted as `counted` lines of the page.
    void line(const std::string& text, const char* ending, int counted);
    // Before a batch line or a refused load: the form feed when the page is full, the heading
    // when a page begins.
    void pageBeforeLine();

    std::string bytes_;
    int linesPerPage_;
    int page_;
    int line_ = 0;
};

} // namespace plant
