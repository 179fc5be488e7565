// The records a report is drawn over, copied out of a work area.
#pragma once

#include "platform/dbf/record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dbf {
class WorkArea;
} // namespace dbf

namespace print {

// Record `onlyRecord` when given (a number the area does not hold throws print::Error), else
// every visible record from the top in the area's order. The area's cursor is put back where it
// stood (at the end when it stood there).
std::vector<dbf::Record> reportRecords(dbf::WorkArea& area, std::optional<std::uint32_t> onlyRecord);

} // namespace print
