#include "slips/screens/views/slip_screens.h"

#include "slips/correction/views/slip_correction_screen.h"
#include "slips/period_review/views/period_review_screens.h"
#include "slips/queue_dialogs/views/queue_dialog_screens.h"
#include "slips/return_load/views/return_load_screen.h"
// The slip entry form
#include "slips/entry_form/views/slip_entry_screen.h"

namespace slips {

void declareScreens(core::ScreenCatalogue& catalogue)
{
    catalogue.declare(slipCorrectionScreen()); // sujung, the slip correction screen
    // The period reviews.
    catalogue.declare(periodReviewScreen());
    catalogue.declare(slipPeriodReviewScreen());
    catalogue.declare(returnLoadDialogScreen());
    catalogue.declare(returnedVolumeDialogScreen());
    catalogue.declare(mortarAddOnDialogScreen());
    (void)catalogue;
    // The slip entry form
    catalogue.declare(slipEntryScreen());
}

} // namespace slips
