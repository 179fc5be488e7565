/*
 * Checks that hhmm pads hour and minute to two digits and ignores seconds, so 9:05:59 gives 0905,
 * and that the system clock's values stay within their ranges.
 */
#include "platform/os/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, HhmmIsFourDigits)
{
    os::FakeClock clock(text::Date(2009, 3, 5), {9, 5, 59});
    EXPECT_EQ(clock.hhmm(), "0905");
    clock.setTime({23, 59, 0});
    EXPECT_EQ(clock.hhmm(), "2359");
    clock.setTime({0, 0, 0});
    EXPECT_EQ(clock.hhmm(), "0000");
}

TEST(Clock, SystemClockGivesAPlausibleTime)
{
    os::SystemClock clock;
    const auto time = clock.now();
    EXPECT_GE(time.hour, 0);
    EXPECT_LT(time.hour, 24);
    EXPECT_LT(time.minute, 60);
    EXPECT_FALSE(clock.today().isBlank());
    EXPECT_EQ(clock.hhmm().size(), 4u);
}

} // namespace
