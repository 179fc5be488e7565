// The tables a pick on the truck form writes: the current row of a load queue, or the slip
// buffer. The caller's boxes Text7 and Text8 are the caller's pick target.
#pragma once

#include "core/masters/truck_pick.h"
#include "platform/dbf/work_areas.h"

#include <string>

namespace core {

struct TruckChoice {
    std::string number;   // CNO
    std::string driver;   // NAME
};

void writeTruckPick(dbf::WorkAreas& areas, const TruckPick& pick, const TruckChoice& choice);

} // namespace core
