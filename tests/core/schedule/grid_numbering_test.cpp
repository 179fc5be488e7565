// Entry numbers of the entries the grid adds: the empty day, entries deleted with Del or by the
// check box, a number a slip still carries, and two stations adding to one file.
#include "core/schedule/schedule_grid_fixture.h"

#include "core/records/numbering.h"

#include <gtest/gtest.h>

#include <set>

namespace core::testing {
namespace {

class GridNumbering : public ScheduleGridTest {
protected:
    // Entries 1 to 5, each with a customer so that none is taken for a blank one.
    void addFive()
    {
        for (int i = 0; i < 5; ++i)
            addScheduleEntry({{"SCODE", "100001"}, {"SAHO", "거래처"}});
    }
    // Appends a slip for entry `entryCode` to the open slips, delete-marked or not.
    void addSlipFor(int entryCode, bool deleted)
    {
        dbf::WorkArea& slips = area(area::kSlips);
        dbf::Record r(slips.source().structure());
        r.setNumber("CODE", entryCode);
        r.setNumber("CHEK", deleted ? 1 : 0);
        r.setDeleted(deleted);
        slips.append(r);
    }
};

TEST_F(GridNumbering, TheFirstEntryOfAnEmptyDayIsNumberedOne)
{
    ASSERT_EQ(schedule().recordCount(), 0U);
    grid().yun_input();
    ASSERT_EQ(schedule().recordCount(), 1U);
    EXPECT_EQ(code(1), 1);
    EXPECT_EQ(session->g.RECPOS, 1U);
    EXPECT_EQ(grid().cursor(), (ScheduleCursor{1, ScheduleCell::Customer}));
}

TEST_F(GridNumbering, DelGivesTheNumberAgainTheCheckBoxDoesNot)
{
    struct Case {
        const char* how;
        bool byDel;
        int next;
    };
    for (const Case c : {Case{"Del", true, 5}, Case{"check box", false, 6}}) {
        SCOPED_TRACE(c.how);
        openDay(*session, DayFileKind::Schedule, day.addDays(c.byDel ? 1 : 2));
        addFive();
        if (c.byDel) {
            dialogs.script({ui::Answer::Yes});
            grid().deletePressed(ScheduleCell::No, 5);
            EXPECT_EQ(code(5), 0);
        } else {
            schedule().go(5);
            schedule().deleteCurrent();   // as "예정삭제" leaves it: the number kept
        }
        EXPECT_TRUE(onDisk(5).deleted());
        grid().yun_input();
        EXPECT_EQ(code(6), c.next);
    }
}

TEST_F(GridNumbering, DelKeepsTheNumberThatASlipCarries)
{
    addFive();
    addSlipFor(4, true);   // a deleted slip still carries entry 4's number
    dialogs.script({ui::Answer::Yes, ui::Answer::Yes});
    grid().deletePressed(ScheduleCell::No, 4);
    grid().deletePressed(ScheduleCell::No, 5);
    EXPECT_TRUE(onDisk(4).deleted());
    EXPECT_EQ(code(4), 4);
    EXPECT_TRUE(onDisk(5).deleted());
    EXPECT_EQ(code(5), 0);
    grid().yun_input();
    EXPECT_EQ(code(6), 5);
    grid().yun_input();
    EXPECT_EQ(code(7), 6);   // never 4 again
}

TEST_F(GridNumbering, TwoStationsAddingToOneFileNeverShareANumber)
{
    auto other = makeSession({{'C', share}});
    ASSERT_TRUE(runDbfFile(*other).completed);
    openDay(*other, DayFileKind::Schedule, day);
    ui::RecordingScreenHost otherScreens;
    StatusConsole otherConsole(*other, otherScreens, tools);
    ASSERT_TRUE(otherConsole.open());
    // Each station's area has not seen what the other appended when it adds.
    for (int i = 0; i < 6; ++i) {
        grid().yun_input();
        otherConsole.scheduleGrid().yun_input();
    }
    schedule().refresh();
    ASSERT_EQ(schedule().recordCount(), 12U);
    std::set<int> numbers;
    for (std::uint32_t recno = 1; recno <= 12; ++recno)
        numbers.insert(code(recno));
    EXPECT_EQ(numbers.size(), 12U);
    EXPECT_EQ(*numbers.rbegin(), 12);
}

TEST_F(GridNumbering, AFullDayRefusesAnotherEntryWithAMessage)
{
    addScheduleEntry({{"SCODE", "100001"}});
    schedule().go(1);
    schedule().replace("CODE", text::Decimal(99));
    grid().yun_input();
    EXPECT_EQ(schedule().recordCount(), 1U);
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_NE(messages()[0].find("99"), std::string::npos);
    EXPECT_TRUE(screens.opened.empty());
}

} // namespace
} // namespace core::testing
