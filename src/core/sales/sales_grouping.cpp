/*
 * Passes a table's undeleted rows to a callback, and reads a date from a real date field or from
 * text, so callers handle one optional date either way.
 */
#include "core/sales/sales_grouping.h"

#include "platform/dbf/field.h"

namespace core::sales {

void forEachLiveRow(const dbf::RecordSource& source, const std::function<void(const dbf::Record&)>& visit)
{
    dbf::forEachRecord(source, true, [&visit](std::uint32_t, const dbf::Record& record) { visit(record); });
}

std::optional<text::Date> dateOf(const dbf::Record& record, std::string_view field)
{
    const int index = record.structure().require(field);
    const dbf::FieldType type = record.structure().field(index).type;
    if (type == dbf::FieldType::Date || type == dbf::FieldType::DateTime) {
        const text::Date d = record.date(index);
        if (d.isBlank())
            return std::nullopt;
        return d;
    }
    const std::string t = record.trimmed(index);
    // A dot or hyphen in the text picks the parser: "2024.03.05" goes to fromDotted, "20240305" to
    // fromYmd.
    std::optional<text::Date> d = t.find('.') != std::string::npos || t.find('-') != std::string::npos
                                      ? text::Date::fromDotted(t)
                                      : text::Date::fromYmd(t);
    if (d && d->isBlank())
        return std::nullopt;
    return d;
}

} // namespace core::sales
