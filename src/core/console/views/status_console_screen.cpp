/*
 * Declares the status console screen by joining its logic, view and session type under the form's
 * names.
 */
#include "core/console/views/status_console_screen.h"

#include "core/console/status_console.h"
#include "core/console/views/status_console_view.h"

namespace core {

ScreenDeclaration statusConsoleScreen()
{
    return ui::declareScreen<StatusConsole, StatusConsoleView, Session>(kStatusConsoleScreen, kMainScreenReferenceName);
}

} // namespace core
