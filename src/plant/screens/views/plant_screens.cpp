#include "plant/screens/views/plant_screens.h"

#include "plant/settings/views/settings_form_screen.h"

namespace plant {

void declareScreens(core::ScreenCatalogue& catalogue)
{
    catalogue.declare(settingsFormScreen(PlantUnit::first()));
    catalogue.declare(settingsFormScreen(PlantUnit::second()));
    catalogue.declare(dataConditionsScreen());
}

} // namespace plant
