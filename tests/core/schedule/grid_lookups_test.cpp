// The typed customer, site and mix codes: found (the first in the master's current order whose
// code begins with the text), not found or empty (the picker), and on an entry with shipped volume.
#include "core/schedule/schedule_grid_fixture.h"

#include "platform/dbf/order.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

// Supplies the customers and sites that typed codes are matched against, and one check shared by
// the found and the not-found outcome.
class GridLookups : public ScheduleGridTest {
protected:
    void SetUp() override
    {
        ScheduleGridTest::SetUp();
        if (HasFatalFailure())
            return;
        // 200300 is stored before 200100 on purpose: the typed text "2" fits both, and which one
        // is found tells record order from code order.
        addCustomer("200300", "조달 북부");
        addCustomer("200100", "조달 남부");
        addCustomer("100500", "한빛건설");
        addSite("0120", "새터 현장");
        addSite("0012", "시청 앞");
    }

    // What a typed code must lead to. Without a form the code was found and head is not compared;
    // with a form the code and name are expected to be still blank.
    struct Expected {
        const char* code;   // the entry's code afterwards
        const char* name;
        const char* form;   // or the picker that opened instead
        int head;
    };

    // Compares the entry's fields first in both outcomes, so a picker that opens after writing
    // something to the entry fails too. LOOK_CODE must be the text exactly as typed.
    void expect(std::uint32_t recno, const char* codeField, const char* nameField, const Expected& e,
                const std::string& typed)
    {
        SCOPED_TRACE("typed \"" + typed + "\"");
        EXPECT_EQ(field(recno, codeField), e.code);
        EXPECT_EQ(field(recno, nameField), e.name);
        if (e.form) {
            EXPECT_EQ(openedForms(), std::vector<std::string>{e.form});
            EXPECT_EQ(session->g.HEAD, e.head);
            EXPECT_EQ(session->g.LOOK_CODE, typed);
            EXPECT_EQ(session->g.RECPOS, recno);
            EXPECT_FALSE(session->g.isEditing);
            EXPECT_EQ(session->g.form_chk.screen.get(), console);
        } else {
            EXPECT_TRUE(screens.opened.empty());
        }
    }
};

// In record order "2" gives 200300, in code order 200100. " 1005 " is trimmed before it is matched
// and gives 100500, while "9" fits no code and opens the picker.
TEST_F(GridLookups, TypedCustomerCode)
{
    struct Case {
        std::string typed;
        bool byCode;   // the customer master in code order, else in record order
        Expected expected;
    };
    for (const Case& c : {Case{"2", false, {"200300", "조달 북부", nullptr, 0}},
                          Case{"2", true, {"200100", "조달 남부", nullptr, 0}},
                          Case{" 1005 ", false, {"100500", "한빛건설", nullptr, 0}},
                          Case{"9", false, {"", "", "ger", 1}}, Case{"", false, {"", "", "ger", 1}}}) {
        // The helper compares the whole list of opened forms, so a form left from the previous
        // case would fail this one.
        screens.opened.clear();
        dbf::WorkArea& customers = area(area::kCustomers);
        if (c.byCode) {
            customers.addOrder("T_CODE", [](const dbf::Record& r) { return dbf::keys::field(r, "GCODE"); });
            customers.setOrder("T_CODE");
        } else {
            // The case before may have left T_CODE active, and the order stays with the area until
            // it is changed.
            customers.setOrder(0);
        }
        // Starts the master on its last record. A search going on from there would miss both codes
        // that begin with 2, and the not-found cases, run in record order, must bring the area
        // back to record 1.
        customers.go(3);
        // A new blank entry for each case, so a code found earlier cannot pass for this one's
        // result.
        const std::uint32_t recno = addScheduleEntry({});
        grid().cellLeft(ScheduleCell::CustomerCode, recno, c.typed);
        expect(recno, "SCODE", "SAHO", c.expected, c.typed);
        if (c.expected.form) {
            EXPECT_EQ(customers.recno(), c.byCode ? 2U : 1U);   // the master's first record
        }
    }
}

// "01" begins 0120 only, since 0012 has those digits further in. The full code 0012 must pass over
// the first record to reach the second.
TEST_F(GridLookups, TypedSiteCode)
{
    struct Case {
        std::string typed;
        Expected expected;
    };
    for (const Case& c : {Case{"01", {"0120", "새터 현장", nullptr, 0}}, Case{"0012", {"0012", "시청 앞", nullptr, 0}},
                          Case{"77", {"", "", "hyun", 1}}, Case{"", {"", "", "hyun", 1}}}) {
        screens.opened.clear();
        const std::uint32_t recno = addScheduleEntry({});
        grid().cellLeft(ScheduleCell::SiteCode, recno, c.typed);
        expect(recno, "HCODE", "HYUN", c.expected, c.typed);
    }
}

TEST_F(GridLookups, TypedCodesOfAShippedEntryChangeNothing)
{
    const std::uint32_t recno = addScheduleEntry(
        {{"SCODE", "100500"}, {"SAHO", "한빛건설"}, {"HCODE", "0012"}, {"HYUN", "시청 앞"}, {"BCODE", "1-001"}}, "30.00",
        "6.00");
    // Gives the mix code "2" a match, as the customer code "2" already has one. The empty site
    // code would normally open the picker, so shipped volume alone is what stops all three.
    addRow(area::kMixes, {{"BCODE", "2-010"}, {"BGMAX", "25"}, {"BHCGD", "210"}, {"BSLMP", "12"}});
    const dbf::Record before = onDisk(recno);
    EXPECT_FALSE(grid().acceptsTyping(ScheduleCell::CustomerCode, recno));
    EXPECT_FALSE(grid().acceptsTyping(ScheduleCell::SiteCode, recno));
    grid().cellLeft(ScheduleCell::CustomerCode, recno, "2");
    grid().cellLeft(ScheduleCell::SiteCode, recno, "");
    grid().enterPressed(ScheduleCell::MixCode, recno, "2");
    EXPECT_EQ(onDisk(recno).bytes(), before.bytes());
    EXPECT_TRUE(screens.opened.empty());
    EXPECT_EQ(messages(), std::vector<std::string>{kShippedNoChange});   // the mix code's Enter alone says so
    EXPECT_GE(listener.of(core::ScheduleChange::Rows), 2);               // the stored codes show again
}

// Adds two mixes whose TYPE fills twelve bytes in CP949, with a Hangul syllable of two bytes
// behind the numeric part.
class GridMixLookup : public GridLookups {
protected:
    void SetUp() override
    {
        GridLookups::SetUp();
        if (HasFatalFailure())
            return;
        addRow(area::kMixes, {{"BCODE", "1-001"}, {"BGMAX", "25"}, {"BHCGD", "240"}, {"BSLMP", "15"}, {"REMK", "보통"},
                              {"HONH", "AE"}, {"TYPE", "25-240-15보 "}, {"HONHWA", "보통  AE"}});
        addRow(area::kMixes, {{"BCODE", "2-010"}, {"BGMAX", "20"}, {"BHCGD", "210"}, {"BSLMP", "8"}, {"REMK", "고강도"},
                              {"TYPE", "20-210-8 고"}, {"HONHWA", "고강도 감수제"}});
    }
};

// The typed " 2-0" is trimmed and finds 2-010. Of its TYPE "20-210-8 고" the first nine bytes, up
// to and including the blank, are kept and the rest is filled with blanks, which gives "20-210-8"
// and four blanks.
TEST_F(GridMixLookup, AFoundMixGivesTheNineByteSpecAndItsAdmixture)
{
    const std::uint32_t recno = addScheduleEntry({{"BCODE", "9-999"}, {"BHAP", "옛 규격"}});
    grid().enterPressed(ScheduleCell::MixCode, recno, " 2-0");
    EXPECT_EQ(field(recno, "BCODE"), "2-010");
    EXPECT_EQ(raw(recno, "BHAP"), "20-210-8    ");
    EXPECT_EQ(field(recno, "HONHWA"), "고강도 감수제");
    dbf::WorkArea& mixes = area(area::kMixes);
    // Rereads the master, because the lookup changes it as well as the entry: the shortened TYPE
    // is stored back in the found mix.
    mixes.refresh();
    EXPECT_EQ(mixes.source().read(2).text("TYPE"), "20-210-8    ");   // lost its last 3 bytes
    // The mix that was not picked keeps its full TYPE, so only the found record is rewritten.
    EXPECT_EQ(mixes.source().read(1).trimmed("TYPE"), text::utf8ToCp949("25-240-15보"));
    EXPECT_TRUE(screens.opened.empty());
}

TEST_F(GridMixLookup, AMixCodeNotFoundOrBlankOpensTheMixPicker)
{
    for (const std::string typed : {"3-", "   "}) {
        screens.opened.clear();
        const std::uint32_t recno = addScheduleEntry({{"BCODE", "1-001"}});
        const dbf::Record before = onDisk(recno);
        grid().enterPressed(ScheduleCell::MixCode, recno, typed);
        EXPECT_EQ(openedForms(), std::vector<std::string>{"bhap"});
        // The mix picker opens with HEAD 0, unlike the customer and site pickers, which get 1 when
        // a typed code is not found.
        EXPECT_EQ(session->g.HEAD, 0);
        // The blanks are handed on untrimmed: three typed blanks arrive as three.
        EXPECT_EQ(session->g.LOOK_CODE, typed);
        EXPECT_EQ(onDisk(recno).bytes(), before.bytes());
    }
}

// 2-010 exists in the master, so an unchanged entry shows that leaving the cell does not look the
// code up; only Enter does that.
TEST_F(GridMixLookup, LeavingTheMixCellsShowsTheStoredMixAgain)
{
    const std::uint32_t recno = addScheduleEntry({{"BCODE", "1-001"}});
    const dbf::Record before = onDisk(recno);
    for (const ScheduleCell cell : {ScheduleCell::MixCode, ScheduleCell::MixSpec}) {
        listener.count.clear();
        grid().cellEdited(cell, recno, "2-010");   // typing alone changes nothing
        grid().cellLeft(cell, recno, "2-010");
        // Counted anew for each cell: the edit and the leaving together must send exactly one Rows
        // change.
        EXPECT_EQ(listener.of(core::ScheduleChange::Rows), 1);
    }
    EXPECT_EQ(onDisk(recno).bytes(), before.bytes());
}

} // namespace
} // namespace core::testing
