/*
 * Ties each queue-row dialog's controller to its window under the form name by which it is opened.
 */
#include "slips/queue_dialogs/views/queue_dialog_screens.h"

#include "slips/queue_dialogs/views/queue_dialog_views.h"

namespace slips {

core::ScreenDeclaration returnedVolumeDialogScreen()
{
    return ui::declareScreen<ReturnedVolumeDialog, ReturnedVolumeDialogView, core::Session>(
        core::kReturnedVolumeDialog);
}

core::ScreenDeclaration mortarAddOnDialogScreen()
{
    // The extra reference name is the one openPicker() gives the mix form for this dialog.
    return ui::declareScreen<MortarAddOnDialog, MortarAddOnDialogView, core::Session>(core::kMortarAddOnDialog,
                                                                                      core::kMortarAddOnReferenceName);
}

} // namespace slips
