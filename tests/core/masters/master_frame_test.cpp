// The frame of the master forms: positioning on LOOK_CODE and Esc, the hand-back by
// installation kind, issue mode and HEAD, and the release with its flag file and plant events.
#include "masters_fixture.h"

#include "core/masters/customer_form.h"
#include "core/masters/site_form.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace core::testing {
namespace {

// Four sites, added out of code order so that tests can tell code order from record order: 1200 is
// record 1, 0120 record 2, 3412 record 3 and 5000 record 4. The customer table gets no rows here.
class Frame : public MastersTest {
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        // A failed ASSERT in the base set-up returns from that function but not from this one, so
        // the rest has to be skipped explicitly.
        if (HasFatalFailure())
            return;
        for (const char* code : {"1200", "0120", "3412", "5000"})
            addSite(code, std::string("현장") + code, "02-1234", "비고");
    }
};

struct PositionCase {
    const char* look;
    const char* opensOn;   // "" no row current
    bool escCloses;
};

// Opening looks for "contains", in code order; Esc for "begins with".
const PositionCase kPositionCases[] = {
    {"12", "0120", true},      // 0120 comes before 1200; 1200 begins with 12
    {" 12 ", "0120", true},    // trimmed
    {"41", "3412", false},     // contained, but no code begins with it
    {"", "", true},            // nothing current; any row matches
    {"9", "", false},          // in no code
    {"5000", "5000", true},
};

class Positioning : public Frame, public ::testing::WithParamInterface<PositionCase> {};

// With 41 the form opens on 3412, which contains it, but Esc finds no code beginning with 41, so
// the form stays open on the row where it stood.
TEST_P(Positioning, OpensOnContainsAndEscNeedsBeginsWith)
{
    const PositionCase& c = GetParam();
    auto form = openForm<SiteForm>(0, c.look, false);
    EXPECT_EQ(currentCode(*form), c.opensOn);
    const std::uint32_t before = form->table()->recno();
    EXPECT_EQ(form->escape(), c.escCloses);
    EXPECT_EQ(form->closed(), c.escCloses);
    if (!c.escCloses) {
        EXPECT_EQ(form->table()->recno(), before);   // back where it stood
    }
    EXPECT_EQ(session->g.HEAD, 0);
}

INSTANTIATE_TEST_SUITE_P(LookCodes, Positioning, ::testing::ValuesIn(kPositionCases));

TEST_F(Frame, EscOnAnEmptyTableLetsTheFormGo)
{
    // Nothing could be chosen, so a code that names no row must not keep the form open.
    auto form = openForm<CustomerForm>(1, "123", false);
    EXPECT_TRUE(form->escape());
}

// The customer is needed because Esc on an empty table lets the form go. With a row present, 999
// matches nothing and the form stays open, but edit mode must end all the same.
TEST_F(Frame, CustomerEscLeavesEditMode)
{
    addCustomer("100000");
    auto form = openForm<CustomerForm>(1, "999", true);
    EXPECT_FALSE(form->escape());
    EXPECT_FALSE(session->g.isEditing);
}

// ---- hand-back ----

struct HandBackCase {
    const char* what;
    const char* kind;   // ch_mave
    // These go into 임의발행, 수정발행 and HEAD; together with the station kind they decide where a pick
    // is written.
    int adHoc, corrected, head;
    bool schedule;      // SCODE and SAHO of entry RECPOS
    bool scheduleExtra; // S_TEL and S_GER as well
    bool cells;         // the caller's schedule grid
    bool slip;          // SONG3_PRT record 1
    bool boxes;         // the caller's Text2 and Text3
};

// In the shipping office a plain pick fills the schedule entry and grid, HEAD 1 stops that, and an
// issue of either kind goes to the slip record and boxes instead, even with HEAD 1. A status
// station leaves phone and remark out of the entry, fills it with HEAD 1 too, and on an issue
// writes the boxes but not the slip record.
const HandBackCase kHandBackCases[] = {
    {"shipping office, schedule pick", "CHUL", 0, 0, 0, true, true, true, false, false},
    {"shipping office, after a typed code (HEAD 1): nothing", "CHUL", 0, 0, 1, false, false, false, false, false},
    {"shipping office, ad-hoc issue", "CHUL", 1, 0, 0, false, false, false, true, true},
    {"shipping office, corrected issue with HEAD 1", "CHUL", 0, 1, 1, false, false, false, true, true},
    {"status station, schedule pick", "MAVE", 0, 0, 0, true, false, true, false, false},
    {"status station, HEAD 1 fills the entry too", "MAVE", 0, 0, 1, true, false, true, false, false},
    {"status station, corrected issue: boxes only", "MAVE", 0, 1, 0, false, false, false, false, true},
    {"status station, ad-hoc issue with HEAD 1", "MAVE", 1, 0, 1, false, false, false, false, true},
};

class HandBack : public Frame, public ::testing::WithParamInterface<HandBackCase> {};

TEST_P(HandBack, WritesWhatTheCaseSays)
{
    const HandBackCase& c = GetParam();
    Globals& g = session->g;
    g.ch_mave = c.kind;
    g.임의발행 = c.adHoc;
    g.수정발행 = c.corrected;
    addEntry("10", "0", 0);
    addEntry("12", "0", 0);
    // The second of two entries, so that a write to the wrong one shows up in the first.
    g.RECPOS = 2;
    area(area::kPrintBuffer3).appendBlank();   // the slip being issued
    const std::uint32_t chosen = addCustomer("230001", "대한건설", "031-555", "현금");
    // Declared before the form so that it outlives it: a pick writes into this caller, and one
    // whose caller is gone fails.
    RecordingCaller caller(screens);
    auto form = openForm<CustomerForm>(c.head, "", false, &caller);
    form->rowChanged(chosen);
    ASSERT_TRUE(form->choose());
    EXPECT_TRUE(form->closed());

    dbf::WorkArea& entry = area(area::kSchedule);
    entry.go(2);
    EXPECT_EQ(entry.trimmed("SCODE"), c.schedule ? "230001" : "");
    EXPECT_EQ(entry.trimmed("SAHO"), c.schedule ? text::utf8ToCp949("대한건설") : "");
    EXPECT_EQ(entry.trimmed("S_TEL"), c.scheduleExtra ? "031-555" : "");
    EXPECT_EQ(entry.trimmed("S_GER"), c.scheduleExtra ? text::utf8ToCp949("현금") : "");
    entry.go(1);
    EXPECT_EQ(entry.trimmed("SCODE"), "");   // never another entry

    dbf::WorkArea& slip = area(area::kPrintBuffer3);
    slip.go(1);
    EXPECT_EQ(slip.eof() ? "" : slip.trimmed("SCODE"), c.slip ? "230001" : "");
    if (c.slip) {
        EXPECT_EQ(slip.trimmed("S_GER"), text::utf8ToCp949("현금"));
    }

    EXPECT_EQ(caller.cells.count(ScheduleColumn::CustomerCode), c.cells ? 1u : 0u);
    EXPECT_EQ(caller.boxes.count(SlipBox::Text2), c.boxes ? 1u : 0u);
    if (c.boxes) {
        // Four syllables in code page 949 take two bytes each, so the first 8 bytes are the whole
        // name. Whatever follows it is not checked.
        EXPECT_EQ(caller.boxes[SlipBox::Text3].substr(0, 8), text::utf8ToCp949("대한건설"));
    }
    EXPECT_EQ(g.HEAD, c.head);   // a pick leaves HEAD as the caller set it
    EXPECT_FALSE(g.isEditing);
}

INSTANTIATE_TEST_SUITE_P(Matrix, HandBack, ::testing::ValuesIn(kHandBackCases),
                         [](const ::testing::TestParamInfo<HandBackCase>& param) {
                             return "case" + std::to_string(param.index);
                         });

// Runs as a status station. The site has the phone 02-1234, so an empty H_TEL shows that the phone
// was held back, not that there was none.
TEST_F(Frame, SiteHandBackFillsSiteFields)
{
    addEntry("10", "0", 0);
    session->g.RECPOS = 1;
    RecordingCaller caller(screens);
    auto form = openForm<SiteForm>(0, "3412", false, &caller);
    form->rowChanged(form->table()->recno());
    ASSERT_TRUE(form->choose());
    dbf::WorkArea& entry = area(area::kSchedule);
    entry.go(1);
    EXPECT_EQ(entry.trimmed("HCODE"), "3412");
    EXPECT_EQ(entry.trimmed("HYUN"), text::utf8ToCp949("현장3412"));
    EXPECT_EQ(entry.trimmed("H_TEL"), "");   // status station: phone and remark stay
    EXPECT_EQ(caller.cells[ScheduleColumn::SiteCode], "3412");
}

// A row is current, RECPOS names an entry and a caller is waiting, yet closing with HEAD 10 writes
// nothing. Unlike a pick, it also sets HEAD back to 0.
TEST_F(Frame, MaintenanceCloseHandsNothingBackAndResetsHead)
{
    addEntry("10", "0", 0);
    session->g.RECPOS = 1;
    RecordingCaller caller(screens);
    auto form = openForm<SiteForm>(10, "", true, &caller);
    form->rowChanged(1);
    ASSERT_TRUE(form->choose());
    EXPECT_EQ(session->g.HEAD, 0);
    EXPECT_FALSE(session->g.isEditing);
    EXPECT_TRUE(caller.cells.empty());
    area(area::kSchedule).go(1);
    EXPECT_EQ(area(area::kSchedule).trimmed("HCODE"), "");
}

// Record 3 exists: it is site 3412. A pick that relied on the leftover NOW_RECNO would put that
// code into the entry, so the form must know for itself whether a row became current.
TEST_F(Frame, APickWithNoRowEverCurrentStaysOpen)
{
    addEntry("10", "0", 0);
    session->g.RECPOS = 1;
    session->g.NOW_RECNO = 3;   // left by an earlier form
    auto form = openForm<SiteForm>(0, "", false);
    EXPECT_FALSE(form->choose());
    EXPECT_FALSE(form->closed());
    area(area::kSchedule).go(1);
    EXPECT_EQ(area(area::kSchedule).trimmed("HCODE"), "");
}

// The caller is destroyed at the end of the inner block, while the form lives on. Site 5000 is
// current, so the refusal is due to the missing caller: one failure is reported and the entry
// stays blank.
TEST_F(Frame, APickForAClosedCallerWritesNothing)
{
    addEntry("10", "0", 0);
    session->g.RECPOS = 1;
    std::vector<ui::ErrorReport> failures;
    std::unique_ptr<SiteForm> form;
    {
        RecordingCaller caller(screens);
        form = openForm<SiteForm>(0, "5000", false, &caller);
    }
    form->setFailureHandler([&failures](const ui::ErrorReport& r) {
        failures.push_back(r);
        return true;
    });
    form->rowChanged(form->table()->recno());
    EXPECT_FALSE(form->choose());
    EXPECT_EQ(failures.size(), 1u);
    area(area::kSchedule).go(1);
    EXPECT_EQ(area(area::kSchedule).trimmed("HCODE"), "");
}

// ---- release ----

TEST_F(Frame, ShippingOfficeReleaseFlagRowsAndPlantEvents)
{
    Globals& g = session->g;
    g.ch_mave = "CHUL";
    ShippingOfficeDouble office(screens);
    g.mave = &office;
    auto form = openForm<SiteForm>(10, "", true);
    EXPECT_EQ(flagText("HYUN.$$$"), "Ye_R");

    // Another station is creating a site at this moment: its blank row is not ours.
    auto other = makeSession({{'C', share}});
    ASSERT_TRUE(runDbfFile(*other).completed);
    // Added before the form's own row, so it is record 5 and ours is record 6. Both are blank, so
    // blankness alone cannot tell them apart; the form has to know which row it appended.
    const std::uint32_t theirs = addRowTo(other->areas.at(area::kSites.number), {});
    form->appendRow();
    const std::uint32_t ours = form->table()->recno();
    ASSERT_NE(ours, theirs);

    g.plant.다음차1 = 1;
    ASSERT_TRUE(form->choose());
    EXPECT_FALSE(std::filesystem::exists(station / "HYUN.$$$"));
    EXPECT_EQ(g.plant.다음차1, 0);   // handled by the unit-1 handler
    dbf::WorkArea& sites = area(area::kSites);
    sites.refresh();
    EXPECT_TRUE(sites.source().read(ours).deleted());
    EXPECT_FALSE(sites.source().read(theirs).deleted());
}

TEST_F(Frame, AFlagFileThatCannotBeWrittenIsReportedAndTheFormStillOpens)
{
    session->g.ch_mave = "CHUL";
    // A folder with the flag file's name makes writing the file fail, and the folder inside it
    // keeps it from being removed like an empty one.
    std::filesystem::create_directories(station / "HYUN.$$$" / "in-the-way");
    session->g.HEAD = 0;
    session->g.LOOK_CODE = "3412";
    // Built by hand because openForm opens the form at once, and the failure handler has to be set
    // before open.
    SiteForm form(*session, screens);
    int failures = 0;
    form.setFailureHandler([&failures](const ui::ErrorReport&) {
        ++failures;
        return true;
    });
    EXPECT_TRUE(form.open());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(currentCode(form), "3412");
    EXPECT_TRUE(form.escape());   // and closes without touching the folder in the way
    EXPECT_TRUE(std::filesystem::is_directory(station / "HYUN.$$$"));
}

// Esc has to run the same release as choose: the flag file goes and the waiting event is cleared.
// The customer table is empty, so Esc closes the form.
TEST_F(Frame, ShippingOfficeReleaseRunsAfterEscToo)
{
    session->g.ch_mave = "CHUL";
    ShippingOfficeDouble office(screens);
    session->g.mave = &office;
    auto form = openForm<CustomerForm>(1, "", false);
    EXPECT_EQ(flagText("GER.$$$"), "Ye_R");
    session->g.plant.다음차2 = 1;
    ASSERT_TRUE(form->escape());
    EXPECT_FALSE(std::filesystem::exists(station / "GER.$$$"));
    EXPECT_EQ(session->g.plant.다음차2, 0);
}

// The console is set, so nothing is skipped for lack of one. The station kind makes the
// difference: no flag file is written, the event stays at 1 and the blank row is kept.
TEST_F(Frame, StatusStationReleaseDoesNoneOfIt)
{
    ShippingOfficeDouble office(screens);
    session->g.mave = &office;
    auto form = openForm<SiteForm>(10, "", true);
    EXPECT_FALSE(std::filesystem::exists(station / "HYUN.$$$"));
    form->appendRow();
    const std::uint32_t ours = form->table()->recno();
    session->g.plant.다음차1 = 1;
    ASSERT_TRUE(form->choose());
    EXPECT_EQ(session->g.plant.다음차1, 1);
    EXPECT_FALSE(area(area::kSites).source().read(ours).deleted());
}

// The row starts out blank but has a code when the form closes. The release must look at the code
// at that moment, or it would delete a site that has just been numbered.
TEST_F(Frame, ARowNumberedMeanwhileIsKept)
{
    session->g.ch_mave = "CHUL";
    auto form = openForm<SiteForm>(10, "", true);
    form->appendRow();
    const std::uint32_t ours = form->table()->recno();
    form->table()->replace("HCODE", dbf::Value(std::string("7000")));
    ASSERT_TRUE(form->choose());
    EXPECT_FALSE(area(area::kSites).source().read(ours).deleted());
}

TEST_F(Frame, DeletedViewIsGivenBackWhenTheFormCloses)
{
    addSite("8888");
    // The site just added is the last record, so the record count is its number.
    area(area::kSites).go(area(area::kSites).recordCount());
    area(area::kSites).deleteCurrent();
    auto form = openForm<SiteForm>(10, "", true);
    // hideDeleted belongs to the session's areas, not to the form, so a form that left it off
    // would change what is seen after it closes.
    form->titleDoubleClicked();
    EXPECT_FALSE(session->areas.hideDeleted());
    ASSERT_TRUE(form->choose());
    EXPECT_TRUE(session->areas.hideDeleted());
}

} // namespace
} // namespace core::testing
