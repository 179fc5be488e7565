/*
 * Turns field values into the UTF-8 text of grid cells and typed text back into field values. On
 * the way out, cellDisplayText picks a rendering by field type, and cellEditText reuses it with an
 * empty mask for whatever is neither memo nor character. On the way back, cellValue parses by
 * field type and refuses text by throwing an error that names the field. The functions keep no
 * state between calls, and stored text is masked and trimmed as code page 949 bytes before it is
 * converted.
 */
#include "platform/ui/qt/record_cell_text.h"

#include "platform/dbf/error.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"
#include "platform/text/text_mask.h"

#include <cstdio>

namespace ui {

namespace {

using dbf::FieldType;

int decimalsOf(const dbf::FieldDef& field)
{
    // Currency counts as four decimals whatever the field definition says.
    return field.type == FieldType::Currency ? 4 : field.decimals;
}

// Every place that shows a stored character becomes 'X', the slot the text mask knows.
std::string textSlots(std::string_view mask)
{
    std::string out(mask);
    for (char& c : out)
        if (c == '9' || c == '#' || c == '!' || c == 'A' || c == 'N')
            c = 'X';
    return out;
}

// Gives the number formatter a single kind of digit place: "###.##" goes on as "999.99", with
// points, commas and other characters left as they are.
std::string numberSlots(std::string_view mask)
{
    std::string out(mask);
    for (char& c : out)
        if (c == '#')
            c = '9';
    return out;
}

std::string plainNumber(const text::Decimal& n, const dbf::FieldDef& field)
{
    try {
        return n.withScale(decimalsOf(field)).toString();
    } catch (const text::DecimalError&) {
        // A value that cannot be brought to the field's scale fills the cell with asterisks, six
        // of them for a field 6 wide, instead of letting the exception out.
        return std::string(static_cast<std::size_t>(field.width), '*');
    }
}

std::string twoDigits(int n)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

std::string dateTimeText(const dbf::DateTime& t)
{
    if (t.date.isBlank())
        return {};
    // Whole seconds of the day, the rest dropped: 45296000 ms gives 45296, shown as 12:34:56.
    const int seconds = t.milliseconds / 1000;
    return t.date.dotted() + " " + twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" +
           twoDigits(seconds % 60);
}

dbf::Error invalid(const dbf::FieldDef& field, std::string_view typed, const char* expected)
{
    return dbf::Error(dbf::ErrorCode::InvalidValue, field.name + " = \"" + std::string(typed) + "\" (" + expected + ")");
}

} // namespace

std::string cellDisplayText(const dbf::Record& record, int field, std::string_view mask)
{
    const dbf::FieldDef& def = record.structure().field(field);
    // Memos are settled before the blank test, so that an empty one still gets its word.
    if (def.type == FieldType::Memo)
        return record.text(field).empty() ? "memo" : "Memo";
    if (def.type == FieldType::NullFlags || record.isBlank(field))
        return {};
    if (dbf::isNumeric(def.type)) {
        const text::Decimal n = record.number(field);
        return mask.empty() ? plainNumber(n, def) : text::rtrim(text::formatMask(n, numberSlots(mask)));
    }
    switch (def.type) {
    case FieldType::Character: {
        const std::string bytes = record.text(field);
        return text::cp949ToUtf8(text::rtrim(mask.empty() ? bytes : text::formatTextMask(bytes, textSlots(mask))));
    }
    case FieldType::Date: return record.date(field).dotted();
    case FieldType::DateTime: return dateTimeText(std::get<dbf::DateTime>(record.value(field)));
    case FieldType::Logical: return record.logical(field) ? "T" : "F";
    default: return {};
    }
}

std::string cellEditText(const dbf::Record& record, int field)
{
    const dbf::FieldDef& def = record.structure().field(field);
    if (def.type == FieldType::Memo)
        return text::cp949ToUtf8(record.text(field));
    // Memo and character fields bypass cellDisplayText: an editor needs the memo's content, not
    // the word that stands for it.
    if (def.type == FieldType::Character)
        return text::cp949ToUtf8(record.trimmed(field));
    return cellDisplayText(record, field, {});
}

bool isTypeable(const dbf::FieldDef& field)
{
    return field.type != FieldType::Memo && field.type != FieldType::DateTime && field.type != FieldType::NullFlags;
}

dbf::Value cellValue(const dbf::FieldDef& field, std::string_view utf8)
{
    if (field.type == FieldType::Character) {
        std::string bytes = text::utf8ToCp949(utf8);
        // The length is counted in code page 949 bytes without trailing blanks. A Hangul syllable
        // takes two, so five of them fill a field 10 wide.
        if (text::rtrim(bytes).size() > static_cast<std::size_t>(field.width))
            throw invalid(field, utf8, ("최대 " + std::to_string(field.width) + "바이트").c_str());
        return bytes;
    }
    const std::string typed = text::trim(utf8);
    if (dbf::isNumeric(field.type)) {
        const auto n = text::Decimal::parse(typed);
        if (!n)
            throw invalid(field, utf8, "숫자");
        if (field.type == FieldType::Double)
            return n->toDouble();
        return *n;
    }
    switch (field.type) {
    case FieldType::Date: {
        // Only blanks and points, as left of a date whose digits were wiped out, mean a blank
        // date.
        if (typed.find_first_not_of(" .") == std::string::npos)
            return text::Date();
        auto date = text::Date::fromDotted(typed);
        // The form without points is tried only on exactly eight characters, such as "20130415".
        if (!date && typed.size() == 8)
            date = text::Date::fromYmd(typed);
        if (!date || date->isBlank())
            throw invalid(field, utf8, "yyyy.mm.dd");
        return *date;
    }
    case FieldType::Logical: {
        // An empty logical is kept apart from false: it is the value that holds nothing.
        if (typed.empty())
            return std::monostate{};
        if (typed.size() == 1) {
            switch (typed[0]) {
            case 'T': case 't': case 'Y': case 'y': return true;
            case 'F': case 'f': case 'N': case 'n': return false;
            default: break;
            }
        }
        throw invalid(field, utf8, "T/F");
    }
    // Memo, date-time and null-flags fields end here, the same three that isTypeable turns down.
    default: throw dbf::Error(dbf::ErrorCode::WrongType, field.name);
    }
}

} // namespace ui
