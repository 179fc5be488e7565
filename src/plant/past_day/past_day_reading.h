// The slip reading of a past working day for one plant unit: the unit's valid slips of the
// share's day slip file, copied first into the unit's own folder (unit 1) or read in place
// (unit 2) and then into the program folder's scratch slip table, become the rows of the
// staging table SUPPAN, a mortar part one minute after its load. The share's file and the
// station's live day files are never written.
#pragma once

#include "plant/unit/plant_unit.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace plant {

// The scratch slip table of the fixed program folder.
inline constexpr const char* kScratchSlipTable = "C:\\VURUZO\\VONTA\\SEDBF\\SONGJANG.DBF";

// A slip's TIME as a staging time: " 930" gives "0930".
std::string slipTime(std::string_view time);
// One minute after an HHMM time: "0959" gives "1000", "2359" "2400", "1230" "1231".
std::string minuteLater(std::string_view hhmm);
// A truck number read as a number, right-aligned in four places: "0012" gives "  12".
std::string truckNumber(std::string_view cno);

// The share's day slip file of `date` for `unit` and the unit's own copy of it (made only by
// a unit that copies the file, see unit_differences.h).
std::string shareDaySlipFile(const core::Session& session, PlantUnit unit, const text::Date& date);
std::string localSlipCopy(PlantUnit unit, const text::Date& date);

// SUPPAN opened exclusively in its work area with its two orders (sa_IDX time, sb_IDX mix),
// order 1, and emptied.
void openStaging(core::Session& session, PlantUnit unit);

struct DayReading {
    text::Decimal total;  // m3 of the taken slips
    std::size_t rows = 0; // staging rows written
    std::string source;   // the source box's text
};

// Reads the slips of `date` into SUPPAN, which openStaging has opened. Today's date, a day
// without a day slip file and a share file that is the unit's copy itself are refused with
// their message through the session's dialogs (nothing returned, SUPPAN as it was). Table
// failures throw.
std::optional<DayReading> readPastDay(core::Session& session, PlantUnit unit, const text::Date& date);

} // namespace plant
