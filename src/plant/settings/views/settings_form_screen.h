// The declarations of the plant-unit settings screens: the settings form of either unit (the
// unit is the declaration's data) and the data-conditions dialog.
#pragma once

#include "core/screens/views/core_screens.h"
#include "plant/unit/plant_unit.h"

namespace plant {

core::ScreenDeclaration settingsFormScreen(PlantUnit unit);
core::ScreenDeclaration dataConditionsScreen();

} // namespace plant
