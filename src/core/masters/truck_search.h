// The truck master's orders and its two searches: by the end of the truck number, and by the
// beginning of the driver's name. What the user typed is compared as bytes, never as a pattern.
#pragma once

#include "platform/dbf/work_area.h"

#include <string_view>

namespace core {

inline constexpr std::string_view kTruckNumberOrder = "T_CODE";
inline constexpr std::string_view kDriverOrder = "T_NAME";

// T_CODE (CNO) and T_NAME (NAME) on the truck area, unless it has them already.
void addTruckOrders(dbf::WorkArea& trucks);

// Truck number order, then the first truck whose number ends with the trimmed text (an empty
// text finds the first truck). On a miss the area is at its end.
bool findTruckByNumberEnd(dbf::WorkArea& trucks, std::string_view typed);

// Driver order, then the first driver whose name begins with the trimmed text.
bool findDriver(dbf::WorkArea& trucks, std::string_view typed);

} // namespace core
