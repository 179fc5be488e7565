// The declarations of the mix, truck, aggregate and cement forms. A form opens no screen
// itself, so it has no reference name.
#pragma once

#include "core/screens/views/core_screens.h"

namespace core {

ScreenDeclaration mixFormScreen();         // "bhap"
ScreenDeclaration truckFormScreen();       // "car"
ScreenDeclaration aggregateFormScreen();   // "gol"
ScreenDeclaration cementFormScreen();      // "siment"

} // namespace core
