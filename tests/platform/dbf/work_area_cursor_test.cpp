/*
 * Drives a work area's cursor in record order over small in-memory tables, checking where it lands
 * after a move, a write or a renumbering. A move picks a record, loads a copy of it as the current
 * record and sets eof and bof; the checks read these back, mostly through the record number.
 * Whether delete-marked records are passed over depends on a bool the area holds by address, which
 * the tests flip between moves. Writes need a record under the cursor, so the tests position first
 * and write afterwards.
 */
#include "platform/dbf/work_area.h"

#include "platform/dbf/error.h"

#include "cursor_fixtures.h"

#include <gtest/gtest.h>

namespace dbf {
namespace {

using testing::backward;
using testing::forward;
using testing::memTable;
using testing::nameOf;
using testing::Row;
using Recnos = std::vector<std::uint32_t>;

// A, C, D live; B and E delete-marked.
std::vector<Row> fiveRows()
{
    // B lies between live records and E is last, so a hidden walk has to step over a gap and the
    // bottom has to back up from 5 to 4.
    return {{"1", "A"}, {"2", "B", true}, {"3", "C"}, {"4", "D"}, {"5", "E", true}};
}

// One table, one switch setting and the record numbers expected from top to bottom; the backward
// walk is expected to give the same list reversed.
struct WalkCase {
    const char* what;
    std::vector<Row> rows;
    bool hide;
    Recnos visible;
};

class CursorWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(CursorWalk, TopBottomAndSkipVisitTheVisibleRecords)
{
    const WalkCase& c = GetParam();
    // The area reads the switch through this address for as long as it lives, so the variable is
    // declared before the area and outlives it.
    bool hide = c.hide;
    WorkArea area(1, "T", memTable(c.rows), &hide);
    const auto count = static_cast<std::uint32_t>(c.rows.size());

    EXPECT_EQ(forward(area), c.visible);
    Recnos reversed(c.visible.rbegin(), c.visible.rend());
    EXPECT_EQ(backward(area), reversed);

    area.goTop();
    if (c.visible.empty()) {
        EXPECT_TRUE(area.eof());
        EXPECT_TRUE(area.bof());
        // Eof stands one past the physical count, hidden records included: 1 for an empty table, 3
        // when both of two records are hidden.
        EXPECT_EQ(area.recno(), count + 1);
        EXPECT_TRUE(area.current().isBlank("NAME"));
        area.goBottom();
        EXPECT_TRUE(area.eof() && area.bof());
        // With nothing visible there is no record to back up to, so a backward skip leaves both
        // flags set instead of clearing eof.
        area.skip(-1);
        EXPECT_TRUE(area.eof() && area.bof());
        area.skip(1);
        EXPECT_TRUE(area.eof());
    } else {
        EXPECT_FALSE(area.eof());
        EXPECT_FALSE(area.bof());
        EXPECT_EQ(area.recno(), c.visible.front());
        area.goBottom();
        EXPECT_EQ(area.recno(), c.visible.back());
        EXPECT_FALSE(area.eof() || area.bof());
    }
}

// The lambda turns the label into the test's name, and googletest accepts just letters, digits and
// underscores there, so labels carry no spaces. Each must also be unique.
INSTANTIATE_TEST_SUITE_P(
    Tables, CursorWalk,
    ::testing::Values(WalkCase{"Empty", {}, true, {}},
                      WalkCase{"EmptyShowingDeleted", {}, false, {}},
                      WalkCase{"AllDeletedHidden", {{"1", "A", true}, {"2", "B", true}}, true, {}},
                      WalkCase{"AllDeletedShown", {{"1", "A", true}, {"2", "B", true}}, false, {1, 2}},
                      WalkCase{"OneRecord", {{"1", "A"}}, true, {1}},
                      WalkCase{"OneDeletedRecordShown", {{"1", "A", true}}, false, {1}},
                      WalkCase{"DeletedBetween", fiveRows(), true, {1, 3, 4}},
                      WalkCase{"DeletedShown", fiveRows(), false, {1, 2, 3, 4, 5}},
                      WalkCase{"DeletedAtBothEnds", {{"1", "A", true}, {"2", "B"}, {"3", "C", true}}, true, {2}}),
    [](const auto& test) { return std::string(test.param.what); });

// Hiding is on at the start, so the visible records are 1, 3 and 4 out of 5, and eof is record
// number 6. The switch precedes the area because the area's initializer takes its address.
class Cursor : public ::testing::Test {
protected:
    bool hide = true;
    WorkArea area{1, "T", memTable(fiveRows()), &hide};
};

TEST_F(Cursor, SkippingPastTheEndGivesEofAndABlankRecord)
{
    area.goBottom();
    EXPECT_EQ(area.recno(), 4u);
    // Record 5 is hidden, so the step from 4 finds nothing more to show and ends at 6, not at 5.
    area.skip();
    EXPECT_TRUE(area.eof());
    EXPECT_FALSE(area.bof());
    EXPECT_EQ(area.recno(), 6u);
    EXPECT_TRUE(area.current().isBlank("NAME"));
    EXPECT_FALSE(area.current().deleted());
    // A forward skip at eof is harmless: the number stays 6 and does not run on to 7.
    area.skip();
    EXPECT_TRUE(area.eof());
    EXPECT_EQ(area.recno(), 6u);
    // Backing off eof counts the last visible record as the first step, which is 4 because 5 is
    // hidden.
    area.skip(-1);
    EXPECT_FALSE(area.eof());
    EXPECT_EQ(area.recno(), 4u);
    EXPECT_EQ(nameOf(area), "D");
}

TEST_F(Cursor, SkippingBackBeforeTheFirstStaysOnItWithBof)
{
    area.goTop();
    // Unlike eof, bof has no position of its own: the cursor stays on the first visible record and
    // just the flag tells that the skip ran out.
    area.skip(-1);
    EXPECT_TRUE(area.bof());
    EXPECT_FALSE(area.eof());
    EXPECT_EQ(area.recno(), 1u);
    EXPECT_EQ(nameOf(area), "A");
    // The next skip counts from record 1 itself, so it lands on 3 and clears bof; the failed step
    // back is not owed.
    area.skip();
    EXPECT_FALSE(area.bof());
    EXPECT_EQ(area.recno(), 3u);

    // The first visible record need not be record 1.
    WorkArea hiddenFirst(2, "U", memTable({{"1", "A", true}, {"2", "B"}, {"3", "C"}}), &hide);
    hiddenFirst.goBottom();
    // From 3 there is one visible record further back, so five steps stop at 2; record 1 is hidden
    // and cannot be the resting place.
    hiddenFirst.skip(-5);
    EXPECT_TRUE(hiddenFirst.bof());
    EXPECT_EQ(hiddenFirst.recno(), 2u);
}

// Distances count visible records, not record numbers: two steps from 1 go over 3 to 4.
TEST_F(Cursor, SkipByMoreThanOne)
{
    area.goTop();
    area.skip(2);
    EXPECT_EQ(area.recno(), 4u);
    area.skip(-2);
    EXPECT_EQ(area.recno(), 1u);
    EXPECT_FALSE(area.bof());
    // Steps one and two use up 3 and 4, so the third reaches eof.
    area.skip(3);
    EXPECT_TRUE(area.eof());
    area.skip(-10);
    EXPECT_TRUE(area.bof());
    EXPECT_EQ(area.recno(), 1u);
    area.goBottom();
    area.skip();
    area.skip(-2);   // from eof, two back: D is the first, C the second
    EXPECT_EQ(area.recno(), 3u);
}

TEST_F(Cursor, GoReachesAnyRecordAndOutOfRangeIsEof)
{
    area.go(2);   // delete-marked and hidden, but GO goes there
    EXPECT_EQ(area.recno(), 2u);
    EXPECT_FALSE(area.eof());
    EXPECT_TRUE(area.current().deleted());
    // A skip from a hidden record starts at its own place, so from 2 the neighbours are 3 ahead
    // and 1 behind.
    area.skip();
    EXPECT_EQ(area.recno(), 3u);
    area.go(2);
    area.skip(-1);
    EXPECT_EQ(area.recno(), 1u);
    // Zero, one past the end and far past the end all give the same eof position, 6. Going to 3
    // first ensures that every round starts on a real record.
    for (std::uint32_t r : {0u, 6u, 1000u}) {
        area.go(3);
        area.go(r);
        EXPECT_TRUE(area.eof()) << r;
        EXPECT_EQ(area.recno(), 6u) << r;
    }
}

TEST_F(Cursor, DeletedRecordKeepsTheCursorUntilTheNextSkip)
{
    area.goTop();
    area.skip();
    ASSERT_EQ(area.recno(), 3u);
    // Marking the record does not move the cursor, even though the record is hidden from now on;
    // code that deletes and then reads still sees the same record.
    area.deleteCurrent();
    EXPECT_EQ(area.recno(), 3u);
    EXPECT_TRUE(area.current().deleted());
    EXPECT_TRUE(area.source().isDeleted(3));
    area.skip();
    EXPECT_EQ(area.recno(), 4u);
    // From 4 the step back passes 3, which is now hidden, and reaches 1.
    area.skip(-1);
    EXPECT_EQ(area.recno(), 1u);
    EXPECT_EQ(forward(area), (Recnos{1, 4}));

    // The walk ended at eof and no skip would stop on hidden record 3, so it takes a direct go
    // before the mark can be removed.
    area.go(3);
    area.recallCurrent();
    EXPECT_FALSE(area.current().deleted());
    EXPECT_EQ(forward(area), (Recnos{1, 3, 4}));
}

TEST_F(Cursor, TheHideSwitchIsReadAtEveryMove)
{
    EXPECT_EQ(forward(area), (Recnos{1, 3, 4}));
    // The test's own variable changes and no method of the area is called, so the next walk can
    // differ just because the moves look at the switch afresh.
    hide = false;
    EXPECT_EQ(forward(area), (Recnos{1, 2, 3, 4, 5}));
    hide = true;
    EXPECT_EQ(backward(area), (Recnos{4, 3, 1}));
}

TEST_F(Cursor, CurrentIsACopyLoadedOnEachMove)
{
    area.goTop();
    const Record before = area.current();
    // This goes to the source behind the area's back, so the loaded copy still says A until a move
    // reads the record again.
    area.source().update(1, [](Record& r) { r.setText("NAME", "CHANGED"); });
    EXPECT_EQ(nameOf(area), "A");   // not reloaded yet
    // A skip of zero keeps the position but reloads the record, which makes it a way to pick up
    // such a change.
    area.skip(0);
    EXPECT_EQ(nameOf(area), "CHANGED");
    EXPECT_EQ(before.trimmed("NAME"), "A");
}

TEST_F(Cursor, ReplaceWritesThroughAndRefreshesCurrent)
{
    area.go(3);
    area.replace("NAME", Value(std::string("X")));
    EXPECT_EQ(nameOf(area), "X");
    EXPECT_EQ(area.source().read(3).trimmed("NAME"), "X");

    // The list form changes several fields of the record in one call.
    area.replace({{"NAME", Value(std::string("Y"))}, {"CODE", Value(text::Decimal(42))}});
    EXPECT_EQ(area.number("CODE"), text::Decimal(42));
    EXPECT_EQ(area.source().read(3).trimmed("NAME"), "Y");

    // A failing field leaves the whole record as it was.
    EXPECT_THROW(area.replace({{"NAME", Value(std::string("Z"))}, {"NOSUCH", Value(std::string("1"))}}), Error);
    // NAME comes before the unknown field in the list, so storing field by field would have left Z
    // behind; both the stored record and the loaded copy still say Y.
    EXPECT_EQ(area.source().read(3).trimmed("NAME"), "Y");
    EXPECT_EQ(nameOf(area), "Y");

    try {
        area.replace("CODE", Value(text::Decimal(1234567)));   // N(6,2) holds 999.99 at most
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::NumericOverflow);
    }
    // The refused number is neither cut nor stored: CODE keeps the 42 written earlier.
    EXPECT_EQ(area.source().read(3).number("CODE"), text::Decimal(42));
}

TEST_F(Cursor, WritesAtEofAreRefused)
{
    area.goBottom();
    area.skip();
    ASSERT_TRUE(area.eof());
    // The unary plus turns each lambda into a plain function pointer; without it the list would
    // hold three different types and the loop could not deduce one.
    for (auto write : {+[](WorkArea& a) { a.replace("NAME", Value(std::string("X"))); },
                       +[](WorkArea& a) { a.deleteCurrent(); }, +[](WorkArea& a) { a.recallCurrent(); }}) {
        try {
            write(area);
            FAIL();
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::RecordOutOfRange);
        }
    }
    // A replace at eof must not add a record of its own accord, so the count is still 5.
    EXPECT_EQ(area.recordCount(), 5u);
}

TEST_F(Cursor, AppendMovesToTheNewRecord)
{
    EXPECT_EQ(area.appendBlank(), 6u);
    EXPECT_EQ(area.recno(), 6u);
    EXPECT_FALSE(area.eof());
    EXPECT_TRUE(area.current().isBlank("NAME"));
    area.replace("NAME", Value(std::string("F")));

    // A record to be appended is built on the source's own structure, so its fields match the
    // table's.
    Record r(area.source().structure());
    r.setText("NAME", "G");
    EXPECT_EQ(area.append(r), 7u);
    EXPECT_EQ(nameOf(area), "G");
    EXPECT_EQ(forward(area), (Recnos{1, 3, 4, 6, 7}));
}

TEST_F(Cursor, ZapAndPackRenumberAndGoToTheTop)
{
    // Packing drops B and E for good, and A, C and D become 1, 2 and 3. Old record numbers are
    // void, so the cursor is put on the first record.
    area.pack();
    EXPECT_EQ(area.recordCount(), 3u);
    EXPECT_EQ(area.recno(), 1u);
    EXPECT_EQ(forward(area), (Recnos{1, 2, 3}));
    area.goBottom();
    EXPECT_EQ(nameOf(area), "D");

    area.zap();
    EXPECT_EQ(area.recordCount(), 0u);
    EXPECT_TRUE(area.eof() && area.bof());
    // With no records left, eof is at 0 + 1.
    EXPECT_EQ(area.recno(), 1u);
}

} // namespace
} // namespace dbf
