// The declarations of the two period reviews, "o_mave" and "o_chul".
#pragma once

#include "core/screens/views/core_screens.h"

namespace slips {

core::ScreenDeclaration periodReviewScreen();
core::ScreenDeclaration slipPeriodReviewScreen();

} // namespace slips
