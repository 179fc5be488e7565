// The declaration of the return-load dialog `hoycar`.
#pragma once

#include "core/screens/views/core_screens.h"

namespace slips {

core::ScreenDeclaration returnLoadDialogScreen();

} // namespace slips
