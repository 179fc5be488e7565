// The totals of one batch sheet, recomputed from its loads at every run: per mix number and
// mix-type text (HAB), the day (DAYHAB while the run lasts, MONHAB for the date printed) and
// the run's set sums that the daily report block compares with them.
#pragma once

#include "plant/batch_sheet/batch_sheet_text.h"

#include <string>
#include <vector>

namespace dbf {
class WorkArea;
} // namespace dbf

namespace plant {

struct MixTotals {
    long mixNumber = 0;
    std::string mixType;
    text::Decimal m3;
    MaterialValues weights{};
};

class SheetTotals {
public:
    void add(const SheetLoad& load);

    // In the order the mixes first appear on the sheet.
    const std::vector<MixTotals>& perMix() const { return perMix_; }
    const MaterialValues& weights() const { return weights_; }
    const MaterialValues& setTotals() const { return setTotals_; }
    const text::Decimal& m3() const { return m3_; }
    long lastBatchTime() const { return lastBatchTime_; }
    std::size_t loads() const { return loads_; }
    std::size_t batches() const { return batches_; }

private:
    std::vector<MixTotals> perMix_;
    MaterialValues weights_{}, setTotals_{};
    text::Decimal m3_;
    long lastBatchTime_ = 0;
    std::size_t loads_ = 0, batches_ = 0;
};

// HAB emptied and given one record per mix of `totals` (sno, type, m3, g1..ad4).
void writeMixTotals(dbf::WorkArea& hab, const SheetTotals& totals);
// DAYHAB's record (appended when there is none) holding the sheet's sums and, in tt5, its
// last batch time in minutes; zeroDayTotals sets every field to 0.
void writeDayTotals(dbf::WorkArea& dayhab, const SheetTotals& totals);
void zeroDayTotals(dbf::WorkArea& dayhab);
// The figures of the daily report block: the run's set sums against DAYHAB's record.
SheetDayTotals dailyReportTotals(dbf::WorkArea& dayhab, const SheetTotals& totals);
// MONHAB's record (appended when there is none) replaced by the sheet's sums, mdate `date`.
void writeMonthTotals(dbf::WorkArea& monhab, const SheetTotals& totals, const text::Date& date);

} // namespace plant
