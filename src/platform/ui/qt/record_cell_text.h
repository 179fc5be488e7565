// What a grid cell shows of a field, what its editor starts from, and the value typed text
// stands for. Texts here are UTF-8; the record keeps code page 949 bytes.
#pragma once

#include "platform/dbf/record.h"

#include <string>
#include <string_view>

namespace ui {

// A blank field shows nothing. Text: trailing blanks trimmed, laid over a text mask ('9', 'X',
// '#', '!', 'A' and 'N' show the stored character at their place). Numbers: through a numeric
// mask ('#' counts as '9'), else with the field's decimals. Dates yyyy.mm.dd; logicals T or F;
// memos "Memo" (or "memo" when empty), as browse windows have always shown them.
std::string cellDisplayText(const dbf::Record& record, int field, std::string_view mask);

// The value without a mask: the trimmed text, the number with the field's decimals, the date
// yyyy.mm.dd; empty for a blank field.
std::string cellEditText(const dbf::Record& record, int field);

// Whether a cell of this field can be typed into (memo, date-time and hidden fields cannot).
bool isTypeable(const dbf::FieldDef& field);

// The value `utf8` stands for in `field`. Text longer than the field's bytes, a number that does
// not parse, a date that is not yyyy.mm.dd (or yyyymmdd) and a logical other than T, F, Y, N
// throw dbf::Error(InvalidValue) naming the field; a number too wide for the field is left to
// the record to refuse. Blank text gives a blank date or logical, 0 for a number.
dbf::Value cellValue(const dbf::FieldDef& field, std::string_view utf8);

} // namespace ui
