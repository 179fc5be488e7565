// The screens of subsystem 1, declared in the catalogue that the screen host reads.
#pragma once

#include "core/session/session.h"
#include "platform/ui/qt/screen_catalogue.h"

namespace core {

using ScreenCatalogue = ui::ScreenCatalogue<Session>;
using ScreenDeclaration = ui::ScreenDeclaration<Session>;

// Declares every screen of the subsystem: one line a screen, each from its feature's views.
void declareScreens(ScreenCatalogue& catalogue);

} // namespace core
