// The loads of the day on show as the two truck views list and count them: the slips of one
// schedule entry or of one truck, ordered by load time, and the counting rules side by side.
//
// - The total (valid volume) counts the slips whose CHEK is neither 1 (deleted) nor 5 (return
//   load), whatever their volume; it is read from the slips in area 4.
// - The trip count of the truck load view counts the listed slips whose CHEK_CONT is neither
//   "삭제" nor "회차" and whose LUBE is above 0: the same slips as the total, less those
//   without volume.
// - The console's trip grid counts every slip that is not deleted, return loads and slips
//   without volume included, so its figure for a truck can be higher (truck_trips.h).
// - The lists show every slip, deleted and return-load slips included.
#pragma once

#include "platform/dbf/mem_table.h"
#include "platform/dbf/record.h"
#include "platform/dbf/record_source.h"
#include "platform/text/decimal.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace core {

class Session;

// Which slips a view shows.
using LoadPick = std::function<bool(const dbf::Record& slip)>;
// The slips of schedule entry `code` (CODE).
LoadPick loadsOfEntry(int code);
// The slips of truck `truck` (CNO as stored; trailing blanks do not count).
LoadPick loadsOfTruck(std::string truck);

// The slip file the lists read, the day file on show: PATH_SODBF + lcSJfname on a status
// station; in the shipping-office installation (ch_mave "CHUL") the bare name lcSJfname, found
// in the station folder, else in PATH_SODBF as the search path.
std::filesystem::path listedSlipFile(const Session& session);

// The valid volume of the slips that `pick` takes (delete-marked records left out while
// `hideDeleted`). Throws the engine's errors for a slip table without CHEK or LUBE.
text::Decimal validVolume(const dbf::RecordSource& slips, bool hideDeleted, const LoadPick& pick);

// The list's fields: NO (the load's running number, from 1) and the slip fields the views show.
inline constexpr const char* kLoadNumberField = "NO";

// Every slip that `pick` takes, whatever its status, ordered by TIME (record order among equal
// times), numbered from 1 in that order. Throws the engine's errors for a table without the
// fields the views show.
std::unique_ptr<dbf::MemTable> listLoads(const dbf::RecordSource& slips, bool hideDeleted, const LoadPick& pick);

// The trip count of the truck load view over a list of listLoads.
int tripCount(const dbf::RecordSource& loads);

} // namespace core
