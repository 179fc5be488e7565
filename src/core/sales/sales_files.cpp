/*
 * Reads codes, numbers and text from records so that a missing column yields an empty or zero
 * value instead of an error, which lets callers take tables whose structures differ.
 */
#include "core/sales/sales_files.h"

#include "platform/dbf/field.h"
#include "platform/text/bytes.h"

namespace core::sales {

std::string carriedOverTable(int year)
{
    return "BELN" + std::to_string(year) + ".DBF";
}

std::optional<text::Decimal> codeValue(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // Blank text is no code rather than 0, so it cannot match a customer coded 0.
    if (text.empty())
        return std::nullopt;
    return text::Decimal::parse(text);
}

std::optional<text::Decimal> codeValue(const dbf::Record& record, std::string_view field)
{
    const int index = record.structure().indexOf(field);
    if (index < 0)
        return std::nullopt;
    const dbf::FieldType type = record.structure().field(index).type;
    // A code column may be character or numeric; both come out as a number, so the text "0012"
    // equals a numeric 12.
    if (type == dbf::FieldType::Character)
        return codeValue(record.text(index));
    return record.number(index);
}

text::Decimal numberOr0(const dbf::Record& record, std::string_view field)
{
    const int index = record.structure().indexOf(field);
    return index < 0 ? text::Decimal(0) : record.number(index);
}

std::string textOrEmpty(const dbf::Record& record, std::string_view field)
{
    const int index = record.structure().indexOf(field);
    if (index < 0)
        return {};
    return text::ltrim(record.trimmed(index));
}

} // namespace core::sales
