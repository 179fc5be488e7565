// The declarations of the returned-volume dialog `hoy` and the mortar add-on dialog `mol`
// (held as MOL_name).
#pragma once

#include "core/screens/views/core_screens.h"

namespace slips {

core::ScreenDeclaration returnedVolumeDialogScreen();
core::ScreenDeclaration mortarAddOnDialogScreen();

} // namespace slips
