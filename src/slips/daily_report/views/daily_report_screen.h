// The declaration of the daily report screen "rview", known as Rview_name to what it opens.
#pragma once

#include "core/screens/views/core_screens.h"

namespace slips {

core::ScreenDeclaration dailyReportScreen();

} // namespace slips
