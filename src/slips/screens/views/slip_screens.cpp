/*
 * Gathers the slip screens for the catalogue the caller passes in. Each feature supplies its own
 * declaration function, and this code only calls them in turn and keeps no state. A new screen
 * needs its header above and a line in declareScreens, or it is not declared here.
 */
#include "slips/screens/views/slip_screens.h"

#include "slips/correction/views/slip_correction_screen.h"
#include "slips/entry_form/views/slip_entry_screen.h"
#include "slips/period_review/views/period_review_screens.h"
#include "slips/queue_dialogs/views/queue_dialog_screens.h"
#include "slips/return_load/views/return_load_screen.h"
#include "slips/daily_report/views/daily_report_screen.h"
#include "slips/sign_off/views/sign_off_screen.h"

namespace slips {

void declareScreens(core::ScreenCatalogue& catalogue)
{
    catalogue.declare(slipCorrectionScreen());       // sujung
    catalogue.declare(slipEntryScreen());            // mave_song
    catalogue.declare(returnLoadDialogScreen());     // hoycar
    catalogue.declare(returnedVolumeDialogScreen()); // hoy
    catalogue.declare(mortarAddOnDialogScreen());    // mol
    catalogue.declare(periodReviewScreen());         // o_mave
    catalogue.declare(slipPeriodReviewScreen());     // o_chul
    catalogue.declare(dailyReportScreen());          // rview
    catalogue.declare(signOffDialogScreen());        // gul
}

} // namespace slips
