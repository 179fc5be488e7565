#include "core/screens/views/core_screens.h"

#include "core/console/views/status_console_screen.h"
#include "core/trucks/views/truck_view_screens.h"

namespace core {

void declareScreens(ScreenCatalogue& catalogue)
{
    catalogue.declare(statusConsoleScreen());
    catalogue.declare(scheduleTruckViewScreen());
    catalogue.declare(truckLoadViewScreen());
}

} // namespace core
