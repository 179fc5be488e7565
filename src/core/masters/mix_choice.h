// What a pick on the mix form takes from the chosen row, and the tables it writes: the row's
// own TYPE and HONHWA (rebuilt on every pick), the slip buffer, a load-queue row or the
// schedule entry. The caller's boxes and grid cells are the caller's pick target.
#pragma once

#include "core/masters/mix_pick.h"
#include "platform/dbf/work_areas.h"

#include <cstdint>
#include <string>

namespace core {

struct MixChoice {
    std::string code;         // BCODE
    std::string spec;         // the rebuilt TYPE, 12 bytes
    std::string admixture;    // the rebuilt HONHWA
    std::string ratioDigit;   // of the spec string: "9" for concrete
};

// Moves the mix area to `recno`, rebuilds its TYPE and HONHWA and writes them into the row.
MixChoice chooseMix(dbf::WorkArea& mixes, std::uint32_t recno);

// The table side of `pick`: SONG3_PRT record 1 (area 18), the current row of the load queue
// (area 1 or 2) or the schedule entry `schedulePos` (area 10).
void writeMixPick(dbf::WorkAreas& areas, const MixPick& pick, const MixChoice& choice, std::uint32_t schedulePos);

} // namespace core
