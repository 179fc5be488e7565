/*
 * Pins down the byte-level text helpers on plain ASCII and on CP949 text, where a Hangul character
 * takes two bytes. Trimming takes off blanks but not tabs, widths count bytes, and upper-casing
 * must not touch the second half of a character.
 */
#include "platform/text/bytes.h"

#include "platform/text/cp949.h"

#include <gtest/gtest.h>

using namespace text;

TEST(Bytes, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(rtrim("  a b  "), "  a b");
    EXPECT_EQ(ltrim("  a b  "), "a b  ");
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim("\ta\t"), "\ta\t");
    EXPECT_EQ(trim(utf8ToCp949(" 삭제  ")), utf8ToCp949("삭제"));
}

TEST(Bytes, PaddingCountsBytesAndKeepsCharactersWhole)
{
    EXPECT_EQ(padRight("ab", 4), "ab  ");
    EXPECT_EQ(padRight("abcdef", 4), "abcd");
    // Three bytes hold 가 and half of 나; the half is given up for a blank.
    EXPECT_EQ(padRight(utf8ToCp949("가나"), 3), utf8ToCp949("가 "));
    EXPECT_EQ(padLeft("ab", 4), "  ab");
    EXPECT_EQ(padLeft("abcdef", 3), "abc");
    EXPECT_EQ(padLeft(utf8ToCp949("가나"), 3), utf8ToCp949(" 가"));
    EXPECT_EQ(padLeft("", 2), "  ");
    EXPECT_EQ(padRight("ab", 0), "");
}

TEST(Bytes, UpperAsciiLeavesDoubleByteCharactersAlone)
{
    EXPECT_EQ(upperAscii("abc-Z9"), "ABC-Z9");
    EXPECT_EQ(upperAscii(utf8ToCp949("a가z")), utf8ToCp949("A가Z"));
    // The second byte of this character is 'c'.
    EXPECT_EQ(upperAscii(utf8ToCp949("똠a")), "\x8C\x63" "A");
}
