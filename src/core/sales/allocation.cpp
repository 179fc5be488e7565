/*
 * Sums one customer's allocated quantity and the quantity sold against it, then lays the result
 * out as in-memory tables. The allocation pass runs first because it fixes the period that the
 * sales pass filters by, and both add into the same group, keyed by the three codes as numbers.
 * The table builders share their leading name columns and only read the finished result.
 */
#include "core/sales/allocation.h"

#include "core/sales/sales_files.h"
#include "core/sales/sales_grouping.h"
#include "platform/dbf/field.h"

#include <initializer_list>
#include <map>
#include <tuple>
#include <vector>

namespace core::sales {

namespace {

using Key = std::tuple<text::Decimal, text::Decimal, text::Decimal>;

// Gives no key when one of the codes is missing, blank or not a number. An empty optional is
// unequal to every Key, so `keyOf(row) != wanted` drops such rows without a separate test.
std::optional<Key> keyOf(const dbf::Record& row)
{
    const auto customer = codeValue(row, "D11_CODE");
    const auto site = codeValue(row, "D16_CODE");
    const auto mix = codeValue(row, "D14_CODE");
    if (!customer || !site || !mix)
        return std::nullopt;
    return Key{*customer, *site, *mix};
}

// Fills only what is still empty, so the first row with a value settles each column by itself. As
// allocations are read first, a sales row can only supply what they left blank.
void nameFrom(AllocationRow& r, const dbf::Record& row)
{
    const auto fill = [&row](std::string& value, std::string_view field) {
        if (value.empty())
            value = textOrEmpty(row, field);
    };
    fill(r.customerCode, "D11_CODE");
    fill(r.customerName, "D11_CNAME");
    fill(r.siteCode, "D16_CODE");
    fill(r.siteName, "D16_CNAME");
    fill(r.mixCode, "D14_CODE");
    fill(r.mixName, "D14_NAME");
}

// The customer, site and mix columns both allocation tables begin with.
std::vector<dbf::FieldDef> nameColumnsAnd(std::initializer_list<dbf::FieldDef> rest)
{
    std::vector<dbf::FieldDef> fields{dbf::C("D11_CODE", 10),  dbf::C("D11_CNAME", 40), dbf::C("D16_CODE", 10),
                                      dbf::C("D16_CNAME", 40), dbf::C("D14_CODE", 10),  dbf::C("D14_NAME", 40)};
    fields.insert(fields.end(), rest);
    return fields;
}

void putNames(dbf::Record& record, const AllocationRow& r)
{
    record.setText("D11_CODE", r.customerCode);
    record.setText("D11_CNAME", r.customerName);
    record.setText("D16_CODE", r.siteCode);
    record.setText("D16_CNAME", r.siteName);
    record.setText("D14_CODE", r.mixCode);
    record.setText("D14_NAME", r.mixName);
}

} // namespace

AllocationResult allocation(const dbf::RecordSource& allocations, const dbf::RecordSource& sales,
                            const EntryCodes& codes, const text::Date& today)
{
    AllocationResult result;
    const auto customer = codeValue(codes.customer);
    const auto site = codeValue(codes.site);
    const auto mix = codeValue(codes.mix);
    if (!customer || !site || !mix)
        return result;
    const Key wanted{*customer, *site, *mix};

    std::map<Key, AllocationRow> groups;
    forEachLiveRow(allocations, [&](const dbf::Record& row) {
        if (keyOf(row) != wanted)
            return;
        const auto first = dateOf(row, "D18_FSTDAY");
        const auto last = dateOf(row, "D18_NAPDAY");
        // Both ends of the period count, so one ending today still runs. A row lacking either date
        // is passed over.
        if (!first || !last || today < *first || *last < today)
            return;
        // Later allocations running today add their quantity but leave the period alone: with 1 to
        // 31 March found first and 15 March to 30 April second, on 20 March both quantities are
        // summed and sales count from 1 to 31 March.
        if (!result.from) {
            result.from = first;
            result.to = last;
        }
        AllocationRow& r = groups[wanted];
        nameFrom(r, row);
        r.배정량 += row.number("D18_QTY");
    });
    // Without a running allocation there is no period to filter by, so the sales are not read and
    // the result stays empty.
    if (result.from) {
        forEachLiveRow(sales, [&](const dbf::Record& row) {
            if (keyOf(row) != wanted)
                return;
            const auto d = dateOf(row, "D31_DATE");
            if (!d || *d < *result.from || *result.to < *d)
                return;
            AllocationRow& r = groups[wanted];
            nameFrom(r, row);
            r.출하량 += row.number("D31_QTY");
        });
    }
    for (auto& entry : groups) {
        // Allocated 500 with sales of 120 and 80 leaves 300; sales above the allocation give a
        // negative remainder.
        entry.second.잔량 = entry.second.배정량 - entry.second.출하량;
        result.rows.push_back(std::move(entry.second));
    }
    return result;
}

std::unique_ptr<dbf::MemTable> allocationTable(const std::vector<AllocationRow>& rows)
{
    auto table = std::make_unique<dbf::MemTable>(
        nameColumnsAnd({dbf::N("배정량", 15, 2), dbf::N("출하량", 15, 2), dbf::N("잔량", 15, 2)}), "MY_DBF3");
    for (const AllocationRow& r : rows) {
        dbf::Record record(table->structure());
        putNames(record, r);
        record.setNumber("배정량", r.배정량);
        record.setNumber("출하량", r.출하량);
        record.setNumber("잔량", r.잔량);
        table->append(record);
    }
    return table;
}

std::unique_ptr<dbf::MemTable> allocationSumsTable(const AllocationResult& result)
{
    auto table = std::make_unique<dbf::MemTable>(
        nameColumnsAnd({dbf::N("D18_QTY", 15, 2), dbf::D("D18_FSTDAY"), dbf::D("D18_NAPDAY")}), "MY_DBF2");
    // `to` is set together with `from`, so this one test covers both dates dereferenced below.
    if (!result.from)
        return table;
    for (const AllocationRow& r : result.rows) {
        dbf::Record record(table->structure());
        putNames(record, r);
        record.setNumber("D18_QTY", r.배정량);
        record.setDate("D18_FSTDAY", *result.from);
        record.setDate("D18_NAPDAY", *result.to);
        table->append(record);
    }
    return table;
}

} // namespace core::sales
