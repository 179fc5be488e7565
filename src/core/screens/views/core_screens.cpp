#include "core/screens/views/core_screens.h"

#include "core/console/views/status_console_screen.h"

namespace core {

void declareScreens(ScreenCatalogue& catalogue)
{
    catalogue.declare(statusConsoleScreen());
}

} // namespace core
