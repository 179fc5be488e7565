// The slip work copy IM_SONG of the slip correction screen: the station's SODBF\IM_SONG opened
// exclusively in work area 13, emptied and refilled with every record of the day slip file
// (area 4) in record order, so that record n of the one is record n of the other, and given
// its twelve orders (order 1, the slip number, in force).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace dbf {
class WorkArea;
} // namespace dbf

namespace slips {

// The orders of the work copy by number (1 to 12), as the index files were named.
inline constexpr std::array<std::string_view, 12> kWorkCopyOrders = {
    "A_IDX", "B_IDX", "C_IDX", "D_IDX", "E_IDX", "F_IDX", "O_IDX", "P_IDX", "G_IDX", "H_IDX", "I_IDX", "T_IDX",
};

// Closes area 13, opens the work copy there exclusively (made in the slip layout when the
// station has none), refills it and builds its orders; the cursor on its first record in slip
// number order. Returns the area.
dbf::WorkArea& fillSlipWorkCopy(core::Session& session);

// Puts the work copy (area 13) on the slip of number `cono` in its current order; false when
// there is none (the cursor then at the end).
bool findSlip(dbf::WorkArea& workCopy, int cono);

} // namespace slips
