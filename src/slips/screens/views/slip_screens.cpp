#include "slips/screens/views/slip_screens.h"

namespace slips {

void declareScreens(core::ScreenCatalogue& catalogue) { (void)catalogue; }

} // namespace slips
