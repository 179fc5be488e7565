// An open screen's controller, as the program-wide variables refer to it (mave, form_chk,
// ED_name and the other reference names): through a handle that is empty once the screen
// has closed.
#pragma once

#include "platform/ui/screen.h"

namespace core {

using ScreenRef = ui::ScreenRef;

} // namespace core
