/*
 * Declares the sign-off dialog as a screen, tying controller and window to one screen identifier.
 */
#include "slips/sign_off/views/sign_off_screen.h"

#include "slips/sign_off/views/sign_off_dialog_window.h"

namespace slips {

core::ScreenDeclaration signOffDialogScreen()
{
    return ui::declareScreen<SignOffDialog, SignOffDialogWindow, core::Session>(core::kSignOffDialog);
}

} // namespace slips
