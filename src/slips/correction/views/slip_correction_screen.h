// The declaration of the slip correction screen "sujung", held in sujung_name.
#pragma once

#include "core/screens/views/core_screens.h"

namespace slips {

core::ScreenDeclaration slipCorrectionScreen();

} // namespace slips
