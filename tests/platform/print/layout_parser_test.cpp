/*
 * Checks that parseLayout turns JSON into a Layout and refuses malformed input with a Korean
 * message saying which layout and where. One large layout is read back value by value, the sample
 * slip layouts are read for their shape, and a parameterised suite feeds in small broken layouts
 * and looks for a part of each message. The names of the values a layout may show are passed in as
 * a set, so the same JSON can be accepted or refused depending on that set.
 */
#include "platform/print/error.h"
#include "platform/print/layout_parser.h"
#include "sample_layouts.h"

#include <gtest/gtest.h>

#include <string>

namespace print {
namespace {

// The values the program hands in that these layouts read.
const ValueNames kValueNames = {"START_DATE", "출하자"};

// Uses all four bands, and overrides some defaults in the elements while leaving others to be
// inherited. The expected numbers in the next test are worked out from this text, so a change here
// has to be followed there.
constexpr const char* kEveryKind = R"({
  "paper": {"width_mm": 210, "height_mm": 148},
  "orientation": "landscape",
  "margins_mm": {"left": 5, "top": 6, "right": 7, "bottom": 8},
  "font": {"family": "NanumMyeongjo", "size_pt": 11},
  "title": {"height_mm": 20, "elements": [
    {"type": "label", "text": "일 보", "x_mm": 0, "y_mm": 0, "width_mm": 100, "height_mm": 10,
     "align": "center", "font": {"size_pt": 18, "bold": true}},
    {"type": "sign_off", "caption": "결재", "x_mm": 120, "y_mm": 0, "width_mm": 60, "height_mm": 20, "title_height_mm": 6}
  ]},
  "page_header": {"height_mm": 8, "elements": [
    {"type": "value", "name": "START_DATE", "x_mm": 0, "y_mm": 0, "width_mm": 30, "height_mm": 8, "mask": "9999.99.99"}
  ]},
  "detail": {"height_mm": 6, "elements": [
    {"type": "field", "field": "BHAP", "bytes": [4, 3], "divide_by": 10, "mask": "99.9", "x_mm": 0, "y_mm": 0,
     "width_mm": 20, "height_mm": 6, "align": "right",
     "only_if": [{"field": "BNO", "one_of": ["3", "4"]}, {"field": "BHAP", "bytes": [8, 2], "below": 10}]},
    {"type": "field", "field": "H_TEL", "else_field": "S_TEL", "x_mm": 20, "y_mm": 0, "width_mm": 30, "height_mm": 6},
    {"type": "line", "x_mm": 0, "y_mm": 6, "width_mm": 180, "line_width_mm": 0.1}
  ]},
  "summary": {"height_mm": 10, "elements": [
    {"type": "total", "field": "LUBE", "mask": "9,999,999.99", "x_mm": 0, "y_mm": 0, "width_mm": 40, "height_mm": 10},
    {"type": "total", "count": true, "x_mm": 40, "y_mm": 0, "width_mm": 20, "height_mm": 10},
    {"type": "box", "x_mm": 0, "y_mm": 0, "width_mm": 180, "height_mm": 10}
  ]}
})";

TEST(LayoutParser, ReadsEveryBandAndElementKind)
{
    const Layout layout = parseLayout(kEveryKind, "print\\ger_SONG", kValueNames);
    EXPECT_EQ(layout.name, "print\\ger_SONG");
    // Landscape swaps the two sides of the paper as given, even when it is a custom size: 210 by
    // 148 becomes 148 wide and 210 high.
    EXPECT_EQ(layout.pageWidth(), 148);
    EXPECT_EQ(layout.pageHeight(), 210);
    // The margins come off the turned page: 5 + 7 = 12 across and 6 + 8 = 14 down.
    EXPECT_EQ(layout.printableWidth(), 148 - 12);
    EXPECT_EQ(layout.printableHeight(), 210 - 14);
    EXPECT_EQ(layout.font.family, "NanumMyeongjo");

    ASSERT_TRUE(layout.title && layout.pageHeader && layout.detail && layout.summary);
    const Element& heading = layout.title->elements.at(0);
    EXPECT_EQ(heading.kind, Element::Kind::Label);
    EXPECT_EQ(heading.text, "일 보");
    EXPECT_EQ(heading.align, Align::Center);
    EXPECT_EQ(heading.font.family, "NanumMyeongjo");   // inherited, size and weight its own
    EXPECT_EQ(heading.font.sizePt, 18);
    EXPECT_TRUE(heading.font.bold);
    const Element& signOff = layout.title->elements.at(1);
    EXPECT_EQ(signOff.kind, Element::Kind::SignOff);
    EXPECT_EQ(signOff.text, "결재");
    EXPECT_EQ(signOff.titleHeight, 6);

    EXPECT_EQ(layout.pageHeader->elements.at(0).value, "START_DATE");
    EXPECT_EQ(layout.pageHeader->elements.at(0).mask, "9999.99.99");

    const Element& strength = layout.detail->elements.at(0);
    EXPECT_EQ(strength.field, "BHAP");
    // The pair [4, 3] is a start byte, counted from 1, and a number of bytes.
    EXPECT_EQ(strength.fromByte, 4);
    EXPECT_EQ(strength.byteCount, 3);
    EXPECT_EQ(strength.divideBy, 10);
    ASSERT_EQ(strength.onlyIf.size(), 2u);
    EXPECT_EQ(strength.onlyIf[0].test, Condition::Test::OneOf);
    EXPECT_EQ(strength.onlyIf[0].texts, (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(strength.onlyIf[1].test, Condition::Test::Below);
    EXPECT_EQ(strength.onlyIf[1].fromByte, 8);
    EXPECT_EQ(layout.detail->elements.at(1).otherField, "S_TEL");
    EXPECT_EQ(layout.detail->elements.at(2).kind, Element::Kind::Line);
    EXPECT_EQ(layout.detail->elements.at(2).lineWidth, 0.1);

    EXPECT_EQ(layout.summary->elements.at(0).sum, Element::Sum::Sum);
    EXPECT_EQ(layout.summary->elements.at(1).sum, Element::Sum::Count);
    // Each name appears once, in the order of first use. BNO comes from a condition, S_TEL from
    // else_field and LUBE from a total; BHAP is used by the element and its condition but is
    // listed once. A check of the records against this list therefore covers the conditions too.
    EXPECT_EQ(layout.fieldNames(), (std::vector<std::string>{"BHAP", "BNO", "H_TEL", "S_TEL", "LUBE"}));
}

TEST(LayoutParser, AValueIsReadOnlyWhenTheProgramHandsItsNameIn)
{
    EXPECT_NO_THROW(parseLayout(kEveryKind, "print\\ger_SONG", {"START_DATE"}));
    // Names must match exactly: with a trailing blank, "START_DATE " does not count as START_DATE.
    // The set may hold names the layout does not read, and it may lack ones that the layout never
    // mentions.
    for (const ValueNames& names : {ValueNames{}, ValueNames{"출하자", "START_DATE "}})
        EXPECT_THROW(parseLayout(kEveryKind, "print\\ger_SONG", names), Error);
}

TEST(LayoutParser, ReadsTheSampleSlipLayouts)
{
    int slips = 0;
    for (const auto& [name, json] : sample::sampleLayouts()) {
        if (!name.starts_with("SONG"))
            continue; // a daily report, read with the program's value names in its own tests
        ++slips;
        SCOPED_TRACE(std::string(name));
        const Layout layout = parseLayout(json, name, kValueNames);
        ASSERT_TRUE(layout.detail);
        // A slip layout has a detail band alone, so nothing else takes up room on its page.
        EXPECT_FALSE(layout.title || layout.pageHeader || layout.summary);
        EXPECT_EQ(layout.detail->height, layout.printableHeight());   // one slip a page
    }
    // Keeps the loop honest: if the names changed and all layouts were skipped, the checks inside
    // would pass without having run.
    EXPECT_EQ(slips, 6);
}

// Holds bare pointers, so the text behind them has to live until the tests run. That is why the
// composed layouts below are namespace constants and not temporaries.
struct Malformed {
    const char* json;
    const char* message;   // a part of the message
};

class LayoutParserRefuses : public ::testing::TestWithParam<Malformed> {};

// Two things are looked for in each message: the layout's name, and the part that belongs to the
// case. An accepted layout fails the test.
TEST_P(LayoutParserRefuses, WithAKoreanMessageNamingLayoutAndPlace)
{
    try {
        parseLayout(GetParam().json, "print\\SONG10", kValueNames);
        FAIL() << "accepted";
    } catch (const Error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("보고서 양식 print\\SONG10"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    }
}

// Valid placement shared by the cases below, so that the one fault in each is what gets reported
// and not a missing coordinate.
constexpr const char* kBox = R"("x_mm": 0, "y_mm": 0, "width_mm": 10, "height_mm": 5)";

std::string detail(const std::string& element)
{
    return std::string(R"({"detail": {"height_mm": 10, "elements": [)") + element + "]}}";
}

const std::string kUnknownType = detail(R"({"type": "script", "x_mm": 0, "y_mm": 0, "width_mm": 1, "height_mm": 1})");
const std::string kUnknownKey = detail(std::string(R"({"type": "label", "text": "a", "colour": "red", )") + kBox + "}");
const std::string kNoText = detail(std::string(R"({"type": "label", )") + kBox + "}");
const std::string kNoX = detail(R"({"type": "label", "text": "a", "y_mm": 0, "width_mm": 10, "height_mm": 5})");
// The number is in quotes; text is not converted to a number.
const std::string kTextX = detail(R"({"type": "label", "text": "a", "x_mm": "10", "y_mm": 0, "width_mm": 10, "height_mm": 5})");
const std::string kNegative = detail(R"({"type": "label", "text": "a", "x_mm": -1, "y_mm": 0, "width_mm": 10, "height_mm": 5})");
// The name is well formed but not in kValueNames, and that alone makes it an error.
const std::string kValue = detail(std::string(R"({"type": "value", "name": "lcSJfname", )") + kBox + "}");
const std::string kAlign = detail(std::string(R"({"type": "label", "text": "a", "align": "middle", )") + kBox + "}");
// Bytes count from 1, so a start of 0 is out of range.
const std::string kBytes = detail(std::string(R"({"type": "field", "field": "BHAP", "bytes": [0, 3], )") + kBox + "}");
// A condition takes exactly one test: two are refused here, none in the next constant.
const std::string kTwoTests = detail(std::string(R"({"type": "label", "text": "a", "only_if": [{"field": "BNO", "blank": true, "below": 3}], )") + kBox + "}");
const std::string kNoTest = detail(std::string(R"({"type": "label", "text": "a", "only_if": [{"field": "BNO"}], )") + kBox + "}");
const std::string kDivideZero = detail(std::string(R"({"type": "field", "field": "LUBE", "divide_by": 0, )") + kBox + "}");
// A total either sums a field or counts records; naming both leaves it undecided.
const std::string kTotalBoth = detail(std::string(R"({"type": "total", "field": "LUBE", "count": true, )") + kBox + "}");
const std::string kPictureName = detail(std::string(R"({"type": "picture", )") + kBox + "}");
// The key is present but its name is empty, which is refused separately from a missing key.
const std::string kFieldName = detail(std::string(R"({"type": "field", "field": "", )") + kBox + "}");

INSTANTIATE_TEST_SUITE_P(
    Malformed, LayoutParserRefuses,
    ::testing::Values(
        Malformed{"", "1번째 줄 1번째 글자: 값이 있어야 할 곳에서 파일이 끝났습니다"},
        Malformed{"{\n  \"paper\": \"A4\"\n  \"orientation\": \"portrait\"}",
                  "3번째 줄 3번째 글자: ',' 또는 '}'가 있어야 합니다"},
        Malformed{"{\"paper\": \"A4\",}", "항목 이름은 따옴표로 묶은 문자열이어야 합니다"},
        Malformed{"{\"paper\": \"A4\", \"paper\": \"A5\"}", "'paper'이(가) 두 번 있습니다"},
        Malformed{"{\"paper\": \"A4\"} x", "값 뒤에 다른 글자가 있습니다"},
        Malformed{"{\"paper\": \"A4", "문자열이 닫히지 않았습니다"},
        Malformed{"{\"paper\": \"\xB0\xA1\"}", "UTF-8이 아닌 글자가 있습니다"},
        Malformed{"{\"paper\": \"\\ud800\"}", "짝이 없는 UTF-16 대리 문자입니다"},
        Malformed{"{\"margins_mm\": {\"left\": 1e999}}", "숫자가 너무 큽니다"},
        Malformed{"[]", "양식 파일은 묶음({ })이어야 합니다"}, Malformed{"{\"paper\": \"A3\"}", "알 수 없는 용지 'A3'"},
        Malformed{"{\"paper\": {\"width_mm\": 210}}", "'height_mm' 항목이 있어야 합니다"},
        Malformed{"{\"orientation\": \"sideways\"}", "portrait 또는 landscape"},
        Malformed{"{\"margins_mm\": {\"left\": 150, \"right\": 150}}", "여백이 용지보다 큽니다"},
        Malformed{"{\"details\": {}}", "알 수 없는 항목 'details'"},
        Malformed{"{\"detail\": {\"elements\": []}}", "detail (1번째 줄): 'height_mm' 항목이 있어야 합니다"},
        Malformed{"{\"detail\": {\"height_mm\": 0}}", "띠의 높이는 0보다 크고"},
        Malformed{"{\"detail\": {\"height_mm\": 300}}", "띠의 높이는 0보다 크고"},
        Malformed{"{\"title\": {\"height_mm\": 200}, \"detail\": {\"height_mm\": 90}}",
                  "첫 쪽에 제목, 쪽 머리와 내용 한 줄이"},
        Malformed{"{\"font\": {\"size_pt\": 0}}", "'size_pt' 값 0이(가) 1부터 200까지의 범위를 벗어났습니다"},
        Malformed{kUnknownType.c_str(), "알 수 없는 요소 종류 'script'"},
        Malformed{kUnknownKey.c_str(), "detail.elements[0] (1번째 줄): 알 수 없는 항목 'colour'"},
        Malformed{kNoText.c_str(), "'text' 항목이 있어야 합니다"},
        Malformed{kNoX.c_str(), "'x_mm' 항목이 있어야 합니다"},
        Malformed{kTextX.c_str(), "'x_mm' 항목은 숫자이어야 합니다"},
        Malformed{kNegative.c_str(), "'x_mm' 값 -1이(가)"},
        Malformed{kValue.c_str(), "값 'lcSJfname'은(는) 보고서 양식에서 쓸 수 있는 값이 아닙니다"},
        Malformed{kAlign.c_str(), "left, center, right"}, Malformed{kBytes.c_str(), "[시작 바이트, 바이트 수]"},
        Malformed{kTwoTests.c_str(), "only_if[0] (1번째 줄): 조건에는"},
        Malformed{kNoTest.c_str(), "조건에는 blank, one_of"}, Malformed{kDivideZero.c_str(), "'divide_by' 값 0"},
        Malformed{kTotalBoth.c_str(), "합계는 'field'(합) 또는"},
        Malformed{kFieldName.c_str(), "'field' 항목의 이름 ''을(를) 쓸 수 없습니다"},
        Malformed{kPictureName.c_str(), "'name' 항목이 있어야 합니다"}));

TEST(LayoutParser, RefusesNestingTooDeepWithoutExhaustingTheStack)
{
    // The brackets balance, so depth is what sets this input apart. A parser that recursed once
    // for each of the 100,000 levels could exhaust the stack and crash instead of throwing Error.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(parseLayout(deep, "print\\X", kValueNames), Error);
}

} // namespace
} // namespace print
