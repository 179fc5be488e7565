#include "plant/screens/views/plant_screens.h"

#include "plant/past_day/views/past_day_screens.h"
#include "plant/settings/views/settings_form_screen.h"

namespace plant {

void declareScreens(core::ScreenCatalogue& catalogue)
{
    catalogue.declare(settingsFormScreen(PlantUnit::first()));
    catalogue.declare(settingsFormScreen(PlantUnit::second()));
    catalogue.declare(dataConditionsScreen());
    catalogue.declare(dataReadingScreen());
    catalogue.declare(daySlipListScreen(PlantUnit::first()));
    catalogue.declare(daySlipListScreen(PlantUnit::second()));
    catalogue.declare(directMixEntryScreen());
    catalogue.declare(mixDesignFilesScreen());
}

} // namespace plant
