/*
 * Binds the DailyReport controller, its DailyReportWindow and the session type into one screen
 * declaration under the names that core defines.
 */
#include "slips/daily_report/views/daily_report_screen.h"

#include "slips/daily_report/views/daily_report_window.h"

namespace slips {

core::ScreenDeclaration dailyReportScreen()
{
    return ui::declareScreen<DailyReport, DailyReportWindow, core::Session>(core::kDailyReportScreen,
                                                                            core::kDailyReportReferenceName);
}

} // namespace slips
