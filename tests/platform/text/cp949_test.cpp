/*
 * Converts between UTF-8 and CP949 and slices CP949 text by byte counts, checking both against
 * known results. Expected values are mostly built with utf8ToCp949, so the slicing tests rest on
 * the conversion tests. Slices of kMixed are walked from their first byte to show that no
 * double-byte character was split.
 */
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <string>

using namespace text;

namespace {

// Walks `s` by characters and says whether it ends inside a double-byte character.
bool endsInsideACharacter(std::string_view s)
{
    std::size_t i = 0;
    // The walk has to start at the front: a trail byte may look like ASCII or like a lead byte. A
    // lone lead byte at the end carries i one past the size.
    while (i < s.size())
        i += isLeadByte(static_cast<unsigned char>(s[i])) ? 2 : 1;
    return i != s.size();
}

// 24 bytes in which double-byte characters start at odd offsets (1, 3, 5) and, after the digit and
// blanks, at even ones (14, 16).
const std::string kMixed = utf8ToCp949("A레미콘 1호기 출하현황-B");

} // namespace

TEST(Cp949, KnownBytes)
{
    EXPECT_EQ(utf8ToCp949("가"), "\xB0\xA1");
    EXPECT_EQ(utf8ToCp949("힝"), "\xC8\xFE");
    EXPECT_EQ(utf8ToCp949("똠"), "\x8C\x63"); // extended area: trail byte in the ASCII range
    EXPECT_EQ(cp949ToUtf8("\xB0\xA1"), "가");
    EXPECT_EQ(cp949ToUtf8("\x8C\x63"), "똠");
}

TEST(Cp949, RoundTripIsByteExact)
{
    for (const char* utf8 : {"레미콘 출하현황", "삭제", "에러 발생", " 종료하시겠습니까?", "㎥ 25-210-12",
                             "ABC 123", ""}) {
        const std::string bytes = utf8ToCp949(utf8);
        EXPECT_EQ(cp949ToUtf8(bytes), utf8);
        EXPECT_EQ(utf8ToCp949(cp949ToUtf8(bytes)), bytes);
    }
    EXPECT_EQ(utf8ToCp949("레미콘 출하현황").size(), 15u);
}

TEST(Cp949, UnconvertibleInputIsReplaced)
{
    EXPECT_EQ(utf8ToCp949("a😀b"), "a?b");
    // The literal is in two pieces because b is a hex digit and would be read into the escape.
    EXPECT_EQ(utf8ToCp949("a\xFF" "b"), "a?b");        // not UTF-8
    EXPECT_EQ(utf8ToCp949("가\xEA\xB0"), "\xB0\xA1?"); // cut at the end
    EXPECT_EQ(cp949ToUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(cp949ToUtf8("a\xB0"), "a\xEF\xBF\xBD"); // lone lead byte at the end
    // 0x20 cannot be a trail byte, so only the lead byte is replaced and the blank survives.
    EXPECT_EQ(cp949ToUtf8(std::string("a\xB0\x20z", 4)), "a\xEF\xBF\xBD z");
    // iconv consumes this pair whole and still reports it as bad: the view left is empty
    EXPECT_EQ(cp949ToUtf8("\xA2\xE8"), "\xEF\xBF\xBD");
    EXPECT_EQ(cp949ToUtf8("a\xA2\xE8"), "a\xEF\xBF\xBD");
    EXPECT_EQ(charBytesAt("", 0), 1u);
    EXPECT_EQ(charBytesAt("\xB0", 1), 1u);
}

TEST(Cp949, LongTextConvertsWhole)
{
    std::string utf8;
    for (int i = 0; i < 3000; ++i)
        utf8 += "출하 ";
    const std::string bytes = utf8ToCp949(utf8);
    EXPECT_EQ(bytes.size(), 3000u * 5);
    EXPECT_EQ(cp949ToUtf8(bytes), utf8);
}

TEST(Cp949, CuttingAtEveryWidthKeepsWholeCharacters)
{
    for (std::size_t w = 0; w <= kMixed.size() + 2; ++w) {
        const std::string_view cut = cutBytes(kMixed, w);
        EXPECT_LE(cut.size(), w);
        // Width 2 falls inside the character at bytes 1 and 2, so only "A" is left.
        EXPECT_GE(cut.size() + 1, std::min(w, kMixed.size())) << w; // gives up at most one byte
        EXPECT_FALSE(endsInsideACharacter(cut)) << w;
        EXPECT_EQ(kMixed.substr(0, cut.size()), cut);
        const std::string fit = fitBytes(kMixed, w);
        EXPECT_EQ(fit.size(), w);
        EXPECT_FALSE(endsInsideACharacter(fit)) << w;
    }
    EXPECT_EQ(cutBytes(kMixed, 2), "A");
    EXPECT_EQ(cutBytes(kMixed, 3), utf8ToCp949("A레"));
    EXPECT_EQ(fitBytes(utf8ToCp949("출하"), 3), utf8ToCp949("출 "));
}

TEST(Cp949, SubstringReplacesHalvesByBlanks)
{
    const std::string s = utf8ToCp949("가나다"); // 6 bytes
    EXPECT_EQ(substrBytes(s, 0, 6), s);
    // Bytes 1 to 4 hold the second half of one character, a whole one, and the first half of the
    // next.
    EXPECT_EQ(substrBytes(s, 1, 4), " " + utf8ToCp949("나") + " ");
    EXPECT_EQ(substrBytes(s, 2, 2), utf8ToCp949("나"));
    EXPECT_EQ(substrBytes(s, 3, 1), " ");
    EXPECT_EQ(substrBytes(s, 4, 10), utf8ToCp949("다"));
    EXPECT_EQ(substrBytes(s, 6, 3), "");
    EXPECT_EQ(substrBytes("abc", 1, 1), "b");
    for (std::size_t start = 0; start <= kMixed.size(); ++start)
        for (std::size_t len = 0; len + start <= kMixed.size(); ++len) {
            const std::string part = substrBytes(kMixed, start, len);
            ASSERT_EQ(part.size(), len);
            ASSERT_FALSE(endsInsideACharacter(part)) << start << "," << len;
        }
}
