// Trimming and padding of code page 949 byte strings; widths count bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// Blanks only, as RTRIM, LTRIM and ALLTRIM remove them.
std::string rtrim(std::string_view bytes);
std::string ltrim(std::string_view bytes);
std::string trim(std::string_view bytes);

// Exactly `width` bytes: cut at a character boundary (keeping the start), then blanks added on
// the right (padRight) or on the left (padLeft).
std::string padRight(std::string_view bytes, std::size_t width);
std::string padLeft(std::string_view bytes, std::size_t width);

// 'a'..'z' made upper case; double-byte characters (whose second byte may look like a letter)
// are left alone.
std::string upperAscii(std::string_view bytes);

// Equal but for the case of ASCII letters (names of fields, orders and aliases).
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

} // namespace text
