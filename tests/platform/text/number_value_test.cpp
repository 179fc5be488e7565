/*
 * Checks val, which reads the number at the start of a text and ignores what follows. Text without
 * a leading number gives zero rather than an error.
 */
#include "platform/text/number_value.h"

#include <gtest/gtest.h>

using text::Decimal;

TEST(Val, ReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        const char* value;
    };
    // Blanks may come before the sign but not after it, so "- 5" is zero. Reading stops at a comma
    // or a second point.
    const Case cases[] = {
        {"12ab", "12"},   {"abc", "0"},       {"  -3.5x", "-3.5"}, {"", "0"},       {"+7", "7"},
        {".5", "0.5"},    {"5.", "5"},        {"-", "0"},          {"1,234", "1"},  {"  12  ", "12"},
        {"- 5", "0"},     {"1.2.3", "1.2"},   {"007.50", "7.50"},  {"-.", "0"},     {"3-4", "3"},
        {"\xB0\xA1" "12", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::val(c.text).toString(), c.value) << c.text;
}

TEST(Val, TooManyWholeDigitsThrow)
{
    // Nineteen whole digits exceed what a Decimal holds; this throws instead of giving zero.
    EXPECT_THROW(text::val("1234567890123456789"), text::DecimalError);
    EXPECT_EQ(text::val("999999999999999999x"), Decimal::parse("999999999999999999"));
}
