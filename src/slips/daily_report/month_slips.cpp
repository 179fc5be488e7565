/*
 * Reads the report period from its date texts, gathers the slips of its days and of the end month
 * into one table, and sums their volumes. The period is checked first, because monthSlips opens
 * one file per day between its bounds. The table may reach back before the end month, so
 * reportTotals sorts each slip by its own date into month, period or both.
 */
#include "slips/daily_report/month_slips.h"

#include "core/records/day_file_layouts.h"
#include "core/records/slip_status.h"
#include "core/session/session.h"
#include "core/startup/day_files.h"
#include "platform/dbf/table.h"
#include "platform/text/bytes.h"

#include <filesystem>
#include <stdexcept>

namespace slips {
namespace {

// Counted as the distance between the dates, so a distance of 366, which is 367 days with both
// ends, is the longest accepted.
constexpr long kLongestPeriod = 367;

text::Date dateOf(const std::string& dotted, const char* which)
{
    // A blank date is refused as well as an unreadable one; `which` tells the user which of the
    // two dates is meant.
    const auto date = text::Date::fromDotted(dotted);
    if (!date || date->isBlank())
        throw std::invalid_argument(std::string(which) + " '" + dotted + "'이(가) 올바른 날짜가 아닙니다.");
    return *date;
}

std::filesystem::path slipFileOf(const core::Session& session, const text::Date& day)
{
    return session.resolve(core::dayFolder(session.g, core::DayFileKind::Slips)
                           + core::dayFileName(core::DayFileKind::Slips, day));
}

// Every record of the day's slip file that is not delete-marked; nothing when there is no file.
template <typename Visit>
void forEachSlipOf(const core::Session& session, const text::Date& day, Visit&& visit)
{
    const auto file = slipFileOf(session, day);
    // A day without a file counts as a day without slips, not as a failure.
    if (!std::filesystem::exists(file))
        return;
    const auto table = dbf::Table::open(file, dbf::OpenMode::ReadOnly, session.areas.lockPolicy);
    dbf::forEachRecord(*table, true, [&](std::uint32_t, const dbf::Record& slip) { visit(slip); });
}

// Field positions looked up once per table instead of by name for each record; they hold only for
// records of the structure they were read from.
struct SlipFields {
    int chek, scode, lube, date;
    explicit SlipFields(const dbf::Structure& s)
        : chek(s.require("CHEK")), scode(s.require("SCODE")), lube(s.require("LUBE")), date(s.require("DATE"))
    {
    }
    bool valid(const dbf::Record& r) const { return core::isValidSlip(static_cast<int>(r.number(chek).toInt())); }
};

void addToPeriod(ReportTotals& totals, const SlipFields& f, const dbf::Record& slip)
{
    const text::Decimal lube = slip.number(f.lube);
    // Every slip counts here, whatever its code. Volumes of 10 under a code with 2, 5 under 3 and
    // 4 under 1 give LUBE_TOTAL 19, GA_TOTAL 10 and PO_TOTAL 5.
    totals.LUBE_TOTAL += lube;
    const std::string code = text::trim(slip.text(f.scode));
    if (code.starts_with('2'))
        totals.GA_TOTAL += lube;
    else if (code.starts_with('3'))
        totals.PO_TOTAL += lube;
}

} // namespace

ReportPeriod reportPeriod(const std::string& startDate, const std::string& endDate)
{
    const ReportPeriod period{dateOf(startDate, "시작일"), dateOf(endDate, "종료일")};
    if (period.end < period.start)
        throw std::invalid_argument("종료일 " + endDate + "이(가) 시작일 " + startDate + "보다 앞섭니다.");
    // From 2026.01.01, an end of 2027.01.02 passes (distance 366) and 2027.01.03 is refused (367).
    if (period.end.julianDay() - period.start.julianDay() >= kLongestPeriod)
        throw std::invalid_argument("일보 기간은 367일을 넘을 수 없습니다: " + startDate + " 부터 " + endDate
                                    + " 까지");
    return period;
}

std::unique_ptr<dbf::MemTable> monthSlips(const core::Session& session, const ReportPeriod& period)
{
    auto month = std::make_unique<dbf::MemTable>(core::slipLayout(), "O_SONGJANG");
    const text::Date firstOfMonth(period.end.year(), period.end.month(), 1);
    // Starts at the earlier of the two days: 12.10 to 12.20 reads from 12.01, while 11.25 to 12.05
    // reads from 11.25.
    for (text::Date day = std::min(period.start, firstOfMonth); day <= period.end; day = day.addDays(1))
        forEachSlipOf(session, day, [&month](const dbf::Record& slip) { month->append(slip); });
    return month;
}

ReportTotals reportTotals(const core::Session& session, const dbf::MemTable& month, const ReportPeriod& period)
{
    (void)session;
    ReportTotals totals;
    const SlipFields f(*month.structure());
    const text::Date firstOfMonth(period.end.year(), period.end.month(), 1);
    dbf::forEachRecord(month, true, [&](std::uint32_t, const dbf::Record& slip) {
        // The table holds slips of every status, so the invalid ones are left out here.
        if (!f.valid(slip))
            return;
        const text::Decimal lube = slip.number(f.lube);
        const text::Date day = slip.date(f.date);
        // Month and period are tested separately. For 11.25 to 12.05, a slip of 12.03 counts in
        // both and one of 11.28 in the period alone.
        if (day >= firstOfMonth && day <= period.end) {
            ++totals.TCAR;
            if (slip.text(f.scode).starts_with('2'))
                totals.TMG2 += lube;
            else
                totals.TMG1 += lube;
        }
        if (day >= period.start && day <= period.end)
            addToPeriod(totals, f, slip);
    });
    return totals;
}

} // namespace slips
