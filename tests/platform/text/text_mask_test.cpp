/*
 * Checks formatTextMask, which lays a text value under a mask position by position. The result is
 * as long as the mask in bytes, and a double-byte character that would be split gives way to a
 * blank.
 */
#include "platform/text/text_mask.h"

#include "platform/text/cp949.h"

#include <gtest/gtest.h>

using text::formatTextMask;
using text::utf8ToCp949;

TEST(FormatTextMask, ValuesKeepTheirOwnSeparators)
{
    struct Case {
        const char* value;
        const char* mask;
        const char* expected;
    };
    // Separators in the mask use up a position of the value: for "12" in "9-999" the hyphen covers
    // the 2, and the remaining places are blank.
    const Case cases[] = {
        {"1-0005", "9-9999", "1-0005"},
        {"1-005", "9-999", "1-005"},
        {"2009.03.05", "9999.99.99", "2009.03.05"},
        {"    .  .  ", "9999.99.99", "    .  .  "},
        {"25-210-12AB ", "99-999-99XXX", "25-210-12AB "},
        {"  -210-  RCX", "99-999-99XXX", "  -210-  RCX"},
        {"ABCDEF", "XXXX", "ABCD"},            // cut at the mask's width
        {"12", "9-999", "1-   "},              // a short value leaves blanks
        {"1x0005", "9-9999", "1-0005"},        // the mask's character is shown in its place
        {"", "XX", "  "},
        {"abc", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTextMask(c.value, c.mask), c.expected) << c.value << " in " << c.mask;
}

TEST(FormatTextMask, NeverShowsHalfACharacter)
{
    EXPECT_EQ(formatTextMask(utf8ToCp949("가나"), "XXXX"), utf8ToCp949("가나"));
    EXPECT_EQ(formatTextMask(utf8ToCp949("가나"), "XXX"), utf8ToCp949("가 "));
    // The hyphen falls on the second byte of 가, so its first byte becomes a blank; 나 fits the last
    // two places whole.
    EXPECT_EQ(formatTextMask(utf8ToCp949("가나"), "X-XX"), utf8ToCp949(" -나"));
    EXPECT_EQ(formatTextMask(utf8ToCp949("25-210-12몰탈"), "99-999-99XXX"), utf8ToCp949("25-210-12몰 "));
}
