/*
 * Binds each review controller to the same PeriodReviewWindow class under its own screen and
 * reference names. The window takes its differences in layout and colour from the controller's
 * form record, so no second window class is needed.
 */
#include "slips/period_review/views/period_review_screens.h"

#include "core/screens/screen_names.h"
#include "slips/period_review/views/period_review_window.h"

namespace slips {

core::ScreenDeclaration periodReviewScreen()
{
    return ui::declareScreen<StatusPeriodReview, PeriodReviewWindow, core::Session>(core::kPeriodReviewScreen,
                                                                                    core::kPeriodReviewReferenceName);
}

core::ScreenDeclaration slipPeriodReviewScreen()
{
    return ui::declareScreen<SlipPeriodReview, PeriodReviewWindow, core::Session>(core::kSlipPeriodReviewScreen,
                                                                                  core::kSlipPeriodReviewReferenceName);
}

} // namespace slips
