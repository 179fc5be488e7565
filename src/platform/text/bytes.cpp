/*
 * Trims, pads and compares byte strings without splitting double-byte characters. Padding relies
 * on the cutting functions of cp949.h; trimming can work on single bytes, because a blank (0x20)
 * is never the second byte of a code page 949 character.
 */
#include "platform/text/bytes.h"

#include "platform/text/cp949.h"

namespace text {

std::string rtrim(std::string_view bytes)
{
    const auto last = bytes.find_last_not_of(' ');
    // Text of nothing but blanks gives an empty string; tabs and other white space are kept.
    return std::string(last == std::string_view::npos ? std::string_view() : bytes.substr(0, last + 1));
}

std::string ltrim(std::string_view bytes)
{
    const auto first = bytes.find_first_not_of(' ');
    return std::string(first == std::string_view::npos ? std::string_view() : bytes.substr(first));
}

std::string trim(std::string_view bytes)
{
    return rtrim(ltrim(bytes));
}

std::string padRight(std::string_view bytes, std::size_t width)
{
    return fitBytes(bytes, width);
}

std::string padLeft(std::string_view bytes, std::size_t width)
{
    const std::string_view cut = cutBytes(bytes, width);
    // The cut is never longer than `width`, so the subtraction cannot wrap. Three double-byte
    // characters at width 5 give one blank and two characters.
    return std::string(width - cut.size(), ' ') + std::string(cut);
}

std::string upperAscii(std::string_view bytes)
{
    std::string out(bytes);
    for (std::size_t i = 0; i < out.size();) {
        // Steps by whole characters, so a second byte in the range of 'a' to 'z' is skipped.
        const std::size_t len = charBytesAt(out, i);
        if (len == 1 && out[i] >= 'a' && out[i] <= 'z')
            out[i] = static_cast<char>(out[i] - 'a' + 'A');
        i += len;
    }
    return out;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    // Equal lengths keep b[i] in range below.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (up(a[i]) != up(b[i]))
            return false;
    return true;
}

} // namespace text
