#include "core/schedule/schedule_day_switch.h"

#include "core/session/session.h"
#include "core/startup/day_files.h"

namespace core {

text::Date startUpDay(const Session& session)
{
    const text::Date clockToday = session.clock.today();
    const std::string& stamp = session.g.lcymd;
    if (stamp.size() != 6)
        return clockToday;
    // yymmdd: the century is the clock's, or the one before when that would lie ahead of it.
    const int century = clockToday.year() / 100 * 100;
    for (const int base : {century, century - 100}) {
        const auto day = text::Date::fromYmd(std::to_string(base / 100) + stamp);
        if (day && !day->isBlank() && *day <= clockToday)
            return *day;
    }
    const auto day = text::Date::fromYmd(std::to_string(century / 100) + stamp);
    return day && !day->isBlank() ? *day : clockToday;
}

void switchScheduleDay(Session& session, const text::Date& day, SlipsFollow slips)
{
    if (slips == SlipsFollow::No) {
        openDay(session, DayFileKind::Schedule, day);
        return;
    }
    const std::string previousSlips = session.g.lcSJfname;
    openDay(session, DayFileKind::Slips, day);
    try {
        openDay(session, DayFileKind::Schedule, day);
    } catch (...) {
        // Back to the slips of the day whose schedule stays open; the first failure is the
        // one reported.
        try {
            openSlipFile(session, previousSlips);
        } catch (...) {
        }
        throw;
    }
}

} // namespace core
