// The slip actions over the day of slip_day_fixture.h: every action on an issued, a deleted and
// a return-load slip, once and twice, with what each leaves in the work copy, the day file and
// the slip's entry.
#include "slips/slip_day_fixture.h"

#include "core/screens/screen_names.h"
#include "slips/actions/slip_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slips::testing {
namespace {

using Kind = SlipActionResult::Kind;

// Each test fills the work copy with standOn, presses a key through actions(), then reads the work
// copy and day file separately, because an action has to leave both alike. `screens`, `dialogs`,
// `port` and `reports` record what would reach the operator or the printer, and `released` counts
// how often an action asked its screen to let go. A question that has no scripted answer is taken
// as yes, so only the tests about declining script one.
class SlipActionsTest : public SlipDayTest {
protected:
    // Builds a new SlipActions for each press, so nothing carries over between presses inside the
    // object; a second press meets only what the first left in the tables and the session. The
    // callback stands in for the correction screen's release.
    SlipActions actions()
    {
        return SlipActions(*session, screens, core::kSlipCorrectionReferenceName, [this] { ++released; });
    }

    // Work copy and day file hold the same slip at `recno`: every field alike but the status text
    // of a restored slip, "복구" in the work copy and blank in the day file.
    void expectAgree(std::uint32_t recno)
    {
        // Both records are read by record number, which works because the work copy is filled
        // record for record from the day file.
        const dbf::Record copy = copySlip(recno), day = daySlip(recno);
        // Fields are matched by index, so the two tables must keep the same field order. The loop
        // runs over the day file's structure; a field that only the work copy had at its end would
        // go unnoticed.
        for (int f = 0; f < day.structure().fieldCount(); ++f) {
            const std::string name = day.structure().field(f).name;
            // All three conditions must hold for the exception: a status text that differs in some
            // other way, such as "복구" against "삭제", still fails the comparison.
            if (name == "CHEK_CONT" && statusText(copy) == "복구" && statusText(day).empty())
                continue;
            EXPECT_EQ(copy.fieldBytes(f), day.fieldBytes(f)) << "record " << recno << " field " << name;
        }
    }

    // Counts instead of flagging, so that a double release would show; a test that loops over
    // cases sets it back to 0 itself.
    int released = 0;
};

// One table drives every pairing of action and slip status. Status 1 (deleted) and 5 (return load)
// stay out of the entry's totals, while 0, 2, 3, 4 and 6 count. That is why a reissue, correction,
// unit swap or mark leaves entry 1 at 11.50 and 2, and only a delete or a restore can move it.
TEST_F(SlipActionsTest, EachActionOnEachKindOfSlipOnceAndTwice)
{
    const struct Case {
        const char* what;
        std::uint32_t slip; // status before: see the fixture
        int key;
        // The length of this list is also the number of presses: {Done, Refused} presses the key
        // twice and expects the second press to be turned down.
        std::vector<Kind> outcomes; // one per press
        int chek;                   // after, in both tables
        // The two texts are separate columns because a restore leaves "복구" in the work copy and a
        // blank in the day file; in the other rows they are equal.
        const char* copyText;
        const char* dayText;
        // Worked from the slips of entry 1, where slips 1 and 2 count with 6.00 + 5.50 = 11.50.
        // Deleting slip 1 leaves 5.50 and 1; restoring slip 3 adds its 4.00 for 15.50 and 3;
        // restoring slip 4 adds its 3.00 for 14.50 and 3. Deleting the return-load slip 4 changes
        // nothing, as it was not counted before.
        Totals entry1;             // entry 1's CH and NUGE after
        // Units swap in pairs, 1 with 2 and 3 with 4, so slip 1 goes from "1" to "2" and a second
        // swap brings it back to "1". Rows that leave this null skip the check.
        const char* bno = nullptr; // the slip's BNO after, where it matters
    } cases[] = {
        {"delete an issued slip", 1, slip_key::Delete, {Kind::Done}, 1, "삭제", "삭제", {d("5.50"), 1}},
        {"delete it twice", 1, slip_key::Delete, {Kind::Done, Kind::Refused}, 1, "삭제", "삭제", {d("5.50"), 1}},
        {"delete a deleted slip", 3, slip_key::Delete, {Kind::Refused}, 1, "삭제", "삭제", {d("11.50"), 2}},
        {"delete a return-load slip", 4, slip_key::Delete, {Kind::Done}, 1, "삭제", "삭제", {d("11.50"), 2}},
        {"restore a deleted slip", 3, slip_key::Restore, {Kind::Done}, 0, "복구", "", {d("15.50"), 3}},
        {"restore it twice", 3, slip_key::Restore, {Kind::Done, Kind::Refused}, 0, "복구", "", {d("15.50"), 3}},
        {"restore an issued slip", 1, slip_key::Restore, {Kind::Refused}, 0, "", "", {d("11.50"), 2}},
        {"restore a return-load slip", 4, slip_key::Restore, {Kind::Done}, 0, "복구", "", {d("14.50"), 3}},
        {"reissue an issued slip", 1, slip_key::Reissue, {Kind::Done}, 2, "재발", "재발", {d("11.50"), 2}},
        {"reissue it twice", 1, slip_key::Reissue, {Kind::Done, Kind::Done}, 2, "재발", "재발", {d("11.50"), 2}},
        {"reissue a deleted slip", 3, slip_key::Reissue, {Kind::Refused}, 1, "삭제", "삭제", {d("11.50"), 2}},
        {"reissue a return-load slip", 4, slip_key::Reissue, {Kind::Refused}, 5, "회차", "회차", {d("11.50"), 2}},
        {"correct an issued slip", 2, slip_key::Corrected, {Kind::Done}, 3, "수정", "수정", {d("11.50"), 2}},
        {"correct it twice", 2, slip_key::Corrected, {Kind::Done, Kind::Done}, 3, "수정", "수정", {d("11.50"), 2}},
        {"correct a deleted slip", 3, slip_key::Corrected, {Kind::Refused}, 1, "삭제", "삭제", {d("11.50"), 2}},
        {"correct a return-load slip", 4, slip_key::Corrected, {Kind::Refused}, 5, "회차", "회차", {d("11.50"), 2}},
        {"swap an issued slip's unit", 1, slip_key::UnitSwap, {Kind::Done}, 4, "호기", "호기", {d("11.50"), 2}, "2"},
        {"swap it twice", 1, slip_key::UnitSwap, {Kind::Done, Kind::Done}, 4, "호기", "호기", {d("11.50"), 2}, "1"},
        {"swap unit 2's mortar slip", 5, slip_key::UnitSwap, {Kind::Done}, 4, "호기", "호기", {d("11.50"), 2}, "3"},
        {"swap a slip of no unit", 6, slip_key::UnitSwap, {Kind::Refused}, 0, "", "", {d("11.50"), 2}, " "},
        {"swap a deleted slip", 3, slip_key::UnitSwap, {Kind::Refused}, 1, "삭제", "삭제", {d("11.50"), 2}, "1"},
        {"swap a return-load slip", 4, slip_key::UnitSwap, {Kind::Refused}, 5, "회차", "회차", {d("11.50"), 2}, "3"},
        {"mark an issued slip", 2, slip_key::TripMark, {Kind::Done}, 6, "탕수", "탕수", {d("11.50"), 2}},
        {"mark it twice", 2, slip_key::TripMark, {Kind::Done, Kind::Done}, 6, "탕수", "탕수", {d("11.50"), 2}},
        {"mark a deleted slip", 3, slip_key::TripMark, {Kind::Refused}, 1, "삭제", "삭제", {d("11.50"), 2}},
        {"mark a return-load slip", 4, slip_key::TripMark, {Kind::Refused}, 5, "회차", "회차", {d("11.50"), 2}},
        {"return load of a deleted slip", 3, slip_key::ReturnLoad, {Kind::Refused}, 1, "삭제", "삭제", {d("11.50"), 2}},
        {"return load of a return-load slip",
         4,
         slip_key::ReturnLoad,
         {Kind::Refused},
         5,
         "회차",
         "회차",
         {d("11.50"), 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same day; without this, a slip deleted in one case would be
        // refused in the next.
        resetDay();
        released = 0;
        // Taken before the first press, to prove further down that a refusal leaves the record
        // byte for byte as it was.
        const dbf::Record before = daySlip(c.slip);
        const text::Decimal janBefore = entry(1).number("JAN");
        dbf::WorkArea& copy = standOn(c.slip);
        for (const Kind expected : c.outcomes) {
            // The action works on the work copy's current row, so the cursor is put back before
            // each press in case the press before moved it.
            copy.go(c.slip);
            const SlipActionResult result = actions().del_input(c.key);
            EXPECT_EQ(result.kind, expected) << result.message;
            // The message the caller gets and the one on the console's status line must be the
            // same, for a finished action as well as for a refusal.
            EXPECT_EQ(console->statusText(), result.message);
            if (expected == Kind::Refused) {
                EXPECT_FALSE(result.message.empty());
            }
        }
        // SO_POS follows the slip acted on even when the action is refused.
        EXPECT_EQ(session->g.SO_POS, c.slip);
        EXPECT_EQ(status(daySlip(c.slip)), c.chek);
        EXPECT_EQ(status(copySlip(c.slip)), c.chek);
        EXPECT_EQ(statusText(copySlip(c.slip)), c.copyText);
        EXPECT_EQ(statusText(daySlip(c.slip)), c.dayText);
        if (c.bno) {
            EXPECT_EQ(daySlip(c.slip).text("BNO"), c.bno);
        }
        expectAgree(c.slip);
        EXPECT_EQ(totalsOf(1), c.entry1);
        // The row's expected figures are fixed by hand; this compares the entry with a count over
        // the slips themselves, so a wrong figure in the table cannot hide an entry out of step.
        // Entry 2 is checked too, since slip 5 belongs to it.
        EXPECT_EQ(totalsOf(1), validSlipsOf(1)) << "CH and NUGE count exactly the valid slips";
        EXPECT_EQ(totalsOf(2), validSlipsOf(2));
        EXPECT_EQ(entry(1).number("JAN"), janBefore) << "the remaining volume is left as it was";
        // Applies only where the single press was refused. After {Done, Refused} the first press
        // has rightly changed the record, so comparing it with `before` would fail.
        if (c.outcomes.back() == Kind::Refused && c.outcomes.size() == 1) {
            EXPECT_EQ(daySlip(c.slip).bytes(), before.bytes()) << "a refusal writes nothing into the day file";
        }
        if (c.key == slip_key::ReturnLoad) {
            EXPECT_EQ(released, 0) << "a refused return load keeps the screen";
        }
    }
}

TEST_F(SlipActionsTest, NoAtTheQuestionChangesNothing)
{
    // Covers the actions that ask first. The period review is left out because it asks nothing and
    // would never come back as Declined.
    for (const int key : {slip_key::Delete, slip_key::Restore, slip_key::Reissue, slip_key::Corrected,
                          slip_key::UnitSwap, slip_key::TripMark, slip_key::ReturnLoad}) {
        SCOPED_TRACE(key);
        // Restore needs a deleted slip: on issued slip 1 it would be refused, and the result would
        // not be Declined.
        const std::uint32_t slip = key == slip_key::Restore ? 3 : 1;
        const std::string before = daySlip(slip).bytes();
        standOn(slip);
        dialogs.script({ui::Answer::No});
        EXPECT_EQ(actions().del_input(key).kind, Kind::Declined);
        // The dialog log keeps growing over the loop, so the last entry is the question for this
        // key.
        const ui::Message& asked = dialogs.shown().back();
        EXPECT_EQ(asked.text, slipActionQuestion(key));
        EXPECT_EQ(asked.title, kSlipActionTitle);
        EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(asked.icon, ui::Icon::Question);
        EXPECT_EQ(asked.defaultButton, 1);
        EXPECT_EQ(daySlip(slip).bytes(), before);
        // The work copy is compared with bytes taken from the day file, which also shows that the
        // two still agree.
        EXPECT_EQ(copySlip(slip).bytes(), before);
    }
    EXPECT_EQ(released, 0);
    EXPECT_TRUE(screens.opened.empty());
    EXPECT_EQ(totalsOf(1), (Totals{d("11.50"), 2}));
}

TEST_F(SlipActionsTest, KeysThatAreNoActionAskNothingAndMAsksNothingEither)
{
    standOn(1);
    // Any key code that is not an action must come back as NoAction, leaving the log of questions
    // and the list of opened screens empty, so the caller can hand over every key it gets.
    for (const int key : {109, 27, 13, 0, 16})
        EXPECT_EQ(actions().del_input(key).kind, Kind::NoAction) << key;
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(screens.opened.empty());

    EXPECT_EQ(actions().del_input(slip_key::PeriodReview).kind, Kind::Done);
    EXPECT_TRUE(dialogs.shown().empty()) << "capital M opens the period review without a question";
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].screen, core::kSlipPeriodReviewScreen);
    EXPECT_EQ(screens.opened[0].opener, core::kSlipCorrectionReferenceName);
    EXPECT_EQ(daySlip(1).bytes(), copySlip(1).bytes());
}

// A row the correction screen copied into the work copy has no slip of its number in the day
// file, or there another slip that was issued meanwhile: no action writes into it.
TEST_F(SlipActionsTest, ARowCopiedIntoTheWorkCopyReachesNoSlipOfTheDayFile)
{
    for (const bool issuedMeanwhile : {false, true}) {
        SCOPED_TRACE(issuedMeanwhile ? "another slip has that number's record" : "no record of that number");
        resetDay();
        dbf::WorkArea& copy = standOn(2);
        // The new row repeats slip 2's fields but sits at record 7, one past the day's six slips.
        // Its record number and its slip number no longer match, which is what the actions have to
        // notice.
        copy.append(copy.current()); // record 7 of the work copy, slip 2 again
        if (issuedMeanwhile) {
            // Now record 7 exists in the day file but holds slip 7. An action that trusted the
            // record number alone would change this unrelated slip.
            addDaySlip(2, "6.00", 0, "1"); // record 7 of the day file: slip 7
            // The added slip brings entry 2 from 8.00 and 2 to 14.00 and 3; without this, the
            // comparison with its valid slips below would fail before any action was at fault.
            setTotals(2, "14.00", 3);
        }
        const std::uint32_t count = area(kSlips).table()->countOnDisk();
        // Restore is not in the list: the copied row is an issued slip, and a restore of one is
        // refused in any case, so it would prove nothing about copied rows.
        for (const int key : {slip_key::Delete, slip_key::Reissue, slip_key::UnitSwap, slip_key::TripMark,
                              slip_key::Corrected, slip_key::ReturnLoad}) {
            copy.go(7);
            const SlipActionResult result = actions().del_input(key);
            EXPECT_EQ(result.kind, Kind::Refused) << key;
            EXPECT_NE(result.message.find("복사한 줄"), std::string::npos) << result.message;
        }
        // No action may append the missing record either, so the number of day records on disk
        // must stay as it was.
        EXPECT_EQ(area(kSlips).table()->countOnDisk(), count);
        if (issuedMeanwhile) {
            EXPECT_EQ(status(daySlip(7)), 0);
            EXPECT_EQ(daySlip(7).text("BNO"), "1");
        }
        EXPECT_EQ(status(daySlip(2)), 0) << "nor into the slip it copies";
        EXPECT_EQ(totalsOf(1), validSlipsOf(1));
        EXPECT_EQ(totalsOf(2), validSlipsOf(2));
        EXPECT_EQ(released, 0);
        EXPECT_TRUE(screens.opened.empty());
    }
}

TEST_F(SlipActionsTest, ASlipOfNoEntryChangesOnlyItsStatus)
{
    // Entry 9 does not exist in this day's schedule, so the actions find no totals to settle. The
    // returned record number serves for the day file and the work copy alike.
    const std::uint32_t slip = addDaySlip(9, "6.00", 0, "1");
    // The bytes of both entries are joined into one string, so a change to any field of either is
    // caught.
    const std::string schedule = entry(1).bytes() + entry(2).bytes();
    standOn(slip);
    EXPECT_EQ(actions().del_input(slip_key::Delete).kind, Kind::Done);
    EXPECT_EQ(status(daySlip(slip)), 1);
    // Fills the work copy again, so the restore starts from the slip as the delete left it in the
    // day file.
    standOn(slip);
    EXPECT_EQ(actions().del_input(slip_key::Restore).kind, Kind::Done);
    EXPECT_EQ(status(daySlip(slip)), 0);
    EXPECT_EQ(entry(1).bytes() + entry(2).bytes(), schedule);
}

// The entry is counted afresh, not moved by a difference: an entry whose totals another
// station's failed issue left wrong comes out right after a delete.
TEST_F(SlipActionsTest, ADeleteLeavesTheEntryCountingItsValidSlipsWhateverItHeldBefore)
{
    // With a difference, deleting the 6.00 slip would give 93.00 and 8; a fresh count gives slip 2
    // alone, 5.50 and 1.
    setTotals(1, "99.00", 9);
    standOn(1);
    EXPECT_EQ(actions().del_input(slip_key::Delete).kind, Kind::Done);
    EXPECT_EQ(totalsOf(1), (Totals{d("5.50"), 1}));
}

TEST_F(SlipActionsTest, AReissueCopiesTheSlipIntoThePrintBufferAndKeepsItsOwnFields)
{
    dbf::WorkArea& buffer = area(core::area::kPrintBuffer3);
    // The test works on record 1 of the buffer, so an empty buffer first gets a blank record for
    // go(1) to land on.
    if (buffer.recordCount() == 0)
        buffer.appendBlank();
    buffer.go(1);
    // F_CARNO, GNO and SNO are the buffer's own and must survive the copy. CONO is set to a number
    // no slip has, so finding 2 there afterwards proves that the slip was written over it.
    buffer.update([](dbf::Record& r) {
        r.setText("F_CARNO", "7777");
        r.setText("GNO", "3");
        r.setText("SNO", "2");
        r.setNumber("CONO", 999);
    });
    const struct {
        const char* what;
        // The switch decides whether anything is printed, and prt_use decides how: "DOS" sends a
        // stream to the port, "WIN" queues a report layout. Exactly one of the two happens when
        // the switch is 1, and neither when it is 0.
        int printSwitch;
        const char* prtUse;
        std::size_t streams, layouts;
    } cases[] = {
        {"print switch 0: nothing printed or previewed", 0, "DOS", 0, 0},
        {"slip printer stream", 1, "DOS", 1, 0},
        {"the slip layout on the printer", 1, "WIN", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The port and report logs are emptied so that each pass counts only its own output.
        port.sent.clear();
        reports.jobs.clear();
        session->g.송장인쇄 = c.printSwitch;
        session->g.prt_use = c.prtUse;
        // From the second pass on, slip 2 already carries "재발"; a reissue may be repeated, so the
        // result is still Done.
        standOn(2);
        ASSERT_EQ(actions().del_input(slip_key::Reissue).kind, Kind::Done);
        // The buffer is filled whatever the print switch says, so these checks hold in all three
        // passes.
        const dbf::Record printed = buffer.source().read(1);
        EXPECT_EQ(printed.number("CONO"), text::Decimal(2));
        EXPECT_EQ(printed.number("LUBE"), d("5.50"));
        EXPECT_EQ(printed.text("BNO"), "2");
        EXPECT_EQ(statusText(printed), "재발");
        EXPECT_EQ(printed.text("F_CARNO"), "7777");
        EXPECT_EQ(printed.text("GNO"), "3");
        EXPECT_EQ(printed.text("SNO"), "2");
        EXPECT_EQ(port.sent.size(), c.streams);
        ASSERT_EQ(reports.jobs.size(), c.layouts);
        // The job list is empty in the two passes without a layout, so its first element may be
        // read only here.
        if (c.layouts) {
            EXPECT_EQ(reports.jobs[0].job.layoutName, core::slipLayoutName(3, 1));
            EXPECT_EQ(reports.jobs[0].job.target, print::ReportTarget::Printer);
            // The report is limited to record 1, the one the slip was copied into, so other
            // records of the buffer do not get printed.
            EXPECT_EQ(reports.jobs[0].onlyRecord, std::optional<std::uint32_t>(1));
        }
    }
    EXPECT_TRUE(screens.opened.empty());
}

TEST_F(SlipActionsTest, ACorrectedIssueOpensTheSlipEntryFormInCorrectionMode)
{
    // The other issue mode is raised beforehand to show that a correction clears it: the two modes
    // must not both be on when the form opens.
    session->g.임의발행 = 1;
    standOn(2);
    ASSERT_EQ(actions().del_input(slip_key::Corrected).kind, Kind::Done);
    EXPECT_EQ(session->g.수정발행, 1);
    EXPECT_EQ(session->g.임의발행, 0);
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].screen, core::kSlipEntryForm);
    EXPECT_EQ(screens.opened[0].opener, core::kSlipCorrectionReferenceName);
    EXPECT_EQ(area(core::area::kPrintBuffer3).source().read(1).number("CONO"), text::Decimal(2));
    EXPECT_TRUE(port.sent.empty()) << "nothing printed before the form prints";

    // A form that does not open leaves the issue modes as they were; the slip stays "수정".
    core::testing::EmptyScreenHost none;
    // The first half left 수정발행 at 1, so both modes are set again to a state that differs from what
    // a successful correction leaves.
    session->g.수정발행 = 0;
    session->g.임의발행 = 1;
    standOn(1);
    // This host opens no form and the release callback is empty. The action still counts as Done,
    // because the slip's status is written whether or not the form appears.
    EXPECT_EQ(SlipActions(*session, none, core::kSlipCorrectionReferenceName, {}).del_input(slip_key::Corrected).kind,
              Kind::Done);
    EXPECT_EQ(session->g.수정발행, 0);
    EXPECT_EQ(session->g.임의발행, 1);
    EXPECT_EQ(statusText(daySlip(1)), "수정");
}

TEST_F(SlipActionsTest, AReturnLoadReleasesTheScreenAndOpensTheReturnLoadDialogWritingNothing)
{
    // Both modes start raised, so the zeros below prove that the action cleared them.
    session->g.수정발행 = 1;
    session->g.임의발행 = 1;
    const std::string before = daySlip(2).bytes();
    standOn(2);
    ASSERT_EQ(actions().del_input(slip_key::ReturnLoad).kind, Kind::Done);
    EXPECT_EQ(released, 1);
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].screen, core::kReturnLoadDialog);
    // The opener is the main screen, not the correction screen, which has been released by then.
    EXPECT_EQ(screens.opened[0].opener, core::kMainScreenReferenceName);
    EXPECT_EQ(session->g.SO_POS, 2u);
    EXPECT_EQ(area(kSlipWorkCopy).recno(), 2u) << "the dialog takes the work copy's current slip";
    EXPECT_EQ(session->g.수정발행, 0);
    EXPECT_EQ(session->g.임의발행, 0);
    EXPECT_EQ(daySlip(2).bytes(), before);
}

TEST_F(SlipActionsTest, AnEmptyDayHasNoSlipToActOn)
{
    dbf::WorkArea& copy = standOn(1);
    // Only the work copy is emptied; the day file keeps its slips. The refusal therefore comes
    // from there being no current row, and it comes before any question is asked.
    copy.zap();
    for (const int key : {slip_key::Delete, slip_key::Reissue, slip_key::ReturnLoad})
        EXPECT_EQ(actions().del_input(key).kind, Kind::Refused);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(status(daySlip(1)), 0);
}

} // namespace
} // namespace slips::testing
