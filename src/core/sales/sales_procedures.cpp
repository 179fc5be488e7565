/*
 * Runs the sales procedures chosen in the console. The two reports work on the station's copies,
 * opened read-only: they take the current codes from the session, compute a result in memory,
 * replace the stored result tables with it, and then either show a window or say that there is no
 * data. The copy procedure is what fills the station folder, so the reports see the sales
 * program's data as of the last copy.
 */
#include "core/sales/sales_procedures.h"

#include "core/sales/allocation.h"
#include "core/sales/receivables.h"
#include "core/sales/result_tables.h"
#include "core/sales/sales_files.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"

namespace core::sales {

namespace {

// The caller owns the table, which is closed when the pointer goes out of scope; it takes up none
// of the session's work areas.
std::unique_ptr<dbf::Table> openCopy(const Session& session, const std::string& name)
{
    return dbf::Table::open(session.resolve(kStationSalesFolder + name), dbf::OpenMode::ReadOnly);
}

void tellNoData(Session& session)
{
    session.dialogs.inform(kNoData, kNoDataTitle);
}

} // namespace

// Captions may repeat or carry padding, since each column is tied to its data by the field name,
// the second member. That name must match a field of the table handed to showResult.
std::vector<ShownColumn> receivablesColumns()
{
    return {{"코드", "D11_CODE", ""},          {" 거래처명 ", "D11_CNAME", ""},
            {"전년이월", "전월이월", kAmountMask}, {"판매량", "판매량1", ""},
            {"판 매 액", "합계", kAmountMask},     {"수금액", "합계1", kAmountMask},
            {"미수금액", "누계미수", kAmountMask}};
}

std::vector<ShownColumn> allocationColumns()
{
    return {{"코드", "D11_CODE", ""},   {" 거래처명 ", "D11_CNAME", ""}, {"코드", "D16_CODE", ""},
            {" 현장명 ", "D16_CNAME", ""}, {"코드", "D14_CODE", ""},      {" 규격명 ", "D14_NAME", ""},
            {"배 정 량", "배정량", ""},    {"출 하 량", "출하량", ""},    {"잔  량", "잔량", ""}};
}

const char* captionOf(SalesProcedure procedure)
{
    switch (procedure) {
    case SalesProcedure::Copy:
        return "영업 자료 복사";
    case SalesProcedure::Receivables:
        return "거래처 미수";
    case SalesProcedure::Allocation:
        return "관수 배정량";
    }
    return "";
}

const char* statementOf(SalesProcedure procedure)
{
    switch (procedure) {
    case SalesProcedure::Copy:
        return "영업";
    case SalesProcedure::Receivables:
        return "거래미수";
    case SalesProcedure::Allocation:
        return "관수출하량";
    }
    return "";
}

// The outcome of the copy is dropped here; a caller that needs it calls 영업 directly.
void SalesProcedures::run(SalesProcedure procedure)
{
    switch (procedure) {
    case SalesProcedure::Copy:
        영업();
        return;
    case SalesProcedure::Receivables:
        거래미수();
        return;
    case SalesProcedure::Allocation:
        관수출하량();
        return;
    }
}

bool SalesProcedures::offered(const Session& session)
{
    return readSalesConfig(session).has_value();
}

CopyOutcome SalesProcedures::영업()
{
    return copySalesData(session_);
}

void SalesProcedures::거래미수()
{
    // One reading of the clock serves both the table name and the cut-off: on 15 March 2024 the
    // carried-over table is BELN2024.DBF and the date passed to receivables is 14 March.
    const text::Date today = session_.clock.today();
    const auto sales = openCopy(session_, kSalesTable);
    const auto collections = openCopy(session_, kCollectionTable);
    dbf::WorkArea& carried = session_.areas.openTable(
        area::kSalesCarriedOver.number, session_.resolve(kStationSalesFolder + carriedOverTable(today.year())),
        std::string(area::kSalesCarriedOver.alias), dbf::OpenMode::ReadOnly);
    ReceivablesResult result;
    try {
        result = receivables(*sales, *collections, carried.source(), session_.g.S_11CODE, today.addDays(-1));
    } catch (...) {
        // The carried-over table sits in a shared session area, not in a local pointer, so it has
        // to be closed by hand on the failure path as well.
        session_.areas.close(area::kSalesCarriedOver.number);
        throw;
    }
    session_.areas.close(area::kSalesCarriedOver.number);
    // The result tables are replaced before the check for data, so a run that finds nothing does
    // not leave the previous customer's figures in them.
    replaceResultTable(session_, *salesSumsTable(result.sums), kSalesSumsTable);
    replaceResultTable(session_, *collectionSumsTable(result.sums), kCollectionSumsTable);
    replaceResultTable(session_, *carriedOverSumsTable(result.sums), kCarriedOverSumsTable);
    replaceResultTable(session_, *receivablesTable(result.rows, result.cleared), kReceivablesTable);
    if (!result.found) {
        tellNoData(session_);
        return;
    }
    // The window gets a table built without the cleared rows that were passed for the stored one.
    const auto shown = receivablesTable(result.rows);
    tools_.showResult(*shown, kReceivablesTitle, receivablesColumns());
}

void SalesProcedures::관수출하량()
{
    const auto allocations = openCopy(session_, kAllocationTable);
    const auto sales = openCopy(session_, kSalesTable);
    const Globals& g = session_.g;
    // The three codes are those ScheduleGrid::rowOrCellChanged stored for the current schedule
    // entry.
    const AllocationResult result =
        allocation(*allocations, *sales, {g.S_11CODE, g.H_16CODE, g.B_14CODE}, session_.clock.today());
    const auto shown = allocationTable(result.rows);
    replaceResultTable(session_, *allocationSumsTable(result), kAllocationSumsTable);
    replaceResultTable(session_, *shown, kAllocationResultTable);
    if (result.rows.empty()) {
        tellNoData(session_);
        return;
    }
    tools_.showResult(*shown, kAllocationTitle, allocationColumns());
}

} // namespace core::sales
