// 관수출하량: the government-supply allocation of one customer, site and mix against the
// quantity sold within the allocation's period.
#pragma once

#include "platform/dbf/mem_table.h"
#include "platform/dbf/record_source.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core::sales {

// The current entry's codes (S_11CODE, H_16CODE, B_14CODE), matched by numeric value against
// D11_CODE, D16_CODE and D14_CODE.
struct EntryCodes {
    std::string customer, site, mix;
};

struct AllocationRow {
    std::string customerCode, customerName, siteCode, siteName, mixCode, mixName;   // code page 949
    text::Decimal 배정량, 출하량, 잔량;
};

struct AllocationResult {
    std::vector<AllocationRow> rows;   // empty: "해당 데이타가 없습니다!!"
    // The period of the first allocation found, within which the sales were summed.
    std::optional<text::Date> from, to;
};

// From K18A the allocated D18_QTY whose period D18_FSTDAY..D18_NAPDAY contains `today`; from
// NUGE the D31_QTY sold within the period of the first allocation found; both for `codes`.
AllocationResult allocation(const dbf::RecordSource& allocations, const dbf::RecordSource& sales,
                            const EntryCodes& codes, const text::Date& today);

// The result as the browse window shows it (MY_DBF3): the codes and names, 배정량, 출하량, 잔량.
std::unique_ptr<dbf::MemTable> allocationTable(const std::vector<AllocationRow>& rows);

// The allocations found (MY_DBF2): the codes and names, D18_QTY summed, and D18_FSTDAY and
// D18_NAPDAY the period of the first; no row when no allocation runs today.
std::unique_ptr<dbf::MemTable> allocationSumsTable(const AllocationResult& result);

} // namespace core::sales
