// What a value typed into a bound cell or box of the plant-unit screens stands for: it must fit
// the cell's input mask and the field's width, else it is refused with a Korean message and
// nothing is stored.
#pragma once

#include "platform/dbf/field.h"
#include "platform/dbf/value.h"

#include <string>
#include <string_view>
#include <variant>

namespace plant {

// The value `utf8` stands for in `field` under `mask` ("9999", "99.99", "999.9", "99"; empty:
// the field's width and decimals alone), or why it is refused (UTF-8). Blank text is 0 for a
// number and blanks for text.
std::variant<dbf::Value, std::string> checkCell(const dbf::FieldDef& field, std::string_view mask,
                                                std::string_view utf8);

} // namespace plant
