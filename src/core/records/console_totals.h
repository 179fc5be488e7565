// The status console's totals (tot_yejung): planned, shipped and remaining volume, the
// shipping rate and the number of loads of the schedule open in work area 10.
#pragma once

#include "platform/dbf/work_area.h"
#include "platform/text/decimal.h"

#include <string>

namespace core {

// The five totals boxes, in the order the console lays them out.
enum class TotalBox { Ordered, Shipped, Remaining, Rate, Loads };

struct ConsoleTotals {
    text::Decimal ordered;   // 총예정량: sum of YE
    text::Decimal shipped;   // 총출하량: sum of CH
    text::Decimal remaining; // 총잔량: ordered - shipped
    text::Decimal rate;      // 출하율(%): shipped / ordered x 100, two decimals; 0.00 without orders
    text::Decimal loads;     // 차대수: sum of NUGE

    const text::Decimal& value(TotalBox box) const;
    // The box's text in its display mask ("9999.99", "9999.99", "9999.99", "999.99", "9999").
    std::string text(TotalBox box) const;
};

// The display mask of a totals box.
const char* totalBoxMask(TotalBox box);

// Sums the schedule in `schedule`: every entry not marked deleted, or every entry when
// `includeDeleted` (the restore mode). The cursor is put back where it stood; a cursor past
// the last record is first moved to the last one, as the console has always done, so that it
// ends there (on an empty schedule it stays at the end). Sums are exact; the rate is rounded
// half away from zero.
ConsoleTotals sumSchedule(dbf::WorkArea& schedule, bool includeDeleted);

} // namespace core
