// The truck views' declarations: "car_disp" and "car_disp1", which open nothing themselves.
#pragma once

#include "core/screens/views/core_screens.h"

namespace core {

ScreenDeclaration scheduleTruckViewScreen();
ScreenDeclaration truckLoadViewScreen();

} // namespace core
