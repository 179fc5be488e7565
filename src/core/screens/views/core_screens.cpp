/*
 * Fills the caller's catalogue with the subsystem's screens, the two consoles first, then the
 * master-data forms and the truck views. Each declaration is built by a function of its feature's
 * views and handed straight on; a new screen needs its own line here.
 */
#include "core/screens/views/core_screens.h"

#include "core/console/views/status_console_screen.h"
#include "core/masters/views/master_screens.h"
#include "core/masters/views/more_master_screens.h"
#include "core/shipping/views/shipping_console_screen.h"
#include "core/trucks/views/truck_view_screens.h"

namespace core {

void declareScreens(ScreenCatalogue& catalogue)
{
    catalogue.declare(statusConsoleScreen());
    catalogue.declare(shippingConsoleScreen());
    catalogue.declare(siteFormScreen());
    catalogue.declare(customerFormScreen());
    catalogue.declare(mixFormScreen());
    catalogue.declare(truckFormScreen());
    catalogue.declare(aggregateFormScreen());
    catalogue.declare(cementFormScreen());
    catalogue.declare(scheduleTruckViewScreen());
    catalogue.declare(truckLoadViewScreen());
}

} // namespace core
