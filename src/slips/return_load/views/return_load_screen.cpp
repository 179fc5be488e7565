/*
 * Ties the form name of the return-load dialog to its controller and its window, with
 * core::Session as their context.
 */
#include "slips/return_load/views/return_load_screen.h"

#include "slips/return_load/views/return_load_dialog_view.h"

namespace slips {

core::ScreenDeclaration returnLoadDialogScreen()
{
    return ui::declareScreen<ReturnLoadDialog, ReturnLoadDialogView, core::Session>(core::kReturnLoadDialog);
}

} // namespace slips
