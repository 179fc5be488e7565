/*
 * Checks the rules behind a slip's codes: which statuses count in the volumes and which as a trip,
 * what is written into the slip for a status, how one character of kind holds both unit and
 * mortar, and how the name of a print layout is formed. Most of these are plain functions run
 * through tables of cases. Only the tests that write a status need a slip record, and there a
 * later write must fully replace an earlier one.
 */
#include "core/records/slip_status.h"

#include "core/records/day_file_layouts.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace core {
namespace {

// A field's bytes as stored in the record.
std::string stored(const dbf::Record& r, std::string_view field)
{
    return std::string(r.fieldBytes(r.structure().require(field)));
}

// The two flags differ only for code 5: a return load made its trip, but its volume does not
// count.
struct StatusRow {
    int chek;
    const char* text;   // UTF-8
    bool valid;         // counts in shipped volumes and totals
    bool trip;          // counts in the trips per truck
};

TEST(SlipStatus, EveryCodeHasItsTextAndCountsAsTheRulesSay)
{
    const StatusRow rows[] = {
        {0, "", true, true},      {1, "삭제", false, false}, {2, "재발", true, true}, {3, "수정", true, true},
        {4, "호기", true, true},  {5, "회차", false, true},  {6, "탕수", true, true},
    };
    for (const StatusRow& row : rows) {
        SCOPED_TRACE(row.chek);
        const auto status = slipStatusOf(row.chek);
        // Has to stop the test on failure, since the lines below dereference the optional.
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(static_cast<int>(*status), row.chek);
        EXPECT_EQ(slipStatusText(*status), text::utf8ToCp949(row.text));
        EXPECT_EQ(isValidSlip(row.chek), row.valid);
        EXPECT_EQ(countsAsTrip(row.chek), row.trip);
    }
    EXPECT_FALSE(slipStatusOf(7).has_value());
    EXPECT_FALSE(slipStatusOf(-1).has_value());
}

TEST(SlipStatus, ATripCountsEverySlipButADeletedOne)
{
    // A truck with three slips, one deleted and one a return load, made two trips.
    const int statuses[] = {0, 1, 5};
    // Code 0 counts in both, 1 in neither and 5 only as a trip, which makes two trips and one
    // valid slip.
    int trips = 0, valid = 0;
    for (int chek : statuses) {
        trips += countsAsTrip(chek);
        valid += isValidSlip(chek);
    }
    EXPECT_EQ(trips, 2);
    EXPECT_EQ(valid, 1);
}

class SlipStatusRecord : public ::testing::Test {
protected:
    // Declared before the slip, because members are initialised in this order and the slip is
    // built on it.
    std::shared_ptr<const dbf::Structure> layout = std::make_shared<const dbf::Structure>(slipLayout());
    dbf::Record slip{layout};
};

TEST_F(SlipStatusRecord, WritesCodeAndTextIntoTheSlip)
{
    writeSlipStatus(slip, SlipStatus::Deleted);
    EXPECT_EQ(slip.number("CHEK"), 1);
    EXPECT_EQ(slip.trimmed("CHEK_CONT"), text::utf8ToCp949("삭제"));   // four bytes fill the field

    // Normal has an empty text, so this write must clear the one left by Deleted. The code is
    // stored as a real 0, which only the bytes can tell from a blank.
    writeSlipStatus(slip, SlipStatus::Normal);
    EXPECT_EQ(stored(slip, "CHEK"), "0");
    EXPECT_TRUE(slip.isBlank("CHEK_CONT"));
}

// Both copies return to code 0; the work copy gets the word for restored, while the day file's
// text is blank like a normal slip's.
TEST_F(SlipStatusRecord, ARestoredSlipReadsRestoredOnlyInTheWorkCopy)
{
    writeSlipStatus(slip, SlipStatus::ReturnLoad);
    writeRestoredStatus(slip, SlipCopy::WorkCopy);
    EXPECT_EQ(slip.number("CHEK"), 0);
    EXPECT_EQ(slip.text("CHEK_CONT"), text::utf8ToCp949("복구"));

    // Puts a text back in first, so that the blank found below is the work of the second restore.
    writeSlipStatus(slip, SlipStatus::Deleted);
    writeRestoredStatus(slip, SlipCopy::DayFile);
    EXPECT_EQ(slip.number("CHEK"), 0);
    EXPECT_TRUE(slip.isBlank("CHEK_CONT"));
}

TEST(SlipKind, UnitMortarAndTheSwap)
{
    struct Row {
        const char* bno;
        std::optional<int> unit;
        bool mortar;
        const char* swapped;
    };
    // Kinds 1 and 2 are the units without mortar, 3 and 4 the same units with it. A swap changes
    // the unit and keeps the mortar, so 3 becomes 4; other characters name no unit and come back
    // unchanged.
    const Row rows[] = {
        {"1", 1, false, "2"}, {"2", 2, false, "1"}, {"3", 1, true, "4"}, {"4", 2, true, "3"},
        {" ", std::nullopt, false, " "}, {"0", std::nullopt, false, "0"}, {"5", std::nullopt, false, "5"},
        {"9", std::nullopt, false, "9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bno);
        EXPECT_EQ(plantUnitOfKind(row.bno), row.unit);
        EXPECT_EQ(isMortarKind(row.bno), row.mortar);
        EXPECT_EQ(swappedKind(row.bno), row.swapped);
        EXPECT_EQ(swappedKind(swappedKind(row.bno)), row.bno);   // two swaps give the kind back
    }
}

TEST(SlipKind, FromUnitAndMortar)
{
    EXPECT_EQ(slipKind(1, false), "1");
    EXPECT_EQ(slipKind(2, false), "2");
    EXPECT_EQ(slipKind(1, true), "3");
    EXPECT_EQ(slipKind(2, true), "4");
    // 3 is a kind but not a unit, so passing one for the other is refused.
    EXPECT_THROW(slipKind(3, false), std::invalid_argument);
}

// The name ends in the buffer number and then the slip form, so buffer 3 with form 1 gives SONG31.
// A form of 10 would add a third digit and is refused.
TEST(SlipLayoutName, BufferThenSlipForm)
{
    EXPECT_EQ(slipLayoutName(1, 0), "print\\SONG10");
    EXPECT_EQ(slipLayoutName(1, 1), "print\\SONG11");
    EXPECT_EQ(slipLayoutName(2, 0), "print\\SONG20");
    EXPECT_EQ(slipLayoutName(2, 1), "print\\SONG21");
    EXPECT_EQ(slipLayoutName(3, static_cast<int>(SlipForm::OtherCompany)), "print\\SONG31");
    EXPECT_THROW(slipLayoutName(0, 0), std::invalid_argument);
    EXPECT_THROW(slipLayoutName(4, 0), std::invalid_argument);
    EXPECT_THROW(slipLayoutName(1, 10), std::invalid_argument);
    EXPECT_THROW(slipLayoutName(1, -1), std::invalid_argument);
}

} // namespace
} // namespace core
