// The sales procedures' result tables in the station's sales folder (C:\VURUZO\VONTA\DAT\):
//   거래미수   MY_DBF (sales per customer), MY_DBF1 (collections per customer), JIWOL (carried-over
//              balances per customer) and the work table MISU_NUGE (the shown result, its rows
//              of nothing marked deleted);
//   관수출하량 MY_DBF2 (allocations per customer, site and mix, with the period of the first) and
//              MY_DBF3 (the shown result).
// Each is written whole under a temporary name and takes its own name in one step, replacing
// what an earlier run left, so that a reader finds one run's result or another's, never a
// half-written one.
#pragma once

#include "platform/dbf/mem_table.h"

#include <filesystem>

namespace core {
class Session;
}

namespace core::sales {

inline constexpr const char* kSalesSumsTable = "MY_DBF.DBF";
inline constexpr const char* kCollectionSumsTable = "MY_DBF1.DBF";
inline constexpr const char* kAllocationSumsTable = "MY_DBF2.DBF";
inline constexpr const char* kAllocationResultTable = "MY_DBF3.DBF";
inline constexpr const char* kCarriedOverSumsTable = "JIWOL.DBF";
inline constexpr const char* kReceivablesTable = "MISU_NUGE.DBF";

// Writes `rows` (delete marks kept) as the table `path`, replacing it whole.
void replaceTable(const dbf::MemTable& rows, const std::filesystem::path& path);

// The same for a table `name` of the station's sales folder.
void replaceResultTable(const Session& session, const dbf::MemTable& rows, const char* name);

} // namespace core::sales
