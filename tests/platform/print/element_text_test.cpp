/*
 * Checks how one layout element becomes text for one record, when its conditions let it be drawn,
 * and whether a layout's fields exist in the records. The tests build records in CP949, wrap them
 * with the handed-in values in a ReportData, and pass that with an element and a zero-based record
 * index to elementText or elementShown; the text comes back as UTF-8. Totals depend on the index
 * too, because they run from the first record up to the given one.
 */
#include "platform/print/element_text.h"
#include "platform/print/error.h"

#include "platform/dbf/field.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

namespace print {
namespace {

using dbf::C;
using dbf::D;
using dbf::N;

// BHAP packs three numbers at fixed places, counted from 1: in "25 240 15" bytes 1-2 hold the
// size, 4-6 the strength and 8-9 the slump. The byte ranges in the tests rely on these positions.
dbf::StructurePtr slipFields()
{
    return std::make_shared<const dbf::Structure>(std::vector<dbf::FieldDef>{
        C("SAHO", 30), C("BHAP", 12), N("LUBE", 7, 2), D("DATE"), C("TIME", 4), C("H_TEL", 15), C("S_TEL", 15),
        C("BNO", 1), C("MOLTAL", 1)});
}

// Only the arguments vary between records. The lube text must be a valid number, as the parse
// result is dereferenced unchecked. SAHO starts with two blanks so that trimming on the left is
// tested as well.
dbf::Record slip(std::string_view bhap, const char* lube, std::string_view hTel = "")
{
    dbf::Record r(slipFields());
    r.setText("SAHO", text::utf8ToCp949("  한빛건설(주)"));
    r.setText("BHAP", bhap);
    r.setNumber("LUBE", *text::Decimal::parse(lube));
    r.setDate("DATE", text::Date(2024, 3, 5));
    r.setText("TIME", "0907");
    r.setText("H_TEL", hTel);
    r.setText("S_TEL", "031-123-4567");
    r.setText("BNO", "3");
    return r;
}

// Sets just kind and name; byte range, mask, divisor and other field keep their defaults until a
// test changes them.
Element field(std::string name)
{
    Element e;
    e.kind = Element::Kind::Field;
    e.field = std::move(name);
    return e;
}

struct Shown {
    const char* what;
    Element element;
    std::string expected;   // UTF-8
};

TEST(ElementText, ShowsFieldsValuesAndTotals)
{
    const std::vector<dbf::Record> records = {slip("25 240 15", "6"), slip("   150 10", "1234.5", "010-9999-0000")};
    // Handed-in text is CP949 like the records, and its trailing blanks must not show. Numbers and
    // dates arrive as plain text, which the element's mask then shapes.
    const std::map<std::string, std::string> values = {{"출하자", text::utf8ToCp949("박출하  ")},
                                                       {"LUBE_TOTAL", "1240.5"},
                                                       {"START_DATE", "2026.12.05"}};
    const std::vector<std::string> noSignOff;
    const ReportData data{records, values, noSignOff};

    // Takes the element by value, so the shared value and total elements below stay unchanged from
    // case to case.
    auto with = [](Element e, auto change) {
        change(e);
        return e;
    };
    Element value;
    value.kind = Element::Kind::Value;
    Element total;
    total.kind = Element::Kind::Total;
    total.field = "LUBE";

    // The number after each case is the record index. Byte ranges are cut from the shown text:
    // DATE gives "2024.03.05", whose bytes 6-7 are "03". With a divisor the cut text is a number:
    // BHAP bytes 4-6 are "240", and 240 / 10 under the mask "99.9" gives "24.0". The total is 6.0
    // at record 0 and 6 + 1234.5 = 1,240.5 at record 1.
    const std::vector<std::pair<Shown, std::size_t>> cases = {
        {{"text trimmed at both ends", field("SAHO"), "한빛건설(주)"}, 0},
        {{"number as stored", field("LUBE"), "6.00"}, 0},
        {{"number mask", with(field("LUBE"), [](Element& e) { e.mask = "9,999.9"; }), "6.0"}, 0},
        {{"number mask, thousands", with(field("LUBE"), [](Element& e) { e.mask = "9,999.9"; }), "1,234.5"}, 1},
        {{"date", field("DATE"), "2024.03.05"}, 0},
        {{"byte range of a date: the month", with(field("DATE"), [](Element& e) { e.fromByte = 6; e.byteCount = 2; }), "03"}, 0},
        {{"byte range: the minute", with(field("TIME"), [](Element& e) { e.fromByte = 3; e.byteCount = 2; }), "07"}, 0},
        {{"digits divided", with(field("BHAP"), [](Element& e) { e.fromByte = 4; e.byteCount = 3; e.divideBy = 10; e.mask = "99.9"; }), "24.0"}, 0},
        {{"text mask", with(field("DATE"), [](Element& e) { e.mask = "9999.99"; }), "2024.03"}, 0},
        {{"blank field shows the other", with(field("H_TEL"), [](Element& e) { e.otherField = "S_TEL"; }), "031-123-4567"}, 0},
        {{"filled field shows itself", with(field("H_TEL"), [](Element& e) { e.otherField = "S_TEL"; }), "010-9999-0000"}, 1},
        {{"value, Korean", with(value, [](Element& e) { e.value = "출하자"; }), "박출하"}, 0},
        {{"value with a number mask", with(value, [](Element& e) { e.value = "LUBE_TOTAL"; e.mask = "9,999,999.99"; }), "1,240.50"}, 0},
        {{"value with a text mask", with(value, [](Element& e) { e.value = "START_DATE"; e.mask = "9999.99"; }), "2026.12"}, 0},
        {{"value not handed in", with(value, [](Element& e) { e.value = "TMG1"; }), ""}, 0},
        {{"running sum on the first record", with(total, [](Element& e) { e.mask = "9,999.9"; }), "6.0"}, 0},
        {{"sum over all", with(total, [](Element& e) { e.mask = "9,999.9"; }), "1,240.5"}, 1},
        {{"count", with(total, [](Element& e) { e.sum = Element::Sum::Count; }), "2"}, 1},
    };
    for (const auto& [shown, record] : cases) {
        SCOPED_TRACE(shown.what);
        EXPECT_EQ(elementText(shown.element, data, record), shown.expected);
    }
    // Without a record a field shows nothing, but a total still shows 0.
    EXPECT_EQ(elementText(field("SAHO"), data, std::nullopt), "");
    EXPECT_EQ(elementText(total, data, std::nullopt), "0");
}

TEST(ElementText, ConditionsDecideWhatIsDrawn)
{
    // The three records give each condition something to differ on: a full entry, one with a blank
    // size, and one with a size alone.
    const std::vector<dbf::Record> records = {slip("25 240 15", "6"), slip("   150 10", "1"), slip("25 ", "1")};
    const std::map<std::string, std::string> none;
    const std::vector<std::string> noSignOff;
    const ReportData data{records, none, noSignOff};

    // Builds a label that is drawn only if its one condition on BHAP holds. The numeric tests use
    // n, OneOf uses texts, and Blank and NotBlank need neither.
    auto condition = [](Condition::Test test, int from, int count, double n = 0, std::vector<std::string> texts = {}) {
        Element e;
        e.kind = Element::Kind::Label;
        e.text = "XXXXXXXX";
        Condition c;
        c.field = "BHAP";
        c.fromByte = from;
        c.byteCount = count;
        c.test = test;
        c.number = n;
        c.texts = std::move(texts);
        e.onlyIf.push_back(c);
        return e;
    };
    struct Case {
        const char* what;
        Element element;
        bool standard, mortar, noStrength;   // records 0, 1, 2
    };
    // In record 2 strength and slump are blank and behave as 0 would: below 160, not at least 160,
    // not equal to 10. A byte range of 0, 0 means the whole field.
    const std::vector<Case> cases = {
        {"strength below 160", condition(Condition::Test::Below, 4, 3, 160), false, true, true},
        {"slump equals 10", condition(Condition::Test::Equals, 8, 2, 10), false, true, false},
        {"strength at least 160", condition(Condition::Test::AtLeast, 4, 3, 160), true, false, false},
        {"size blank (mortar)", condition(Condition::Test::Blank, 1, 2), false, true, false},
        {"size not blank", condition(Condition::Test::NotBlank, 1, 2), true, false, true},
        {"whole field one of", condition(Condition::Test::OneOf, 0, 0, 0, {"25 240 15"}), true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(elementShown(c.element, data, 0), c.standard);
        EXPECT_EQ(elementShown(c.element, data, 1), c.mortar);
        EXPECT_EQ(elementShown(c.element, data, 2), c.noStrength);
    }
    // Record 1 passes both tests with 150 and 10. Record 2 passes the first but fails the second
    // on its blank slump.
    Element both = condition(Condition::Test::Below, 4, 3, 160);
    both.onlyIf.push_back(condition(Condition::Test::Equals, 8, 2, 10).onlyIf[0]);
    EXPECT_TRUE(elementShown(both, data, 1));
    EXPECT_FALSE(elementShown(both, data, 2));   // every condition must hold
}

TEST(ElementText, ALayoutFieldTheRecordsLackIsNamed)
{
    Layout layout;
    layout.name = "print\\SONG10";
    // CARNO is not among the slip fields; SAHO is, and removing CARNO below is enough to make the
    // layout pass.
    layout.detail = Band{10, {field("SAHO"), field("CARNO")}};
    try {
        checkLayoutFields(layout, *slipFields(), "작업 영역 SONG_PRT");
        FAIL() << "accepted";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "보고서 양식 print\\SONG10의 필드 'CARNO'이(가) 작업 영역 SONG_PRT에 없습니다");
    }
    layout.detail->elements.pop_back();
    EXPECT_NO_THROW(checkLayoutFields(layout, *slipFields(), "작업 영역 SONG_PRT"));
}

} // namespace
} // namespace print

namespace print {
namespace {

TEST(ElementText, ASumPastEighteenDigitsShowsAsterisks)
{
    const auto fields = std::make_shared<const dbf::Structure>(std::vector<dbf::FieldDef>{dbf::N("BIG", 19)});
    std::vector<dbf::Record> records;
    // Eleven times 900,000,000,000,000,000 is 9,900,000,000,000,000,000, which has nineteen
    // digits. Index 10 is the last record, so the running sum takes in all eleven.
    for (int i = 0; i < 11; ++i) {
        dbf::Record r(fields);
        r.setNumber("BIG", *text::Decimal::parse("900000000000000000"));
        records.push_back(r);
    }
    const std::map<std::string, std::string> none;
    const std::vector<std::string> noSignOff;
    Element total;
    total.kind = Element::Kind::Total;
    total.field = "BIG";
    total.mask = "9,999,999";
    // The asterisks fill the width of the mask: "9,999,999" is nine characters long, commas
    // included.
    EXPECT_EQ(elementText(total, ReportData{records, none, noSignOff}, 10), "*********");
}

} // namespace
} // namespace print
