/*
 * Keeps a table of report kinds, here the by-customer report, and the query that makes its rows.
 * An entry ties a number to its layout, grid columns and query, so the field names of the columns
 * must match those the query puts out.
 */
#include "slips/daily_report/report_kinds.h"

#include "core/records/slip_status.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/group_by.h"

#include <algorithm>

namespace slips {
namespace {

bool blankInEveryField(const dbf::Record& r)
{
    for (int f = 0; f < r.structure().fieldCount(); ++f)
        if (!r.isBlank(f))
            return false;
    return true;
}

} // namespace

// Slips that agree in all seven keys become one row: two of 6.00 and 4.50 give 출하량 10.50 and 차대수
// 2.
std::unique_ptr<dbf::MemTable> byCustomer(const ReportSources& sources)
{
    const dbf::WorkArea& slips = sources.session.areas.at(core::area::kSlipWorkCopy.number);
    const int chek = slips.structure().require("CHEK");
    dbf::Grouping rows;
    rows.keys = {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "CODE"};
    rows.last = {"LUBE"};
    rows.sums = {{"LUBE", "출하량", 10, 2}};
    rows.countAs = "차대수";
    // A record blank throughout is dropped apart from the status test; one filled field is enough
    // to pass the blank test.
    rows.where = [chek](const dbf::Record& slip) {
        return core::isValidSlip(static_cast<int>(slip.number(chek).toInt())) && !blankInEveryField(slip);
    };
    return dbf::groupBy(slips, rows, "myResult");
}

const std::vector<ReportKind>& reportKinds()
{
    // Static, so the pointers that reportKind hands out stay valid after the call.
    static const std::vector<ReportKind> kinds = {
        {1,
         "거래처별",
         "ger_SONG",
         "거래처별 출하일보",
         {
             {"예정", "CODE", 40, true},
             {"코드", "SCODE", 60, false},
             {"거 래 처 명", "SAHO", 180, false},
             {"코드", "HCODE", 50, false},
             {"현 장 명", "HYUN", 200, false},
             {"코드", "BCODE", 60, false},
             {"배합명", "BHAP", 100, false},
             {"출하량", "출하량", 80, true},
             {"차대수", "차대수", 60, true},
         },
         &byCustomer},
    };
    return kinds;
}

const ReportKind* reportKind(int number)
{
    const auto& kinds = reportKinds();
    const auto at =
        std::find_if(kinds.begin(), kinds.end(), [number](const ReportKind& k) { return k.number == number; });
    // A number without an entry gives nullptr, which callers must test for.
    return at == kinds.end() ? nullptr : &*at;
}

} // namespace slips
