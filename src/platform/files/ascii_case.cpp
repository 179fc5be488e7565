/*
 * Upper-cases a to z in a name without damaging double-byte characters, and compares two names by
 * the resulting keys. The key function first tests the whole name as UTF-8, so a single invalid
 * byte switches the entire name to being walked in pairs.
 */
#include "platform/files/ascii_case.h"

#include <cstddef>

namespace files {
namespace {

bool isValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else
            return false;
        // A sequence cut off by the end of the text is invalid; testing here keeps the loop below
        // from reading past it.
        if (i + length > s.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string asciiCaseKey(std::string_view name)
{
    std::string key(name);
    // In UTF-8 every byte below 0x80 is a character of its own.
    const bool pairs = !isValidUtf8(name);
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto byte = static_cast<unsigned char>(key[i]);
        // Bytes B0 61 are not valid UTF-8, so B0 takes 61 ('a') with it and the letter stays lower
        // case. A lead byte at the very end just ends the loop.
        if (pairs && byte >= 0x81 && byte <= 0xFE) {
            ++i; // second byte of a double-byte character: keep as it is
            continue;
        }
        key[i] = upper(key[i]);
    }
    return key;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // Folding keeps the length, so names of different sizes differ without building a key.
    return a.size() == b.size() && asciiCaseKey(a) == asciiCaseKey(b);
}

} // namespace files
