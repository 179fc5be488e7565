// A field's value without its table: what generic code (browse grids, copies by name) passes around.
#pragma once

#include "platform/text/date.h"
#include "platform/text/decimal.h"

#include <string>
#include <variant>

namespace dbf {

struct DateTime {
    text::Date date;
    int milliseconds = 0;   // since midnight
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Empty (monostate) only for a blank field of a kind that has no blank value of its own.
// C and M give std::string (code page 949 bytes); N, F, I, Y give Decimal; B gives double;
// D gives Date (blank Date for an empty field); T gives DateTime; L gives bool.
using Value = std::variant<std::monostate, std::string, text::Decimal, text::Date, bool, double, DateTime>;

} // namespace dbf
