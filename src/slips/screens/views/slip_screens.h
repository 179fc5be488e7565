// The screens of the delivery slips and daily reports, declared in the catalogue that the screen host reads.
#pragma once

#include "core/screens/views/core_screens.h"

namespace slips {

// Declares every screen of the subsystem: one line a screen, each from its feature's views.
void declareScreens(core::ScreenCatalogue& catalogue);

} // namespace slips
