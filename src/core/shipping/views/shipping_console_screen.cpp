/*
 * Joins the console, its view and the session under the form name and the main-screen reference
 * name in one screen declaration.
 */
#include "core/shipping/views/shipping_console_screen.h"

#include "core/shipping/shipping_office_console.h"
#include "core/shipping/views/shipping_console_view.h"

namespace core {

ScreenDeclaration shippingConsoleScreen()
{
    return ui::declareScreen<ShippingOfficeConsole, ShippingConsoleView, Session>(kShippingConsoleScreen,
                                                                                 kMainScreenReferenceName);
}

} // namespace core
