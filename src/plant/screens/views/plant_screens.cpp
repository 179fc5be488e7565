#include "plant/screens/views/plant_screens.h"

namespace plant {

void declareScreens(core::ScreenCatalogue& catalogue) { (void)catalogue; }

} // namespace plant
