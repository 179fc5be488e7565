// The plant-link data block: the first three rows of a load queue as numbers and one
// fixed-width text each, for the plant link to hand to its batching-plant unit.
#pragma once

#include <string>

namespace dbf {
class WorkArea;
} // namespace dbf

namespace core {

class Session;

// Column 8 of a row without a load.
inline constexpr const char* kNoLoadText = "00000000000";

// bpdata_put: resets bpdata1 and bpdata2 (columns 1 to 7 "0", column 8 eleven zeros), then
// fills the block of the unit PANNO names ("1" bpdata1, "2" bpdata2) from rows 1 to 3 of
// `queue`, appending a blank row where the queue has fewer. Per row: 1 when LUBE is not 0, the
// series digit and mix number of BCODE, LUBE, the truck CNO, TOT_YE, 0, and the text
// series + mix number (4) + LUBE in hundredths (4) + truck (4) + SAHO + HYUN; a row whose CODE
// is 0 keeps zeros. Columns 1 to 7 hold their numbers as plain decimal text ("6.00").
void bpdata_put(Session& session, dbf::WorkArea& queue);
// The same over the queue of the unit PANNO names (area 1 or 2).
void bpdata_put(Session& session);

} // namespace core
