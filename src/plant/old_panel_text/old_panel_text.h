// Plant unit 2's data reading, second choice: the old panel text file of the date copied from
// the shipping office's share into the station's folder, its lines trimmed into a copy of their
// own, which is shown and offered to the printer.
#pragma once

#include "plant/printout/printout_windows.h"

#include <string>

namespace core {
class Session;
} // namespace core

namespace plant {

// `dateText` is the date box's text (yyyy.mm.dd). False when the copy stopped before the
// trimmed copy was shown.
bool copyOldPanelText(core::Session& session, const std::string& dateText, PrintoutWindows& windows);

} // namespace plant
