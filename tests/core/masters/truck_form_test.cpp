// The truck form: its start row, its choose (key_chk) by installation kind, issue mode and
// the queue being filled, its right-click append and its release in the shipping office.
#include "masters_fixture.h"

#include "core/masters/truck_form.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace core::testing {
namespace {

// Adds four trucks in an order that differs from number order, so that a test can tell a record
// number from a position in a sorted list: 0412 is record 2, 1200 is record 3.
class TruckFormTest : public MastersTest {
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        if (HasFatalFailure())
            return;
        // Without this row a slip pick would have no record to write to.
        addRowTo(area(area::kPrintBuffer3), {});   // the slip being issued
        for (const char* number : {"7312", "0412", "1200", "5512"})
            addRow(area::kTrucks, {{"CNO", number}, {"NAME", std::string("기사") + number}});
        // Three rows in each load queue; the console left row 2 current.
        for (const area::Slot& q : {area::kQueue1, area::kQueue2}) {
            for (int i = 0; i < 3; ++i)
                addRowTo(area(q), {});
            area(q).go(2);
        }
    }

    // Goes back to row 2, whatever row the form left current. An empty result means that the queue
    // got no truck.
    std::string queueTruck(const area::Slot& q)
    {
        area(q).go(2);
        return area(q).trimmed("CNO");
    }
};

TEST_F(TruckFormTest, SelectModeStartsOnTheCallersRow)
{
    session->g.NO_RECNO = 3;
    auto form = openForm<TruckForm>(1, "", false);
    EXPECT_EQ(currentCode(*form), "1200");
}

// Only four trucks exist, so 99 is ignored and the row chosen before, record 2, stays current.
TEST_F(TruckFormTest, AStartRowOutsideTheTableLeavesTheTableWhereItWas)
{
    area(area::kTrucks).go(2);
    session->g.NO_RECNO = 99;
    auto form = openForm<TruckForm>(1, "", false);
    EXPECT_EQ(currentCode(*form), "0412");
}

// The text 41 stands inside 0412 but no number begins with it, so Esc is refused and the row does
// not move. With 04 the form may be left, because 0412 begins so.
TEST_F(TruckFormTest, LookCodeDoesNotPositionButEscNeedsANumberBeginningWithIt)
{
    session->g.NO_RECNO = 1;
    auto held = openForm<TruckForm>(1, "41", false);
    EXPECT_EQ(currentCode(*held), "7312");   // the start row, not the 0412 that contains 41
    EXPECT_FALSE(held->escape());
    EXPECT_EQ(currentCode(*held), "7312");

    auto let = openForm<TruckForm>(1, "04", false);
    EXPECT_TRUE(let->escape());
    EXPECT_EQ(session->g.HEAD, 1);
}

// 0412, 5512 and 7312 all end in 12 and the lowest number is taken; 1200 merely begins with it.
// Only 1200 ends in 00.
TEST_F(TruckFormTest, CodeSearchMatchesTheEndOfTheNumber)
{
    auto form = openForm<TruckForm>(10, "", true);
    form->truckNumberSearch("12");
    EXPECT_EQ(currentCode(*form), "0412");
    form->truckNumberSearch("00");
    EXPECT_EQ(currentCode(*form), "1200");
}

// One combination of installation and flags, with the places where truck 0412 must be found
// afterwards. An empty queue text means that the queue stays untouched.
struct TruckHandBackCase {
    const char* name;
    const char* installation;
    int 임의발행, 수정발행, 회차발행, 재발행;
    int BP1_SELE, BP2_SELE, HEAD1;
    const char* queue1;   // truck number in row 2 of each queue afterwards
    const char* queue2;
    bool slipBuffer;      // SONG3_PRT got the truck
    bool boxes;           // Text7 and Text8 got it
};

const TruckHandBackCase kTruckHandBack[] = {
    {"chul_queue1", "CHUL", 0, 0, 0, 0, 1, 0, 0, "0412", "", false, false},
    {"chul_queue2_wins", "CHUL", 0, 0, 0, 0, 1, 1, 0, "", "0412", false, false},
    {"chul_head1_set", "CHUL", 0, 0, 0, 0, 1, 0, 1, "", "", false, false},
    {"chul_adhoc", "CHUL", 1, 0, 0, 0, 1, 0, 0, "", "", true, true},
    {"chul_return_load", "CHUL", 0, 0, 1, 0, 1, 0, 0, "", "", false, false},
    {"mave_any", "MAVE", 0, 0, 1, 0, 1, 0, 0, "", "", false, true},
};

// The fixture already derives from the test base class, so the parameter comes in through the
// interface. TestWithParam would add a second base of that kind.
class TruckHandBack : public TruckFormTest, public ::testing::WithParamInterface<TruckHandBackCase> {};

TEST_P(TruckHandBack, WritesTheFirstCaseThatHolds)
{
    const TruckHandBackCase& c = GetParam();
    Globals& g = session->g;
    g.ch_mave = c.installation;
    g.임의발행 = c.임의발행;
    g.수정발행 = c.수정발행;
    g.회차발행 = c.회차발행;
    g.재발행 = c.재발행;
    g.plant.BP1_SELE = c.BP1_SELE;
    g.plant.BP2_SELE = c.BP2_SELE;
    g.plant.HEAD1 = c.HEAD1;
    // Declared before the form, which reaches it through g.mave, so that it is destroyed after the
    // form.
    ShippingOfficeDouble office(screens);
    g.mave = &office;
    RecordingCaller caller(screens);
    auto form = openForm<TruckForm>(1, "", false, &caller);
    // Record 2 is truck 0412.
    form->rowChanged(2);
    // The refused Esc must leave the form open and nothing picked, because the Enter below uses
    // the same form.
    EXPECT_FALSE(form->key_chk(key::Esc));   // only Enter picks
    EXPECT_FALSE(form->closed());
    ASSERT_TRUE(form->key_chk(key::Enter));

    EXPECT_EQ(queueTruck(area::kQueue1), c.queue1);
    EXPECT_EQ(queueTruck(area::kQueue2), c.queue2);
    dbf::WorkArea& slip = area(area::kPrintBuffer3);
    slip.go(1);
    EXPECT_EQ(slip.trimmed("CNO"), c.slipBuffer ? "0412" : "");
    // Counts the key instead of reading it with brackets, since reading a missing key that way
    // would insert it.
    EXPECT_EQ(caller.boxes.count(SlipBox::Text7), c.boxes ? 1u : 0u);
    if (c.boxes) {
        EXPECT_EQ(caller.boxes[SlipBox::Text7], "0412");
        // The name is handed over with its padding: 8 bytes of text in code page 949 and 2 blanks.
        EXPECT_EQ(text::cp949ToUtf8(caller.boxes[SlipBox::Text8]), "기사0412  ");
    }
    // Holds for every row of the table, also where nothing was written: the pick closes the form
    // in the same way.
    EXPECT_EQ(g.HEAD, 1);
    EXPECT_FALSE(g.isEditing);
}

INSTANTIATE_TEST_SUITE_P(Matrix, TruckHandBack, ::testing::ValuesIn(kTruckHandBack),
                         [](const auto& named) { return std::string(named.param.name); });

// In select mode Esc is no pick, but in maintenance the same call closes the form and sets HEAD to
// 0.
TEST_F(TruckFormTest, MaintenanceCloseWhateverTheKey)
{
    auto form = openForm<TruckForm>(10, "", true);
    ASSERT_TRUE(form->key_chk(key::Esc));
    EXPECT_TRUE(form->closed());
    EXPECT_EQ(session->g.HEAD, 0);
}

// Appends one row by right-click and one by Ins, and numbers only the second. The close then
// deletes the blank one, keeps 8800, removes the flag file and clears the pending 다음차2.
TEST_F(TruckFormTest, RightClickAppendsATruckThatTheShippingOfficeDropsWhenStillBlank)
{
    Globals& g = session->g;
    g.ch_mave = "CHUL";
    ShippingOfficeDouble office(screens);
    g.mave = &office;
    auto form = openForm<TruckForm>(10, "", true);
    // The flag file exists from opening the form until it closes.
    EXPECT_EQ(flagText("CAR.$$$"), "Ye_R");
    form->cellRightClicked(1, 1);
    // Taken now because Ins moves the table on to the next new row.
    const std::uint32_t blank = form->table()->recno();
    form->keyPress(key::Ins, 0, 1);
    const std::uint32_t numbered = form->table()->recno();
    form->table()->replace("CNO", std::string("8800"));
    g.plant.PRT_FLAG2 = 0;
    g.plant.다음차2 = 1;
    ASSERT_TRUE(form->key_chk(key::Enter));
    EXPECT_FALSE(std::filesystem::exists(station / "CAR.$$$"));
    EXPECT_TRUE(area(area::kTrucks).source().read(blank).deleted());
    EXPECT_FALSE(area(area::kTrucks).source().read(numbered).deleted());
    EXPECT_EQ(g.plant.다음차2, 0);
}

} // namespace
} // namespace core::testing
