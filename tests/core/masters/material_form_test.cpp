// The aggregate and cement forms: the hand-back of their own fields, Ins that keeps the grid's
// looks, the cement form's double-click, and which of the two handles pending plant events.
#include "masters_fixture.h"

#include "core/masters/material_form.h"

#include <gtest/gtest.h>

#include "platform/text/bytes.h"

#include <filesystem>

namespace core::testing {
namespace {

// Gives each test a blank slip row, three aggregates, three cements and one schedule entry, so
// record numbers 1 to 3 equal the material codes.
class MaterialFormTest : public MastersTest {
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function; without this check
        // the rows below would be added to areas that may not be open.
        if (HasFatalFailure())
            return;
        addRowTo(area(area::kPrintBuffer3), {});   // the slip being issued
        for (const char* code : {"1", "2", "3"}) {
            addRow(area::kAggregates, {{"GNO", code}, {"GOL", std::string("골재") + code}});
            addRow(area::kCements, {{"SNO", code}, {"SIMENT", std::string("시멘트") + code}});
        }
        addEntry("10", "0", 0);
        // Picks that go to the schedule land in this record, which is the entry just added.
        session->g.RECPOS = 1;
    }

    // Leaves the area positioned on recno. The text is converted to UTF-8 so it compares with the
    // literals here.
    std::string field(const area::Slot& slot, std::uint32_t recno, const char* name)
    {
        dbf::WorkArea& a = area(slot);
        a.go(recno);
        return text::cp949ToUtf8(a.trimmed(name));
    }

    // Keeps only the address of office, so tests declare the double before the form and it
    // outlives the form.
    void asShippingOffice(ShippingOfficeDouble& office)
    {
        session->g.ch_mave = "CHUL";
        session->g.mave = &office;
    }
};

// Only the name reaches the slip row. The code 2 goes to Text12 while GNO stays blank, and the
// schedule and the caller's grid get nothing.
TEST_F(MaterialFormTest, ShippingOfficeAdHocAggregateGoesToTheSlipOnly)
{
    ShippingOfficeDouble office(screens);
    asShippingOffice(office);
    session->g.임의발행 = 1;
    RecordingCaller caller(screens);
    auto form = openForm<AggregateForm>(1, "2", false, &caller);
    EXPECT_EQ(currentCode(*form), "2");
    form->rowChanged(form->table()->recno());
    form->keyPress(key::Enter, 0, 1);
    ASSERT_TRUE(form->closed());
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "GOL"), "골재2");
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "GNO"), "");
    EXPECT_EQ(caller.boxes[SlipBox::Text12], "2");
    EXPECT_EQ(text::cp949ToUtf8(text::rtrim(caller.boxes[SlipBox::Text13])), "골재2");
    EXPECT_EQ(field(area::kSchedule, 1, "GNO"), "");
    EXPECT_TRUE(caller.cells.empty());
}

// Counterpart of the ad hoc case: code and name go to schedule record 1 and no slip box is filled.
// The master's SIMENT arrives in the field SIMEN.
TEST_F(MaterialFormTest, StatusStationCementPickFillsTheScheduleEntry)
{
    RecordingCaller caller(screens);
    auto form = openForm<CementForm>(1, "3", false, &caller);
    form->rowChanged(form->table()->recno());
    ASSERT_TRUE(form->choose());
    EXPECT_EQ(field(area::kSchedule, 1, "SNO"), "3");
    EXPECT_EQ(field(area::kSchedule, 1, "SIMEN"), "시멘트3");
    EXPECT_TRUE(caller.boxes.empty());
}

TEST_F(MaterialFormTest, InsBeginsEditModeAndTheBlankRowStays)
{
    ShippingOfficeDouble office(screens);
    asShippingOffice(office);
    auto form = openForm<AggregateForm>(1, "", false);
    form->keyPress(key::Ins, 0, 1);
    EXPECT_TRUE(form->editing());
    const std::uint32_t blank = form->table()->recno();
    // Three aggregates exist already, so the row appended by Ins is record 4.
    EXPECT_EQ(blank, 4u);
    form->keyPress(key::F2, 0, 1);
    EXPECT_FALSE(form->editing());
    ASSERT_TRUE(form->escape());   // an empty LOOK_CODE lets Esc close
    EXPECT_FALSE(area(area::kAggregates).source().read(blank).deleted());
    EXPECT_FALSE(std::filesystem::exists(station / "GOL.$$$"));
}

// The same double-click closes the cement form but leaves the aggregate form open.
TEST_F(MaterialFormTest, CementDoubleClickInMaintenanceClosesAndWritesNothing)
{
    RecordingCaller caller(screens);
    auto form = openForm<CementForm>(10, "", true, &caller);
    form->rowChanged(2);
    form->codeCellDoubleClicked();
    EXPECT_TRUE(form->closed());
    EXPECT_EQ(session->g.HEAD, 0);
    EXPECT_EQ(field(area::kSchedule, 1, "SNO"), "");

    auto aggregate = openForm<AggregateForm>(10, "", true, &caller);
    aggregate->codeCellDoubleClicked();
    EXPECT_FALSE(aggregate->closed());
}

// The pending 다음차1 survives the aggregate form's choose and is cleared by the cement form's.
TEST_F(MaterialFormTest, OnlyTheCementFormHandlesPendingPlantEvents)
{
    ShippingOfficeDouble office(screens);
    asShippingOffice(office);
    Globals& g = session->g;
    g.plant.다음차1 = 1;
    openForm<AggregateForm>(10, "", true)->choose();
    EXPECT_EQ(g.plant.다음차1, 1);
    // Set again because a maintenance close can leave HEAD at 0, as the cement double-click test
    // shows.
    g.HEAD = 10;
    openForm<CementForm>(10, "", true)->choose();
    EXPECT_EQ(g.plant.다음차1, 0);
}

} // namespace
} // namespace core::testing
