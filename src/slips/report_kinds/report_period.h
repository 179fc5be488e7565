// The days a daily report covers, both included.
#pragma once

#include "platform/text/date.h"

namespace slips {

struct ReportPeriod {
    text::Date start, end;
};

} // namespace slips
