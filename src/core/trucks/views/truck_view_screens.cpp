/*
 * Ties each truck view's controller and window, together with the session type, to the form name
 * under which the screen is declared.
 */
#include "core/trucks/views/truck_view_screens.h"

#include "core/trucks/views/schedule_truck_view_window.h"
#include "core/trucks/views/truck_load_view_window.h"

namespace core {

ScreenDeclaration scheduleTruckViewScreen()
{
    return ui::declareScreen<ScheduleTruckView, ScheduleTruckViewWindow, Session>(kScheduleTruckViewForm);
}

ScreenDeclaration truckLoadViewScreen()
{
    return ui::declareScreen<TruckLoadView, TruckLoadViewWindow, Session>(kTruckLoadViewForm);
}

} // namespace core
