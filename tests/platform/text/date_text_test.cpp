/*
 * Checks the free functions that turn dates into dotted text and six-digit day stamps. A stamp can
 * come from a Date or straight from dotted text, and the two ways must agree.
 */
#include "platform/text/date_text.h"

#include <gtest/gtest.h>

using namespace text;

TEST(DateText, DayStamps)
{
    EXPECT_EQ(dayStamp(Date(2009, 3, 5)), "090305");
    EXPECT_EQ(dayStampOfDotted("2001.03.20"), "010320");
    // The text is not checked as a date: a missing day just makes the stamp shorter.
    EXPECT_EQ(dayStampOfDotted("2001.03"), "0103");
    EXPECT_EQ(dayStampOfDotted(""), "");
    // Both ways give the same file name for every day.
    for (Date d(1999, 12, 1); d < Date(2001, 3, 1); d = d.addDays(1))
        ASSERT_EQ(dayStampOfDotted(dotted(d)), dayStamp(d)) << d.dotted();
}

TEST(DateText, DottedRoundTrip)
{
    EXPECT_EQ(dotted(Date(2024, 3, 5)), "2024.03.05");
    EXPECT_EQ(parseDotted("2024.03.05"), Date(2024, 3, 5));
    EXPECT_EQ(parseDotted("2024. 3. 5"), Date(2024, 3, 5));
    EXPECT_EQ(parseDotted(dotted(Date())), Date());
    EXPECT_FALSE(parseDotted("2024.02.30"));
    EXPECT_FALSE(parseDotted("24.03.05"));
}
