// The shipping-office console's declaration: form name "chul", known as "vonta" to the screens
// it opens, the main screen of a shipping-office station.
#pragma once

#include "core/screens/views/core_screens.h"

namespace core {

ScreenDeclaration shippingConsoleScreen();

} // namespace core
