#include "slips/screens/views/slip_screens.h"

#include "slips/period_review/views/period_review_screens.h"

namespace slips {

void declareScreens(core::ScreenCatalogue& catalogue)
{
    // The period reviews.
    catalogue.declare(periodReviewScreen());
    catalogue.declare(slipPeriodReviewScreen());
}

} // namespace slips
