/*
 * Splits text into lines while remembering each line's ending, then joins the lines, edited or
 * not, using those remembered endings. An unchanged list must give back the same bytes, even with
 * mixed endings or none at the end.
 */
#include "platform/text/text_lines.h"

#include <gtest/gtest.h>

namespace {

struct RoundTrip {
    // Becomes part of the test's name, so it must be unique and free of blanks and punctuation.
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class TextLinesRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(TextLinesRoundTrip, SplitsIntoLinesAndJoinsBackToTheSameBytes)
{
    const RoundTrip& c = GetParam();
    const text::TextLines split = text::splitTextLines(c.bytes);
    EXPECT_EQ(split.lines, c.lines);
    EXPECT_EQ(text::joinTextLines(split.lines, split), c.bytes);
}

// CR CR LF is one ending, not an empty line, whereas two CRs without an LF end two lines, the
// second empty.
INSTANTIATE_TEST_SUITE_P(
    Endings, TextLinesRoundTrip,
    ::testing::Values(RoundTrip{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      RoundTrip{"CrCrLfAndFormFeed", " =\r\r\n\f\r\nrow\r\n", {" =", "\f", "row"}},
                      RoundTrip{"LfAlone", "x\n132\r\n", {"x", "132"}},
                      RoundTrip{"CrAloneAndEmptyLines", "set\ractual\rerror\r\r", {"set", "actual", "error", ""}},
                      RoundTrip{"NoEndingAtTheEnd", "a\r\nlast", {"a", "last"}}, RoundTrip{"Empty", "", {}}),
    [](const ::testing::TestParamInfo<RoundTrip>& p) { return std::string(p.param.name); });

TEST(TextLines, AnEditedLineKeepsItsEndingAndANewLineTakesTheCommonOne)
{
    const text::TextLines original = text::splitTextLines("h\r\r\na\r\nb\r\nc\n");
    EXPECT_EQ(text::joinTextLines({"h", "A", "b", "c"}, original), "h\r\r\nA\r\nb\r\nc\n");
    EXPECT_EQ(text::joinTextLines({"h", "a", "new", "b", "c"}, original), "h\r\r\na\r\nnew\r\nb\r\nc\n");
    EXPECT_EQ(text::joinTextLines({"h"}, original), "h\r\r\n");
    // Endings follow the line and not its position: "c" moves from fourth to second and keeps its
    // LF.
    EXPECT_EQ(text::joinTextLines({"h", "c"}, original), "h\r\r\nc\n");
}

TEST(TextLines, ACrLineTextKeepsCrLineEndsWhenLinesAreAdded)
{
    const text::TextLines original = text::splitTextLines("1\r2\r3\r");
    EXPECT_EQ(text::joinTextLines({"1", "2", "2b", "3"}, original), "1\r2\r2b\r3\r");
}

} // namespace
