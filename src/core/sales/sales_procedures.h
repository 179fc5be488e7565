// The status console's sales-data procedures over the separate sales program's tables: 영업
// (copy them to the station), 거래미수 (the current customer's receivables) and 관수출하량
// (the current entry's government-supply allocation). The console offers them only on a
// station where the sales program's configuration file exists.
#pragma once

#include "core/sales/sales_copy.h"

#include <string>
#include <vector>

namespace dbf {
class RecordSource;
}

namespace core {
class Session;
}

namespace core::sales {

// A column of a read-only result window: caption, field, display mask (empty: as stored).
struct ShownColumn {
    std::string caption, field, mask;
};

// What the view shows for the procedures.
class SalesTools {
public:
    virtual ~SalesTools() = default;
    // A read-only browse of every row of `result`, returning when the user has closed it.
    virtual void showResult(const dbf::RecordSource& result, const std::string& title,
                            const std::vector<ShownColumn>& columns) = 0;
};

inline constexpr const char* kReceivablesTitle = " >   거래처 미수   < ";
inline constexpr const char* kAllocationTitle = " >   관 수 배 정 량   < ";
inline constexpr const char* kAmountMask = "999,999,999";

std::vector<ShownColumn> receivablesColumns();
std::vector<ShownColumn> allocationColumns();

// The procedures as the console offers them, with their menu captions.
enum class SalesProcedure { Copy, Receivables, Allocation };
inline constexpr SalesProcedure kSalesProcedures[] = {SalesProcedure::Copy, SalesProcedure::Receivables,
                                                      SalesProcedure::Allocation};
const char* captionOf(SalesProcedure procedure);     // "영업 자료 복사", "거래처 미수", "관수 배정량"
const char* statementOf(SalesProcedure procedure);   // "영업", "거래미수", "관수출하량"

class SalesProcedures {
public:
    SalesProcedures(Session& session, SalesTools& tools) : session_(session), tools_(tools) {}

    // The sales program's configuration file can be read on this station.
    static bool offered(const Session& session);

    void run(SalesProcedure procedure);
    CopyOutcome 영업();
    void 거래미수();
    void 관수출하량();

private:
    Session& session_;
    SalesTools& tools_;
};

} // namespace core::sales
