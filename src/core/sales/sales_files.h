// Where the separate sales program keeps its files, and where the station keeps its copies.
#pragma once

#include "platform/dbf/record.h"
#include "platform/text/decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace core::sales {

// The sales program's configuration (its first 40 bytes; byte 37 the drive of its share) and
// its drive table (종류, DRIVE, 이름, DRIVE1).
inline constexpr const char* kSalesConfigFile = "C:\\TQBELN\\config.FARU";
inline constexpr const char* kSalesDriveTable = "C:\\TQBELN\\TDBF\\DRIVE.DBF";
inline constexpr const char* kSalesDataFolder = "\\TQBELN\\DAT\\";   // after the drive

// The station's copies, the allocation table it is given.
inline constexpr const char* kStationSalesFolder = "C:\\VURUZO\\VONTA\\DAT\\";
inline constexpr const char* kSalesTable = "NUGE.DBF";
inline constexpr const char* kCollectionTable = "K32_NUGE.DBF";
inline constexpr const char* kAllocationTable = "K18A.DBF";
// BELN<yyyy>.DBF: the carried-over balances of `year`.
std::string carriedOverTable(int year);

inline constexpr const char* kNoData = "해당 데이타가 없습니다!!";
inline constexpr const char* kNoDataTitle = "확인";

// A code field's numeric value (the sales program's codes are matched by number, whether
// stored as text or as a number); nothing for a blank or non-numeric code.
std::optional<text::Decimal> codeValue(const dbf::Record& record, std::string_view field);
std::optional<text::Decimal> codeValue(std::string_view text);

// A field's number, 0 for a field the table does not have.
text::Decimal numberOr0(const dbf::Record& record, std::string_view field);
// A field's text with trailing blanks removed, empty for a field the table does not have.
std::string textOrEmpty(const dbf::Record& record, std::string_view field);

} // namespace core::sales
