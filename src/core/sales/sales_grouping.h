// What the sales procedures' group-by functions share: walking a table's live rows, and dates
// that the sales program may keep as date fields or as "yyyymmdd" text.
#pragma once

#include "platform/dbf/record_source.h"
#include "platform/text/date.h"

#include <functional>
#include <optional>
#include <string_view>

namespace core::sales {

// Every row of `source` that is not marked deleted, in record order.
void forEachLiveRow(const dbf::RecordSource& source, const std::function<void(const dbf::Record&)>& visit);

// The date in `field`; nothing when it is blank or unreadable.
std::optional<text::Date> dateOf(const dbf::Record& record, std::string_view field);

} // namespace core::sales
