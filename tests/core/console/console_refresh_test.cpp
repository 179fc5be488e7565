// The 30-second refresh: its steps in order, what work 1 leaves alone, and failures that go
// to the error dialog one step at a time.
#include "console_fixture.h"

#include "platform/dbf/error.h"
#include "platform/dbf/table.h"

#include <gtest/gtest.h>

namespace {

using core::ConsoleChange;
using core::TotalBox;

class ConsoleRefresh : public core::testing::ConsoleTest {
protected:
    // Another station adds an entry to today's schedule and a slip to today's slips.
    void anotherStationShips()
    {
        auto schedule = dbf::Table::open(scheduleFile());
        dbf::Record entry(schedule->structure());
        entry.setNumber("CODE", 9);
        entry.setNumber("YE", 30);
        entry.setNumber("CH", 6);
        entry.setNumber("NUGE", 1);
        schedule->append(entry);
        auto slips = dbf::Table::open(slipFile());
        dbf::Record slip(slips->structure());
        slip.setText("CNO", "0707");
        slip.setNumber("CHEK", 0);
        slips->append(slip);
    }
};

TEST_F(ConsoleRefresh, DuringScheduleWorkOnlyTheQueuesAreRefreshed)
{
    addEntry("12.00", "6.00", 1);
    auto& console = openConsole();
    setFile(runningFlag(), true);
    console.linkCheck();   // "출하관리 시스템이 작동중(자료확인중...)"
    listener.count.clear();
    session->g.work = 1;
    anotherStationShips();

    ASSERT_TRUE(console.refresh());
    EXPECT_EQ(console.statusLine().text(), std::string(core::kLinkComingOn) + core::kScheduleWorkMark);
    EXPECT_EQ(listener.of(ConsoleChange::Queues), 1);
    EXPECT_EQ(listener.of(ConsoleChange::Totals), 0);
    EXPECT_EQ(listener.of(ConsoleChange::Trips), 0);
    EXPECT_EQ(listener.of(core::ScheduleChange::Grid), 0);
    EXPECT_EQ(listener.of(ConsoleChange::Everything), 0);
    EXPECT_EQ(console.totals().text(TotalBox::Ordered), "  12.00");
    EXPECT_TRUE(console.trips().rows().empty());
}

TEST_F(ConsoleRefresh, RecomputesTotalsAndTripsFromWhatOtherStationsWrote)
{
    addEntry("12.00", "6.00", 1);
    auto& console = openConsole();
    EXPECT_EQ(console.totals().text(TotalBox::Ordered), "  12.00");
    session->g.EXT_CNT = 0;
    anotherStationShips();
    console.setStatus("메세지");

    ASSERT_TRUE(console.refresh());
    EXPECT_EQ(console.statusLine().text(), std::string("메세지") + core::kRefreshedMark);
    EXPECT_EQ(console.statusLine().colour(), core::kBlue);
    EXPECT_EQ(console.totals().text(TotalBox::Ordered), "  42.00");
    EXPECT_EQ(console.totals().text(TotalBox::Shipped), "  12.00");
    EXPECT_EQ(console.totals().text(TotalBox::Loads), "   2");
    ASSERT_EQ(console.trips().rows().size(), 1u);
    EXPECT_EQ(console.trips().rows().front().truck, "0707");
    EXPECT_EQ(console.selectedArea(), 10);
    // Unbound before the new result, bound after it; the whole console redrawn at the end.
    EXPECT_EQ(listener.of(ConsoleChange::TripsUnbound), 1);
    EXPECT_EQ(listener.of(ConsoleChange::Trips), 1);
    EXPECT_EQ(listener.of(core::ScheduleChange::Grid), 0);
    EXPECT_EQ(listener.of(ConsoleChange::Everything), 1);
}

TEST_F(ConsoleRefresh, TheFirstRefreshAfterTheLinkCameOnInitializesTheScheduleGrid)
{
    auto& console = openConsole();
    area(core::area::kSchedule).setOrder("B_IDX");
    session->g.EXT_CNT = 1;
    ASSERT_TRUE(console.refresh());
    EXPECT_EQ(session->g.EXT_CNT, 0);
    EXPECT_EQ(listener.of(core::ScheduleChange::Grid), 1);
    EXPECT_EQ(listener.of(ConsoleChange::Everything), 0);
    EXPECT_EQ(area(core::area::kSchedule).activeOrderNumber(), 0);   // record order again
    EXPECT_FALSE(console.scheduleShowsCodeColumns());
}

TEST_F(ConsoleRefresh, TheUnit2QueueIsRefreshedOnlyOnAPlantWithTwoUnits)
{
    session->g.BPan = "1";
    auto& console = openConsole();
    EXPECT_FALSE(console.showsUnit2Queue());
    EXPECT_EQ(console.queueArea(2), nullptr);
    EXPECT_NE(console.queueArea(1), nullptr);

    session->g.BPan = "2";
    openConsole();
    EXPECT_TRUE(opened->showsUnit2Queue());
    EXPECT_NE(opened->queueArea(2), nullptr);
}

TEST_F(ConsoleRefresh, AFailedStepGoesToTheErrorDialogAndTheNextStepRuns)
{
    auto& console = openConsole();
    session->areas.close(core::area::kSchedule.number);   // the schedule could not be opened
    std::vector<std::string> failed;
    console.setFailureHandler([&failed](const ui::ErrorReport& f) {
        failed.push_back(f.statement + " @" + f.module + ":" + std::to_string(f.line));
        return true;
    });
    session->g.EXT_CNT = 0;
    ASSERT_TRUE(console.refresh());
    EXPECT_EQ(failed, std::vector<std::string>{"tot_yejung() @mave.Timer1:3"});
    EXPECT_EQ(listener.of(ConsoleChange::Trips), 1);
    EXPECT_EQ(listener.of(ConsoleChange::Everything), 1);
}

TEST_F(ConsoleRefresh, NoInTheErrorDialogStopsTheRefresh)
{
    auto& console = openConsole();
    session->areas.close(core::area::kSchedule.number);
    console.setFailureHandler([](const ui::ErrorReport&) { return false; });
    EXPECT_FALSE(console.refresh());
    EXPECT_EQ(listener.of(ConsoleChange::Trips), 0);
}

TEST_F(ConsoleRefresh, WithoutAHandlerAFailurePropagates)
{
    auto& console = openConsole();
    session->areas.close(core::area::kSlips.number);
    session->g.EXT_CNT = 0;
    EXPECT_THROW(console.refresh(), dbf::Error);
}

TEST_F(ConsoleRefresh, TotYejungLeavesTheScheduleSelectedAndCountsDeletedEntriesInRestoreMode)
{
    addEntry("120.00", "45.50", 9);
    addEntry("30.00", "0", 0, true);
    auto& console = openConsole();
    EXPECT_EQ(console.totals().text(TotalBox::Remaining), "  74.50");
    EXPECT_EQ(console.totals().text(TotalBox::Rate), " 37.92");
    console.setRestoreMode(true);
    console.tot_yejung();
    EXPECT_EQ(console.totals().text(TotalBox::Ordered), " 150.00");
    EXPECT_EQ(console.selectedArea(), 10);
    EXPECT_EQ(listener.of(ConsoleChange::Totals), 1);
}

// Restore mode is the program-wide showing of delete-marked records: the totals count deleted
// entries exactly while the tables show them, and stop as soon as the hiding is back on (adding
// or deleting an entry switches it on early, with the restore box still ticked).
TEST_F(ConsoleRefresh, RestoreModeFollowsTheProgramWideShowingOfDeletedRecords)
{
    addEntry("120.00", "45.50", 9);
    addEntry("30.00", "0", 0, true);
    auto& console = openConsole();
    EXPECT_FALSE(console.restoreMode());

    session->areas.setHideDeleted(false);
    EXPECT_TRUE(console.restoreMode());
    console.tot_yejung();
    EXPECT_EQ(console.totals().text(TotalBox::Ordered), " 150.00");

    console.setRestoreMode(true);
    EXPECT_FALSE(session->areas.hideDeleted());
    session->areas.setHideDeleted(true);   // an entry was added meanwhile
    console.tot_yejung();
    EXPECT_FALSE(console.restoreMode());
    EXPECT_EQ(console.totals().text(TotalBox::Ordered), " 120.00");

    console.setRestoreMode(false);
    EXPECT_TRUE(session->areas.hideDeleted());
}

} // namespace

namespace {

using core::ConsoleChange;

// The share's tables could not be opened (start-up failed on them): the first refresh shows
// its failure once, later ones keep the status line saying so, and reading them again ends it.
TEST_F(ConsoleRefresh, AShareWhoseTablesCannotBeReadIsShownOnceAndThenInTheStatusLine)
{
    auto& console = openConsole();
    session->g.EXT_CNT = 0;
    std::vector<std::string> shown;
    console.setFailureHandler([&shown](const ui::ErrorReport& f) {
        shown.push_back(f.statement);
        return true;
    });
    const auto schedule = scheduleFile(), slips = slipFile();
    session->areas.close(core::area::kSchedule.number);
    session->areas.close(core::area::kSlips.number);

    ASSERT_TRUE(console.refresh());
    EXPECT_EQ(shown, std::vector<std::string>{"tot_yejung()"});   // once, though two steps failed
    EXPECT_TRUE(console.tablesUnreadable());
    EXPECT_EQ(console.statusLine().text(), core::kTablesUnreadable);
    EXPECT_EQ(console.statusLine().colour(), core::kRed);

    setFile(runningFlag(), true);
    for (int round = 0; round < 20; ++round) {   // ten minutes of link checks and refreshes
        ASSERT_TRUE(console.linkCheck());
        if (round % 15 == 0) {
            ASSERT_TRUE(console.refresh());
        }
    }
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(console.statusLine().text(), core::kTablesUnreadable);
    EXPECT_EQ(console.statusLine().colour(), core::kRed);

    // The tables can be read again: the next refresh ends it, the link's text returns.
    session->areas.openTable(core::area::kSchedule.number, schedule, std::string(core::area::kSchedule.alias));
    session->areas.openTable(core::area::kSlips.number, slips, std::string(core::area::kSlips.alias));
    ASSERT_TRUE(console.refresh());
    EXPECT_FALSE(console.tablesUnreadable());
    ASSERT_TRUE(console.linkCheck());
    EXPECT_EQ(console.statusLine().text(), core::kLinkRunning);
    EXPECT_EQ(console.statusLine().colour(), core::kBlue);
    EXPECT_EQ(shown.size(), 1u);

    // A new failure is shown again, once.
    session->areas.close(core::area::kSlips.number);
    ASSERT_TRUE(console.refresh());
    ASSERT_TRUE(console.refresh());
    EXPECT_EQ(shown, (std::vector<std::string>{"tot_yejung()", "Grid2 (myResult2) 다시 만들기"}));
}

// A refresh in schedule work reads only the queues: it neither ends nor starts the state.
TEST_F(ConsoleRefresh, ARefreshInScheduleWorkLeavesTheUnreadableStateAsItIs)
{
    auto& console = openConsole();
    session->g.EXT_CNT = 0;
    int shown = 0;
    console.setFailureHandler([&shown](const ui::ErrorReport&) { return ++shown, true; });
    session->areas.close(core::area::kSlips.number);
    ASSERT_TRUE(console.refresh());
    ASSERT_TRUE(console.tablesUnreadable());
    session->g.work = 1;
    ASSERT_TRUE(console.refresh());
    EXPECT_TRUE(console.tablesUnreadable());
    EXPECT_EQ(shown, 1);
}

} // namespace

// What the routines the console hosts reach through g.mave: each call redraws what it names,
// from what the tables now hold.
TEST_F(ConsoleRefresh, AsTheMainConsoleItRedrawsWhatEachCallNamesFromTheTables)
{
    addEntry("12.00", "6.00", 1);
    auto& console = openConsole();
    session->g.mave = &console; // as the console sets it before it opens another screen
    core::MainConsole& main = *session->g.mave.get();
    const auto entries = area(core::area::kSchedule).recordCount();
    anotherStationShips();

    main.refreshSchedule();
    EXPECT_EQ(area(core::area::kSchedule).recordCount(), entries + 1);
    EXPECT_EQ(listener.of(core::ScheduleChange::Rows), 1);
    EXPECT_EQ(listener.of(ConsoleChange::Queues), 0);

    main.refreshQueues();
    EXPECT_EQ(listener.of(ConsoleChange::Queues), 1);

    main.tot_yejung();
    EXPECT_EQ(console.totals().text(TotalBox::Ordered), "  42.00");
    EXPECT_EQ(listener.of(ConsoleChange::Totals), 1);

    main.setStatusText("송장 발행");
    EXPECT_EQ(console.statusLine().text(), "송장 발행");
    EXPECT_TRUE(console.statusLine().holdsMessage());
    EXPECT_FALSE(main.truckForLoadViewOf());
}
