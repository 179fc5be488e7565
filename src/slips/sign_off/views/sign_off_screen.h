// The declaration of the sign-off boxes dialog "gul".
#pragma once

#include "core/screens/views/core_screens.h"

namespace slips {

core::ScreenDeclaration signOffDialogScreen();

} // namespace slips
