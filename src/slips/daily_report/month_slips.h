// The daily report's data: the month-to-date slip table of the month of the report's end day
// (every slip of its days 1 to the end day, whatever its status) and the period and month
// volumes, each split into private and government supply.
#pragma once

#include "slips/report_kinds/report_period.h"
#include "platform/dbf/mem_table.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"

#include <memory>
#include <string>

namespace core {
class Session;
} // namespace core

namespace slips {

// The period read from its date texts; a text that is no calendar date, an end before the
// start or more than 367 days throw std::invalid_argument with a Korean message.
ReportPeriod reportPeriod(const std::string& startDate, const std::string& endDate);

// The volumes of the valid slips (status neither 1 nor 5).
struct ReportTotals {
    // The month: private supply (SCODE not beginning with "2"), government supply (SCODE
    // beginning with "2") and the number of valid slips.
    text::Decimal TMG1, TMG2;
    int TCAR = 0;
    // The period: every valid slip, those whose trimmed SCODE begins with 2 (government
    // supply) and with 3.
    text::Decimal LUBE_TOTAL, GA_TOTAL, PO_TOTAL;
};

// The slip files SOyymmdd.DBF of the share's PATH_SODBF for days 1 to the end day of the end
// day's month, and every earlier day of the period, appended in day order into one in-memory
// table in the slip layout named O_SONGJANG; a missing day file is passed over. Delete-marked
// records are not copied. The kinds count their month from the end month's first day.
std::unique_ptr<dbf::MemTable> monthSlips(const core::Session& session, const ReportPeriod& period);

// The totals over `month` (the table above). The period's days before the month (a period
// that begins in an earlier month) are read from their day files, so that the period's
// volumes are whole.
ReportTotals reportTotals(const core::Session& session, const dbf::MemTable& month, const ReportPeriod& period);

} // namespace slips
