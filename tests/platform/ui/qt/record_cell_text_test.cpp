/*
 * Covers the three conversions between a record field and a grid cell. cellDisplayText formats a
 * stored value through the column's mask, cellEditText gives the bare value to edit, and cellValue
 * turns typed text back into a value or throws an error naming the field. Cell text is UTF-8,
 * while character fields hold code page 949, so lengths are counted in the bytes of that code
 * page.
 */
#include "platform/ui/qt/record_cell_text.h"

#include "platform/dbf/error.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <memory>

namespace ui {
namespace {

using dbf::Value;
using text::Decimal;

std::string cp(const char* utf8)
{
    return text::utf8ToCp949(utf8);
}

dbf::Record recordOf(const dbf::FieldDef& field, const Value& stored)
{
    // The structure has this one field, which is why the callers ask for field 0.
    dbf::Record r(std::make_shared<const dbf::Structure>(std::vector<dbf::FieldDef>{field}, dbf::HeaderType::Later));
    r.setValue(0, stored);
    return r;
}

TEST(CellDisplayText, ShowsEachKindThroughItsMask)
{
    struct Case {
        dbf::FieldDef field;
        Value stored;
        const char* mask;
        const char* shown;
    };
    // fromMantissa takes the digits and the number of decimals: (600, 2) is 6.00 and (-55, 1) is
    // -5.5. With mask 9999.99 the latter fills seven places as "  -5.50". 1234 needs more than the
    // two whole digits of 99.99, so all five places become stars. The date-time takes milliseconds
    // since midnight, hence the factor 1000 for 13:04:05. An empty memo reads "memo" and a filled
    // one "Memo".
    const Case cases[] = {
        {dbf::C("SAHO", 30), cp("  대한건설 "), "", "  대한건설"},      // trailing blanks trimmed only
        {dbf::C("SAHO", 30), cp("대한"), "", "대한"},
        {dbf::C("SAHO", 30), std::monostate{}, "", ""},
        {dbf::C("BCODE", 6), std::string("1-005"), "9-999", "1-005"},
        {dbf::C("TYPE", 12), std::string("25-210-12"), "99-999-99", "25-210-12"},
        {dbf::C("TIME", 4), std::string("0930"), "####", "0930"},          // # shows the stored text
        {dbf::C("TIME", 4), std::string("93"), "####", "93"},
        {dbf::C("CNO", 4), std::string("1234"), "9999", "1234"},
        {dbf::C("BHAP", 15), cp("25-210-12강"), "99-999-99XXX", "25-210-12강"},
        {dbf::C("BHAP", 15), cp("25-210-12강"), "99-999-99X", "25-210-12"},   // a character the mask would split
        {dbf::N("LUBE", 5, 2), Decimal::fromMantissa(600, 2), "99.99", " 6.00"},
        {dbf::N("LUBE", 5, 2), Decimal::fromMantissa(1250, 2), "", "12.50"},
        {dbf::N("LUBE", 5, 2), std::monostate{}, "99.99", ""},               // blank is not 0
        {dbf::N("YE", 7, 2), Decimal::fromMantissa(123456, 2), "9999.99", "1234.56"},
        {dbf::N("YE", 7, 2), Decimal::fromMantissa(-55, 1), "9999.99", "  -5.50"},
        {dbf::N("YE", 7, 2), Decimal(1234), "99.99", "*****"},           // does not fit the mask
        {dbf::N("CODE", 2), Decimal(5), "99", " 5"},
        {dbf::N("CNT", 3), Decimal(12), "###", " 12"},
        {dbf::N("CNT", 3), Decimal(0), "", "0"},
        {dbf::D("DATE"), text::Date(2009, 3, 5), "", "2009.03.05"},
        {dbf::D("DATE"), text::Date(), "", ""},
        {dbf::L("OK"), true, "", "T"},
        {dbf::L("OK"), false, "", "F"},
        {dbf::L("OK"), std::monostate{}, "", ""},
        {dbf::I("CNT"), Decimal(-7), "", "-7"},
        {dbf::Y("PRICE"), Decimal::fromMantissa(15, 1), "", "1.5000"},
        {dbf::T("AT"), dbf::DateTime{text::Date(2024, 1, 2), (13 * 3600 + 4 * 60 + 5) * 1000}, "", "2024.01.02 13:04:05"},
        {dbf::M("NOTE"), std::string("text"), "", "Memo"},
        {dbf::M("NOTE"), std::string(), "", "memo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellDisplayText(recordOf(c.field, c.stored), 0, c.mask), c.shown) << c.field.name << " " << c.mask;
}

TEST(CellEditText, IsTheValueWithoutMask)
{
    EXPECT_EQ(cellEditText(recordOf(dbf::C("SAHO", 10), cp("대한  ")), 0), "대한");
    // The number is written with the decimals of its field, so 6 becomes "6.00", without the
    // leading blank a mask would add.
    EXPECT_EQ(cellEditText(recordOf(dbf::N("LUBE", 5, 2), Decimal(6)), 0), "6.00");
    EXPECT_EQ(cellEditText(recordOf(dbf::N("LUBE", 5, 2), std::monostate{}), 0), "");
    EXPECT_EQ(cellEditText(recordOf(dbf::D("DATE"), text::Date(2009, 3, 5)), 0), "2009.03.05");
}

TEST(CellValue, ReadsWhatWasTyped)
{
    EXPECT_EQ(std::get<std::string>(cellValue(dbf::C("NAME", 10), "홍길동")), cp("홍길동"));
    // Blanks around the number are ignored, and 12.5 is accepted with fewer decimals than the
    // field has.
    EXPECT_EQ(std::get<Decimal>(cellValue(dbf::N("LUBE", 5, 2), " 12.5 ")), Decimal::fromMantissa(125, 1));
    // Emptied text means zero. A blank number is offered for editing as "", so sending that text
    // back gives 0 and not a blank.
    EXPECT_EQ(std::get<Decimal>(cellValue(dbf::N("LUBE", 5, 2), "")), Decimal(0));
    EXPECT_EQ(std::get<double>(cellValue(dbf::B("RATE"), "0.25")), 0.25);
    EXPECT_EQ(std::get<text::Date>(cellValue(dbf::D("DATE"), "2009.03.05")), text::Date(2009, 3, 5));
    // Eight digits without separators are read as year, month and day.
    EXPECT_EQ(std::get<text::Date>(cellValue(dbf::D("DATE"), "20090305")), text::Date(2009, 3, 5));
    // Only the separators are left, which counts as a blank date and not as an error.
    EXPECT_TRUE(std::get<text::Date>(cellValue(dbf::D("DATE"), "    .  .  ")).isBlank());
    EXPECT_EQ(std::get<bool>(cellValue(dbf::L("OK"), "y")), true);
    EXPECT_EQ(std::get<bool>(cellValue(dbf::L("OK"), "F")), false);
    // A blank logical stays without a value, unlike an emptied number.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(cellValue(dbf::L("OK"), " ")));
}

TEST(CellValue, RefusesWhatTheFieldCannotHoldNamingTheField)
{
    struct Case {
        dbf::FieldDef field;
        const char* typed;
    };
    // Each entry fails for its own reason: too many bytes, a stray letter, a second decimal point,
    // a day February does not have, a word that is no date, and a word that is no logical.
    const Case cases[] = {
        {dbf::C("NAME", 4), "홍길동"},    // 6 bytes in code page 949
        {dbf::N("LUBE", 5, 2), "12a"},
        {dbf::N("LUBE", 5, 2), "1.2.3"},
        {dbf::D("DATE"), "2009.02.30"},
        {dbf::D("DATE"), "yesterday"},
        {dbf::L("OK"), "maybe"},
    };
    for (const auto& c : cases) {
        // Caught by hand because both the code and the detail are checked, and the detail must
        // contain the field's name so that the operator can be told which column was refused.
        try {
            cellValue(c.field, c.typed);
            ADD_FAILURE() << c.typed << " was taken";
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.code(), dbf::ErrorCode::InvalidValue) << c.typed;
            EXPECT_NE(e.detail().find(c.field.name), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(cellValue(dbf::C("NAME", 4), "홍길"));   // exactly 4 bytes
    // Memo text cannot be typed in a cell, so even a single letter is refused.
    EXPECT_THROW(cellValue(dbf::M("NOTE"), "x"), dbf::Error);
}

} // namespace
} // namespace ui
