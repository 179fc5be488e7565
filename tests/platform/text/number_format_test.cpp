/*
 * Checks the two ways a Decimal becomes text of fixed width. str takes a width and a number of
 * decimals, and gives up decimals before it resorts to asterisks. formatMask takes its layout from
 * a mask of nines, commas and a point, and keeps the mask's decimals, so a number that does not
 * fit turns straight into asterisks. Both round half away from zero before they judge the fit.
 */
#include "platform/text/number_format.h"

#include "decimal_literal.h"

#include <gtest/gtest.h>

#include <stdexcept>

using text::Decimal;

using text::testing::dec;

TEST(Str, RightAlignsRoundedNumbers)
{
    struct Case {
        const char* value;
        int width;
        int decimals;
        const char* expected;
    };
    // A value that rounds to zero loses its sign: -0.4 without decimals is "0". 7.25 with three
    // decimals would need five places, so in four it is shown with two.
    const Case cases[] = {
        {"123", 10, 0, "       123"}, {"-5", 4, 0, "  -5"},     {"2.5", 3, 0, "  3"},
        {"-2.5", 3, 0, " -3"},         {"1.005", 6, 2, "  1.01"}, {"6", 7, 1, "    6.0"},
        {"1", 5, 2, " 1.00"},          {"24", 4, 1, "24.0"},      {"0.05", 4, 1, " 0.1"},
        {"-0.05", 4, 1, "-0.1"},       {"-0.4", 3, 0, "  0"},     {"-0.004", 5, 2, " 0.00"},
        {"12345", 5, 0, "12345"},      {"7.25", 4, 3, "7.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::str(dec(c.value), c.width, c.decimals), c.expected)
            << c.value << " in " << c.width << "," << c.decimals;
    // Width defaults to 10 and decimals to 0. A width of zero gives empty text, not asterisks.
    EXPECT_EQ(text::str(Decimal(42)), "        42");
    EXPECT_EQ(text::str(Decimal(42), 0), "");
}

TEST(Str, GivesUpDecimalsThenShowsAsterisks)
{
    struct Case {
        const char* value;
        int width;
        int decimals;
        const char* expected;
    };
    // 99.96 in four places: "99.96" is too long, one decimal gives "100.0", still too long, and
    // none gives "100", which fits with a blank before it.
    const Case cases[] = {
        {"123.456", 5, 2, "123.5"},   // one decimal fewer, rounded
        {"1234.567", 5, 2, " 1235"},  // no decimals and no point
        {"-123.45", 5, 2, " -123"},
        {"99.96", 4, 2, " 100"},      // rounding to fewer decimals carries
        {"123456", 5, 0, "*****"},    // the whole part does not fit
        {"-1234", 4, 0, "****"},      // the sign takes a place
        {"9999.6", 4, 1, "****"},     // rounded to a whole number it no longer fits
        {"10000", 4, 2, "****"},
        {"999999999999999999", 20, 3, "  999999999999999999"}, // too many digits for 3 decimals
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::str(dec(c.value), c.width, c.decimals), c.expected)
            << c.value << " in " << c.width << "," << c.decimals;
}

TEST(FormatMask, DigitsCommasAndSign)
{
    struct Case {
        const char* value;
        const char* mask;
        const char* expected;
    };
    // Commas show only where digits stand to their left; otherwise their place is blank or takes
    // the sign. In "9.99" the value -0.5 has no spare place, so the sign replaces the leading zero
    // and gives "-.50".
    const Case cases[] = {
        {"6", "9,999.9", "    6.0"},
        {"1234.5", "9,999.9", "1,234.5"},
        {"-12", "9,999.9", "  -12.0"},
        {"-123", "9,999.9", " -123.0"},          // the sign takes the blank comma's place
        {"1234567.891", "9,999,999.99", "1,234,567.89"},
        {"1000", "9,999,999.99", "    1,000.00"},
        {"0", "9,999,999.99", "        0.00"},
        {"-0.005", "9,999,999.99", "       -0.01"},
        {"12.345", "99999.99", "   12.35"},
        {"-12.345", "99999.99", "  -12.35"},
        {"99.95", "999.9", "100.0"},
        {"33.333", "999.9", " 33.3"},
        {"12", "9999", "  12"},
        {"12.5", "9999", "  13"},
        {"0", "9999", "   0"},
        {"-999", "9999", "-999"},
        {"5", "99", " 5"},
        {"7", "9", "7"},
        {"1", "9.99", "1.00"},
        {"-0.5", "9.99", "-.50"},
        {"0.004", "99.99", " 0.00"},
        {"1234", "999,999", "  1,234"},
        {"123", "999,999", "    123"},
        {"-1234567", "999,999,999", " -1,234,567"},
        {"12345.678", "99,999.99", "12,345.68"},
        {"1234", "99-99", "12-34"},               // other characters stand as they are
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::formatMask(dec(c.value), c.mask), c.expected) << c.value << " in " << c.mask;
}

TEST(FormatMask, OverflowFillsTheMaskWithAsterisks)
{
    struct Case {
        const char* value;
        const char* mask;
    };
    // The fit is judged after rounding: 999.96 in "999.9" becomes 1000.0 and overflows. A minus
    // sign needs a place too, and in "9.99" it cannot push out the 1 of -1.5 as it does a zero.
    const Case cases[] = {
        {"12345", "9,999.9"},         {"-1234", "9,999.9"},  {"12345678", "9,999,999.99"},
        {"99999.995", "99999.99"},    {"999.96", "999.9"},   {"1000", "999.9"},
        {"-1000", "9999"},            {"10", "9"},           {"-1", "9"},
        {"100000", "99999.99"},       {"-1.5", "9.99"},
    };
    // The asterisks cover the mask's whole length, its commas and point included.
    for (const auto& c : cases)
        EXPECT_EQ(text::formatMask(dec(c.value), c.mask), std::string(std::string_view(c.mask).size(), '*'))
            << c.value << " in " << c.mask;
}
