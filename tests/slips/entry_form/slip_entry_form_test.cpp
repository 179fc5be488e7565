// The slip entry form: a corrected issue writes the slip back and moves its volume so that
// every entry counts exactly its valid slips; an ad-hoc issue only prints; the boxes check
// what is typed and look codes up in the masters, whose picks come back into the buffer.
#include "slip_entry_fixture.h"

#include "core/masters/customer_form.h"
#include "core/masters/mix_form.h"
#include "core/queue/issue_journal.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace slips::testing {
namespace {

using ui::Answer;

// One box and the text typed into it. The edits of a case are typed in order, and each may look up
// a code before the next one.
struct Edit {
    Box box;
    const char* typed;
};
struct CorrectedCase {
    const char* what;
    std::vector<Edit> edits;
    // Record number of the slip being corrected, the same in the day file and the work copy.
    std::uint32_t slip;
    int slipCode;    // CODE in both tables after
    // Entry 1 starts at 12 m3 in 2 slips and entry 2 at 5 m3 in 1. Cutting slip 2 from 6 to 4
    // gives 12 - 6 + 4 = 10, still 2 slips. Moving slip 1 to entry 2 gives 12 - 6 = 6 with 1 slip
    // and 5 + 6 = 11 with 2.
    const char* ch1; // entries 1 and 2 after
    int nuge1;
    const char* ch2;
    int nuge2;
    // Set when no entry matches the typed codes. Customer 100003 with 7.5 m3 leaves entry 1 at 6
    // and entry 2 at 5, and the new entry takes the 7.5 in one slip.
    bool added; // a new entry 6 holding the slip alone
};
// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const CorrectedCase& c, std::ostream* out) { *out << c.what; }

class CorrectedIssue : public SlipEntryTest, public ::testing::WithParamInterface<CorrectedCase> {};

TEST_P(CorrectedIssue, RewritesTheSlipAndMovesItsVolume)
{
    const CorrectedCase& c = GetParam();
    // A deleted entry numbered 5 still counts for the next number.
    addEntry("10", "0", 0, true);
    // The deleted entry is record 3. With its CODE at 5, an added entry lands in record 4 and gets
    // number 6, not 3.
    area(area::kSchedule).go(3);
    area(area::kSchedule).replace("CODE", dbf::Value(text::Decimal(5)));
    // The marks, the buffer and the mode flags have to be in place before the form opens on them.
    correct(c.slip);
    openForm();
    for (const Edit& e : c.edits)
        type(e.box, e.typed);
    // An opened picker would mean that a typed code was not found in its master, and the case
    // would no longer test what it names.
    ASSERT_TRUE(screens.opened.empty());
    dialogs.script({Answer::Yes});
    const std::string stream = expectedStream();
    form->print();

    EXPECT_TRUE(form->closed());
    EXPECT_EQ(session->g.수정발행, 0);
    // The form leaves its kind here after closing, while the mode flag itself is cleared.
    EXPECT_EQ(session->g.form_chk.kind, core::FormCheck::Kind::Corrected);
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0], stream) << "the slip as typed";
    // The day file and the work copy must both take the change, under the same record number.
    for (const area::Slot& slot : {area::kSlips, area::kSlipWorkCopy}) {
        const dbf::Record slip = slipAt(slot, c.slip);
        EXPECT_EQ(slip.number("CODE"), text::Decimal(c.slipCode)) << slot.alias;
        EXPECT_EQ(slip.number("LUBE"), bufferRecord().number("LUBE")) << slot.alias;
        EXPECT_EQ(slip.trimmed("SCODE"), bufferRecord().trimmed("SCODE")) << slot.alias;
        // 3 is the CHEK value of a corrected slip, so printing does not turn it back into an
        // ordinary one.
        EXPECT_EQ(slip.number("CHEK"), text::Decimal(3)) << slot.alias;
    }
    EXPECT_EQ(entryAt(1).number("CH"), dec(c.ch1));
    EXPECT_EQ(entryAt(1).number("NUGE"), text::Decimal(c.nuge1));
    EXPECT_EQ(entryAt(2).number("CH"), dec(c.ch2));
    EXPECT_EQ(entryAt(2).number("NUGE"), text::Decimal(c.nuge2));
    area(area::kSchedule).refresh();
    ASSERT_EQ(area(area::kSchedule).recordCount(), c.added ? 4u : 3u);
    if (c.added) {
        const dbf::Record added = entryAt(4);
        EXPECT_EQ(added.number("CODE"), text::Decimal(6));
        // A new entry is ordered for exactly the slip's volume, so YE and CH are both 7.5 and
        // nothing remains open.
        EXPECT_EQ(added.number("YE"), dec("7.5"));
        EXPECT_EQ(added.number("CH"), dec("7.5"));
        EXPECT_EQ(added.number("NUGE"), text::Decimal(1));
        EXPECT_EQ(added.trimmed("SCODE"), "100003");
    }
    // RECPOS is a record number. Entries 1 and 2 stand in records 1 and 2, so their code can be
    // used for it; the added entry has code 6 but stands in record 4.
    EXPECT_EQ(session->g.RECPOS, c.added ? 4u : static_cast<std::uint32_t>(c.slipCode));
    expectEntriesCountTheirSlips();
    // The journal exists only while the rewrite is under way, so none may be left after a
    // completed issue.
    EXPECT_FALSE(std::filesystem::exists(station / core::kIssueJournalFile));
    EXPECT_EQ(console->statusText(), "자사송장 인쇄완료");
}

// In the last case, typing entry number 2 does not move the slip, because its customer, site and
// mix still match entry 1: 12 - 6 + 3 = 9, and entry 2 stays at 5. The names are passed on as test
// names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectedIssue,
    ::testing::Values(
        CorrectedCase{"SameEntry6To4", {{Box::Text10, "4"}}, 2, 1, "10", 2, "5", 1, false},
        CorrectedCase{"ToTheOtherEntry",
                      {{Box::Text2, "100002"}, {Box::Text4, "0002"}, {Box::Text14, "1-008"}},
                      1,
                      2,
                      "6",
                      1,
                      "11",
                      2,
                      false},
        CorrectedCase{"AMixWithoutEntry",
                      {{Box::Text14, "3-001"}, {Box::Text2, "100003"}, {Box::Text10, "7.5"}},
                      2,
                      6,
                      "6",
                      1,
                      "5",
                      1,
                      true},
        CorrectedCase{
            "AnotherEntryNumberTyped", {{Box::Text28, "2"}, {Box::Text10, "3"}}, 1, 1, "9", 2, "5", 1, false}),
    [](const ::testing::TestParamInfo<CorrectedCase>& param) { return std::string(param.param.what); });

// Slip action -3 on a deleted slip makes it valid again: its volume counts once, not twice off.
TEST_F(SlipEntryTest, ACorrectedIssueOfADeletedSlipCountsItOnceAgain)
{
    area(area::kSlips).go(2);
    area(area::kSlips).update([](dbf::Record& r) { core::writeSlipStatus(r, core::SlipStatus::Deleted); });
    // Changing the status touches the slip alone, so the entries have to be settled by hand to
    // drop its volume.
    settleEntries();
    ASSERT_EQ(entryAt(1).number("CH"), dec("6"));
    correct(2);
    openForm();
    type(Box::Text10, "5");
    dialogs.script({Answer::Yes});
    form->print();
    // Entry 1 held just slip 1 with 6 m3, so the corrected slip adds its 5 for 11. Taking the old
    // 6 off once more would leave 6 - 6 + 5 = 5.
    EXPECT_EQ(entryAt(1).number("CH"), dec("11"));
    EXPECT_EQ(entryAt(1).number("NUGE"), text::Decimal(2));
    expectEntriesCountTheirSlips();
}

TEST_F(SlipEntryTest, NoAtThePrintQuestionOrQuitWritesNothing)
{
    correct(1);
    // Taken after correct(), so the Corrected mark is part of the bytes that must stay unchanged.
    const std::string dayFile = slipAt(area::kSlips, 1).bytes(), entry = entryAt(1).bytes();
    openForm();
    type(Box::Text10, "2");
    dialogs.script({Answer::No});
    form->print();
    // No leaves the form open with nothing sent. The volume typed above is in the buffer only.
    EXPECT_FALSE(form->closed());
    EXPECT_TRUE(port.sent.empty());
    form->quit();
    EXPECT_TRUE(form->closed());
    // Quitting reports the same kind as a completed issue, so this value does not tell whether the
    // slip was written back.
    EXPECT_EQ(session->g.form_chk.kind, core::FormCheck::Kind::Corrected);
    EXPECT_EQ(session->g.수정발행, 0);
    EXPECT_EQ(slipAt(area::kSlips, 1).bytes(), dayFile) << "the slip keeps 수정 and its old contents";
    EXPECT_EQ(entryAt(1).bytes(), entry);
}

TEST_F(SlipEntryTest, AnAdHocIssuePrintsEachSlipAndWritesNoDayFile)
{
    adHoc();
    const std::string slips = std::to_string(area(area::kSlips).recordCount());
    const std::string entry1 = entryAt(1).bytes(), entry2 = entryAt(2).bytes();
    openForm();
    type(Box::Text10, "3");
    type(Box::Text16, "7"); // any form but 0 is the other company's
    EXPECT_EQ(form->slipFormName(), "타사송장");
    // The typed 7 is stored as 1: the form number is reduced to own or other company.
    EXPECT_EQ(bufferRecord().number("PRT"), text::Decimal(1));
    const std::string first = expectedStream();
    // One answer for each of the two print() calls below.
    dialogs.script({Answer::Yes, Answer::Yes});
    form->print();
    type(Box::Text10, "4");
    // The buffer still holds the first print's slip, so only the volume has to be typed before the
    // next one.
    const std::string second = expectedStream();
    form->print();
    // An ad-hoc issue stays open for the next slip, where a corrected issue closes after printing.
    EXPECT_FALSE(form->closed());
    ASSERT_EQ(port.sent.size(), 2u);
    EXPECT_EQ(port.sent[0], first);
    EXPECT_EQ(port.sent[1], second);
    EXPECT_EQ(std::to_string(area(area::kSlips).recordCount()), slips);
    EXPECT_EQ(entryAt(1).bytes(), entry1);
    EXPECT_EQ(entryAt(2).bytes(), entry2);
    EXPECT_EQ(console->statusText(), "타사송장 인쇄완료");
    form->quit();
    EXPECT_EQ(session->g.form_chk.kind, core::FormCheck::Kind::AdHoc);
    EXPECT_EQ(session->g.임의발행, 0);
}

TEST_F(SlipEntryTest, TheSlipLayoutsPrintOrPreviewByTheSwitch)
{
    // The typed form picks the layout, 0 for SONG30 and 1 for SONG31. The switch picks the target,
    // 1 for the printer and 0 for the preview.
    const struct {
        int printSwitch;
        const char* form;
        const char* layout;
        print::ReportTarget target;
    } cases[] = {
        {1, "0", "print\\SONG30", print::ReportTarget::Printer},
        {1, "1", "print\\SONG31", print::ReportTarget::Printer},
        {0, "0", "print\\SONG30", print::ReportTarget::Preview},
    };
    // Sends slips through the report engine instead of the port, which is why port.sent has to be
    // empty at the end.
    session->g.prt_use = "WIN";
    adHoc();
    openForm();
    for (const auto& c : cases) {
        session->g.송장인쇄 = c.printSwitch;
        type(Box::Text16, c.form);
        // One form and one job list serve all cases, so the list is emptied to make the single job
        // below the one of this case.
        reports.jobs.clear();
        dialogs.script({Answer::Yes});
        form->print();
        ASSERT_EQ(reports.jobs.size(), 1u) << c.layout;
        EXPECT_EQ(reports.jobs[0].job.layoutName, c.layout);
        EXPECT_EQ(reports.jobs[0].job.target, c.target);
        // The layout prints from the buffer's record 1 alone.
        EXPECT_EQ(reports.jobs[0].onlyRecord, std::optional<std::uint32_t>(1));
    }
    EXPECT_TRUE(port.sent.empty());
}

TEST_F(SlipEntryTest, ACorrectedIssuePrintsThroughItsSlipLayoutAfterTheWriteBack)
{
    session->g.prt_use = "WIN";
    correct(3);
    openForm();
    type(Box::Text16, "1");
    type(Box::Text10, "2");
    dialogs.script({Answer::Yes});
    form->print();
    ASSERT_EQ(reports.jobs.size(), 1u);
    EXPECT_EQ(reports.jobs[0].job.layoutName, "print\\SONG31");
    EXPECT_EQ(reports.jobs[0].job.target, print::ReportTarget::Printer);
    EXPECT_TRUE(port.sent.empty());
    // The form chosen in the box is written back to the day file along with the volume.
    EXPECT_EQ(slipAt(area::kSlips, 3).number("PRT"), text::Decimal(1));
    // Slip 3 is the only slip of entry 2, so the entry's volume follows it: 5 - 5 + 2 = 2.
    EXPECT_EQ(entryAt(2).number("CH"), dec("2"));
    EXPECT_EQ(console->statusText(), "타사송장 인쇄완료");
    expectEntriesCountTheirSlips();
}

TEST_F(SlipEntryTest, TheFormDisablesItsCallerByModeAndEnablesItAgain)
{
    // Both possible callers count as open, so the mode has to decide which one is disabled.
    screens.openAs = {core::kMainScreenReferenceName, core::kSlipCorrectionReferenceName};
    for (const bool corrected : {false, true}) {
        screens.enabled.clear();
        corrected ? correct(1) : adHoc();
        const char* caller = corrected ? core::kSlipCorrectionReferenceName : core::kMainScreenReferenceName;
        openForm();
        // Comparing the whole map also proves that the other caller was not touched.
        EXPECT_EQ(screens.enabled, (std::map<std::string, bool>{{caller, false}}));
        form->quit();
        // quit() closes the form and unload() completes the close; the caller is checked for being
        // enabled after both.
        form->unload();
        EXPECT_EQ(screens.enabled, (std::map<std::string, bool>{{caller, true}}));
    }
}

TEST_F(SlipEntryTest, BadInputGetsAKoreanMessageAndWritesNothing)
{
    // Each refusal has its own reason: 2009.02.30 is well formed but no such day exists, 2460 has
    // no such hour or minute, 6.125 has one decimal too many, and 10O001 contains the letter O.
    // The shipper name has 11 Hangul characters, which take 22 bytes in CP949 against the 10
    // allowed.
    const struct {
        Box box;
        const char* typed;
        const char* message;
    } cases[] = {
        {Box::Text20, "2009.02.30", "일자는 2009.03.05 처럼 있는 날짜로 입력하십시오."},
        {Box::Text6, "930", "출하시간은 0930 처럼 네 자리 시각(시분)으로 입력하십시오."},
        {Box::Text6, "2460", "출하시간은 0930 처럼 네 자리 시각(시분)으로 입력하십시오."},
        {Box::Text10, "12345", "출하량은(는) 0에서 9999.99 사이의 숫자로 입력하십시오."},
        {Box::Text10, "-3", "출하량은(는) 0에서 9999.99 사이의 숫자로 입력하십시오."},
        {Box::Text10, "6.125", "출하량은(는) 0에서 9999.99 사이의 숫자로 입력하십시오."},
        {Box::Text26, "10", "몰탈량은(는) 0에서 9.99 사이의 숫자로 입력하십시오."},
        {Box::Text28, "1a", "예정번호은(는) 0에서 99 사이의 숫자로 입력하십시오."},
        {Box::Text2, "10O001", "거래처코드은(는) 999999 형식의 숫자로 입력하십시오."},
        {Box::Text7, "12-4", "차번호은(는) 9999 형식의 숫자로 입력하십시오."},
        {Box::Text19, "5", "송장구분은 1에서 4 사이로 입력하십시오 (1: 일반송장, 3: 몰탈송장)."},
        {Box::Text16, "x", "송장종류는 숫자 한 자리로 입력하십시오 (자사 송장: 0, 타사 송장: 1)."},
        {Box::Text1, "아주긴출하자이름입니다", "출하자는 10바이트(한글 5자)까지 입력할 수 있습니다."},
    };
    correct(1);
    openForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(boxSpec(c.box).name);
        const std::string buffer = bufferRecord().bytes();
        // The shipper's name is kept in its own table and not in the buffer, so that record is
        // compared as well.
        const std::string shipper = area(area::kShipper).source().read(1).bytes();
        const std::string shown = form->text(c.box);
        dialogs.clear();
        // Calls left() directly, since type() asserts that the text is accepted.
        EXPECT_FALSE(form->left(c.box, c.typed));
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, c.message);
        EXPECT_EQ(dialogs.shown()[0].title, kSlipEntryCaption);
        EXPECT_EQ(bufferRecord().bytes(), buffer);
        EXPECT_EQ(area(area::kShipper).source().read(1).bytes(), shipper);
        // After a refusal the box goes back to the text it had before.
        EXPECT_EQ(form->text(c.box), shown);
        EXPECT_TRUE(screens.opened.empty()) << "no picker over a refusal";
    }
    EXPECT_FALSE(form->closed());
}

TEST_F(SlipEntryTest, CodeBoxesLookTheirCodesUpOrOpenThePicker)
{
    // A code is found by its beginning: "10000" gives 100001 and "3-0" gives 3-001. One that is
    // not found stays in the buffer as typed while the picker opens with it as the text to look
    // for.
    const struct {
        Box box;
        const char* typed;
        const char* picker; // nullptr: found, no picker
        const char* look;
        const char* codeField;
        const char* code; // in the buffer after
    } cases[] = {
        {Box::Text2, "10000", nullptr, "", "SCODE", "100001"}, // the first that begins so
        {Box::Text2, "100003", nullptr, "", "SCODE", "100003"},
        {Box::Text2, "777", "ger", "777", "SCODE", "777"},
        {Box::Text2, "", "ger", "", "SCODE", ""},
        {Box::Text14, "3-0", nullptr, "", "BCODE", "3-001"},
        {Box::Text14, "9-9", "bhap", "9-9", "BCODE", "9-9"},
        {Box::Text4, "0009", "hyun", "0009", "HCODE", "0009"},
    };
    adHoc();
    openForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(boxSpec(c.box).name) + " " + c.typed);
        screens.opened.clear();
        // Set to 1 beforehand, so that the 0 checked for the mix code box must have been written
        // by that box.
        session->g.MOLTAL1 = 1;
        type(c.box, c.typed);
        EXPECT_EQ(bufferRecord().trimmed(c.codeField), c.code);
        if (!c.picker) {
            EXPECT_TRUE(screens.opened.empty());
            continue;
        }
        ASSERT_EQ(screens.opened.size(), 1u);
        EXPECT_EQ(screens.opened[0].screen, c.picker);
        EXPECT_EQ(screens.opened[0].opener, core::kSlipEntryReferenceName);
        EXPECT_EQ(session->g.HEAD, 1);
        EXPECT_EQ(session->g.LOOK_CODE, c.look);
        // Names this form as the one to which the picker hands its choice.
        EXPECT_TRUE(session->g.form_chk.screen == form.get());
        if (c.box == Box::Text14) {
            EXPECT_EQ(session->g.MOLTAL1, 0) << "the mix code box picks the slip's mix";
        }
    }
    // "9-9" found no mix, so the spec beside the code is still that of 3-001.
    EXPECT_EQ(text::cp949ToUtf8(bufferRecord().trimmed("BHAP")), "25-240-15");
}

TEST_F(SlipEntryTest, TheTruckBoxTakesATruckByTheEndOfItsNumber)
{
    // The cases run in order on one buffer. "01" follows "9999", so truck 0101 and its driver must
    // have been written by that case and cannot be left over.
    const struct {
        const char* typed;
        bool picker;
        const char* truck; // CNO and NAME in the buffer after
        const char* driver;
    } cases[] = {
        {"1005", false, "1005", "정기사"},                              // the one truck that ends so
        {"05", false, "1005", "정기사"},   {"9999", false, "9999", ""}, // four digits outside the master stand
        {"01", true, "0101", "김기사"}, // several: the first truck shows, the picker opens
        {"77", true, "0101", "김기사"}, // none, fewer than four digits
        {"", true, "0101", "김기사"},
    };
    adHoc();
    openForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        screens.opened.clear();
        type(Box::Text7, c.typed);
        EXPECT_EQ(bufferRecord().trimmed("CNO"), c.truck);
        EXPECT_EQ(text::cp949ToUtf8(bufferRecord().trimmed("NAME")), c.driver);
        EXPECT_EQ(form->text(Box::Text8), c.driver);
        ASSERT_EQ(screens.opened.size(), c.picker ? 1u : 0u);
        if (c.picker) {
            EXPECT_EQ(screens.opened[0].screen, "car");
            // The picker starts on this row, both when several trucks match and when none does.
            EXPECT_EQ(session->g.NOW_RECNO, 1u) << "the truck master's first row";
            EXPECT_FALSE(session->g.isEditing);
        }
    }
}

TEST_F(SlipEntryTest, TheMortarRatioBoxFindsClearsOrKeepsTheMortarMix)
{
    adHoc();
    openForm();
    // Known values in all three mortar fields let each step below show whether it kept, replaced
    // or cleared them.
    area(area::kPrintBuffer3)
        .replace({{"M_BHAP", dbf::Value(std::string("old"))},
                  {"M_BCODE", dbf::Value(std::string("9-999"))},
                  {"MOLLUBE", dbf::Value(dec("1.5"))}});
    // Entering the ratio box marks the next mix pick as one for the mortar.
    form->focusEntered(Box::Text18);
    EXPECT_EQ(session->g.MOLTAL1, 1);
    type(Box::Text18, "9"); // ordinary concrete: as it was
    EXPECT_EQ(bufferRecord().trimmed("M_BCODE"), "9-999");
    // 3 is looked up as the ratio "1:3", which is the strength of mix 2-130.
    type(Box::Text18, "3");
    EXPECT_EQ(bufferRecord().trimmed("M_BCODE"), "2-130");
    // The spec begins with two blanks, so the raw text is compared over its 9 characters instead
    // of a trimmed one.
    EXPECT_EQ(bufferRecord().text("M_BHAP").substr(0, 9), "  -000-00");
    EXPECT_EQ(bufferRecord().number("MOLLUBE"), dec("1.5"));
    EXPECT_TRUE(screens.opened.empty());
    type(Box::Text18, "0"); // no mortar
    EXPECT_TRUE(bufferRecord().isBlank("M_BCODE"));
    EXPECT_TRUE(bufferRecord().isBlank("M_BHAP"));
    EXPECT_EQ(bufferRecord().number("MOLLUBE"), dec("0"));
    // Without mortar there is nothing to pick a mortar mix for, so the mark is taken back.
    EXPECT_EQ(session->g.MOLTAL1, 0);
    type(Box::Text18, "4"); // no 1:4 mix: the mix picker, for the mortar
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].screen, "bhap");
    EXPECT_EQ(session->g.MOLTAL1, 1);
}

TEST_F(SlipEntryTest, ThePickersHandTheirChoiceBackIntoTheBufferAndTheBoxes)
{
    for (const char* kind : {"CHUL", "MAVE"}) {
        SCOPED_TRACE(kind);
        session->g.ch_mave = kind;
        adHoc();
        openForm();
        screens.opened.clear();
        // No customer code begins with 8, so the customer picker is called for.
        type(Box::Text2, "8");
        ASSERT_EQ(screens.opened.size(), 1u);
        {
            // A real customer form on the same session takes the part of the opened picker; it
            // finds the entry form through the session.
            core::CustomerForm customers(*session, screens);
            ASSERT_TRUE(customers.open());
            customers.rowChanged(3); // 100003 대한건설
            ASSERT_TRUE(customers.choose());
        }
        EXPECT_EQ(bufferRecord().trimmed("SCODE"), "100003");
        EXPECT_EQ(text::cp949ToUtf8(bufferRecord().trimmed("SAHO")), "대한건설");
        EXPECT_EQ(form->text(Box::Text2), "100003");
        EXPECT_EQ(form->text(Box::Text3), "대한건설");
        EXPECT_EQ(bufferRecord().trimmed("S_TEL"), std::string(kind) == "CHUL" ? "031-333" : "")
            << "the phone goes into the slip in the shipping office only";
        area(area::kSchedule).refresh();
        EXPECT_EQ(area(area::kSchedule).source().read(1).trimmed("SCODE"), "100001") << "never the schedule";

        // The mortar ratio box picks the mortar mix.
        form->focusEntered(Box::Text18);
        type(Box::Text18, "5");
        {
            core::MixForm mixes(*session, screens);
            ASSERT_TRUE(mixes.open());
            // Row 2 is mix 2-130, the second one added by the fixture.
            mixes.rowChanged(2);
            ASSERT_TRUE(mixes.choose());
        }
        EXPECT_EQ(form->text(Box::Text25), "2-130");
        EXPECT_EQ(bufferRecord().trimmed("M_BCODE"), "2-130");
        EXPECT_EQ(bufferRecord().trimmed("BCODE"), "3-001") << "not the slip's mix";
        form->quit();
        form.reset();
        // Clears the phone written in the CHUL pass, so that the MAVE pass cannot read it as its
        // own.
        area(area::kPrintBuffer3).update([](dbf::Record& r) { r.blank("S_TEL"); });
    }
}

TEST_F(SlipEntryTest, TheDateBoxNamesTheModeAndTheTimeBoxTakesTheClock)
{
    correct(3);
    openForm();
    EXPECT_EQ(form->modeLabel(), "임 의 발 행");
    // The label names the corrected mode once the date box has been entered, not yet on opening.
    form->focusEntered(Box::Text20);
    EXPECT_EQ(form->modeLabel(), "수정발행");
    type(Box::Text20, "2009.03.04");
    EXPECT_EQ(bufferRecord().date("DATE"), text::Date(2009, 3, 4));
    EXPECT_TRUE(session->g.form_chk.screen == form.get());
    // A double click on the time box enters the clock's present time, so nothing has to be typed.
    form->doubleClicked(Box::Text6);
    EXPECT_EQ(bufferRecord().trimmed("TIME"), clock.hhmm());
    EXPECT_EQ(form->text(Box::Text6), clock.hhmm());
}

// A corrected issue killed after each of its writes: a new session's next issue (another
// corrected issue) finishes it, and the day's files agree.
class CorrectedIssueKilled : public SlipEntryTest, public ::testing::WithParamInterface<core::RewriteWrite> {};

// Thrown from the rewrite hook to stand for the program ending there; no later write of the
// rewrite takes place.
struct Killed {};

TEST_P(CorrectedIssueKilled, TheNextIssueLeavesTheFilesConsistent)
{
    const core::RewriteWrite at = GetParam();
    correct(2); // slip 2 of entry 1 goes to a new entry of customer 100003
    openForm();
    type(Box::Text2, "100003");
    type(Box::Text10, "4");
    const dbf::Record corrected = bufferRecord();
    // The hook is told of each write once it is done, so the exception leaves that write in the
    // files and skips the ones after it.
    form->setRewriteHook([at](core::RewriteWrite w) {
        if (w == at)
            throw Killed{};
    });
    dialogs.script({Answer::Yes});
    EXPECT_THROW(form->print(), Killed);
    // The new entry is added before the journal is written. A kill between the two leaves an entry
    // without load and no record of the rewrite, so there is nothing to finish.
    const bool journalled = at != core::RewriteWrite::EntryAdded;
    EXPECT_EQ(std::filesystem::exists(station / core::kIssueJournalFile),
              journalled && at != core::RewriteWrite::JournalCleared);

    // The program ends there; a new session starts on the same files.
    form.reset();
    console.reset();
    session = makeSession({{'C', share}});
    ASSERT_TRUE(runDbfFile(*session).completed);
    // The new session starts without the fixture's settings, so the office is set again.
    session->g.ch_mave = "CHUL";
    console = std::make_unique<core::ShippingOfficeConsole>(*session, screens);
    // openWorkCopy() would rebuild the copy from the day file and hide a work copy that the killed
    // issue had not written.
    openWorkCopyFromFile();
    // Slip 3 is unrelated to the killed issue: printing it is only the occasion on which the
    // earlier rewrite gets finished.
    correct(3);
    openForm();
    dialogs.script({Answer::Yes});
    form->print();
    ASSERT_TRUE(form->closed());

    EXPECT_FALSE(std::filesystem::exists(station / core::kIssueJournalFile));
    expectEntriesCountTheirSlips();
    const dbf::Record slip = slipAt(area::kSlips, 2);
    const dbf::Record copy = slipAt(area::kSlipWorkCopy, 2);
    EXPECT_EQ(slip.bytes(), copy.bytes()) << "work copy and day file agree";
    if (journalled) {
        EXPECT_EQ(slip.trimmed("SCODE"), "100003");
        EXPECT_EQ(slip.number("LUBE"), dec("4"));
        // There are two entries here and no deleted one, so the added entry is number 3, in record
        // 3.
        EXPECT_EQ(slip.number("CODE"), text::Decimal(3));
        EXPECT_EQ(entryAt(3).number("CH"), dec("4"));
    } else {
        EXPECT_EQ(slip.trimmed("SCODE"), "100001") << "nothing of the slip written";
        EXPECT_EQ(entryAt(3).number("CH"), dec("0")) << "the new entry has no load";
    }
    // With the rewrite finished, entry 1 has lost slip 2 and holds 12 - 6 = 6. Without a journal
    // the slip never moved and it keeps 12.
    EXPECT_EQ(entryAt(1).number("CH"), dec(journalled ? "6" : "12"));
}

// One run for each point at which the rewrite can be cut off, from the first write to the clearing
// of the journal.
INSTANTIATE_TEST_SUITE_P(EachWrite, CorrectedIssueKilled,
                         ::testing::Values(core::RewriteWrite::EntryAdded, core::RewriteWrite::Journal,
                                           core::RewriteWrite::Slip, core::RewriteWrite::WorkCopy,
                                           core::RewriteWrite::OldEntry, core::RewriteWrite::NewEntry,
                                           core::RewriteWrite::JournalCleared));

// A slip that another station changed after the kill keeps that change; the entries still
// count what the file holds.
TEST_F(SlipEntryTest, FinishingARewriteLeavesASlipChangedMeanwhile)
{
    correct(2);
    openForm();
    type(Box::Text2, "100003");
    // Stops right after the journal is written, when the slip still has its old contents in both
    // tables.
    form->setRewriteHook([](core::RewriteWrite w) {
        if (w == core::RewriteWrite::Journal)
            throw Killed{};
    });
    dialogs.script({Answer::Yes});
    EXPECT_THROW(form->print(), Killed);
    area(area::kSlips).go(2);
    // Plays the other station: the slip no longer has the contents the journal expects to replace.
    area(area::kSlips).update([](dbf::Record& r) { core::writeSlipStatus(r, core::SlipStatus::Deleted); });
    const std::string deleted = slipAt(area::kSlips, 2).bytes();
    const auto finished = core::finishInterruptedIssue(*session);
    ASSERT_TRUE(finished.has_value());
    // The journal was found and dealt with, but the corrected contents were not put in place.
    EXPECT_FALSE(finished->kept);
    EXPECT_EQ(slipAt(area::kSlips, 2).bytes(), deleted);
    EXPECT_EQ(slipAt(area::kSlipWorkCopy, 2).trimmed("SCODE"), "100001") << "nor the work copy";
    // Entry 1 counts only slip 1 now, since slip 2 is deleted. Entry 3 was added before the kill
    // and stays without load.
    EXPECT_EQ(entryAt(1).number("CH"), dec("6"));
    EXPECT_EQ(entryAt(3).number("CH"), dec("0"));
    expectEntriesCountTheirSlips();
    EXPECT_FALSE(std::filesystem::exists(station / core::kIssueJournalFile));
}

// The shipping office opened after such a kill finishes the rewrite and says so.
TEST_F(SlipEntryTest, TheShippingOfficeOpenedAfterAKillFinishesTheRewrite)
{
    correct(1);
    openForm();
    type(Box::Text10, "2");
    form->setRewriteHook([](core::RewriteWrite w) {
        // Stops after the day file has the new volume and before the work copy and the entries
        // have it.
        if (w == core::RewriteWrite::Slip)
            throw Killed{};
    });
    dialogs.script({Answer::Yes});
    EXPECT_THROW(form->print(), Killed);
    form.reset();
    console.reset();
    // A new console on the same session is enough, because the unfinished rewrite is found through
    // the journal file when it opens.
    console = std::make_unique<core::ShippingOfficeConsole>(*session, screens);
    ASSERT_TRUE(console->open());
    EXPECT_EQ(console->statusText(),
              "수정발행 송장 1번의 기록을 마쳤습니다. 예정 1번에 반영했고 인쇄는 되지 않았습니다.   확인요.");
    // 12 - 6 + 2 = 8: the old volume comes off once, although the day file already held the new
    // one when the finishing began.
    EXPECT_EQ(entryAt(1).number("CH"), dec("8"));
    EXPECT_EQ(slipAt(area::kSlipWorkCopy, 1).number("LUBE"), dec("2"));
    expectEntriesCountTheirSlips();
}

} // namespace
} // namespace slips::testing
