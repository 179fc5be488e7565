#include "slips/screens/views/slip_screens.h"

#include "slips/daily_report/views/daily_report_screen.h"
#include "slips/sign_off/views/sign_off_screen.h"

namespace slips {

void declareScreens(core::ScreenCatalogue& catalogue)
{
    (void)catalogue;
    catalogue.declare(dailyReportScreen());
    catalogue.declare(signOffDialogScreen());
}

} // namespace slips
