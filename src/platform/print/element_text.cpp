#include "platform/print/element_text.h"

#include "platform/print/error.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/decimal.h"
#include "platform/text/number_format.h"
#include "platform/text/number_value.h"
#include "platform/text/text_mask.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace print {
namespace {

using dbf::FieldType;

// No record and an index past the end both give null. The pointer refers into `data`, which must
// outlive its use.
const dbf::Record* recordAt(const ReportData& data, std::optional<std::size_t> record)
{
    if (!record || *record >= data.records.size())
        return nullptr;
    return &data.records[*record];
}

// A field's value as text of code page 949: texts and memos as stored, numbers as their digits,
// dates as yyyy.mm.dd (blank when empty).
std::string storedText(const dbf::Record& record, int field)
{
    const auto& def = record.structure().field(field);
    switch (def.type) {
    case FieldType::Character:
    case FieldType::Memo:
        return record.text(field);
    case FieldType::Date: {
        if (record.isBlank(field))
            return {};
        return record.date(field).dotted();
    }
    case FieldType::DateTime: {
        const auto value = record.value(field);
        if (const auto* stamp = std::get_if<dbf::DateTime>(&value)) {
            if (stamp->date.isBlank())
                return {};
            // The time is counted from midnight and fractions of a second are dropped: 32705000 ms
            // is 32705 s, shown as 09:05:05.
            const int seconds = stamp->milliseconds / 1000;
            char clock[16];
            std::snprintf(clock, sizeof clock, " %02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
            return stamp->date.dotted() + clock;
        }
        return {};
    }
    case FieldType::Logical:
        // A blank logical stays empty instead of reading as "F".
        return record.isBlank(field) ? std::string() : record.logical(field) ? "T" : "F";
    case FieldType::NullFlags:
        return {};
    // The remaining types are read as numbers, so a new non-numeric type needs its own case above.
    default:
        return record.number(field).toString();
    }
}

std::string ranged(std::string bytes, int fromByte, int byteCount)
{
    // fromByte counts from 1, so 3 becomes offset 2; zero or less means the whole value.
    if (fromByte <= 0)
        return bytes;
    return text::substrBytes(bytes, static_cast<std::size_t>(fromByte - 1), static_cast<std::size_t>(byteCount));
}

// Text that val rejects with an exception counts as 0, so one bad value does not stop a total or a
// condition.
text::Decimal leadingNumber(std::string_view bytes)
{
    try {
        return text::val(bytes);
    } catch (const std::exception&) {
        return 0;
    }
}

// Masks give numbers their width; the element's box and alignment place them, so the blanks
// in front go.
std::string numberText(const text::Decimal& n, const std::string& mask)
{
    return mask.empty() ? n.toString() : text::trim(text::formatMask(n, mask));
}

std::string fieldText(const Element& e, const dbf::Record& record, const std::string& name)
{
    const int field = record.structure().require(name);
    const auto type = record.structure().field(field).type;
    if (e.fromByte == 0 && dbf::isNumeric(type)) {
        text::Decimal n = record.number(field);
        if (e.divideBy != 1)
            n = text::Decimal::divide(n, text::Decimal::fromDouble(e.divideBy, 6), 6);
        return numberText(n, e.mask);
    }
    std::string bytes = ranged(storedText(record, field), e.fromByte, e.byteCount);
    if (e.divideBy != 1) {
        const auto n = text::Decimal::divide(leadingNumber(bytes), text::Decimal::fromDouble(e.divideBy, 6), 6);
        return numberText(n, e.mask);
    }
    if (!e.mask.empty())
        bytes = text::formatTextMask(bytes, e.mask);
    return text::trim(bytes);
}

std::string valueText(const std::string& value, const std::string& mask)
{
    if (mask.empty())
        return text::trim(value);
    // A masked value that parses as a number gets the number mask; other text gets the text mask.
    // Without a mask it is not parsed, so its digits stay as written.
    if (const auto n = text::Decimal::parse(value))
        return numberText(*n, mask);
    return text::trim(text::formatTextMask(value, mask));
}

std::string totalText(const Element& e, const ReportData& data, std::optional<std::size_t> record)
{
    const std::size_t upTo = record ? std::min(*record + 1, data.records.size()) : 0;
    if (e.sum == Element::Sum::Count)
        return numberText(text::Decimal(static_cast<std::int64_t>(upTo)), e.mask);
    text::Decimal sum;
    for (std::size_t i = 0; i < upTo; ++i) {
        const auto& r = data.records[i];
        const int field = r.structure().require(e.field);
        sum += dbf::isNumeric(r.structure().field(field).type) ? r.number(field) : leadingNumber(r.text(field));
    }
    return numberText(sum, e.mask);
}

bool holds(const Condition& c, const dbf::Record* record)
{
    std::string bytes;
    // Without a record the bytes stay empty, so Blank holds and NotBlank does not.
    if (record)
        bytes = ranged(storedText(*record, record->structure().require(c.field)), c.fromByte, c.byteCount);
    const std::string trimmed = text::trim(bytes);
    const text::Decimal limit = text::Decimal::fromDouble(c.number, 6);
    switch (c.test) {
    case Condition::Test::Blank:
        return trimmed.empty();
    case Condition::Test::NotBlank:
        return !trimmed.empty();
    case Condition::Test::OneOf:
        // The condition's texts are UTF-8 and the field is code page 949, so they are converted
        // before comparing. Both sides are trimmed, and an empty list matches nothing.
        return std::any_of(c.texts.begin(), c.texts.end(),
                           [&](const std::string& t) { return text::trim(text::utf8ToCp949(t)) == trimmed; });
    case Condition::Test::Below:
        return leadingNumber(bytes) < limit;
    case Condition::Test::AtLeast:
        return leadingNumber(bytes) >= limit;
    case Condition::Test::Equals:
        return leadingNumber(bytes) == limit;
    }
    return false;
}

// An absent name reads the same as an empty value.
std::string valueOf(const std::map<std::string, std::string>& values, const std::string& name)
{
    const auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
}

} // namespace

namespace {

std::string shownText(const Element& e, const ReportData& data, std::optional<std::size_t> record)
{
    switch (e.kind) {
    case Element::Kind::Label:
        return e.text;
    case Element::Kind::Field: {
        const dbf::Record* r = recordAt(data, record);
        if (!r)
            return {};
        std::string shown = fieldText(e, *r, e.field);
        if (shown.empty() && !e.otherField.empty()) {
            // The byte range belongs to the first field, so the fallback field is read whole. Its
            // mask and divisor still apply.
            Element whole = e;
            whole.fromByte = 0;
            shown = fieldText(whole, *r, e.otherField);
        }
        return text::cp949ToUtf8(shown);
    }
    case Element::Kind::Value:
        return text::cp949ToUtf8(valueText(valueOf(data.values, e.value), e.mask));
    case Element::Kind::Total:
        return totalText(e, data, record);
    default:
        return {};
    }
}

} // namespace

std::string elementText(const Element& e, const ReportData& data, std::optional<std::size_t> record)
{
    // With the mask "999,999" the fallback is seven asterisks, and without a mask ten.
    try {
        return shownText(e, data, record);
    } catch (const text::DecimalError&) {
        // A sum or quotient past 18 digits: shown as a number that does not fit its mask is.
        return std::string(e.mask.empty() ? 10 : e.mask.size(), '*');
    }
}

bool elementShown(const Element& e, const ReportData& data, std::optional<std::size_t> record)
{
    const dbf::Record* r = recordAt(data, record);
    // The conditions are joined by "and"; an element with none is shown. A null record is passed
    // on, and holds() copes with it.
    return std::all_of(e.onlyIf.begin(), e.onlyIf.end(), [r](const Condition& c) { return holds(c, r); });
}

std::vector<std::string> signOffTitles(const ReportData& data)
{
    std::vector<std::string> titles;
    for (const auto& title : data.signOff)
        titles.push_back(text::cp949ToUtf8(text::trim(title)));
    return titles;
}

void checkLayoutFields(const Layout& layout, const dbf::Structure& structure, const std::string& source)
{
    for (const auto& name : layout.fieldNames()) {
        // Stops at the first missing field; `source` serves only to name the table in the message.
        if (!structure.has(name))
            throw Error("보고서 양식 " + layout.name + "의 필드 '" + name + "'이(가) " + source + "에 없습니다");
    }
}

} // namespace print
