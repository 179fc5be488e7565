/*
 * Formats the time of whichever clock is in use, and reads the local time for the system clock.
 */
#include "platform/os/clock.h"

#include <cstdio>
#include <ctime>

namespace os {

std::string Clock::hhmm() const
{
    const TimeOfDay time = now();
    char text[8];
    // The remainders keep each part to two digits.
    std::snprintf(text, sizeof text, "%02d%02d", time.hour % 100, time.minute % 100);
    return text;
}

text::Date SystemClock::today() const
{
    return text::Date::today();
}

TimeOfDay SystemClock::now() const
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace os
