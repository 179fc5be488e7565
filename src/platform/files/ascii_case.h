// ASCII-only case folding for names that may hold code page 949 or UTF-8 bytes.
#pragma once

#include <string>
#include <string_view>

namespace files {

// Equal ignoring the case of ASCII letters. Other bytes compare exactly; in a name that is not
// valid UTF-8 a byte from 0x81 to 0xFE starts a code page 949 pair whose second byte is taken
// as it is, even when it happens to be an ASCII letter.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

// The key that equalIgnoringAsciiCase compares: ASCII letters upper-cased by the rule above.
std::string asciiCaseKey(std::string_view name);

} // namespace files
