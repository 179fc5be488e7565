/*
 * Checks the text sent to the modem for a call and the helpers that prepare its parts, without a
 * modem or tables. Two tables of cases go through dialString: one compares accepted strings byte
 * for byte, the other expects no result and a stated reason. Further tests cover the
 * initialisation string and the picker functions, where numbersOf splits a stored telephone field
 * into rows and pickedNumber reduces a row to what can be dialled.
 */
#include "phonebook/dial_string.h"

#include <gtest/gtest.h>

namespace phonebook {
namespace {

struct DialCase {
    const char* what;
    DialStringParts parts;
    // Null in the refusal cases, where there is no string to compare.
    const char* expected;
};

TEST(DialString, IsSentByteForByte)
{
    // An outside line that is not blank is followed by one comma. A pager call adds five commas,
    // then "1," if the mailbox flag is set, the call-back number and "*,*", so 012-345-6789 with
    // 02-555-1234 ends in ,,,,,1,02-555-1234*,*.
    const DialCase cases[] = {
        {"local digit, phone", {DialMode::Phone, "9", "02-123-4567", "", false}, "ATDT9,02-123-4567\r"},
        {"no outside line", {DialMode::Phone, "", "02-123-4567", "", false}, "ATDT02-123-4567\r"},
        {"blank outside line", {DialMode::Phone, " ", " 02-123-4567 ", "", false}, "ATDT02-123-4567\r"},
        {"mobile", {DialMode::Mobile, "0", "011-234-5678", "", false}, "ATDT0,011-234-5678\r"},
        {"a voice call sends no call-back", {DialMode::Mobile, "", "011-234-5678", "02-555-1234", true},
         "ATDT011-234-5678\r"},
        {"pager with voice mailbox", {DialMode::Pager, "", "012-345-6789", "02-555-1234", true},
         "ATDT012-345-6789,,,,,1,02-555-1234*,*\r"},
        {"pager without voice mailbox", {DialMode::Pager, "", "012-345-6789", "02-555-1234", false},
         "ATDT012-345-6789,,,,,02-555-1234*,*\r"},
        {"pager behind an outside line", {DialMode::Pager, "9", "012-345-6789", "", false},
         "ATDT9,012-345-6789,,,,,*,*\r"},
        {"picked number with pauses", {DialMode::Phone, "", "02-123-4567,,,,,,123", "", false},
         "ATDT02-123-4567,,,,,,123\r"},
        {"a plus is a pause", {DialMode::Phone, "", "02-123-4567+123", "", false}, "ATDT02-123-4567,,,,,,123\r"},
        {"wait, pulse, tone letters and star, hash", {DialMode::Phone, "", "W*23#P1T2", "", false},
         "ATDTW*23#P1T2\r"},
    };
    for (const DialCase& c : cases) {
        std::string refusal;
        const auto sent = dialString(c.parts, refusal);
        // Ends the test at the first refusal, because the next line dereferences the result.
        ASSERT_TRUE(sent) << c.what << ": " << refusal;
        EXPECT_EQ(*sent, c.expected) << c.what;
    }
}

TEST(DialString, RefusesWhatADialStringMayNotHold)
{
    const DialCase cases[] = {
        {"a line end in the number", {DialMode::Phone, "", "02-123\rATH", "", false}, nullptr},
        {"a command after a semicolon", {DialMode::Phone, "", "123;ATZ", "", false}, nullptr},
        {"letters", {DialMode::Phone, "", "02-ABC", "", false}, nullptr},
        {"blank inside", {DialMode::Phone, "", "02 123 4567", "", false}, nullptr},
        {"Korean text", {DialMode::Phone, "", "02-123-4567(\xBB\xE7)", "", false}, nullptr},
        {"a bad call-back number", {DialMode::Pager, "", "012-345-6789", "02\r+++", false}, nullptr},
        {"a bad outside-line digit", {DialMode::Phone, "A", "02-123-4567", "", false}, nullptr},
        {"an empty number", {DialMode::Phone, "9", "  ", "", false}, nullptr},
    };
    for (const DialCase& c : cases) {
        // Fresh for each case, so a reason left by an earlier one cannot satisfy the check.
        std::string refusal;
        EXPECT_FALSE(dialString(c.parts, refusal)) << c.what;
        EXPECT_FALSE(refusal.empty()) << c.what;
    }
}

TEST(DialString, InitStringFollowsTheVolumeChoice)
{
    // Choices 1 to 4 run down from L3 to L0; 0 lies outside that run and gets the same string as
    // 2.
    EXPECT_EQ(initString(1), "AT&C1X3L3\r");   // 크게
    EXPECT_EQ(initString(2), "AT&C1X3L2\r");   // 중간
    EXPECT_EQ(initString(3), "AT&C1X3L1\r");   // 작게
    EXPECT_EQ(initString(4), "AT&C1X3L0\r");   // MUTE
    EXPECT_EQ(initString(0), "AT&C1X3L2\r");   // a blank settings record
    EXPECT_EQ(kEchoOff, "ATE0\r");
}

TEST(NumberPicker, KeepsDigitsAndHyphensAndMakesPlusSixCommas)
{
    // Dropped characters leave no gap, so (02) 123-4567 becomes 02123-4567. The space after \xC7
    // also ends the hex escape; a digit there would be read as part of it.
    const std::pair<const char*, const char*> cases[] = {
        {"02-123-4567+123", "02-123-4567,,,,,,123"},
        {"  02-123-4567  ", "02-123-4567"},
        {"(02) 123-4567 ext+12 *#", "02123-4567,,,,,,12"},
        {"\xBB\xE7\xB9\xAB\xBD\xC7 031-555-0101", "031-555-0101"},   // 사무실
        {"", ""},
    };
    for (const auto& [row, expected] : cases)
        EXPECT_EQ(pickedNumber(row), expected) << row;
}

TEST(NumberPicker, OneRowPerCommaSeparatedNumberInOrder)
{
    // Splitting keeps the plus and the leading blank; cleaning them is left to pickedNumber. The
    // parentheses stop the macro from splitting at the commas inside the braces.
    EXPECT_EQ(numbersOf("02-111-1111,02-222-2222+12, 010-3333-3333"),
              (std::vector<std::string>{"02-111-1111", "02-222-2222+12", " 010-3333-3333"}));
    EXPECT_EQ(numbersOf("02-111-1111"), std::vector<std::string>{"02-111-1111"});
}

} // namespace
} // namespace phonebook
