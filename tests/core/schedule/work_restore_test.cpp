// Restore mode, "예정복구": deleted entries shown and counted while it is on, recalled or
// delete-marked by their mark, hidden again and the totals recomputed when it goes off.
#include "schedule_work_fixture.h"

#include <gtest/gtest.h>

namespace {

using core::ConsoleChange;

class WorkRestore : public core::testing::ScheduleWorkTest {
protected:
    // Entry 1 blank (start-up), 2 live with shipped volume, 3 deleted by the box (number
    // kept), record 4 deleted by Del (number 0).
    void entries()
    {
        console();
        addCoded(2, "10", "4");
        addCoded(3, "20", "0", true);
        addCoded(0, "30", "0", true);
        console().tot_yejung();
        session->g.RECPOS = 2;
        listener.count.clear();
    }
};

TEST_F(WorkRestore, OnShowsAndCountsTheDeletedOffHidesThem)
{
    entries();
    EXPECT_EQ(console().totals().ordered, text::Decimal(10));

    work().setRestoreBox(true);
    EXPECT_EQ(status(), "예정 복구 작업이 끝나면 예정복구를 다시눌러 주세요.(체크없어짐)");
    EXPECT_TRUE(work().restoreMode());
    EXPECT_TRUE(console().restoreMode());   // one program-wide setting
    EXPECT_TRUE(work().showsDeleteMarks());
    EXPECT_EQ(console().totals().ordered, text::Decimal(60));
    EXPECT_EQ(session->g.RECPOS, 1u);
    EXPECT_GE(listener.of(core::ScheduleChange::Look), 1);
    EXPECT_GE(listener.of(core::ScheduleChange::Rows), 1);
    dbf::WorkArea& schedule = area(core::area::kSchedule);
    int shown = 0;
    schedule.scan([&](const dbf::Record&) { ++shown; });
    EXPECT_EQ(shown, 4);

    work().setRestoreBox(false);
    EXPECT_EQ(status(), "예정 복구 작업이 끝났습니다.");
    EXPECT_FALSE(work().restoreMode());
    EXPECT_FALSE(work().showsDeleteMarks());
    EXPECT_EQ(console().totals().ordered, text::Decimal(10));
    EXPECT_EQ(session->g.RECPOS, 1u);
    shown = 0;
    schedule.scan([&](const dbf::Record&) { ++shown; });
    EXPECT_EQ(shown, 2);
}

TEST_F(WorkRestore, TheMarkRecallsOrDeletesWithoutAQuestion)
{
    entries();
    work().setRestoreBox(true);
    dialogs.clear();

    work().toggleDeleteMark(4);   // deleted by Del: back with number 0
    EXPECT_FALSE(entry(4).deleted());
    EXPECT_EQ(entry(4).number("CODE"), text::Decimal(0));
    work().toggleDeleteMark(3);   // deleted by the box: back with its number
    EXPECT_FALSE(entry(3).deleted());
    EXPECT_EQ(entry(3).number("CODE"), text::Decimal(3));
    work().toggleDeleteMark(2);   // live, with shipped volume: delete-marked all the same
    EXPECT_TRUE(entry(2).deleted());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(console().totals().ordered, text::Decimal(60));   // all still shown and counted

    work().setRestoreBox(false);
    EXPECT_EQ(console().totals().ordered, text::Decimal(50));   // 20 + 30
    EXPECT_EQ(console().totals().shipped, text::Decimal(0));
}

TEST_F(WorkRestore, TheMarkDoesWhatTheGridShowedAfterAnotherStationDidIt)
{
    entries();
    work().setRestoreBox(true);
    auto other = makeSession();   // another station recalls entry 3 first
    ASSERT_TRUE(runDbfFile(*other).completed);
    other->areas.setHideDeleted(false);
    dbf::WorkArea& theirs = other->areas.at(core::area::kSchedule.number);
    theirs.go(3);
    theirs.recallCurrent();

    work().toggleDeleteMark(3);   // a click on what this grid still shows as deleted
    EXPECT_FALSE(entry(3).deleted());
}

TEST_F(WorkRestore, WithoutTheBoxTheMarkDoesNothing)
{
    entries();
    work().toggleDeleteMark(2);
    work().toggleDeleteMark(3);
    EXPECT_FALSE(entry(2).deleted());
    EXPECT_TRUE(entry(3).deleted());
}

TEST_F(WorkRestore, RestoreModeOutlivesADaySwitch)
{
    entries();
    work().setRestoreBox(true);
    work().tomorrow();
    EXPECT_TRUE(work().restoreMode());
    work().endWork();
    EXPECT_TRUE(work().restoreMode());
    int shown = 0;
    area(core::area::kSchedule).scan([&](const dbf::Record&) { ++shown; });
    EXPECT_EQ(shown, 4);
}

} // namespace
