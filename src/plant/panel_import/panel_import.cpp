#include "plant/panel_import/panel_import.h"

namespace plant {

bool importPanelDay(core::Session&, PlantUnit, const std::string&, PrintoutWindows&) { return false; }

} // namespace plant
