// The day buttons of the schedule work: which schedule and which slips are open after each
// sequence, with work, the day label, the day panel and the status line; new days made from
// the templates; a switch that fails half-way.
#include "schedule_work_fixture.h"

#include "core/schedule/schedule_day_switch.h"
#include "core/startup/day_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using core::area::kSchedule;
using core::area::kSlips;

// The tests run on a start-up day of 5 March 2009 and follow two files that may stand on different
// days: the schedule (YE) and the slips (SO). tomorrow() moves the schedule alone, an arrow brings
// both to the same day, and endWork() returns both to the start-up day.
class WorkDays : public core::testing::ScheduleWorkTest {
protected:
    // Maps a button's name in the case table to the ScheduleWork call. FAIL() leaves only this
    // helper, so a mistyped name is reported but the calling test runs on with its remaining
    // buttons and checks.
    void press(const std::string& button)
    {
        core::ScheduleWork& w = work();
        if (button == "익일")
            w.tomorrow();
        else if (button == "금일")
            w.today();
        else if (button == "끝")
            w.endWork();
        else if (button == "next")
            w.nextDay();
        else if (button == "previous")
            w.previousDay();
        else
            FAIL() << button;
    }
};

// All cases run in one session, so files made by an earlier sequence are still there for the later
// ones; only the state reset at the top of the loop is fresh.
TEST_F(WorkDays, ButtonSequencesOpenTheirDays)
{
    struct Case {
        std::vector<std::string> buttons;
        const char* schedule;
        const char* slips;
        // 1 while a day is being worked on, 0 once the work has ended.
        int work;
        const char* label;   // nullptr: hidden, not looked at
        bool panel;
        // The arrows leave the status line alone, so it names the last of the other buttons
        // pressed: after 익일, 금일, next the label reads 2009.03.06 while the status still says 금일.
        const char* status;
    };
    const char* const tomorrowStatus = " --- 익일 예정 작업중--- ";
    const char* const todayStatus = " --- 금일 예정 작업중--- ";
    // An arrow counts from the schedule's day, not the slips'. With 익일 the schedule is on the 6th
    // and the slips on the 5th; next then puts both on the 7th, previous both on the 5th. In the
    // last case six steps back from 6 March end on 28 February.
    const std::vector<Case> cases = {
        {{"익일"}, "YE090306.DBF", "SO090305.DBF", 1, "2009.03.06 예정작업중", true, tomorrowStatus},
        {{"금일"}, "YE090305.DBF", "SO090305.DBF", 1, nullptr, false, todayStatus},
        // The arrows are hidden after "금일예정" alone: nothing to click.
        {{"금일", "next"}, "YE090305.DBF", "SO090305.DBF", 1, nullptr, false, todayStatus},
        {{"익일", "금일"}, "YE090305.DBF", "SO090305.DBF", 1, "금일 예정작업중", true, todayStatus},
        {{"익일", "금일", "next"}, "YE090306.DBF", "SO090306.DBF", 1, "2009.03.06 예정작업중", true, todayStatus},
        {{"익일", "previous"}, "YE090305.DBF", "SO090305.DBF", 1, "2009.03.05 예정작업중", true, tomorrowStatus},
        {{"익일", "previous", "previous"}, "YE090304.DBF", "SO090304.DBF", 1, "2009.03.04 예정작업중", true,
         tomorrowStatus},
        {{"익일", "next"}, "YE090307.DBF", "SO090307.DBF", 1, "2009.03.07 예정작업중", true, tomorrowStatus},
        {{"익일", "next", "next", "끝"}, "YE090305.DBF", "SO090305.DBF", 0, nullptr, false, " --- 예정 작업 완료 --- "},
        // "익일예정" after the arrows moves the schedule only.
        {{"익일", "next", "next", "익일"}, "YE090306.DBF", "SO090308.DBF", 1, "2009.03.06 예정작업중", true,
         tomorrowStatus},
        {{"익일", "next", "끝", "금일", "next"}, "YE090305.DBF", "SO090305.DBF", 1, nullptr, false, todayStatus},
        // Across the end of a month and back.
        {{"익일", "previous", "previous", "previous", "previous", "previous", "previous"}, "YE090228.DBF", "SO090228.DBF", 1,
         "2009.02.28 예정작업중", true, tomorrowStatus},
    };
    console();
    // Two slips in today's file make its SO_POS 2, which tells it apart from the 1 of a day
    // without slips.
    addSlip("0001", "김기사", 0);
    addSlip("0002", "이기사", 0);
    for (const Case& c : cases) {
        std::string name;
        for (const auto& b : c.buttons)
            name += b + " ";
        SCOPED_TRACE(name);
        work().endWork();   // every sequence starts from the live view
        // Cleared after endWork(), so that the notifications counted below come from the buttons
        // of this case alone.
        listener.count.clear();
        // A value no case expects: if the buttons left RECPOS untouched, the check for 1 or 0
        // below would fail.
        session->g.RECPOS = 7;
        for (const auto& b : c.buttons)
            press(b);

        // The open file and the name kept in the session are checked as a pair, since a switch has
        // to change both together.
        EXPECT_EQ(fileIn(kSchedule), c.schedule);
        EXPECT_EQ(session->g.lcYJfname, c.schedule);
        EXPECT_EQ(fileIn(kSlips), c.slips);
        EXPECT_EQ(session->g.lcSJfname, c.slips);
        EXPECT_EQ(session->g.SO_POS, std::string(c.slips) == "SO090305.DBF" ? 2u : 1u);
        // The first row: today's blank entry 1, nothing on the other days.
        EXPECT_EQ(session->g.RECPOS, std::string(c.schedule) == "YE090305.DBF" ? 1u : 0u);
        EXPECT_EQ(session->g.work, c.work);
        EXPECT_EQ(work().showsDayPanel(), c.panel);
        if (c.label) {
            EXPECT_EQ(work().dayLabel(), c.label);
        }
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(console().scheduleShowsCodeColumns(), c.work == 1);   // the grid follows work
        EXPECT_GE(listener.of(core::ScheduleChange::Grid), 1);
        EXPECT_GE(listener.of(core::ConsoleChange::ScheduleWork), 1);
    }
}

TEST_F(WorkDays, ANewDayIsMadeFromTheTemplatesAndHasNoEntries)
{
    work().tomorrow();
    // tomorrow() has opened the 6th only. Neither file of the 7th may exist yet, or the checks
    // after nextDay() would not show that it made them.
    ASSERT_FALSE(std::filesystem::exists(slipFile("SO090307.DBF")));
    ASSERT_FALSE(std::filesystem::exists(scheduleFile("YE090307.DBF")));
    work().nextDay();

    EXPECT_TRUE(std::filesystem::exists(slipFile("SO090307.DBF")));
    EXPECT_TRUE(std::filesystem::exists(scheduleFile("YE090307.DBF")));
    dbf::WorkArea& schedule = area(kSchedule);
    EXPECT_EQ(schedule.recordCount(), 0u);   // no first entry, unlike today's at start-up
    schedule.goTop();
    EXPECT_TRUE(schedule.eof());
    EXPECT_EQ(area(kSlips).recordCount(), 0u);
    EXPECT_EQ(session->g.SO_POS, 1u);

    // The day keeps what was written into it: going away and back opens the same file.
    addCoded(1, "12");
    // Back to the 6th and on to the 7th again. A count of 1 afterwards shows that the template is
    // not copied over a day's file that already exists.
    work().previousDay();
    work().nextDay();
    EXPECT_EQ(area(kSchedule).recordCount(), 1u);
}

TEST_F(WorkDays, AnEntryOfTheOpenDayGoesIntoThatDaysFile)
{
    work().tomorrow();
    addCoded(1, "30");
    work().endWork();
    EXPECT_EQ(area(kSchedule).recordCount(), 1u);   // today's blank entry numbered 1 only
    // Read through a table of its own, because the work area is back on today's file by now.
    auto tomorrow = dbf::Table::open(scheduleFile("YE090306.DBF"));
    EXPECT_EQ(tomorrow->recordCount(), 1u);
}

TEST_F(WorkDays, ASlipFileThatCannotBeOpenedLeavesTheScheduleOnItsDay)
{
    work().tomorrow();
    writeNoTable(slipFile("SO090307.DBF"));
    listener.count.clear();

    // The exception reaches the caller, and everything checked below must still be as it was
    // before the click.
    EXPECT_ANY_THROW(work().nextDay());
    EXPECT_EQ(fileIn(kSchedule), "YE090306.DBF");
    EXPECT_EQ(session->g.lcYJfname, "YE090306.DBF");
    // Still the 5th, because tomorrow() had not moved the slips.
    EXPECT_EQ(fileIn(kSlips), "SO090305.DBF");
    EXPECT_EQ(session->g.lcSJfname, "SO090305.DBF");
    EXPECT_EQ(work().openDay(), text::Date(2009, 3, 6));
    EXPECT_EQ(work().dayLabel(), "2009.03.06 예정작업중");
    // The slips are opened before the schedule, so a failure there leaves no new schedule file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(scheduleFile("YE090307.DBF")));

    // The next click goes on from the day still open.
    std::filesystem::remove(slipFile("SO090307.DBF"));
    // One click reaches the 7th; had the failed click already advanced the day, this one would
    // land on the 8th.
    work().nextDay();
    EXPECT_EQ(fileIn(kSchedule), "YE090307.DBF");
    EXPECT_EQ(fileIn(kSlips), "SO090307.DBF");
}

// The later half of the switch fails here: the slips have already moved, so both their file and
// their position must be restored.
TEST_F(WorkDays, AScheduleThatCannotBeOpenedPutsTheSlipsBack)
{
    console();
    addSlip("0001", "김기사", 0);
    addSlip("0002", "이기사", 0);
    work().tomorrow();
    writeNoTable(scheduleFile("YE090307.DBF"));

    EXPECT_ANY_THROW(work().nextDay());
    EXPECT_EQ(fileIn(kSchedule), "YE090306.DBF");
    EXPECT_EQ(fileIn(kSlips), "SO090305.DBF");
    EXPECT_EQ(session->g.lcSJfname, "SO090305.DBF");
    // The position comes back with the file: 2 for today's two slips, not the 1 of the empty day
    // that was tried.
    EXPECT_EQ(session->g.SO_POS, 2u);
    EXPECT_EQ(work().openDay(), text::Date(2009, 3, 6));
    EXPECT_EQ(status(), " --- 익일 예정 작업중--- ");

    // A schedule that cannot be made (its template gone) does the same.
    std::filesystem::remove(scheduleFile("YE090307.DBF"));
    std::filesystem::remove(scheduleFile("YEJUNG.DBF"));
    EXPECT_ANY_THROW(work().nextDay());
    EXPECT_EQ(fileIn(kSchedule), "YE090306.DBF");
    EXPECT_EQ(fileIn(kSlips), "SO090305.DBF");
    EXPECT_EQ(session->g.SO_POS, 2u);
}

TEST_F(WorkDays, TodayIsTheStartUpDayAfterMidnight)
{
    console();
    // Counted from the clock, tomorrow would now be the 7th; the 6th below shows that the day
    // buttons count from the start-up day.
    clock.set(text::Date(2009, 3, 6), {0, 30, 0});   // past midnight, same run
    work().tomorrow();
    EXPECT_EQ(fileIn(kSchedule), "YE090306.DBF");
    work().endWork();
    EXPECT_EQ(fileIn(kSchedule), "YE090305.DBF");
    EXPECT_EQ(fileIn(kSlips), "SO090305.DBF");
    EXPECT_EQ(core::startUpDay(*session), text::Date(2009, 3, 5));

    // A start-up file missing anyway is made from its template as the other days are.
    work().tomorrow();
    std::filesystem::remove(slipFile("SO090305.DBF"));
    // today() opens the slips again although they were already on this day, which is why the
    // removed file is made anew.
    work().today();
    EXPECT_TRUE(std::filesystem::exists(slipFile("SO090305.DBF")));
    EXPECT_EQ(fileIn(kSlips), "SO090305.DBF");
}

TEST_F(WorkDays, StartUpDayFromItsStamp)
{
    struct Case {
        const char* lcymd;
        text::Date clockToday, expected;
    };
    // The second case has the clock a day past the stamp, and the stamp wins. In the third, a
    // clock in 2000 still reads the year 99 as 1999.
    for (const Case c : {Case{"090305", text::Date(2009, 3, 5), text::Date(2009, 3, 5)},
                         Case{"090305", text::Date(2009, 3, 6), text::Date(2009, 3, 5)},
                         Case{"991231", text::Date(2000, 1, 1), text::Date(1999, 12, 31)},
                         Case{"", text::Date(2009, 3, 5), text::Date(2009, 3, 5)}}) {
        SCOPED_TRACE(c.lcymd);
        session->g.lcymd = c.lcymd;
        clock.set(c.clockToday, {9, 0, 0});
        EXPECT_EQ(core::startUpDay(*session), c.expected);
    }
}

TEST_F(WorkDays, AStationWithoutThePermissionHasNoScheduleWork)
{
    session->g.YYEJUNG = "N";
    // A Yes stands ready and RECPOS points at an entry, so a delete that got past the permission
    // check would go through and show up below.
    dialogs.script({ui::Answer::Yes});
    const std::uint32_t second = addCoded(2, "10");
    session->g.RECPOS = second;

    EXPECT_FALSE(work().showsControls());
    EXPECT_FALSE(work().showsDayPanel());
    work().tomorrow();
    work().today();
    work().nextDay();
    work().deleteTicked();
    work().setRestoreBox(true);
    EXPECT_EQ(fileIn(kSchedule), "YE090305.DBF");
    // The refused buttons must not even create the other day's file.
    EXPECT_FALSE(std::filesystem::exists(scheduleFile("YE090306.DBF")));
    EXPECT_EQ(session->g.work, 0);
    EXPECT_FALSE(entry(second).deleted());
    EXPECT_FALSE(work().restoreMode());
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
