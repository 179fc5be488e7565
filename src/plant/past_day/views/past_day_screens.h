// The declarations of the data reading, the day slip list of either unit (the unit is the
// declaration's data), the direct mix entry and the mix-design file dialog.
#pragma once

#include "core/screens/views/core_screens.h"
#include "plant/unit/plant_unit.h"

namespace plant {

core::ScreenDeclaration dataReadingScreen();
core::ScreenDeclaration daySlipListScreen(PlantUnit unit);
core::ScreenDeclaration directMixEntryScreen();
core::ScreenDeclaration mixDesignFilesScreen();

} // namespace plant
