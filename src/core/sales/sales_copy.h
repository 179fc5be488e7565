// 영업: copying the separate sales program's sales, collection and carried-over tables from its
// share to the station.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {
class Session;
}

namespace core::sales {

// The first 40 bytes of the sales program's configuration file; nothing when it cannot be
// opened (no sales program on this station).
std::optional<std::string> readSalesConfig(const Session& session);
// Byte 37 of the configuration: the drive letter of the sales share with its colon, "H:" when
// the byte is blank or missing.
std::string salesDriveOf(std::string_view config);

// What a copy did, for the caller and its tests.
enum class CopyOutcome {
    NotConfigured,   // no configuration file: nothing done
    Refused,         // a drive or name of the drive table failed the checks: told, nothing run
    NoSalesData,     // NUGE.DBF is not on the sales share: told, nothing copied
    Copied,
};

// Reads the configuration; on another drive than C: takes the drive, computer and share of
// the drive table's first "영업" row (ccom_name and ssha_name become those names) and maps
// it; copies NUGE.DBF, K32_NUGE.DBF and BELN<yyyy>.DBF to the station's folder, all three or
// none; unmaps what it mapped, also when the copy fails. A missing table, folder or share
// throws for the error dialog.
CopyOutcome copySalesData(Session& session);

} // namespace core::sales
