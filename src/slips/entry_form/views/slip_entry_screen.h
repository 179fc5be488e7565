// The declaration of the slip entry form `mave_song`, held in lsong_name.
#pragma once

#include "core/screens/views/core_screens.h"

namespace slips {

core::ScreenDeclaration slipEntryScreen();

} // namespace slips
