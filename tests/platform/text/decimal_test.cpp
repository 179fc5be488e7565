/*
 * Pins down a decimal type held as a whole-number mantissa and a scale, the count of its fraction
 * digits. Most tests are tables whose texts go through parse or dec and come back through
 * toString, so the scale is checked along with the value; comparisons ignore the scale. Results
 * are limited to 18 digits: surplus fraction digits are rounded away, and DecimalError is thrown
 * when the whole part does not fit. Only fromWideMantissa brings in wider values, to test
 * comparison.
 */
#include "platform/text/decimal.h"

#include "decimal_literal.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

using text::Decimal;
using text::DecimalError;

using text::testing::dec;

TEST(DecimalParse, AcceptsNumbersAndKeepsTheirScale)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    // Blank text counts as zero, and a zero loses its minus sign but keeps its scale. With 17
    // whole digits one fraction digit is left: .45 becomes .5, while .44999 becomes .4, because
    // rounding happens once on the full text and not digit by digit from the right.
    const Case cases[] = {
        {"12.50", "12.50"},   {"-3", "-3"},         {" 7.1 ", "7.1"},      {"+.5", "0.5"},
        {"-.25", "-0.25"},    {"5.", "5"},          {"", "0"},             {"     ", "0"},
        {"007", "7"},         {"-0.00", "0.00"},    {"0.000", "0.000"},
        {"999999999999999999", "999999999999999999"},
        {"0.123456789012345678", "0.123456789012345678"},
        // more fraction digits than 18 digits hold: rounded half away from zero
        {"12345678901234567.45", "12345678901234567.5"},
        {"12345678901234567.44999", "12345678901234567.4"},
        {"0.1234567890123456785", "0.123456789012345679"},
    };
    for (const auto& c : cases) {
        const auto d = Decimal::parse(c.text);
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->toString(), c.shown) << c.text;
    }
}

TEST(DecimalParse, RejectsWhatIsNotANumber)
{
    // Blanks around a number are accepted, but not a tab, nor a blank between sign and digits. The
    // 19-digit whole number fails because it has no fraction digits to give up.
    for (const char* t : {"abc", "12ab", "1.2.3", "-", "+", ".", "--1", "1 2", "1,000", "1e5", " - 1",
                          "1234567890123456789", "\t1"})
        EXPECT_FALSE(Decimal::parse(t)) << t;
}

TEST(DecimalValue, EqualityAndOrderAreByValue)
{
    EXPECT_EQ(dec("1.50"), dec("1.5"));
    EXPECT_EQ(dec("0"), dec("-0.000"));
    EXPECT_NE(dec("1.51"), dec("1.5"));
    EXPECT_LT(dec("-2"), dec("-1.99"));
    EXPECT_GT(dec("0.1"), dec("0.09999"));
    EXPECT_EQ(dec("2.0") <=> dec("2"), std::strong_ordering::equal);
    EXPECT_EQ(Decimal(3), dec("3.000"));
}

TEST(DecimalRounding, HalfAwayFromZero)
{
    struct Case {
        const char* value;
        int digits;
        const char* expected;
    };
    // A carry may lengthen the number, as 9.995 at 2 gives 10.00. Asking for more digits than
    // there are changes nothing: 1.5 at 3 stays 1.5, where withScale would write 1.500.
    const Case cases[] = {
        {"2.5", 0, "3"},       {"-2.5", 0, "-3"},     {"2.4999", 0, "2"},   {"-2.4999", 0, "-2"},
        {"0.125", 2, "0.13"},  {"-0.125", 2, "-0.13"}, {"0.124", 2, "0.12"}, {"1.005", 2, "1.01"},
        {"9.995", 2, "10.00"}, {"-9.995", 2, "-10.00"}, {"0.5", 0, "1"},     {"0.49", 0, "0"},
        {"1.5", 3, "1.5"},     {"123.456", 1, "123.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dec(c.value).rounded(c.digits).toString(), c.expected) << c.value << " at " << c.digits;
}

TEST(DecimalRounding, WithScaleWritesExactlyThatManyDigits)
{
    EXPECT_EQ(dec("1.5").withScale(3).toString(), "1.500");
    EXPECT_EQ(dec("-1.555").withScale(2).toString(), "-1.56");
    EXPECT_EQ(dec("7").withScale(0).toString(), "7");
    EXPECT_EQ(dec("-0.004").withScale(2).toString(), "0.00");
    EXPECT_THROW(dec("1").withScale(19), DecimalError);
    // Twelve whole digits and seven fraction digits make 19, and since the scale was asked for
    // exactly, no digit can be dropped to make it fit.
    EXPECT_THROW(dec("999999999999").withScale(7), DecimalError);
}

TEST(DecimalArithmetic, IsExact)
{
    EXPECT_EQ((dec("0.1") + dec("0.2")).toString(), "0.3");
    EXPECT_EQ((dec("1.25") - dec("3")).toString(), "-1.75");
    // A product's scale is the sum of its factors' scales: 0 + 1 gives 9.0, and 2 + 1 below gives
    // -0.025.
    EXPECT_EQ((dec("6") * dec("1.5")).toString(), "9.0");
    EXPECT_EQ((dec("-0.05") * dec("0.5")).toString(), "-0.025");
    EXPECT_EQ((-dec("4.20")).toString(), "-4.20");
    Decimal total;
    for (int i = 0; i < 10; ++i)
        total += dec("0.1");
    // Ten steps of 0.1 reach exactly 1, which binary floating point would miss. The comparison is
    // by value, so the scale gained from the addends does not matter.
    EXPECT_EQ(total, Decimal(1));
    total -= dec("0.75");
    EXPECT_EQ(total.toString(), "0.25");
}

TEST(DecimalArithmetic, DivisionRoundsHalfAwayFromZero)
{
    EXPECT_EQ(Decimal::divide(dec("10"), dec("3"), 2).toString(), "3.33");
    EXPECT_EQ(Decimal::divide(dec("20"), dec("3"), 2).toString(), "6.67");
    EXPECT_EQ(Decimal::divide(dec("-20"), dec("3"), 2).toString(), "-6.67");
    // 1 / 8 is 0.125, a tie at two digits; it moves away from zero whatever the signs of the
    // operands.
    EXPECT_EQ(Decimal::divide(dec("1"), dec("8"), 2).toString(), "0.13");
    EXPECT_EQ(Decimal::divide(dec("-1"), dec("-8"), 2).toString(), "0.13");
    EXPECT_EQ(Decimal::divide(dec("1"), dec("-8"), 2).toString(), "-0.13");
    EXPECT_EQ(Decimal::divide(dec("7.5"), dec("0.25"), 0).toString(), "30");
    EXPECT_EQ(Decimal::divide(dec("0.000001"), dec("1000000"), 12).toString(), "0.000000000001");
    // The quotient is 123456789012345678 followed by 18 zeros, 36 digits in all. The next line
    // fails on the scale alone, as 18 is the highest.
    EXPECT_THROW(Decimal::divide(dec("123456789012345678"), dec("0.000000000000000001"), 0), DecimalError);
    EXPECT_THROW(Decimal::divide(dec("1"), dec("3"), 19), DecimalError);
}

TEST(DecimalArithmetic, FailuresThrow)
{
    const Decimal big = dec("999999999999999999");
    EXPECT_THROW(big + Decimal(1), DecimalError);
    EXPECT_THROW(-big - Decimal(1), DecimalError);
    EXPECT_THROW(big * Decimal(10), DecimalError);
    // A zero divisor is recognised whatever its scale.
    EXPECT_THROW(Decimal::divide(Decimal(1), dec("0.00"), 2), DecimalError);
    EXPECT_THROW(Decimal::fromMantissa(1, 19), DecimalError);
    EXPECT_THROW(Decimal::fromMantissa(1, -1), DecimalError);
    // Ten to the 18th is the first mantissa with 19 digits.
    EXPECT_THROW(Decimal::fromMantissa(1'000'000'000'000'000'000, 0), DecimalError);
}

TEST(DecimalArithmetic, GivesUpFractionDigitsOnlyAsFarAsNeeded)
{
    // 18 digits in all: the product keeps what fits, rounded.
    EXPECT_EQ((dec("123456789.123456789") * dec("10")).toString(), "1234567891.23456789");
    EXPECT_EQ((dec("0.333333333333333333") * Decimal(3)).toString(), "0.999999999999999999");
    EXPECT_EQ((dec("99999999999999999.9") + dec("0.04")).toString(), "99999999999999999.9");
    // The exact sum ends in .95, 19 digits. Rounding it to one fraction digit carries into a new
    // whole digit, which leaves no room for any fraction. With 0.04 above, the sum ends in .94 and
    // falls back to .9.
    EXPECT_EQ((dec("99999999999999999.9") + dec("0.05")).toString(), "100000000000000000");
    // The exact product is 1 at scale 19; cut to scale 18 it rounds to zero but still shows all 18
    // digits.
    EXPECT_EQ((dec("0.000000001") * dec("0.0000000001")).toString(), "0.000000000000000000");
}

TEST(DecimalConversion, FromDoubleRoundsTheWrittenFigure)
{
    struct Case {
        double value;
        int scale;
        const char* expected;
    };
    // The double nearest to 2.675 lies slightly below it, so rounding its binary value would give
    // 2.67. The expected 2.68 comes from rounding the short decimal form in which the double is
    // written; 1.005 is the same case.
    const Case cases[] = {
        {2.675, 2, "2.68"},  {-2.675, 2, "-2.68"}, {1.005, 2, "1.01"},  {0.125, 2, "0.13"},
        {2.5, 0, "3"},       {-2.5, 0, "-3"},      {0.1 + 0.2, 1, "0.3"}, {12.0, 2, "12.00"},
        {1e17, 0, "100000000000000000"}, {-0.0, 1, "0.0"}, {1e-30, 3, "0.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromDouble(c.value, c.scale).toString(), c.expected) << c.value;
    EXPECT_THROW(Decimal::fromDouble(1e19, 0), DecimalError);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN(), 0), DecimalError);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity(), 0), DecimalError);
}

TEST(DecimalConversion, ToIntTruncatesAndToDoubleIsNearest)
{
    EXPECT_EQ(dec("7.9").toInt(), 7);
    // Truncation goes toward zero; rounding down would give -8.
    EXPECT_EQ(dec("-7.9").toInt(), -7);
    EXPECT_EQ(dec("0.000001").toInt(), 0);
    EXPECT_DOUBLE_EQ(dec("2.675").toDouble(), 2.675);
    EXPECT_DOUBLE_EQ(dec("-0.1").toDouble(), -0.1);
    // The mantissa carries the sign, and toString has to fill in the zeros between the point and
    // the 5.
    EXPECT_EQ(Decimal::fromMantissa(-5, 2).toString(), "-0.05");
    EXPECT_EQ(Decimal::fromMantissa(-5, 2).mantissa(), -5);
}

// Values of equal scale compare and add by their mantissas, values of 18 digits or fewer after
// raising the coarser one; what is wider goes the long way. Both must agree with the value.
TEST(DecimalValue, OrderAgreesAcrossScalesAndWidths)
{
    struct Case {
        const char* a;
        const char* b;
        std::strong_ordering expected;
    };
    // Equal scales, a scale that can be raised within 18 digits, and pairs that outgrow it:
    // raising 1 to scale 18 takes 19 digits, and 123456789012345678 would take 36.
    const Case cases[] = {
        {"1", "1", std::strong_ordering::equal},
        {"5", "1", std::strong_ordering::greater},
        {"-3.25", "-3.24", std::strong_ordering::less},
        {"1.50", "1.5", std::strong_ordering::equal},
        {"999999999999999999", "999999999999999998", std::strong_ordering::greater},
        {"0.999999999999999999", "1", std::strong_ordering::less},
        {"-0.000000000000000001", "0", std::strong_ordering::less},
        {"99999999999999999.9", "99999999999999999.90", std::strong_ordering::equal},
        {"123456789012345678", "0.123456789012345678", std::strong_ordering::greater},
        {"-12345678901234567.8", "-12345678901234567.9", std::strong_ordering::greater},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dec(c.a) <=> dec(c.b), c.expected) << c.a << " <=> " << c.b;
        // Comparing 0 with an ordering turns it round, so less is expected where the table says
        // greater.
        EXPECT_EQ(dec(c.b) <=> dec(c.a), 0 <=> (dec(c.a) <=> dec(c.b))) << c.b << " <=> " << c.a;
        // C++ does not derive == from a hand-written <=>, so equality is checked on its own.
        EXPECT_EQ(dec(c.a) == dec(c.b), c.expected == std::strong_ordering::equal) << c.a << " == " << c.b;
    }
    // Held values beyond 18 digits (an N field of 30 digits that another program wrote).
    text::DecimalMantissa e30 = 1;
    for (int i = 0; i < 30; ++i)
        e30 *= 10;
    const Decimal big = Decimal::fromWideMantissa(e30, 2); // 10^28
    EXPECT_EQ(big, Decimal::fromWideMantissa(e30 / 100, 0));
    // One unit apart at 10^28: a comparison by way of double would call these equal.
    EXPECT_GT(big, Decimal::fromWideMantissa(e30 / 100 - 1, 0));
    EXPECT_LT(Decimal::fromWideMantissa(-e30, 1), dec("-999999999999999999"));
    EXPECT_GT(big, dec("99999999999999999.5"));
}

TEST(DecimalArithmetic, SumsOfEqualScaleAreExactAndOverflowAsBefore)
{
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
    };
    // Equal scales keep their scale even when the sum is zero, hence 0.00. In the 19-digit case
    // the exact sum 100000000000000000.5 loses its fraction digit and the tie rounds up to end in
    // 1.
    const Case cases[] = {
        {"1.25", "2.50", "3.75"},
        {"-1.25", "1.25", "0.00"},
        {"999999999999999998", "1", "999999999999999999"},
        // 19 digits with a fraction: a fraction digit is given up, rounded
        {"99999999999999999.9", "0.6", "100000000000000001"},
        {"0.000000000000000001", "0.000000000000000002", "0.000000000000000003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((dec(c.a) + dec(c.b)).toString(), c.sum) << c.a << " + " << c.b;
    // A whole number has no fraction digit to give up, so the 19th digit is an error.
    EXPECT_THROW(dec("999999999999999999") + dec("1"), DecimalError);
    EXPECT_THROW(dec("-999999999999999999") + dec("-1"), DecimalError);
}
