// gkey_chk on the site and customer forms: next free codes, the duplicate-code check (also
// with two stations numbering at once), modes and titles, append, delete, searches and sorts.
#include "masters_fixture.h"

#include "core/masters/customer_form.h"
#include "core/masters/gkey_chk.h"
#include "core/masters/site_form.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

using Keys = MastersTest;

// One typed code and the code its row should end up with. The taken codes are in the table before
// the new row is added.
struct NumberCase {
    const char* what;
    bool site;
    std::vector<std::string> taken;
    const char* typed;
    const char* expected;   // "" when the typed code stays
};

// A short code is filled up with zeros to the full width, six digits for customers and four for
// sites, and the first free code from there is taken. So 23 means 230000; with 230000 and 230001
// taken it gives 230002, and with 230000 and 230002 taken the gap 230001. An empty cell starts at
// 100000 for customers and 0001 for sites.
const NumberCase kNumberCases[] = {
    {"customer: empty cell, base free", false, {}, "", "100000"},
    {"customer: 23 gives 230000", false, {"100000"}, "23", "230000"},
    {"customer: base and next taken, two above", false, {"230000", "230001"}, "23", "230002"},
    {"customer: base and base+2 taken, between", false, {"230000", "230002"}, "23", "230001"},
    {"customer: five digits", false, {"123450", "123451", "123452"}, "12345", "123453"},
    {"customer: six digits stay as typed", false, {}, "230000", ""},
    {"site: empty cell, 0001 free", true, {}, "", "0001"},
    {"site: empty cell, 0001 taken", true, {"0001"}, "", "0002"},
    {"site: 12 gives 1200", true, {"1300"}, "12", "1200"},
    {"site: 123 gives 1230, after a run of three", true, {"1230", "1231", "1232"}, "123", "1233"},
    {"site: four digits stay as typed", true, {}, "1200", ""},
};

class Numbering : public Keys, public ::testing::WithParamInterface<NumberCase> {};

// Ins, the code typed into the new row's code cell, Enter: the code the row gets.
TEST_P(Numbering, EnterInTheCodeCellNumbersTheRow)
{
    const NumberCase& c = GetParam();
    const area::Slot slot = c.site ? area::kSites : area::kCustomers;
    const char* field = c.site ? "HCODE" : "GCODE";
    for (const std::string& code : c.taken)
        addRow(slot, {{field, code}});
    std::unique_ptr<MasterForm> form;
    if (c.site)
        form = openForm<SiteForm>(10, "", true);
    else
        form = openForm<CustomerForm>(10, "", true);
    form->appendRow();
    const std::uint32_t row = form->table()->recno();
    form->table()->replace(field, dbf::Value(std::string(c.typed)));
    form->setCellText(1, c.typed);
    form->keyPress(key::Enter, 0, 1);
    dbf::WorkArea& a = area(slot);
    a.go(row);
    // An empty expectation stands for the typed code itself: 230000 must come back as 230000 in
    // both the table and the cell.
    const std::string expected = *c.expected ? c.expected : c.typed;
    EXPECT_EQ(a.trimmed(field), expected);
    EXPECT_EQ(form->cellText(), expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, Numbering, ::testing::ValuesIn(kNumberCases),
                         [](const ::testing::TestParamInfo<NumberCase>& param) {
                             // The index replaces the description because test names may hold just
                             // letters, digits and underscores.
                             return "case" + std::to_string(param.index);
                         });

// 999 fills up to 9990, and the loop takes all ten codes from there to 9999. The next number would
// need a fifth digit, so there is no code to give and the short one stays in the row.
TEST_F(Keys, TheLastCodeTakenGivesNoCode)
{
    for (int code = 9990; code <= 9999; ++code)
        addSite(std::to_string(code));
    dbf::WorkArea& sites = area(area::kSites);
    sites.addOrder("T_HCODE", [](const dbf::Record& r) { return dbf::keys::field(r, "HCODE"); });
    EXPECT_EQ(nextFreeCode(sites, "T_HCODE", "HCODE", 4, "999"), std::nullopt);
    // ... and a form says so and writes nothing.
    auto form = openForm<SiteForm>(10, "", true);
    form->appendRow();
    const std::uint32_t row = form->table()->recno();
    form->table()->replace("HCODE", dbf::Value(std::string("999")));
    form->setCellText(1, "999");
    form->keyPress(key::Enter, 0, 1);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, kNoFreeCode);
    sites.go(row);
    EXPECT_EQ(sites.trimmed("HCODE"), "999");
}

// Two sessions over one share folder use the same customer table. Numbering and the duplicate
// check must go by the rows on disk at that moment, not by what a form saw when it opened.
TEST_F(Keys, TwoStationsNumberingAtOnce)
{
    auto other = makeSession({{'C', share}});
    ASSERT_TRUE(runDbfFile(*other).completed);
    other->g.ch_mave = "MAVE";
    auto here = openForm<CustomerForm>(10, "", true);
    ui::RecordingScreenHost otherScreens;
    // openForm sets the globals of the fixture's own session, so the second station's are set by
    // hand.
    other->g.isEditing = true;
    other->g.HEAD = 10;
    CustomerForm there(*other, otherScreens);
    ASSERT_TRUE(there.open());

    // The other station numbers and writes first: this one sees its row on disk.
    there.appendRow();
    there.setCellText(1, "");
    there.keyPress(key::Enter, 0, 1);
    EXPECT_EQ(there.cellText(), "100000");
    here->appendRow();
    here->setCellText(1, "");
    here->keyPress(key::Enter, 0, 1);
    EXPECT_EQ(here->cellText(), "100001");

    // Both type the same code: the one who leaves the cell second is told and keeps a blank code.
    there.appendRow();
    there.table()->replace("GCODE", dbf::Value(std::string("200000")));
    there.cellLeft(1);
    here->appendRow();
    const std::uint32_t mine = here->table()->recno();
    here->table()->replace("GCODE", dbf::Value(std::string("200000")));
    // Both sessions were given these dialogs, so they are cleared to count the second station's
    // message alone.
    dialogs.clear();
    here->cellLeft(1);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, kDuplicateCode);
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::Buttons::Ok);
    area(area::kCustomers).go(mine);
    EXPECT_EQ(area(area::kCustomers).trimmed("GCODE"), "");
}

// The new row reuses the code of a deleted customer. That is no duplicate while deleted rows are
// hidden; once the title double-click shows them, leaving the same cell again brings the message.
TEST_F(Keys, DuplicateCheckCountsDeletedRowsOnlyInTheDeletedView)
{
    addCustomer("300000");
    area(area::kCustomers).go(1);
    area(area::kCustomers).deleteCurrent();
    auto form = openForm<CustomerForm>(10, "", true);
    form->appendRow();
    form->table()->replace("GCODE", dbf::Value(std::string("300000")));
    form->cellLeft(1);
    EXPECT_TRUE(dialogs.shown().empty());
    form->titleDoubleClicked();
    form->cellLeft(1);
    ASSERT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(Keys, ModesAndTitles)
{
    auto form = openForm<SiteForm>(0, "", false);
    EXPECT_EQ(form->title(), "현  장 선택");
    form->keyPress(key::F2, 0, 3);   // any column
    EXPECT_TRUE(session->g.isEditing);
    // Compared as code page 949 bytes, two for a Korean syllable and one for a space: 현, two
    // spaces, 장 and a space make the first seven. The mode changes just the word after them.
    const std::string select = text::utf8ToCp949("현  장 선택"), edit = text::utf8ToCp949(form->title());
    EXPECT_EQ(edit.substr(0, 7), select.substr(0, 7));
    EXPECT_EQ(form->title(), "현  장 관리");
    form->keyPress(key::F2, 0, 1);
    EXPECT_FALSE(session->g.isEditing);

    // Ins in select mode: edit mode first, then a blank row.
    const std::uint32_t rows = form->table()->recordCount();
    form->keyPress(key::Ins, 0, 1);
    EXPECT_TRUE(session->g.isEditing);
    EXPECT_EQ(form->table()->recordCount(), rows + 1);
    EXPECT_EQ(session->g.NOW_RECNO, rows + 1);

    // openForm sets isEditing back to false, so this form starts in select mode although the site
    // form was left in edit mode.
    auto customers = openForm<CustomerForm>(0, "", false);
    EXPECT_EQ(customers->title(), "거래처 선택");
}

// Enter in the code cell numbers the row in edit mode but picks it in select mode. The added entry
// is the one at RECPOS that receives the pick.
TEST_F(Keys, EnterInSelectModeChooses)
{
    const std::uint32_t row = addSite("4000");
    addEntry("10", "0", 0);
    session->g.RECPOS = 1;
    auto form = openForm<SiteForm>(0, "4000", false);
    form->rowChanged(row);
    form->keyPress(key::Enter, 0, 1);
    EXPECT_TRUE(form->closed());
}

// Deleting sets a mark and the record stays readable under its number, which is how both answers
// are checked.
TEST_F(Keys, DeleteAsksFirst)
{
    const std::uint32_t row = addCustomer("100000");
    auto form = openForm<CustomerForm>(10, "100000", true);
    form->rowChanged(row);
    dialogs.script({ui::Answer::No});
    form->keyPress(key::Del, 0, 2);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, kDeleteQuestion);
    EXPECT_EQ(dialogs.shown()[0].title, kDeleteTitle);
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Icon::Stop);
    EXPECT_FALSE(area(area::kCustomers).source().read(row).deleted());
    dialogs.script({ui::Answer::Yes});
    form->keyPress(key::Del, 0, 2);
    EXPECT_TRUE(area(area::kCustomers).source().read(row).deleted());
}

// Names match from their beginning, and % and _ are ordinary characters. As a pattern, 50% would
// also fit 5000상사; as data it finds 50%할인. A lone % finds nothing, though one name contains it. An
// empty text lands on the first name in order, 50%할인, because % sorts before 0.
TEST_F(Keys, SearchesCompareTheTypedTextAsData)
{
    addCustomer("100000", "5000상사");
    addCustomer("100001", "50%할인");
    addCustomer("100002", "_특수");
    addCustomer("230000", "대한");
    auto form = openForm<CustomerForm>(1, "", false);
    struct Case {
        bool byName;
        const char* typed;
        const char* code;   // "" no row current
    } cases[] = {
        {true, "50%", "100001"}, {true, "%", ""},  {true, "_", "100002"}, {true, "", "100001"},
        {true, "대", "230000"},   {false, "23", "230000"}, {false, "1", "100000"}, {false, "9", ""},
    };
    // One form runs through all the cases, so a search without a match must also drop the row
    // found before it.
    for (const Case& c : cases) {
        if (c.byName)
            form->nameSearch(c.typed);
        else
            form->codeSearch(c.typed);
        EXPECT_EQ(currentCode(*form), c.code) << c.typed;
    }
}

// By name the rows run 가현장, 나현장, 다현장, so site 1000 moves from first place to last and must still
// be current. Headers count from 0: header 1 is the name, while key presses use column 1 for the
// code cell.
TEST_F(Keys, HeaderSortKeepsTheRow)
{
    addSite("2000", "나현장");
    const std::uint32_t row = addSite("1000", "다현장");
    addSite("3000", "가현장");
    auto form = openForm<SiteForm>(10, "1000", true);
    form->headerClicked(1);
    EXPECT_EQ(form->sortColumn(), 1);
    EXPECT_EQ(form->table()->recno(), row);
    form->table()->goTop();
    EXPECT_EQ(form->table()->trimmed("HCODE"), "3000");
    form->headerClicked(2);   // the phone header does nothing
    EXPECT_EQ(form->sortColumn(), 1);
}

} // namespace
} // namespace core::testing
