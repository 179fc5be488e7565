// The kinds of the daily report: 1 and 3 to 9 (there is no kind 2). Each is a function over
// the work areas it reads, giving its rows in memory (the grid's and the layout's data) and the
// program-wide totals it sets; none changes the tables it reads.
//
// Terms: a valid slip is neither deleted (CHEK 1) nor a return load (CHEK 5); in the period:
// DATE from the start to the end, both included; the end day: DATE equals the end. A group's
// fields that are neither keys nor sums are those of its first slip in record order.
#pragma once

#include "platform/dbf/mem_table.h"
#include "platform/dbf/work_area.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"
#include "slips/report_kinds/report_period.h"

#include <memory>
#include <optional>
#include <vector>

namespace slips {

struct ReportKind {
    int number;
    const char* button;  // UTF-8, as on the screen
    const char* layout;  // FINAME: the layout's name in print\ and the sign-off row's key
    const char* heading; // empty: the screen keeps the heading it shows (kinds 8, 9)
};

// Every kind in button order.
const std::vector<ReportKind>& reportKinds();
// The kind of that number; nothing for 2 and numbers outside 1 to 9.
const ReportKind* reportKind(int number);

// The program-wide totals a kind sets; those it leaves unset keep their values.
struct KindTotals {
    std::optional<text::Decimal> lubeTotal; // LUBE_TOTAL
    std::optional<text::Decimal> gaTotal;   // GA_TOTAL
    std::optional<text::Decimal> cnt1Total; // CNT1_TOTAL
    std::optional<int> trips;               // 총회전수: valid slips of the end day with a volume
    std::optional<int> deleted;             // 총삭제수: deleted slips of the end day with a volume
    std::optional<int> returned;            // 총회차수: return loads of the end day with a volume
};

struct KindResult {
    std::unique_ptr<dbf::MemTable> rows;      // kinds 1, 3-6: myResult; 8: c_일자별; 9: c_출결; 7: none
    std::unique_ptr<dbf::MemTable> truckDays; // kind 9: the c_일자별 it was made from
    KindTotals totals;
};

// What the kinds read: the slip and schedule work copies (areas 13 and 16), the month-to-date
// slip table (area 60: days 1 to the end day of the end day's month, and the period's days
// before that month), the period, and the period's shipped totals as the screen's opening
// computed them.
struct KindSources {
    const dbf::WorkArea& slipCopy;
    const dbf::WorkArea& scheduleCopy;
    const dbf::WorkArea& monthToDate;
    ReportPeriod period;
    text::Decimal periodVolume;     // LUBE_TOTAL of the opening
    text::Decimal periodGovernment; // GA_TOTAL of the opening
};

// The kind's rows and totals. Every kind but 5 and 7 gives back the opening's LUBE_TOTAL and
// GA_TOTAL, so a report never prints another kind's total as the period's volume. Throws
// std::invalid_argument for a number that is no kind.
KindResult prepareKind(int kind, const KindSources& sources);

// The kinds one by one.
KindResult byCustomer(const dbf::WorkArea& slipCopy);                                    // 1
KindResult byReceipt(const dbf::WorkArea& monthToDate, const ReportPeriod& period);      // 3
KindResult byMix(const dbf::WorkArea& monthToDate, const ReportPeriod& period);          // 4
KindResult byTruck(const dbf::WorkArea& monthToDate, const ReportPeriod& period);        // 5
KindResult customerDetail(const dbf::WorkArea& monthToDate, const ReportPeriod& period); // 6
KindResult schedulePlan(const dbf::WorkArea& scheduleCopy);                              // 7
// Kinds 8 and 9 count the days of the end day's month only.
KindResult truckDays(const dbf::WorkArea& monthToDate, const text::Date& end);       // 8
KindResult truckAttendance(const dbf::WorkArea& monthToDate, const text::Date& end); // 9

} // namespace slips
