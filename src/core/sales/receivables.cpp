/*
 * Computes one customer's outstanding balance from three passes over sales, collections and
 * carried-over balances, and turns the outcome into tables. Each pass adds to the same
 * CustomerSums and raises its own flag, and the closing loop derives the shown figures from those
 * sums. The flags travel with the sums because the query tables use them, not the amounts, to
 * decide whether a row is written.
 */
#include "core/sales/receivables.h"

#include "core/sales/sales_files.h"
#include "core/sales/sales_grouping.h"
#include "platform/dbf/field.h"

#include <functional>
#include <map>

namespace core::sales {

namespace {

using Sums = CustomerSums;

// A result table's code and name columns, as wide as the shown result's.
std::vector<dbf::FieldDef> codeAndName(bool withName)
{
    std::vector<dbf::FieldDef> fields{dbf::C("D11_CODE", 10)};
    if (withName)
        fields.push_back(dbf::C("D11_CNAME", 40));
    return fields;
}

// `found` picks the flag that decides whether an entry gets a row, so a customer whose sales add
// up to 0 still appears. `values` must return a number for each name in `fields`, in the same
// order, since the two are paired by index.
std::unique_ptr<dbf::MemTable> sumsTable(const std::vector<Sums>& sums, const char* name, bool withName,
                                         const std::vector<const char*>& fields, bool Sums::*found,
                                         const std::function<std::vector<text::Decimal>(const Sums&)>& values)
{
    std::vector<dbf::FieldDef> defs = codeAndName(withName);
    for (const char* field : fields)
        defs.push_back(dbf::N(field, 15, 2));
    auto table = std::make_unique<dbf::MemTable>(std::move(defs), name);
    for (const Sums& s : sums) {
        if (!(s.*found))
            continue;
        dbf::Record record(table->structure());
        record.setText("D11_CODE", s.code);
        if (withName)
            record.setText("D11_CNAME", s.name);
        const std::vector<text::Decimal> v = values(s);
        for (std::size_t i = 0; i < fields.size(); ++i)
            record.setNumber(fields[i], v[i]);
        table->append(record);
    }
    return table;
}

// The customer's group, named by the first row that gives a name.
Sums& groupOf(std::map<text::Decimal, Sums>& groups, const text::Decimal& key, const dbf::Record& row)
{
    // Indexing creates the group, so callers filter first: a group made for a rejected row would
    // set `found` and yield an entry of zeros.
    Sums& sums = groups[key];
    if (sums.code.empty())
        sums.code = textOrEmpty(row, "D11_CODE");
    if (sums.name.empty())
        sums.name = textOrEmpty(row, "D11_CNAME");
    return sums;
}

// A row dated on `last` itself counts; one without a readable date does not.
bool upTo(const dbf::Record& row, std::string_view field, const text::Date& last)
{
    const std::optional<text::Date> d = dateOf(row, field);
    return d && *d <= last;
}

} // namespace

ReceivablesResult receivables(const dbf::RecordSource& sales, const dbf::RecordSource& collections,
                              const dbf::RecordSource& carriedOver, std::string_view customerCode,
                              const text::Date& yesterday)
{
    ReceivablesResult result;
    // An unusable code has to end here: two empty optionals compare equal, so `ofCustomer` would
    // otherwise match the rows that have no code.
    const std::optional<text::Decimal> customer = codeValue(customerCode);
    if (!customer)
        return result;
    const auto ofCustomer = [&customer](const dbf::Record& row) { return codeValue(row, "D11_CODE") == customer; };

    std::map<text::Decimal, Sums> groups;
    forEachLiveRow(sales, [&](const dbf::Record& row) {
        if (!ofCustomer(row) || !upTo(row, "D31_DATE", yesterday))
            return;
        Sums& s = groupOf(groups, *customer, row);
        s.sold = true;
        s.qty += row.number("D31_QTY");
        s.amount += row.number("D31_AMT");
        s.tax += row.number("D31_VAT");
    });
    forEachLiveRow(collections, [&](const dbf::Record& row) {
        if (!ofCustomer(row) || !upTo(row, "D32_DATE", yesterday))
            return;
        Sums& s = groupOf(groups, *customer, row);
        s.collected = true;
        s.paid += row.number("D32_AMT");
        s.paidTax += row.number("D32_VAT");
        s.discount += row.number("D31_DC");
    });
    // There is no date test in this pass; a carried-over balance counts whatever `yesterday` is.
    forEachLiveRow(carriedOver, [&](const dbf::Record& row) {
        if (!ofCustomer(row))
            return;
        const text::Decimal balance = row.number("D_AMT000");
        // Leaving before `groupOf` keeps a customer with nothing but zero balances from counting
        // as found.
        if (balance == text::Decimal(0))
            return;
        Sums& s = groupOf(groups, *customer, row);
        s.carried = true;
        s.carriedOver += balance;
    });

    result.found = !groups.empty();
    for (const auto& entry : groups) {
        const Sums& s = entry.second;
        // The sums are recorded before the split below, so cleared customers are in them too.
        result.sums.push_back(s);
        Receivable r;
        r.code = s.code;
        r.name = s.name;
        // For example, 500 carried over, 1000 sold with 100 tax, and 600 paid with 60 tax and a
        // discount of 40 give 합계 1100, 합계1 700, 당월미수 400 and 누계미수 900. The discount lowers the
        // debt but stays out of 수금액, which is 660.
        r.전월이월 = s.carriedOver;
        r.합계 = s.amount + s.tax;
        r.합계1 = s.paid + s.paidTax + s.discount;
        r.당월미수 = r.합계 - r.합계1;
        r.누계미수 = r.전월이월 + r.당월미수;
        r.판매량1 = s.qty;
        r.판매액 = s.amount;
        r.부가세 = s.tax;
        r.수금액 = s.paid + s.paidTax;
        r.할인액 = s.discount;
        const text::Decimal zero(0);
        // Each of the three must be 0 by itself: 1100 sold and 1100 collected leave 당월미수 at 0, yet
        // the customer stays in `rows`.
        if (r.전월이월 == zero && r.합계 == zero && r.합계1 == zero)
            result.cleared.push_back(std::move(r));
        else
            result.rows.push_back(std::move(r));
    }
    return result;
}

std::unique_ptr<dbf::MemTable> receivablesTable(const std::vector<Receivable>& rows,
                                                const std::vector<Receivable>& cleared)
{
    auto table = std::make_unique<dbf::MemTable>(
        std::vector<dbf::FieldDef>{dbf::C("D11_CODE", 10), dbf::C("D11_CNAME", 40), dbf::N("전월이월", 15, 2),
                                   dbf::N("합계", 15, 2), dbf::N("합계1", 15, 2), dbf::N("당월미수", 15, 2),
                                   dbf::N("누계미수", 15, 2), dbf::N("판매량1", 15, 2), dbf::N("판매액", 15, 2),
                                   dbf::N("부가세", 15, 2), dbf::N("수금액", 15, 2), dbf::N("할인액", 15, 2)},
        "MISU_NUGE");
    // The mark is set on the record before it is appended, so cleared customers are in the table,
    // but readers that skip deleted rows pass over them.
    const auto add = [&table](const Receivable& r, bool deleted) {
        dbf::Record record(table->structure());
        record.setDeleted(deleted);
        record.setText("D11_CODE", r.code);
        record.setText("D11_CNAME", r.name);
        record.setNumber("전월이월", r.전월이월);
        record.setNumber("합계", r.합계);
        record.setNumber("합계1", r.합계1);
        record.setNumber("당월미수", r.당월미수);
        record.setNumber("누계미수", r.누계미수);
        record.setNumber("판매량1", r.판매량1);
        record.setNumber("판매액", r.판매액);
        record.setNumber("부가세", r.부가세);
        record.setNumber("수금액", r.수금액);
        record.setNumber("할인액", r.할인액);
        table->append(record);
    };
    for (const Receivable& r : rows)
        add(r, false);
    for (const Receivable& r : cleared)
        add(r, true);
    return table;
}

std::unique_ptr<dbf::MemTable> salesSumsTable(const std::vector<CustomerSums>& sums)
{
    return sumsTable(sums, "MY_DBF", true, {"D31_QTY", "D31_AMT", "D31_VAT"}, &Sums::sold, [](const Sums& s) {
        return std::vector<text::Decimal>{s.qty, s.amount, s.tax};
    });
}

std::unique_ptr<dbf::MemTable> collectionSumsTable(const std::vector<CustomerSums>& sums)
{
    return sumsTable(sums, "MY_DBF1", true, {"D32_AMT", "D32_VAT", "D32_DC"}, &Sums::collected, [](const Sums& s) {
        return std::vector<text::Decimal>{s.paid, s.paidTax, s.discount};
    });
}

std::unique_ptr<dbf::MemTable> carriedOverSumsTable(const std::vector<CustomerSums>& sums)
{
    // With `withName` false the name column is neither defined nor written, so a row holds just
    // the code and the balance.
    return sumsTable(sums, "JIWOL", false, {"D_AMT000"}, &Sums::carried,
                     [](const Sums& s) { return std::vector<text::Decimal>{s.carriedOver}; });
}

} // namespace core::sales
