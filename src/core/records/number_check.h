// Numbers that booking and numbering read from the day files. The table engine reads digits it
// cannot make sense of as 0 (as the old program's VAL() did); a count or a volume read that way
// and then written back over would pass a damage on as a plausible value. These readings refuse
// such a field instead.
#pragma once

#include "platform/dbf/record.h"
#include "platform/text/decimal.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// A numeric field whose bytes are not a number. what() is the Korean (UTF-8) text naming the
// table, the record and the field.
class DamagedNumberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when `bytes` (a numeric field as stored) is blank or a number: blanks, an optional sign,
// digits with at most one decimal point, blanks.
bool isNumberText(std::string_view bytes);

// The field's value; blank reads as 0. A numeric field that holds something else throws
// DamagedNumberError naming `table` (the file as the user knows it) and `recno`.
text::Decimal checkedNumber(const dbf::Record& record, std::string_view field, std::string_view table,
                            std::uint32_t recno);

} // namespace core
