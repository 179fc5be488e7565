// The grid's typed cells, its entering and leaving rules, Ins, and the row change.
#include "core/schedule/schedule_grid_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace core::testing {
namespace {

std::string withoutTrailingBlanks(std::string s)
{
    // For a text of blanks, find_last_not_of returns npos; adding 1 wraps to 0, so the whole text
    // is erased and an empty one is returned.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// A case without a stored value must name its message, because the test builds a string from that
// pointer. Typed and stored texts are written in UTF-8; the test converts the stored one to CP949
// for the comparison.
struct TypedCase {
    ScheduleCell cell;
    const char* typed;
    const char* field;
    const char* stored;   // as the file holds it; nullptr: refused with `message`
    const char* message = nullptr;
};

// Takes the parameter through WithParamInterface because the schedule fixture is already a test
// class, used on its own by the TEST_F tests below.
class GridTyping : public ScheduleGridTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(GridTyping, StoresTheValueOrRefusesItWithAMessage)
{
    const TypedCase& c = GetParam();
    // The interval and the last load start out filled, so an empty input has something to clear
    // and a refused one has something to preserve.
    const std::uint32_t recno = addScheduleEntry({{"F_TIME", "0900"}, {"SPC_TIME", " 20"}, {"REMK", "그대로"}});
    const dbf::Record before = onDisk(recno);
    // Typing and leaving are sent one after the other, as two separate events. Leaving with the
    // same text must not alter what was stored.
    grid().cellEdited(c.cell, recno, c.typed);
    grid().cellLeft(c.cell, recno, c.typed);
    if (c.stored) {
        // Leading blanks are kept in the comparison, so right-justified values are checked with
        // their padding: "  5", not "5".
        EXPECT_EQ(withoutTrailingBlanks(raw(recno, c.field)), text::utf8ToCp949(c.stored));
        EXPECT_TRUE(dialogs.shown().empty());
    } else {
        // The whole record is compared, so a refusal may not touch any other field either.
        EXPECT_EQ(onDisk(recno).bytes(), before.bytes());
        // Both events carry the bad text, yet the message may appear just once.
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    }
}

// 40 bytes of remark and 20 of aggregate: a double-byte character that would be cut goes whole.
const std::string kTwentyOneHangul = "가나다라마바사아자차카타파하가나다라마바사";

// Intervals lose leading zeros and are right-justified in 3 characters: "015" becomes " 15".
// Volumes run from 0 to 9999.99 with at most two decimals, and an empty one becomes 0.00. The 21
// Hangul take 42 bytes in CP949, so the remark keeps 20 of them and the aggregate 10. A case
// stores the pointer from c_str(), so it must come from a string that outlives the tests, as the
// constant above does.
INSTANTIATE_TEST_SUITE_P(
    Cells, GridTyping,
    ::testing::Values(
        TypedCase{ScheduleCell::Interval, "5", "SPC_TIME", "  5"},
        TypedCase{ScheduleCell::Interval, "015", "SPC_TIME", " 15"},
        TypedCase{ScheduleCell::Interval, "", "SPC_TIME", ""},
        TypedCase{ScheduleCell::Interval, "1234", "SPC_TIME", nullptr, kBadInterval},
        TypedCase{ScheduleCell::Interval, "5분", "SPC_TIME", nullptr, kBadInterval},
        TypedCase{ScheduleCell::Planned, "30", "YE", "  30.00"},
        TypedCase{ScheduleCell::Planned, " 9999.99 ", "YE", "9999.99"},
        TypedCase{ScheduleCell::Planned, ".5", "YE", "   0.50"}, TypedCase{ScheduleCell::Planned, "", "YE", "   0.00"},
        TypedCase{ScheduleCell::Planned, "10000", "YE", nullptr, kBadPlanned},
        TypedCase{ScheduleCell::Planned, "-3", "YE", nullptr, kBadPlanned},
        TypedCase{ScheduleCell::Planned, "1.234", "YE", nullptr, kBadPlanned},
        TypedCase{ScheduleCell::Planned, "삼십", "YE", nullptr, kBadPlanned},
        TypedCase{ScheduleCell::LastLoad, "1430", "F_TIME", "1430"},
        TypedCase{ScheduleCell::LastLoad, "", "F_TIME", ""}, TypedCase{ScheduleCell::LastLoad, "930", "F_TIME", " 930"},
        TypedCase{ScheduleCell::LastLoad, "14300", "F_TIME", nullptr, kBadLastLoad},
        TypedCase{ScheduleCell::LastLoad, "14:3", "F_TIME", nullptr, kBadLastLoad},
        TypedCase{ScheduleCell::SlipForm, "1", "PRT", "1"}, TypedCase{ScheduleCell::SlipForm, "", "PRT", "0"},
        TypedCase{ScheduleCell::SlipForm, "2", "PRT", nullptr, kBadSlipForm},
        TypedCase{ScheduleCell::Remark, "오후 2시 타설", "REMK", "오후 2시 타설"},
        TypedCase{ScheduleCell::Remark, kTwentyOneHangul.c_str(), "REMK", "가나다라마바사아자차카타파하가나다라마바"},
        TypedCase{ScheduleCell::Aggregate, kTwentyOneHangul.c_str(), "GOL", "가나다라마바사아자차"},
        TypedCase{ScheduleCell::Cement, "조강", "SIMEN", "조강"},
        // Read-only cells take nothing, nor the site name before a site pick.
        TypedCase{ScheduleCell::Site, "새 현장", "HYUN", ""}, TypedCase{ScheduleCell::Shipped, "5", "CH", "   0.00"},
        TypedCase{ScheduleCell::Customer, "아무개", "SAHO", ""}));

// No edit comes first here: leaving the cell is enough to bring the stored "7" into the justified
// form "  7".
TEST_F(ScheduleGridTest, AnIntervalStoredUnjustifiedIsJustifiedWhenItsCellIsLeft)
{
    const std::uint32_t recno = addScheduleEntry({{"SPC_TIME", "7"}});
    grid().cellLeft(ScheduleCell::Interval, recno, "7");
    EXPECT_EQ(raw(recno, "SPC_TIME"), "  7");
}

// The edit stores 42 - 6 = 36 as the remaining volume at once. The totals wait until the cell is
// left, so the listener hears of them once and not at each edit.
TEST_F(ScheduleGridTest, APlannedVolumeKeepsTheRemainingVolumeRightAndLeavingRecomputesTheTotals)
{
    const std::uint32_t recno = addScheduleEntry({}, "30.00", "6.00");
    grid().cellEdited(ScheduleCell::Planned, recno, "42");
    EXPECT_EQ(onDisk(recno).number("JAN"), text::Decimal(36));
    EXPECT_EQ(listener.of(ConsoleChange::Totals), 0);
    grid().cellLeft(ScheduleCell::Planned, recno, "42");
    EXPECT_EQ(listener.of(ConsoleChange::Totals), 1);
    EXPECT_EQ(console->totals().ordered, text::Decimal(42));
}

// The fill depends on the cell entered: YE is filled on entering the spec or the planned volume,
// PRT on entering the slip form cell. Other cells leave both blank.
TEST_F(ScheduleGridTest, EnteringTurnsABlankPlannedVolumeAndSlipFormIntoZero)
{
    struct Case {
        ScheduleCell cell;
        const char* field;
        bool fills;
    };
    for (const Case c : {Case{ScheduleCell::MixSpec, "YE", true}, Case{ScheduleCell::Planned, "YE", true},
                         Case{ScheduleCell::LastLoad, "YE", false}, Case{ScheduleCell::SlipForm, "PRT", true},
                         Case{ScheduleCell::Remark, "PRT", false}}) {
        SCOPED_TRACE(c.field);
        dbf::WorkArea& s = schedule();
        // A record made from the bare structure leaves YE and PRT blank, which is the state these
        // cases start from.
        dbf::Record blank(s.source().structure());
        const std::uint32_t recno = s.append(blank);
        grid().cellEntered(c.cell, recno, Arrival::Other);
        // Blank and 0 are different states in the file, so blankness is tested by itself before
        // the number is read.
        EXPECT_EQ(onDisk(recno).isBlank(c.field), !c.fills);
        if (c.fills) {
            EXPECT_EQ(onDisk(recno).number(c.field), text::Decimal(0));
        }
    }
    // A volume already there stays.
    const std::uint32_t filled = addScheduleEntry({}, "12.50");
    grid().cellEntered(ScheduleCell::Planned, filled, Arrival::Other);
    EXPECT_EQ(onDisk(filled).number("YE"), *text::Decimal::parse("12.50"));
}

// Once something has shipped, the cursor may not rest on a customer or site code. It goes on in
// the direction it came from: the left arrow leads to the cell before, any other arrival to the
// name after it. The entry with nothing shipped keeps the cursor where it is.
TEST_F(ScheduleGridTest, TheCodeCellsOfAShippedEntryPassTheCursorOn)
{
    struct Case {
        ScheduleCell cell;
        Arrival arrival;
        ScheduleCell next;
    };
    const std::uint32_t shipped = addScheduleEntry({}, "30.00", "6.00");
    const std::uint32_t open = addScheduleEntry({}, "30.00", "0");
    for (const Case c : {Case{ScheduleCell::CustomerCode, Arrival::LeftArrow, ScheduleCell::No},
                         Case{ScheduleCell::CustomerCode, Arrival::Other, ScheduleCell::Customer},
                         Case{ScheduleCell::SiteCode, Arrival::LeftArrow, ScheduleCell::Customer},
                         Case{ScheduleCell::SiteCode, Arrival::Other, ScheduleCell::Site}}) {
        // Cleared in each round, since the counts of 0 and 1 below hold for a single case.
        listener.count.clear();
        grid().cellEntered(c.cell, open, c.arrival);
        EXPECT_EQ(listener.of(core::ScheduleChange::Cursor), 0);
        grid().cellEntered(c.cell, shipped, c.arrival);
        EXPECT_EQ(listener.of(core::ScheduleChange::Cursor), 1);
        EXPECT_EQ(grid().cursor(), (ScheduleCursor{shipped, c.next}));
    }
}

TEST_F(ScheduleGridTest, AClickOnTheSpecMovesTheCursorToTheMixCode)
{
    const std::uint32_t recno = addScheduleEntry({});
    grid().cellClicked(ScheduleCell::MixSpec, recno);
    EXPECT_EQ(grid().cursor(), (ScheduleCursor{recno, ScheduleCell::MixCode}));
}

// Walks through every cell by position, so a newly added cell is expected to insert unless it is
// put into the set.
TEST_F(ScheduleGridTest, InsAddsAnEntryInAllButTheCodeIntervalRemarkAndShippedCells)
{
    const std::set<ScheduleCell> none{ScheduleCell::CustomerCode, ScheduleCell::SiteCode, ScheduleCell::Interval,
                                      ScheduleCell::Remark,       ScheduleCell::Shipped,  ScheduleCell::Remaining,
                                      ScheduleCell::Loads};
    for (int position = 1; position <= kScheduleCellCount; ++position) {
        // The cast relies on the cell values running without gaps from 1 to kScheduleCellCount.
        const auto cell = static_cast<ScheduleCell>(position);
        SCOPED_TRACE(position);
        // Read anew in each round, because the entries added by earlier cells stay in the
        // schedule.
        const std::uint32_t before = schedule().recordCount();
        grid().insertPressed(cell);
        schedule().refresh();
        EXPECT_EQ(schedule().recordCount(), before + (none.contains(cell) ? 0 : 1));
    }
}

// The row change repairs a stale remaining volume, 30.00 - 6.00 = 24, and hands the row's codes to
// the session. The mix code loses its dash on the way: "1-005" becomes "1005".
TEST_F(ScheduleGridTest, TheRowChangeStoresTheRemainingVolumeAndTheSalesCodes)
{
    const std::uint32_t recno = addScheduleEntry({{"SCODE", "200100"}, {"HCODE", "0012"}, {"BCODE", "1-005"}},
                                                 "30.00", "6.00");
    // replace writes to the current record, so the area has to be moved there first.
    schedule().go(recno);
    schedule().replace("JAN", text::Decimal(30));   // stale
    grid().rowOrCellChanged(recno);
    EXPECT_EQ(onDisk(recno).number("JAN"), text::Decimal(24));
    EXPECT_EQ(session->g.RECPOS, recno);
    EXPECT_EQ(session->g.GRID3_REC, recno);
    EXPECT_EQ(session->g.S_11CODE, "200100");
    EXPECT_EQ(session->g.H_16CODE, "0012");
    EXPECT_EQ(session->g.B_14CODE, "1005");
}

// Three ways of changing the schedule are tried: adding an entry, typing into a cell and
// double-clicking one. None may write to the file or open a screen.
TEST_F(ScheduleGridTest, OnTheShareDriveCNothingIsEdited)
{
    const std::uint32_t recno = addScheduleEntry({{"REMK", "그대로"}});
    const dbf::Record before = onDisk(recno);
    // Set after the entry has been added, so the schedule has one record that must stay as it is.
    session->g.SHA_D = "C:";
    grid().yun_input();
    grid().cellEdited(ScheduleCell::Remark, recno, "바뀜");
    grid().doubleClicked(ScheduleCell::Customer, recno);
    EXPECT_EQ(schedule().recordCount(), 1U);
    EXPECT_EQ(onDisk(recno).bytes(), before.bytes());
    EXPECT_TRUE(screens.opened.empty());
}

} // namespace
} // namespace core::testing
