// Plant unit 1's data reading, second choice: the batching panel's day file of the date copied
// into the unit's folder, loaded into the panel day table, shown in a browse window, and the
// batch list written, shown and offered to the printer.
#pragma once

#include "plant/printout/printout_windows.h"
#include "plant/unit/plant_unit.h"

#include <string>

namespace core {
class Session;
} // namespace core

namespace plant {

// `dateText` is the date box's text (yyyy.mm.dd). False when the import stopped before the
// batch list.
bool importPanelDay(core::Session& session, PlantUnit unit, const std::string& dateText, PrintoutWindows& windows);

} // namespace plant
