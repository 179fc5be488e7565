// Numbers shown the xBase way: fixed-width fields and display masks.
#pragma once

#include "platform/text/decimal.h"

#include <string>
#include <string_view>

namespace text {

// `n` rounded half away from zero to `decimals`, right-aligned in `width` places (a minus sign
// takes one). When it does not fit, fewer decimals are shown, rounded (none and no point when
// none fit); when even the whole part does not fit, `width` asterisks.
std::string str(const Decimal& n, int width = 10, int decimals = 0);

// `n` shown in a numeric display mask: each '9' is a digit, the first '.' the decimal point,
// ',' separates thousands (a blank where no digit stands to its left), other characters stand as
// they are. Rounded half away from zero to the mask's decimals; a minus sign goes just before the
// first digit. A value that does not fit fills the mask's width with asterisks.
// "9,999.9": 6 -> "    6.0", 1234.5 -> "1,234.5", -12 -> "  -12.0", 12345 -> "*******".
std::string formatMask(const Decimal& n, std::string_view mask);

} // namespace text
