// The mix form: the spec string rebuilt by a pick, its hand-back by installation kind, issue
// mode and mortar flags, the maintenance close, and the duplicate-code check.
#include "masters_fixture.h"

#include "core/masters/mix_form.h"
#include "core/masters/mix_spec.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

// Sets up one concrete mix, one mortar mix, a blank slip row and one schedule entry at RECPOS, so
// a test can see which of the targets a pick reached.
class MixFormTest : public MastersTest {
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        if (HasFatalFailure())
            return;
        addRowTo(area(area::kPrintBuffer3), {});   // the slip being issued
        concrete = addMix("1-001", "25", "240", "15", "보통", "AE");
        mortar = addMix("9-003", "", "1:3", "", "몰탈", "");
        addEntry("10", "0", 0);
        session->g.RECPOS = 1;
    }

    // TYPE starts as the marker "old", which shows afterwards whether a pick rebuilt the spec
    // string or left it alone.
    std::uint32_t addMix(const char* code, const char* size, const char* strength, const char* slump,
                         const char* mixClass, const char* admixture)
    {
        return addRow(area::kMixes, {{"BCODE", code}, {"BGMAX", size}, {"BHCGD", strength}, {"BSLMP", slump},
                                     {"REMK", mixClass}, {"HONH", admixture}, {"TYPE", "old"}});
    }

    // Trims trailing blanks, so a 12-byte spec ending in a blank reads back one byte shorter than
    // the text handed to the grid.
    std::string field(const area::Slot& slot, std::uint32_t recno, const char* name)
    {
        dbf::WorkArea& a = area(slot);
        a.go(recno);
        return text::cp949ToUtf8(a.trimmed(name));
    }

    // Record numbers of the two mixes, used to select a row through rowChanged.
    std::uint32_t concrete = 0, mortar = 0;
};

// The look code 1-00 is only the beginning of a code; the row is set by rowChanged. One pick
// rebuilds TYPE in the master, fills the schedule entry and updates the caller's cells.
TEST_F(MixFormTest, StatusStationPickFillsTheScheduleEntryAndTheGrid)
{
    RecordingCaller caller(screens);
    session->g.HEAD = 1;
    auto form = openForm<MixForm>(1, "1-00", false, &caller);
    form->rowChanged(concrete);
    ASSERT_TRUE(form->choose());
    EXPECT_EQ(field(area::kSchedule, 1, "BCODE"), "1-001");
    EXPECT_EQ(field(area::kSchedule, 1, "BHAP"), "25-240-15보");
    EXPECT_EQ(field(area::kSchedule, 1, "HONHWA"), "보통  AE");
    EXPECT_EQ(field(area::kMixes, concrete, "TYPE"), "25-240-15보");
    // The cell gets the full 12 bytes: 9 for 25-240-15, 2 for the Korean character and 1 blank.
    EXPECT_EQ(text::cp949ToUtf8(caller.cells[ScheduleColumn::MixSpec]), "25-240-15보 ");
    EXPECT_EQ(caller.cells[ScheduleColumn::MixCode], "1-001");
}

// With 임의발행 and MOLTAL1 both set, the mortar goes to the M_ fields of the slip. The slip's own
// BCODE and the schedule entry stay blank.
TEST_F(MixFormTest, ShippingOfficeAdHocMortarPickLeavesTheSlipsOwnMix)
{
    Globals& g = session->g;
    g.ch_mave = "CHUL";
    g.임의발행 = 1;
    g.MOLTAL1 = 1;
    RecordingCaller caller(screens);
    auto form = openForm<MixForm>(1, "9-003", false, &caller);
    form->rowChanged(mortar);
    ASSERT_TRUE(form->choose());
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "M_BCODE"), "9-003");
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "M_BHAP"), "  -1:3-  몰");
    // The ratio digit is the one after the colon, so 1:3 gives 3.
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "MOLTAL"), "3");
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "BCODE"), "");
    EXPECT_EQ(caller.boxes[SlipBox::Text25], "9-003");
    EXPECT_EQ(caller.boxes[SlipBox::Text18], "3");
    EXPECT_EQ(field(area::kSchedule, 1, "BCODE"), "");
}

// Without 임의발행 the same mortar row fills Text5, Text2 and Text3 instead of Text25 and Text18, and
// neither the slip row nor the schedule is written.
TEST_F(MixFormTest, ShippingOfficeMortarDialogGetsItsBoxesOnly)
{
    Globals& g = session->g;
    g.ch_mave = "CHUL";
    g.MOLTAL1 = 1;
    RecordingCaller caller(screens);
    auto form = openForm<MixForm>(1, "9", false, &caller);
    form->rowChanged(mortar);
    ASSERT_TRUE(form->choose());
    EXPECT_EQ(caller.boxes[SlipBox::Text5], "9-003");
    EXPECT_EQ(caller.boxes[SlipBox::Text2], "3");
    EXPECT_EQ(text::cp949ToUtf8(caller.boxes[SlipBox::Text3]), "  -1:3-  몰 ");
    EXPECT_EQ(field(area::kSchedule, 1, "BCODE"), "");
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "M_BCODE"), "");
}

// TYPE must be rebuilt in each row first, because the search runs on the stored spec string and
// "old" would never match.
TEST_F(MixFormTest, SpecSearchLooksUpToTheFirstBlank)
{
    dbf::WorkArea& mixes = area(area::kMixes);
    for (const std::uint32_t recno : {concrete, mortar}) {
        mixes.go(recno);
        mixes.replace("TYPE", mixSpecString(mixes.current()));
    }
    const std::uint32_t other = addMix("1-002", "25", "210", "12", "", "");
    mixes.go(other);
    mixes.replace("TYPE", mixSpecString(mixes.current()));
    auto form = openForm<MixForm>(10, "", true);
    // Both 25-210-12 and 25-240-15 begin with 25-2. Spec order decides, so 1-002 is found although
    // it was added last.
    form->specSearch("25-2 0-15");   // up to the blank: 25-2
    EXPECT_EQ(currentCode(*form), "1-002");   // 25-210 before 25-240
    form->specSearch("25-240-  ");
    EXPECT_EQ(currentCode(*form), "1-001");
    // The percent sign is taken as a plain character. No spec begins with 25-%, and a miss leaves
    // no current code.
    form->specSearch("25-%");
    EXPECT_EQ(currentCode(*form), "");
}

// Choosing in maintenance mode only closes the form: TYPE keeps its marker, where a pick in select
// mode would have rebuilt it, and HEAD becomes 0.
TEST_F(MixFormTest, MaintenanceCloseLeavesTheSpecStringAsItWas)
{
    auto form = openForm<MixForm>(10, "", true);
    form->rowChanged(concrete);
    ASSERT_TRUE(form->choose());
    EXPECT_EQ(field(area::kMixes, concrete, "TYPE"), "old");
    EXPECT_EQ(session->g.HEAD, 0);
}

// The twin is the later record and the one being edited. A single Yes marks the earlier row and
// keeps the twin.
TEST_F(MixFormTest, LeavingTheCodeCellAsksAboutDuplicates)
{
    const std::uint32_t twin = addMix("1-001", "25", "180", "15", "보통", "");
    auto form = openForm<MixForm>(10, "", true);
    form->rowChanged(twin);
    dialogs.script({ui::Answer::Yes});
    form->cellLeft(1);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "중복코드 삭제");
    EXPECT_TRUE(area(area::kMixes).source().read(concrete).deleted());
    EXPECT_FALSE(area(area::kMixes).source().read(twin).deleted());
}

} // namespace
} // namespace core::testing
