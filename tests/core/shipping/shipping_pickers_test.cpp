// The shipping-office console's master pickers: what a schedule-grid cell and a queue row's
// truck cell set before they open a form, a form that does not open, and a customer pick
// handed back into the entry and the console's grid.
#include "shipping_fixture.h"

#include "core/masters/customer_form.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

using ShippingPickers = ShippingTest;

TEST_F(ShippingPickers, ScheduleCellsOpenTheirFormsForTheEntry)
{
    area(area::kSchedule).go(2);
    area(area::kSchedule).replace("SCODE", dbf::Value(std::string("230001")));
    struct Case {
        int column;
        const char* form;
        const char* look;
    } cases[] = {{1, "ger", "230001"}, {2, "ger", "230001"}, {4, "hyun", ""}, {8, "bhap", "1-008"}};
    for (const Case& c : cases) {
        screens.opened.clear();
        console->pickForEntry(2, c.column);
        ASSERT_EQ(screens.opened.size(), 1u) << c.column;
        EXPECT_EQ(screens.opened[0].screen, c.form);
        EXPECT_EQ(screens.opened[0].opener, "vonta");
        EXPECT_EQ(session->g.LOOK_CODE, c.look);
        EXPECT_EQ(session->g.HEAD, 0);
        EXPECT_EQ(session->g.RECPOS, 2u);
        EXPECT_FALSE(session->g.isEditing);
        EXPECT_TRUE(session->g.form_chk.screen == console.get());
    }
    screens.opened.clear();
    console->pickForEntry(2, 9);   // the ordered volume opens nothing
    session->g.수정발행 = 1;        // nor does any cell while a slip is being issued
    console->pickForEntry(2, 1);
    EXPECT_TRUE(screens.opened.empty());
}

TEST_F(ShippingPickers, AFormThatDoesNotOpenLeavesTheVariables)
{
    EmptyScreenHost none;
    ShippingOfficeConsole other(*session, none);
    session->g.HEAD = 10;
    session->g.LOOK_CODE = "77";
    session->g.plant.BP2_SELE = 1;
    other.pickForEntry(1, 1);
    other.pickTruck(1, 2);
    ASSERT_EQ(none.asked.size(), 2u);
    EXPECT_EQ(none.asked[1].screen, "car");
    EXPECT_EQ(session->g.HEAD, 10);
    EXPECT_EQ(session->g.LOOK_CODE, "77");
    EXPECT_EQ(session->g.plant.BP2_SELE, 1);
}

TEST_F(ShippingPickers, TruckCellSetsTheRowAndUnit)
{
    load(2, 3, 2, "1005");
    console->pickTruck(2, 3);
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].screen, "car");
    EXPECT_EQ(session->g.plant.ip_pos2, 3);
    EXPECT_EQ(session->g.plant.BP2_SELE, 1);
    EXPECT_EQ(session->g.plant.BP1_SELE, 0);
    EXPECT_EQ(session->g.plant.HEAD1, 0);
    EXPECT_EQ(session->g.LOOK_CODE, "1005");
}

TEST_F(ShippingPickers, ACustomerPickFillsTheEntryAndTheGrid)
{
    session->g.ch_mave = "CHUL";
    dbf::WorkArea& customers = area(area::kCustomers);
    dbf::Record r(customers.source().structure());
    r.setText("GCODE", "230001");
    r.setText("GERAE", text::utf8ToCp949("대한건설"));
    r.setText("TEL", "031-555");
    customers.append(r);
    console->pickForEntry(2, 1);
    CustomerForm form(*session, screens);
    ASSERT_TRUE(form.open());
    form.rowChanged(customers.recordCount());
    changes.count.clear();
    session->g.plant.다음차1 = 1;
    ASSERT_TRUE(form.choose());
    dbf::WorkArea& schedule = area(area::kSchedule);
    schedule.go(2);
    EXPECT_EQ(schedule.trimmed("SCODE"), "230001");
    EXPECT_EQ(schedule.trimmed("S_TEL"), "031-555");
    EXPECT_GE(changes.of(ShippingChange::Schedule), 1);
    EXPECT_EQ(session->g.plant.다음차1, 0);   // released through this console
}

} // namespace
} // namespace core::testing
