// The value of the number at the start of a text, as xBase VAL() reads it.
#pragma once

#include "platform/text/decimal.h"

#include <string_view>

namespace text {

// Leading blanks skipped, an optional sign, digits with at most one point; the rest of the text is
// ignored and no number at all reads as 0: "12ab" -> 12, "abc" -> 0, "  -3.5x" -> -3.5.
// Throws DecimalError when the number has more than 18 whole digits.
Decimal val(std::string_view text);

} // namespace text
