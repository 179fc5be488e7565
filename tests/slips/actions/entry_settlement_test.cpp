// Settling an entry from its valid slips: the count afresh whatever the entry held, the
// remaining volume kept or recomputed, the write made under the entry's lock counted, and a
// write that throws leaving the entry as it was.
#include "slips/slip_day_fixture.h"

#include "slips/actions/entry_settlement.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace slips::testing {
namespace {

class EntrySettlement : public SlipDayTest {};

TEST_F(EntrySettlement, CountsTheValidSlipsAfresh)
{
    const struct {
        const char* what;
        RemainingVolume remaining;
        const char* jan; // entry 1's JAN after (YE 100.00)
    } cases[] = {{"JAN kept", RemainingVolume::Kept, "12.00"},
                 {"JAN recomputed", RemainingVolume::Recomputed, "88.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        area(kSchedule).go(1);
        area(kSchedule).update([](dbf::Record& e) {
            e.setNumber("CH", 40);
            e.setNumber("NUGE", 7);
            e.setNumber("JAN", 12);
        });
        area(kSchedule).go(2);
        EXPECT_TRUE(settleEntryFromValidSlips(*session, 1, c.remaining));
        EXPECT_EQ(totalsOf(1), (Totals{d("11.50"), 2}));
        EXPECT_EQ(entry(1).number("JAN"), d(c.jan));
        EXPECT_EQ(area(kSchedule).recno(), 2u) << "the schedule's cursor is put back";
    }
}

TEST_F(EntrySettlement, TheWriteUnderTheLockIsCountedAndOneThatThrowsLeavesTheEntry)
{
    const std::string before = entry(1).bytes();
    EXPECT_THROW(
        settleEntryFromValidSlips(*session, 1, RemainingVolume::Kept, [] { throw std::runtime_error("refused"); }),
        std::runtime_error);
    EXPECT_EQ(entry(1).bytes(), before);

    bool ran = false;
    EXPECT_TRUE(settleEntryFromValidSlips(*session, 1, RemainingVolume::Kept, [&] {
        ran = true;
        area(kSlips).go(2);
        area(kSlips).update([](dbf::Record& r) { core::writeSlipStatus(r, core::SlipStatus::Deleted); });
    }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(totalsOf(1), (Totals{d("6.00"), 1}));
}

TEST_F(EntrySettlement, WithoutAnEntryOnlyTheWriteRuns)
{
    // Entry 2 deleted (its record marked): no live entry has that number any more.
    area(kSchedule).go(2);
    area(kSchedule).deleteCurrent();
    const std::string before = entry(2).bytes();
    for (const int code : {0, 2, 42}) {
        int ran = 0;
        EXPECT_FALSE(settleEntryFromValidSlips(*session, code, RemainingVolume::Kept, [&] { ++ran; })) << code;
        EXPECT_EQ(ran, 1) << code;
    }
    EXPECT_EQ(entry(2).bytes(), before);
}

} // namespace
} // namespace slips::testing
