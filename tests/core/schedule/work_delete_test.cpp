// "예정삭제": the current entry deleted by its check box after the question, its number kept;
// refused for an entry with shipped volume, also when the volume is booked while the
// question is open.
#include "schedule_work_fixture.h"

#include "core/records/numbering.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using core::area::kSchedule;
using ui::Answer;

// Each test picks its entry by setting g.RECPOS after fiveEntries() and then calls deleteTicked().
// The outcome is read from the entry's record, the boxes shown and lastDeletedCode().
class WorkDelete : public core::testing::ScheduleWorkTest {
protected:
    // Today's schedule: the blank entry 1 of the start-up and entries 2 to 5.
    void fiveEntries()
    {
        // The console must exist first, since start-up makes the blank entry 1. The four entries
        // added next then land on records 2 to 5, so record number and entry number agree and
        // RECPOS 4 means entry 4.
        console();
        addCoded(2, "10");
        addCoded(3, "20");
        addCoded(4, "30", "6");
        addCoded(5, "40");
        // The totals are computed once (10 + 20 + 30 + 40 = 100), and the counts cleared after
        // that, so what expectUnticked() counts comes from the delete and not from this setup.
        console().tot_yejung();
        listener.count.clear();
    }
    void expectUnticked()
    {
        EXPECT_FALSE(work().deleteBoxTicked());
        EXPECT_GE(listener.of(core::ConsoleChange::ScheduleWork), 1);
    }
};

TEST_F(WorkDelete, AnEntryWithShippedVolumeIsRefused)
{
    fiveEntries();
    session->g.RECPOS = 4;
    work().deleteTicked();

    ASSERT_EQ(dialogs.shown().size(), 1u);
    const ui::Message& box = dialogs.shown().front();
    EXPECT_EQ(box.text, "출하량이 있는 것은 삭제 안됩니다.");
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    EXPECT_EQ(box.icon, ui::Icon::None);
    EXPECT_FALSE(entry(4).deleted());
    EXPECT_FALSE(work().lastDeletedCode());
    expectUnticked();
}

TEST_F(WorkDelete, TheQuestionAndNo)
{
    fiveEntries();
    // Entry number 12 lands on record 6, so this case shows that the question names the entry's
    // number and not its position in RECPOS.
    const std::uint32_t twelve = addCoded(12, "5");
    struct Case {
        std::uint32_t recpos;
        const char* text;
    };
    // The number is padded to two places: 5 is shown as "( 5)" and 12 as "(12)".
    for (const Case c : {Case{5, "예정( 5)을 삭제합니까?\r\r예정 번호를 필히 확인하세요."},
                         Case{twelve, "예정(12)을 삭제합니까?\r\r예정 번호를 필히 확인하세요."}}) {
        SCOPED_TRACE(c.text);
        session->g.RECPOS = c.recpos;
        dialogs.clear();
        dialogs.script({Answer::No});
        work().deleteTicked();

        ASSERT_EQ(dialogs.shown().size(), 1u);
        const ui::Message& asked = dialogs.shown().front();
        EXPECT_EQ(asked.text, c.text);
        EXPECT_EQ(asked.title, "예정삭제확인");
        EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(asked.icon, ui::Icon::Stop);
        EXPECT_EQ(asked.defaultButton, 1);
        EXPECT_FALSE(entry(c.recpos).deleted());
        EXPECT_EQ(session->g.RECPOS, c.recpos);
        expectUnticked();
    }
}

TEST_F(WorkDelete, YesDeletesAndKeepsTheNumber)
{
    fiveEntries();
    session->g.RECPOS = 5;
    dialogs.script({Answer::Yes});
    work().deleteTicked();

    EXPECT_TRUE(entry(5).deleted());
    EXPECT_EQ(entry(5).number("CODE"), text::Decimal(5));
    EXPECT_EQ(work().lastDeletedCode(), 5);
    EXPECT_EQ(status(), "예정( 5)을 삭제 했습니다.");
    // The cursor does not stay on the deleted record, which is hidden from here on.
    EXPECT_EQ(session->g.RECPOS, 1u);   // the first row
    EXPECT_EQ(console().totals().ordered, text::Decimal(60));   // 10 + 20 + 30
    EXPECT_TRUE(session->areas.hideDeleted());
    // The number is not given again.
    EXPECT_EQ(core::nextEntryCode(*area(kSchedule).table()), 6);
    expectUnticked();
    EXPECT_GE(listener.of(core::ScheduleChange::Rows), 1);
}

TEST_F(WorkDelete, YesInRestoreModeHidesTheDeletedAgainAndTheBoxStaysTicked)
{
    fiveEntries();
    // The fourth argument adds the entry already deleted. It counts only while restore mode shows
    // deleted entries, hence 100 + 5 = 105 below.
    addCoded(6, "5", "0", true);
    work().setRestoreBox(true);
    EXPECT_EQ(console().totals().ordered, text::Decimal(105));
    session->g.RECPOS = 3;
    dialogs.script({Answer::Yes});
    work().deleteTicked();

    EXPECT_TRUE(entry(3).deleted());
    // Mode and check box part here: the delete ends the mode, so both deleted entries leave the
    // total (105 - 5 - 20 = 80), while the box keeps its tick.
    EXPECT_FALSE(work().restoreMode());
    EXPECT_TRUE(work().restoreBoxTicked());
    EXPECT_EQ(console().totals().ordered, text::Decimal(80));   // 10 + 30 + 40
}

TEST_F(WorkDelete, NoEntryUnderTheCursorAsksNothing)
{
    fiveEntries();
    const std::uint32_t hidden = addCoded(6, "5", "0", true);
    // Three ways to have no current entry: position 0, a position past the six records, and a
    // deleted record that is hidden.
    for (const std::uint32_t recpos : {0u, 99u, hidden}) {
        SCOPED_TRACE(recpos);
        session->g.RECPOS = recpos;
        dialogs.clear();
        // A Yes stands ready, so a question asked by mistake would also go on to delete and show
        // up in lastDeletedCode().
        dialogs.script({Answer::Yes});
        work().deleteTicked();
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_FALSE(work().lastDeletedCode());
        expectUnticked();
    }
}

// Answers like the scripted dialogs, running `during` while the box is open.
class DialogsWithHook final : public ui::Dialogs {
public:
    explicit DialogsWithHook(ui::ScriptedDialogs& answers) : answers_(answers) {}
    ui::Answer ask(const ui::Message& message) override
    {
        // The hook runs before the answer is returned, so the code that asked goes on with a Yes
        // to a file that has changed meanwhile. With no hook set this is a plain pass-through.
        if (during)
            during();
        return answers_.ask(message);
    }
    std::function<void()> during;

private:
    ui::ScriptedDialogs& answers_;
};

TEST_F(WorkDelete, ALoadBookedWhileTheQuestionIsOpenKeepsItsEntry)
{
    DialogsWithHook hooked(dialogs);
    // The session takes its dialogs when it is built, so a new one is needed to get the hook in.
    // Its settings and start-up step are then repeated by hand.
    session = std::make_unique<core::Session>(files::PathResolver(station, {{'G', share}, {'C', share}}),
                                              core::Services{hooked, clock, mapper, port, reports});
    session->g.SHA_D = "G:";
    session->g.Def_dir = "";
    ASSERT_TRUE(runDbfFile(*session).completed);
    session->g.YYEJUNG = "Y";
    // The assignment above destroyed the session it replaced, so tools.work has to point into the
    // new one before entries are added.
    tools.work = &session->g.work;
    fiveEntries();

    auto office = makeSession();   // the shipping office on the same file
    ASSERT_TRUE(runDbfFile(*office).completed);
    hooked.during = [&] {
        dbf::WorkArea& schedule = office->areas.at(kSchedule.number);
        // Entry 5 had no shipped volume when the question came up, so only a check made after the
        // answer can notice the 6 booked here.
        schedule.go(5);
        schedule.replace({{"CH", text::Decimal(6)}, {"NUGE", 1}});
    };
    session->g.RECPOS = 5;
    dialogs.script({Answer::Yes});
    work().deleteTicked();

    // The question comes first and the refusal second, which is why the text is checked on back().
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown().back().text, "출하량이 있는 것은 삭제 안됩니다.");
    const dbf::Record booked = entry(5);
    EXPECT_FALSE(booked.deleted());
    EXPECT_EQ(booked.number("CH"), text::Decimal(6));
    EXPECT_FALSE(work().lastDeletedCode());
    expectUnticked();
}

} // namespace
