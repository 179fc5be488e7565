/*
 * Binds the SlipCorrection controller to its Qt view under the screen's name and reference name,
 * with the session as their shared context.
 */
#include "slips/correction/views/slip_correction_screen.h"

#include "slips/correction/views/slip_correction_view.h"

namespace slips {

core::ScreenDeclaration slipCorrectionScreen()
{
    return ui::declareScreen<SlipCorrection, SlipCorrectionView, core::Session>(core::kSlipCorrectionScreen,
                                                                                core::kSlipCorrectionReferenceName);
}

} // namespace slips
