// The program-wide values a report layout may show (element "value"). A layout names one of
// these; the program hands their contents in with the job (ReportJob::values). Nothing else of
// the program can be reached from a layout file.
#pragma once

#include <string_view>

namespace print {

bool isReportValueName(std::string_view name);

// Names of the sign-off block's values: the box count and the title of box `box` of `count`.
inline constexpr std::string_view kSignOffCountName = "결재칸수";

} // namespace print
