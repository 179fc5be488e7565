/*
 * Pairs the slip form's controller with its window and the session type, under the form's name and
 * reference name.
 */
#include "slips/entry_form/views/slip_entry_screen.h"

#include "slips/entry_form/views/slip_entry_window.h"

namespace slips {

core::ScreenDeclaration slipEntryScreen()
{
    return ui::declareScreen<SlipEntryForm, SlipEntryWindow, core::Session>(core::kSlipEntryForm,
                                                                            core::kSlipEntryReferenceName);
}

} // namespace slips
