/*
 * Adds up the schedule's planned volume, shipped volume and loads in one pass, then derives the
 * remainder and the rate from the sums. ConsoleTotals hands out each result by its box, as a
 * number or as masked text.
 */
#include "core/records/console_totals.h"

#include "platform/text/number_format.h"

namespace core {

using text::Decimal;

const Decimal& ConsoleTotals::value(TotalBox box) const
{
    switch (box) {
    case TotalBox::Ordered: return ordered;
    case TotalBox::Shipped: return shipped;
    case TotalBox::Remaining: return remaining;
    case TotalBox::Rate: return rate;
    case TotalBox::Loads: return loads;
    }
    return ordered;
}

std::string ConsoleTotals::text(TotalBox box) const { return text::formatMask(value(box), totalBoxMask(box)); }

const char* totalBoxMask(TotalBox box)
{
    switch (box) {
    case TotalBox::Ordered:
    case TotalBox::Shipped:
    case TotalBox::Remaining: return "9999.99";
    case TotalBox::Rate: return "999.99";
    case TotalBox::Loads: return "9999";
    }
    return "";
}

ConsoleTotals sumSchedule(dbf::WorkArea& schedule, bool includeDeleted)
{
    if (schedule.eof())
        schedule.goBottom();
    const bool onRecord = !schedule.eof();
    // Read after the move above, so a cursor that was past the end is put back on the last record.
    const std::uint32_t remembered = schedule.recno();

    const dbf::RecordSource& source = schedule.source();
    const dbf::Structure& structure = schedule.structure();
    // Field positions are looked up once here, so the loop need not search by name for each
    // record.
    const int ye = structure.require("YE");
    const int ch = structure.require("CH");
    const int nuge = structure.require("NUGE");

    ConsoleTotals totals;
    dbf::forEachRecord(source, !includeDeleted, [&](std::uint32_t, const dbf::Record& entry) {
        totals.ordered += entry.number(ye);
        totals.shipped += entry.number(ch);
        totals.loads += entry.number(nuge);
    });
    // Goes negative when more was shipped than planned: 10 planned and 12 shipped give -2 and a
    // rate of 120.00.
    totals.remaining = totals.ordered - totals.shipped;
    // The test avoids a division by zero. With 300 planned and 100 shipped, 10000 / 300 gives
    // 33.33.
    totals.rate = totals.ordered > Decimal(0) ? Decimal::divide(totals.shipped * Decimal(100), totals.ordered, 2)
                                              : Decimal::fromMantissa(0, 2);

    if (onRecord)
        schedule.go(remembered);
    return totals;
}

} // namespace core
