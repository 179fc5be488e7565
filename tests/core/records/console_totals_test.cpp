// tot_yejung's sums over a schedule: exact decimals, the rate rounded half away from zero,
// deleted entries, and the record pointer put back.
#include "core/records/console_totals.h"
#include "core/records/day_file_layouts.h"
#include "platform/dbf/mem_table.h"
#include "platform/dbf/work_area.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using core::TotalBox;
using text::Decimal;

// Volumes are held as text so that Decimal::parse reads them exactly; a double such as 0.1 would
// already be off before the sums begin. The flag comes last with a default, so a case names it
// just for a deleted entry.
struct Entry {
    const char* ye;
    const char* ch;
    int nuge;
    bool deleted = false;
};

class Schedule {
public:
    // Builds a schedule in memory, one record per entry in the order given. Record numbers
    // therefore follow the list from 1, which the pointer tests rely on when they go to record 2
    // or 4.
    explicit Schedule(const std::vector<Entry>& entries)
    {
        auto table = std::make_unique<dbf::MemTable>(core::scheduleLayout(), "YE090305");
        dbf::Record r(table->structure());
        int code = 0;
        for (const Entry& e : entries) {
            r.setNumber("CODE", ++code);
            // The parse result is dereferenced without a check, so every volume in a case must be
            // a well-formed decimal.
            r.setNumber("YE", *Decimal::parse(e.ye));
            r.setNumber("CH", *Decimal::parse(e.ch));
            r.setNumber("NUGE", e.nuge);
            r.setDeleted(e.deleted);
            table->append(r);
        }
        // The area receives the address of hideDeleted, not its value. The flag is declared before
        // the area and so is destroyed after it; keep that order, and do not move a Schedule, or
        // the pointer would refer to the old object.
        area = std::make_unique<dbf::WorkArea>(10, "MAVE_YEJUNG", std::move(table), &hideDeleted);
    }
    bool hideDeleted = true;
    std::unique_ptr<dbf::WorkArea> area;
};

struct TotalsCase {
    const char* name;
    std::vector<Entry> entries;
    // True counts deleted entries too: 30.00 plus a deleted 90.00 gives 120.00 instead of 30.00.
    bool restoreMode;
    // The five boxes as shown: 총예정량, 총출하량, 총잔량, 출하율(%), 차대수.
    const char* ordered;
    const char* shipped;
    const char* remaining;
    const char* rate;
    const char* loads;
};

class TotalsTable : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(TotalsTable, ShowsTheSums)
{
    const TotalsCase& c = GetParam();
    Schedule schedule(c.entries);
    // hideDeleted stays true in every case, so in restore mode the deleted entries have to be
    // counted although the area itself hides them.
    const core::ConsoleTotals totals = core::sumSchedule(*schedule.area, c.restoreMode);
    // The comparison includes the leading blanks, which fixes the widths as well: 7 characters for
    // the volumes, 6 for the rate and 4 for the loads.
    EXPECT_EQ(totals.text(TotalBox::Ordered), c.ordered);
    EXPECT_EQ(totals.text(TotalBox::Shipped), c.shipped);
    EXPECT_EQ(totals.text(TotalBox::Remaining), c.remaining);
    EXPECT_EQ(totals.text(TotalBox::Rate), c.rate);
    EXPECT_EQ(totals.text(TotalBox::Loads), c.loads);
    // The values behind the text are exact: the remaining volume is the difference itself.
    EXPECT_EQ(totals.remaining, totals.ordered - totals.shipped);
}

// The first case gives 45.50 / 120.00 x 100 = 37.916..., shown as 37.92. With nothing ordered the
// rate is 0.00 and no division by zero results, while the remaining volume may go negative and the
// rate may pass 100. The name of a case becomes part of the test's name, so it must be unique and
// free of blanks.
INSTANTIATE_TEST_SUITE_P(
    ConsoleTotals, TotalsTable,
    ::testing::Values(
        TotalsCase{"PlannedAndShipped",
                   {{"50.00", "20.00", 4}, {"70.00", "25.50", 5}},
                   false,
                   " 120.00",
                   "  45.50",
                   "  74.50",
                   " 37.92",
                   "   9"},
        TotalsCase{"EmptyFile", {}, false, "   0.00", "   0.00", "   0.00", "  0.00", "   0"},
        TotalsCase{"OnlyBlankEntries",
                   {{"0", "0", 0}, {"0", "0", 0}},
                   false,
                   "   0.00",
                   "   0.00",
                   "   0.00",
                   "  0.00",
                   "   0"},
        // 0.01 / 8 x 100 = 0.125: half away from zero gives 0.13 (half to even would give 0.12).
        TotalsCase{
            "RateHalfAwayFromZero", {{"8.00", "0.01", 1}}, false, "   8.00", "   0.01", "   7.99", "  0.13", "   1"},
        TotalsCase{"RateRoundedDown", {{"16.00", "0.01", 1}}, false, "  16.00", "   0.01", "  15.99", "  0.06", "   1"},
        // Sums that a binary double would not add exactly.
        TotalsCase{"ExactSums",
                   {{"0.10", "0.10", 1}, {"0.20", "0.20", 1}, {"0.30", "0.10", 1}},
                   false,
                   "   0.60",
                   "   0.40",
                   "   0.20",
                   " 66.67",
                   "   3"},
        TotalsCase{"ShippedWithoutPlan", {{"0", "12.00", 2}}, false, "   0.00", "  12.00", " -12.00", "  0.00", "   2"},
        TotalsCase{
            "ShippedPastTheOrder", {{"6.00", "12.00", 2}}, false, "   6.00", "  12.00", "  -6.00", "200.00", "   2"},
        TotalsCase{"DeletedEntriesLeftOut",
                   {{"30.00", "6.00", 1}, {"90.00", "0", 0, true}},
                   false,
                   "  30.00",
                   "   6.00",
                   "  24.00",
                   " 20.00",
                   "   1"},
        TotalsCase{"RestoreModeCountsDeletedEntries",
                   {{"30.00", "6.00", 1}, {"90.00", "0", 0, true}},
                   true,
                   " 120.00",
                   "   6.00",
                   " 114.00",
                   "  5.00",
                   "   1"}),
    [](const auto& param) { return std::string(param.param.name); });

// Each record has its own YE, so reading 2 shows that the record's values, not just its number,
// are back after the pass over the schedule.
TEST(ConsoleTotalsPointer, StaysOnItsRecord)
{
    Schedule schedule({{"1", "0", 0}, {"2", "0", 0}, {"3", "0", 0}});
    schedule.area->go(2);
    core::sumSchedule(*schedule.area, false);
    EXPECT_EQ(schedule.area->recno(), 2u);
    EXPECT_FALSE(schedule.area->eof());
    EXPECT_EQ(schedule.area->number("YE"), Decimal(2));
}

// Record 4 of 3 is the end of the file. Summing does not restore that position but leaves the
// pointer on record 3.
TEST(ConsoleTotalsPointer, PastTheEndMovesToTheLastRecord)
{
    Schedule schedule({{"1", "0", 0}, {"2", "0", 0}, {"3", "0", 0}});
    schedule.area->go(4);
    ASSERT_TRUE(schedule.area->eof());
    core::sumSchedule(*schedule.area, false);
    EXPECT_FALSE(schedule.area->eof());
    EXPECT_EQ(schedule.area->recno(), 3u);
}

// Record 3 is deleted and hidden, so the last record to land on is 2.
TEST(ConsoleTotalsPointer, PastTheEndSkipsAHiddenLastRecord)
{
    Schedule schedule({{"1", "0", 0}, {"2", "0", 0}, {"3", "0", 0, true}});
    schedule.area->go(4);
    core::sumSchedule(*schedule.area, false);
    EXPECT_EQ(schedule.area->recno(), 2u);
}

// With no visible record there is nowhere to move to, so the end stays the end. A schedule holding
// just a deleted entry must behave like an empty one, and its 5 must not reach the ordered sum.
TEST(ConsoleTotalsPointer, AnEmptyScheduleStaysAtTheEnd)
{
    Schedule schedule({});
    core::sumSchedule(*schedule.area, false);
    EXPECT_TRUE(schedule.area->eof());

    Schedule allDeleted({{"5", "0", 0, true}});
    allDeleted.area->goTop();
    const auto totals = core::sumSchedule(*allDeleted.area, false);
    EXPECT_TRUE(allDeleted.area->eof());
    EXPECT_EQ(totals.ordered, Decimal(0));
}

} // namespace
