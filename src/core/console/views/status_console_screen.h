// The status console's declaration: form name "mave", known as "vonta" to the screens it opens.
#pragma once

#include "core/screens/views/core_screens.h"

namespace core {

ScreenDeclaration statusConsoleScreen();

} // namespace core
