// The screens of the plant-unit batch records, declared in the catalogue that the screen host reads.
#pragma once

#include "core/screens/views/core_screens.h"

namespace plant {

// Declares every screen of the subsystem: one line a screen, each from its feature's views.
void declareScreens(core::ScreenCatalogue& catalogue);

} // namespace plant
