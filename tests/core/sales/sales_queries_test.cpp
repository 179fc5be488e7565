/*
 * Runs the receivables and allocation queries over small tables whose sums can be worked out by
 * hand. SetUp writes those tables into the station's folder, current() puts the customer, site and
 * mix into the session, and procedures() runs a query from there. Results are checked in two
 * places: the rows handed to the recording tools, and the result tables left on disk. The tables
 * also hold rows that must not count, so a lost filter shows up as a wrong sum.
 */
#include "sales_fixture.h"

#include "core/sales/allocation.h"
#include "core/sales/receivables.h"
#include "core/sales/result_tables.h"
#include "core/session/work_area_map.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

using text::Date;
using text::Decimal;

// The station's copies: sales, collections, carried-over balances and the allocations of a
// few customers, with sums known by hand. Today is 5 March 2009.
class SalesQueriesTest : public SalesTest {
protected:
    // The base SetUp has to run first: it creates the folders and the session that the rest writes
    // into.
    void SetUp() override
    {
        SalesTest::SetUp();
        writeConfig('C');
        const auto dat = stationCopies();
        struct Sale {
            Date day;
            const char *customer, *site, *mix;
            int qty, amount, tax;
            bool deleted = false;
        };
        // For customer 2001 the receivables take 300000 + 200000 + 150000 + 250000 = 900000, with
        // 90000 tax. The code "02001" counts as the same customer as "2001". The amounts of the
        // rows to be left out are odd ones, so that any of them slipping in would be visible in
        // the sum.
        const Sale sales[] = {
            {{2009, 3, 1}, "02001", "11", "1240", 6, 300000, 30000},
            {{2009, 3, 4}, "2001", "11", "1240", 4, 200000, 20000},
            {{2009, 3, 5}, "2001", "11", "1240", 9, 999, 99},        // today: not yet a receivable
            {{2009, 3, 2}, "2001", "11", "1240", 1, 77777, 7, true},   // deleted
            {{2009, 2, 27}, "2001", "11", "1240", 3, 150000, 15000},  // before the allocation period
            {{2009, 3, 1}, "2001", "12", "1240", 5, 250000, 25000},   // another site
            {{2009, 3, 1}, "2002", "11", "1240", 1, 1000000, 0},      // another customer
        };
        table(dat / "NUGE.DBF", sales::salesLayout(), [&](dbf::Table& t) {
            for (const Sale& s : sales) {
                dbf::Record r(t.structure());
                r.setDate("D31_DATE", s.day);
                codes(r, s.customer, s.site, s.mix);
                r.setNumber("D31_QTY", s.qty);
                r.setNumber("D31_AMT", s.amount);
                r.setNumber("D31_VAT", s.tax);
                // The deletion mark needs the record number, which is known once the row has been
                // appended.
                const auto recno = t.append(r);
                if (s.deleted)
                    t.setDeleted(recno, true);
            }
        });
        table(dat / "K32_NUGE.DBF", sales::collectionLayout(), [&](dbf::Table& t) {
            // Just the first row counts for customer 2001: 100000 + 10000 = 110000 collected and
            // 5000 discount. The row of 5 March is left out, as today's sales are.
            const std::tuple<Date, const char*, int, int, int> rows[] = {
                {{2009, 3, 3}, "2001", 100000, 10000, 5000},
                {{2009, 3, 5}, "2001", 1, 1, 1},   // today
                {{2009, 3, 3}, "2002", 500, 50, 0},
            };
            for (const auto& [day, customer, amount, tax, discount] : rows) {
                dbf::Record r(t.structure());
                r.setDate("D32_DATE", day);
                codes(r, customer, "11", "1240");
                r.setNumber("D32_AMT", amount);
                r.setNumber("D32_VAT", tax);
                // The discount field begins with D31 in this table, but with D32 in the table of
                // sums made from it.
                r.setNumber("D31_DC", discount);
                t.append(r);
            }
        });
        table(dat / "BELN2009.DBF", sales::carriedOverLayout(), [&](dbf::Table& t) {
            // Customer 2001 carries over 150000 + 0 + 50000 = 200000 across three sites. Customer
            // 2003 has a row, but its balance is 0, which has to count as having no data.
            const std::tuple<const char*, const char*, int> rows[] = {
                {"2001", "11", 150000}, {"2001", "12", 0}, {"2001", "13", 50000}, {"2002", "11", 7}, {"2003", "11", 0}};
            for (const auto& [customer, site, amount] : rows) {
                dbf::Record r(t.structure());
                r.setText("D11_CODE", customer);
                r.setText("D16_CODE", site);
                r.setNumber("D_AMT000", amount);
                t.append(r);
            }
        });
        table(dat / "K18A.DBF", sales::allocationLayout(), [&](dbf::Table& t) {
            // On 5 March the first two rows run for site 11, giving 500 + 200 = 700. Their order
            // matters, because the period of the first running row bounds the sales.
            const std::tuple<const char*, int, Date, Date> rows[] = {
                {"11", 500, {2009, 3, 1}, {2009, 3, 31}},
                {"11", 200, {2009, 2, 1}, {2009, 3, 10}},
                {"11", 999, {2009, 1, 1}, {2009, 2, 28}},   // over
                {"12", 400, {2009, 3, 1}, {2009, 3, 31}},   // another site
            };
            for (const auto& [site, qty, from, to] : rows) {
                dbf::Record r(t.structure());
                codes(r, "2001", site, "1240");
                r.setNumber("D18_QTY", qty);
                r.setDate("D18_FSTDAY", from);
                r.setDate("D18_NAPDAY", to);
                t.append(r);
            }
        });
    }

    // The names are built from the codes as written, so a name in a result tells which source row
    // it came from: "관수02001" can only stem from the sale entered as "02001".
    static void codes(dbf::Record& r, const char* customer, const char* site, const char* mix)
    {
        r.setText("D11_CODE", customer);
        // The sources are UTF-8 while the tables hold CP949, so Korean text is converted on the
        // way in and back again before it is compared.
        r.setText("D11_CNAME", text::utf8ToCp949("관수" + std::string(customer)));
        r.setText("D16_CODE", site);
        r.setText("D16_CNAME", text::utf8ToCp949("현장" + std::string(site)));
        r.setText("D14_CODE", mix);
        r.setText("D14_NAME", "25-210-15");
    }

    static void table(const std::filesystem::path& path, const std::vector<dbf::FieldDef>& layout,
                      const std::function<void(dbf::Table&)>& fill)
    {
        dbf::Table::create(path, layout, dbf::HeaderType::Plain, dbf::CreateMode::Replace);
        // The opened table is a temporary that lives until fill returns, so it is released before
        // a query opens the same file.
        fill(*dbf::Table::open(path));
    }

    // The queries take their customer, site and mix from these session fields. The defaults name
    // the site and mix that have both sales and allocations.
    void current(const char* customer, const char* site = "11", const char* mix = "1240")
    {
        session->g.S_11CODE = customer;
        session->g.H_16CODE = site;
        session->g.B_14CODE = mix;
    }

    // Each call gives a new object on the same session and tools, so runs in one test share just
    // the session, the recorded results and the files.
    sales::SalesProcedures procedures() { return sales::SalesProcedures(*session, tools); }

    // at() throws when nothing was shown, so a missing row fails the test instead of reading past
    // the end.
    const dbf::Record& shownRow() const { return tools.rows.at(0); }

    // A result table as the station's sales folder holds it: (deleted, record) per row.
    std::vector<std::pair<bool, dbf::Record>> resultRows(const char* name) const
    {
        const auto t = dbf::Table::open(stationCopies() / name, dbf::OpenMode::ReadOnly);
        std::vector<std::pair<bool, dbf::Record>> rows;
        // Record numbers start at 1. Going by number visits the deleted rows too, which the tests
        // need in order to see the marks.
        for (std::uint32_t recno = 1; recno <= t->recordCount(); ++recno)
            rows.emplace_back(t->isDeleted(recno), t->read(recno));
        return rows;
    }
    // No temporary file of a result table is left beside them.
    void expectNoLeftovers() const
    {
        // rfind with position 0 matches at the start of the name alone, so this asks whether the
        // name begins with ".~".
        for (const auto& entry : std::filesystem::directory_iterator(stationCopies()))
            EXPECT_NE(entry.path().filename().string().rfind(".~", 0), 0u) << entry.path();
    }
};

// The amount due is worked out in steps: 900000 + 90000 = 990000 sold, less 110000 + 5000 = 115000
// paid or discounted, leaves 875000; the 200000 carried over brings it to 1075000. Site and mix
// are set in the session but do not narrow this query.
TEST_F(SalesQueriesTest, ReceivablesUpToYesterday)
{
    current("2001");
    procedures().거래미수();
    EXPECT_TRUE(dialogs.shown().empty());
    // The single title also shows that the result was displayed exactly once.
    ASSERT_EQ(tools.titles, std::vector<std::string>{" >   거래처 미수   < "});
    EXPECT_EQ(tools.captions,
              (std::vector<std::string>{"코드", " 거래처명 ", "전년이월", "판매량", "판 매 액", "수금액", "미수금액"}));
    ASSERT_EQ(tools.rows.size(), 1u);
    const dbf::Record& r = shownRow();
    // The name is that of the customer's first sale in the file, the one entered with the leading
    // zero.
    EXPECT_EQ(text::cp949ToUtf8(r.trimmed("D11_CNAME")), "관수02001");
    EXPECT_EQ(r.number("전월이월"), Decimal(200000));
    // Every site's sales up to 4 March: 6 + 4 + 3 + 5 m3.
    EXPECT_EQ(r.number("판매량1"), Decimal(18));
    EXPECT_EQ(r.number("판매액"), Decimal(900000));
    EXPECT_EQ(r.number("부가세"), Decimal(90000));
    EXPECT_EQ(r.number("합계"), Decimal(990000));
    EXPECT_EQ(r.number("수금액"), Decimal(110000));
    EXPECT_EQ(r.number("할인액"), Decimal(5000));
    EXPECT_EQ(r.number("합계1"), Decimal(115000));
    EXPECT_EQ(r.number("당월미수"), Decimal(875000));
    EXPECT_EQ(r.number("누계미수"), Decimal(1075000));
    // The query must close the work areas it opened; the one for the carried-over balances is
    // checked here.
    EXPECT_FALSE(session->areas.isOpen(core::area::kSalesCarriedOver.number));
}

// Three runs follow one another on the same files: a customer with sums, one whose sums are all 0,
// and one without any rows. Each run must leave its own rows alone in the four tables.
TEST_F(SalesQueriesTest, ReceivablesWriteTheQueriesAndTheWorkTableAndReplaceThemWholeNextTime)
{
    // A customer whose only sale is of nothing: found, and its row marked deleted.
    {
        // The block closes the table before the query opens it. Quantity, amount and tax are not
        // set, so the sale is found but adds 0.
        const auto t = dbf::Table::open(stationCopies() / "NUGE.DBF");
        dbf::Record r(t->structure());
        r.setDate("D31_DATE", Date(2009, 3, 2));
        codes(r, "2005", "11", "1240");
        t->append(r);
    }
    current("2001");
    procedures().거래미수();
    auto sold = resultRows(sales::kSalesSumsTable);
    ASSERT_EQ(sold.size(), 1u);
    // The grouped row keeps the code as the first sale spells it, with its leading zero.
    EXPECT_EQ(sold[0].second.trimmed("D11_CODE"), "02001");
    EXPECT_EQ(text::cp949ToUtf8(sold[0].second.trimmed("D11_CNAME")), "관수02001");
    EXPECT_EQ(sold[0].second.number("D31_QTY"), Decimal(18));
    EXPECT_EQ(sold[0].second.number("D31_AMT"), Decimal(900000));
    EXPECT_EQ(sold[0].second.number("D31_VAT"), Decimal(90000));
    const auto paid = resultRows(sales::kCollectionSumsTable);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].second.number("D32_AMT"), Decimal(100000));
    EXPECT_EQ(paid[0].second.number("D32_VAT"), Decimal(10000));
    EXPECT_EQ(paid[0].second.number("D32_DC"), Decimal(5000));
    const auto carried = resultRows(sales::kCarriedOverSumsTable);
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0].second.number("D_AMT000"), Decimal(200000));
    auto work = resultRows(sales::kReceivablesTable);
    ASSERT_EQ(work.size(), 1u);
    // A row with sums stays unmarked; compare the run for customer 2005 below.
    EXPECT_FALSE(work[0].first);
    EXPECT_EQ(work[0].second.number("누계미수"), Decimal(1075000));
    EXPECT_EQ(work[0].second.number("합계1"), Decimal(115000));

    // Another customer's run replaces every table: nothing of the first run is left.
    current("2005");
    procedures().거래미수();
    // The first run left one row in the tools, and showResult is what clears it. An empty list
    // therefore means that the result was shown again, with no rows in it.
    EXPECT_TRUE(tools.rows.empty()) << "the row of nothing is not shown";
    sold = resultRows(sales::kSalesSumsTable);
    // The sale of nothing still makes a row in the sums; it is the work table that marks it
    // deleted.
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0].second.trimmed("D11_CODE"), "2005");
    EXPECT_EQ(sold[0].second.number("D31_AMT"), Decimal(0));
    EXPECT_TRUE(resultRows(sales::kCollectionSumsTable).empty());
    EXPECT_TRUE(resultRows(sales::kCarriedOverSumsTable).empty());
    work = resultRows(sales::kReceivablesTable);
    ASSERT_EQ(work.size(), 1u);
    EXPECT_TRUE(work[0].first) << "all of its sums are 0: marked deleted";

    // A customer of whom nothing is known empties them.
    current("2999");
    procedures().거래미수();
    for (const char* name :
         {sales::kSalesSumsTable, sales::kCollectionSumsTable, sales::kCarriedOverSumsTable, sales::kReceivablesTable})
        EXPECT_TRUE(resultRows(name).empty()) << name;
    expectNoLeftovers();
}

TEST_F(SalesQueriesTest, NothingForTheCustomerIsTold)
{
    // An empty code and one that is not a number must end in the same message, not in an error.
    const char* const customers[] = {"2999", "2003", "", "ABC"};   // 2003: only a balance of 0
    for (const char* customer : customers) {
        SCOPED_TRACE(customer);
        // The dialogs add up over the rounds, so they are cleared for the count of one to hold.
        dialogs.clear();
        current(customer);
        procedures().거래미수();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, "해당 데이타가 없습니다!!");
        EXPECT_EQ(dialogs.shown()[0].title, "확인");
        // Titles are not cleared between rounds, so this also covers the customers before.
        EXPECT_TRUE(tools.titles.empty());
    }
}

// Sales from 1 to 31 March count: 6 + 4 + 9 = 19, and 700 - 19 = 681 remain. Unlike the
// receivables, this query includes today's sale. The sale of 27 February falls before the period,
// and site 12 has both an allocation and a sale that must stay out.
TEST_F(SalesQueriesTest, AllocationAgainstTheQuantitySoldInItsPeriod)
{
    current("2001");
    procedures().관수출하량();
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_EQ(tools.titles, std::vector<std::string>{" >   관 수 배 정 량   < "});
    EXPECT_EQ(tools.captions, (std::vector<std::string>{"코드", " 거래처명 ", "코드", " 현장명 ", "코드", " 규격명 ",
                                                        "배 정 량", "출 하 량", "잔  량"}));
    ASSERT_EQ(tools.rows.size(), 1u);
    const dbf::Record& r = shownRow();
    EXPECT_EQ(r.trimmed("D16_CODE"), "11");
    EXPECT_EQ(text::cp949ToUtf8(r.trimmed("D16_CNAME")), "현장11");
    EXPECT_EQ(r.number("배정량"), Decimal(700));
    EXPECT_EQ(r.number("출하량"), Decimal(19));   // 1, 4 and 5 March; the deleted row left out
    EXPECT_EQ(r.number("잔량"), Decimal(681));
}

TEST_F(SalesQueriesTest, AllocationWritesItsSumsAndItsResultAndReplacesThemWholeNextTime)
{
    current("2001");
    procedures().관수출하량();
    const auto sums = resultRows(sales::kAllocationSumsTable);
    ASSERT_EQ(sums.size(), 1u);
    EXPECT_EQ(sums[0].second.trimmed("D16_CODE"), "11");
    EXPECT_EQ(sums[0].second.number("D18_QTY"), Decimal(700));
    // The sums carry the period of the first running row unchanged. It is not widened to 1
    // February, where the second row begins.
    EXPECT_EQ(sums[0].second.date("D18_FSTDAY"), Date(2009, 3, 1));
    EXPECT_EQ(sums[0].second.date("D18_NAPDAY"), Date(2009, 3, 31));
    const auto result = resultRows(sales::kAllocationResultTable);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].second.number("배정량"), Decimal(700));
    EXPECT_EQ(result[0].second.number("출하량"), Decimal(19));
    EXPECT_EQ(result[0].second.number("잔량"), Decimal(681));

    current("2001", "13"); // no allocation: told, and both tables emptied
    procedures().관수출하량();
    // The first run showed no dialog, so the one counted here belongs to the second.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(resultRows(sales::kAllocationSumsTable).empty());
    EXPECT_TRUE(resultRows(sales::kAllocationResultTable).empty());
    expectNoLeftovers();
}

// Calls the calculation directly with a date of its own, so that a day other than the fixture's
// today can be tried.
TEST_F(SalesQueriesTest, TheFirstAllocationsPeriodBoundsTheSales)
{
    const auto allocations = dbf::Table::open(stationCopies() / "K18A.DBF");
    const auto sales = dbf::Table::open(stationCopies() / "NUGE.DBF");
    const sales::AllocationResult r = sales::allocation(*allocations, *sales, {"2001", "11", "1240"}, Date(2009, 3, 5));
    EXPECT_EQ(r.from, Date(2009, 3, 1));
    EXPECT_EQ(r.to, Date(2009, 3, 31));
    // On 5 February the second and third allocations run; the second's period (1 February to
    // 10 March) bounds the sales.
    const sales::AllocationResult feb =
        sales::allocation(*allocations, *sales, {"2001", "11", "1240"}, Date(2009, 2, 5));
    ASSERT_EQ(feb.rows.size(), 1u);
    // 200 + 999 = 1199; the allocation of 500 has not begun on that day.
    EXPECT_EQ(feb.rows[0].배정량, Decimal(1199));
    // Sales after the given day count as long as they lie within the period, so those of March are
    // added to the 3 of 27 February.
    EXPECT_EQ(feb.rows[0].출하량, Decimal(3 + 6 + 4 + 9));
}

TEST_F(SalesQueriesTest, NoAllocationIsTold)
{
    // The first three cases each change one part of a key that would otherwise be found, so all
    // three parts have to match. Customer 2002 has sales but no allocation.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"2001", "13", "1240"}, {"2001", "11", "9999"}, {"2002", "11", "1240"}, {"", "", ""}};
    for (const auto& [customer, site, mix] : cases) {
        SCOPED_TRACE(std::string(customer) + "/" + site + "/" + mix);
        dialogs.clear();
        current(customer, site, mix);
        procedures().관수출하량();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, "해당 데이타가 없습니다!!");
        EXPECT_EQ(dialogs.shown()[0].title, "확인");
        EXPECT_TRUE(tools.titles.empty());
    }
}

// The failure has to reach the caller as an exception, and the work area of the carried-over
// balances must be closed on that way out too.
TEST_F(SalesQueriesTest, AMissingCopyThrowsForTheErrorDialog)
{
    std::filesystem::remove(stationCopies() / "K32_NUGE.DBF");
    current("2001");
    EXPECT_THROW(procedures().거래미수(), std::exception);
    EXPECT_FALSE(session->areas.isOpen(core::area::kSalesCarriedOver.number));
}

} // namespace
} // namespace core::testing
