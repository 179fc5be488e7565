// Picks from the grid's cells through the real master forms into the current entry, and the
// entry that yun_input added withdrawn when its customer picker closes without a choice.
#include "core/schedule/schedule_grid_fixture.h"

#include "core/masters/customer_form.h"
#include "core/masters/material_form.h"
#include "core/masters/mix_form.h"
#include "core/masters/site_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace core::testing {
namespace {

using FormMaker = std::function<std::unique_ptr<MasterForm>(Session&, ui::ScreenHost&)>;

// Defers construction: the case table is built before a fixture exists, so each case carries a
// function that makes its form once the test has a session and a screen host.
template <class F>
FormMaker maker()
{
    return [](Session& s, ui::ScreenHost& h) { return std::make_unique<F>(s, h); };
}

struct PickCase {
    const char* name;
    ScheduleCell cell;
    const char* form;
    FormMaker make;
    area::Slot master;
    // The first pair must name the master's code field, since the test builds its other row from
    // that field alone with the value "0".
    std::vector<std::pair<std::string, std::string>> row;
    std::vector<std::pair<const char*, const char*>> entry;   // what the entry holds afterwards
};

class GridPicks : public ScheduleGridTest, public ::testing::WithParamInterface<PickCase> {};

// Runs once per master. Two entries and two master rows exist, so a pick that wrote to the wrong
// entry or read the wrong row would show up in the field checks.
TEST_P(GridPicks, TheChosenRowFillsTheCurrentEntry)
{
    const PickCase& c = GetParam();
    addScheduleEntry({{"REMK", "첫째"}});
    const std::uint32_t recno = addScheduleEntry({{"REMK", "둘째"}});
    addRow(c.master, {{c.row.front().first, "0"}});   // another row first
    const std::uint32_t chosen = addRow(c.master, c.row);
    // The row change comes before the double-click because the pick fills the current entry, and
    // this makes the second one current.
    grid().rowOrCellChanged(recno);
    grid().doubleClicked(c.cell, recno);
    ASSERT_EQ(openedForms(), std::vector<std::string>{c.form});

    // The form gets only the session and the host; which entry to fill reaches it through the
    // state the double-click left in the session.
    auto form = c.make(*session, screens);
    ASSERT_TRUE(form->open());
    form->rowChanged(chosen);
    // Cleared after opening and moving, so the Rows count checked below comes from choose() alone.
    listener.count.clear();
    ASSERT_TRUE(form->choose());
    for (const auto& [name, value] : c.entry)
        EXPECT_EQ(field(recno, name), value) << name;
    EXPECT_EQ(field(1, "SCODE"), "");
    // In the Mix case the master row has a REMK of its own, "보통". It belongs in HONHWA, and the
    // entry's remark must survive it.
    EXPECT_EQ(field(recno, "REMK"), "둘째");
    EXPECT_GE(listener.of(core::ScheduleChange::Rows), 1);
}

// The Mix case checks composed texts: BGMAX 25, BHCGD 240, BSLMP 15 and the first syllable of REMK
// "보통" give BHAP "25-240-15보"; REMK and HONH give HONHWA "보통  AE", with two blanks between. The
// other cases expect plain copies, partly under other field names, such as GCODE into SCODE.
INSTANTIATE_TEST_SUITE_P(
    Masters, GridPicks,
    ::testing::Values(
        PickCase{"Customer", ScheduleCell::Customer, "ger", maker<CustomerForm>(), area::kCustomers,
                 {{"GCODE", "200100"}, {"GERAE", "조달 남부"}}, {{"SCODE", "200100"}, {"SAHO", "조달 남부"}}},
        PickCase{"Site", ScheduleCell::Site, "hyun", maker<SiteForm>(), area::kSites,
                 {{"HCODE", "0012"}, {"HYUNJANG", "시청 앞"}}, {{"HCODE", "0012"}, {"HYUN", "시청 앞"}}},
        PickCase{"Mix", ScheduleCell::MixCode, "bhap", maker<MixForm>(), area::kMixes,
                 {{"BCODE", "1-001"}, {"BGMAX", "25"}, {"BHCGD", "240"}, {"BSLMP", "15"}, {"REMK", "보통"}, {"HONH", "AE"}},
                 {{"BCODE", "1-001"}, {"BHAP", "25-240-15보"}, {"HONHWA", "보통  AE"}}},
        PickCase{"Aggregate", ScheduleCell::Aggregate, "gol", maker<AggregateForm>(), area::kAggregates,
                 {{"GNO", "3"}, {"GOL", "쇄석 25"}}, {{"GNO", "3"}, {"GOL", "쇄석 25"}}},
        PickCase{"Cement", ScheduleCell::Cement, "siment", maker<CementForm>(), area::kCements,
                 {{"SNO", "2"}, {"SIMENT", "조강"}}, {{"SNO", "2"}, {"SIMEN", "조강"}}}),
    [](const ::testing::TestParamInfo<PickCase>& param) { return std::string(param.param.name); });

class GridAddedEntry : public ScheduleGridTest {
protected:
    // Call it after the grid has started the pick, as the form works from the session's pick
    // variables. EXPECT is used because a gtest ASSERT cannot return from a function with a return
    // value.
    std::unique_ptr<CustomerForm> openCustomerPicker()
    {
        auto form = std::make_unique<CustomerForm>(*session, screens);
        EXPECT_TRUE(form->open());
        return form;
    }
};

TEST_F(GridAddedEntry, ClosingItsPickerWithoutAChoiceWithdrawsTheBlankEntry)
{
    addScheduleEntry({{"SCODE", "100001"}});
    addCustomer("200100", "조달 남부");
    grid().blankAreaDoubleClicked();
    ASSERT_EQ(schedule().recordCount(), 2U);
    EXPECT_EQ(openedForms(), std::vector<std::string>{"ger"});
    EXPECT_EQ(session->g.HEAD, 0);
    EXPECT_EQ(session->g.LOOK_CODE, "");
    EXPECT_EQ(session->g.RECPOS, 2U);
    // The console is the registered caller, which is how the closing form can reach the grid that
    // added the entry.
    EXPECT_EQ(session->g.form_chk.screen.get(), console);
    auto form = openCustomerPicker();
    listener.count.clear();
    ASSERT_TRUE(form->escape());
    // Withdrawing marks the record deleted and sets its CODE to 0; the record itself stays in the
    // file, so the next entry becomes record 3.
    EXPECT_TRUE(onDisk(2).deleted());
    EXPECT_EQ(code(2), 0);
    EXPECT_EQ(grid().cursor(), (ScheduleCursor{0, ScheduleCell::No}));
    EXPECT_EQ(listener.of(ConsoleChange::Totals), 1);
    grid().yun_input();
    // Record 1 holds number 1 and record 2 now holds 0, so record 3 gets 2: the number follows the
    // codes in use, not the record count.
    EXPECT_EQ(code(3), 2);   // the withdrawn number is free again
}

TEST_F(GridAddedEntry, AChosenCustomerKeepsTheEntry)
{
    const std::uint32_t customer = addCustomer("200100", "조달 남부");
    grid().yun_input();
    auto form = openCustomerPicker();
    form->rowChanged(customer);
    ASSERT_TRUE(form->choose());
    EXPECT_FALSE(onDisk(1).deleted());
    EXPECT_EQ(code(1), 1);
    EXPECT_EQ(field(1, "SAHO"), "조달 남부");
}

TEST_F(GridAddedEntry, AnEntryFilledMeanwhileOrNotAddedByTheGridIsKept)
{
    // A blank entry the day began with: its picker closing takes nothing away.
    dbf::Record blank(schedule().source().structure());
    // Looks just like an entry the grid adds, blank but for its number, so only the grid's own
    // knowledge of what it added can tell them apart.
    blank.setNumber("CODE", 1);
    schedule().append(blank);
    grid().doubleClicked(ScheduleCell::Customer, 1);
    openCustomerPicker()->escape();
    EXPECT_FALSE(onDisk(1).deleted());

    // An added entry that got a planned volume (another station's or this one's) stays.
    grid().yun_input();
    // Edited while the pick is still pending: the entry has no customer, but the volume alone is
    // enough to keep it when the picker closes.
    grid().cellEdited(ScheduleCell::Planned, 2, "12");
    openCustomerPicker()->escape();
    EXPECT_FALSE(onDisk(2).deleted());
    EXPECT_EQ(code(2), 2);
}

TEST_F(GridAddedEntry, APickerThatDoesNotOpenLeavesNoBlankEntry)
{
    EmptyScreenHost none;
    StatusConsole& other = openConsole(&none);
    // A value other than the 0 a pick sets, so that a missing restore would be noticed.
    session->g.HEAD = 7;
    other.scheduleGrid().yun_input();
    ASSERT_EQ(schedule().recordCount(), 1U);
    // With no picker there is no later close to react to, so the entry must already be withdrawn
    // when yun_input returns.
    EXPECT_TRUE(onDisk(1).deleted());
    EXPECT_EQ(session->g.HEAD, 7);   // the picker variables as they were
}

TEST_F(GridAddedEntry, AddingSwitchesTheHidingOfDeletedEntriesBackOn)
{
    session->areas.setHideDeleted(false);
    schedule().setOrder("A_IDX");
    grid().yun_input();
    EXPECT_TRUE(session->areas.hideDeleted());
    // Order 0 is record order, with no index in control; the new entry is the current record.
    EXPECT_EQ(schedule().activeOrderNumber(), 0);
    EXPECT_EQ(schedule().recno(), 1U);
}

} // namespace
} // namespace core::testing

namespace core::testing {
namespace {

// A caller that notes each pickEnded it is told.
class EndsRecordingCaller final : public ui::Screen, public PickTarget {
public:
    explicit EndsRecordingCaller(ui::ScreenHost& host) : Screen(host) {}
    std::string_view formName() const override { return "caller"; }
    void pickEnded(bool chosen) override { ended.push_back(chosen); }
    // A list rather than a flag, so that no call and a repeated call can both be told from a
    // single one.
    std::vector<bool> ended;
};

TEST_F(ScheduleGridTest, AMasterFormTellsTheCallerOfAPickWhetherItHandedARowBack)
{
    struct Case {
        const char* how;
        int head;
        bool editing;
        bool choose;   // else Esc
        std::vector<bool> ended;
    };
    const std::uint32_t customer = addCustomer("200100", "조달 남부");
    addScheduleEntry({});
    // The chosen row needs a current entry to go into, here the blank one just added.
    session->g.RECPOS = 1;
    // HEAD 0 and 1 end with exactly one report, true only for the chosen row. With HEAD 10 and
    // editing on, choose() still succeeds but the caller hears nothing, hence the empty list.
    for (const Case& c : {Case{"pick chosen", 0, false, true, {true}}, Case{"pick left with Esc", 0, false, false, {false}},
                          Case{"typed code not found, Esc", 1, false, false, {false}},
                          Case{"maintenance", 10, true, true, {}}}) {
        SCOPED_TRACE(c.how);
        // Made anew for each case so reports do not add up, and declared before the form so that
        // it outlives it.
        EndsRecordingCaller caller(screens);
        auto form = openForm<CustomerForm>(c.head, "", c.editing, &caller);
        form->rowChanged(customer);
        ASSERT_TRUE(c.choose ? form->choose() : form->escape());
        EXPECT_EQ(caller.ended, c.ended);
    }
}

} // namespace
} // namespace core::testing
