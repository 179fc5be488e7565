/*
 * Fixes the behaviour of Date as a value: its text forms, what the readers accept, leap years, day
 * numbers and weekdays. A blank date is a legitimate value with its own text forms and day number
 * 0. The readers answer unreadable text with an empty result, while the constructor and
 * fromJulianDay throw for values out of range.
 */
#include "platform/text/date.h"

#include <gtest/gtest.h>

#include <stdexcept>

using text::Date;

TEST(Date, BlankDate)
{
    const Date blank;
    EXPECT_TRUE(blank.isBlank());
    EXPECT_EQ(blank.ymd(), "        ");
    EXPECT_EQ(blank.dotted(), "    .  .  ");
    EXPECT_EQ(blank.julianDay(), 0);
    // An empty optional would not equal Date(), so blank text has to be read as a blank date and
    // not as a failure.
    EXPECT_EQ(Date::fromYmd("        "), Date());
    EXPECT_EQ(Date::fromDotted("    .  .  "), Date());
    EXPECT_TRUE(blank.addDays(3).isBlank());
    // The blank date sorts before the earliest real day.
    EXPECT_LT(blank, Date(1, 1, 1));
}

TEST(Date, TextForms)
{
    const Date d(2009, 3, 5);
    EXPECT_EQ(d.ymd(), "20090305");
    EXPECT_EQ(d.dotted(), "2009.03.05");
    EXPECT_EQ(d.dayStamp(), "090305");
    EXPECT_EQ(Date(2010, 12, 31).dayStamp(), "101231");
    EXPECT_EQ(Date(1999, 1, 9).dayStamp(), "990109");
    EXPECT_EQ(Date::fromYmd("20090305"), d);
    EXPECT_EQ(Date::fromDotted("2009.03.05"), d);
}

TEST(Date, ReadingRejectsDaysThatDoNotExist)
{
    for (const char* t : {"20090229", "20091301", "20090000", "2009030", "2009 305", "abcdefgh", "200903051"})
        EXPECT_FALSE(Date::fromYmd(t)) << t;
    for (const char* t : {"2009.02.29", "2009.13.01", "09.03.05", "2009-03-05", "2009.03", "2009.003.05",
                          "2009.03.x5", "2009..05", "    .03.05"})
        EXPECT_FALSE(Date::fromDotted(t)) << t;
    EXPECT_THROW(Date(2009, 2, 29), std::invalid_argument);
    EXPECT_THROW(Date(2009, 4, 31), std::invalid_argument);
    EXPECT_THROW(Date(0, 1, 1), std::invalid_argument);
}

TEST(Date, DottedTextAsTypedIntoAMaskedBox)
{
    // Blanks may stand on either side of a part's digits, and one-digit months and days are
    // accepted.
    EXPECT_EQ(Date::fromDotted("2009. 3. 5"), Date(2009, 3, 5));
    EXPECT_EQ(Date::fromDotted("2009.3 .5 "), Date(2009, 3, 5));
    EXPECT_EQ(Date::fromDotted(" 2009.3.5"), Date(2009, 3, 5));
}

TEST(Date, LeapYears)
{
    struct Case {
        int year;
        bool leap;
    };
    for (const Case c : {Case{2000, true}, Case{1900, false}, Case{2004, true}, Case{2009, false},
                         Case{2100, false}, Case{2400, true}}) {
        EXPECT_EQ(Date::fromYmd(std::to_string(c.year) + "0229").has_value(), c.leap) << c.year;
        // The day after 28 February is still in February only in a leap year; 1900 and 2100 go on
        // to March, 2000 and 2400 do not.
        EXPECT_EQ(Date(c.year, 2, 28).addDays(1).month(), c.leap ? 2 : 3) << c.year;
        EXPECT_EQ(Date(c.year + 1, 1, 1).julianDay() - Date(c.year, 1, 1).julianDay(), c.leap ? 366 : 365);
    }
}

TEST(Date, DayNumbersAndWeekdays)
{
    EXPECT_EQ(Date(2000, 1, 1).julianDay(), 2451545);
    EXPECT_EQ(Date(1, 1, 1).julianDay(), 1721426);
    EXPECT_EQ(Date(9999, 12, 31).julianDay(), 5373484);
    EXPECT_EQ(Date::fromJulianDay(2451545), Date(2000, 1, 1));
    EXPECT_EQ(Date::fromJulianDay(0), Date());
    // One more than 9999-12-31, whose number is 5373484.
    EXPECT_THROW(Date::fromJulianDay(5373485), std::invalid_argument);
    EXPECT_THROW(Date::fromJulianDay(-5), std::invalid_argument);
    // The 1600 days around 2000-01-01 take in several year ends and the leap day of 2000.
    for (long jd = 2451545 - 800; jd < 2451545 + 800; ++jd)
        ASSERT_EQ(Date::fromJulianDay(jd).julianDay(), jd);

    // Weekdays count from 1 for Sunday to 7 for Saturday.
    EXPECT_EQ(Date(2000, 1, 1).dayOfWeek(), 7); // Saturday
    EXPECT_EQ(Date(2009, 3, 5).dayOfWeek(), 5); // Thursday
    EXPECT_EQ(Date(2024, 9, 1).dayOfWeek(), 1); // Sunday
    // 2009 has no 29 February, so five days before 5 March is the 28th.
    EXPECT_EQ(Date(2009, 3, 5).addDays(-5), Date(2009, 2, 28));
    EXPECT_EQ(Date(2008, 12, 31).addDays(1), Date(2009, 1, 1));
}

TEST(Date, TodayIsARealDay)
{
    const Date t = Date::today();
    EXPECT_FALSE(t.isBlank());
    EXPECT_GE(t.year(), 2020);
}
