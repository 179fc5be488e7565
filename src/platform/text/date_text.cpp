#include "platform/text/date_text.h"

namespace text {

namespace {

// Bytes `start` (from 0) to `start + length` of `s`, as far as `s` goes.
std::string_view part(std::string_view s, std::size_t start, std::size_t length)
{
    return start < s.size() ? s.substr(start, length) : std::string_view();
}

} // namespace

std::string dayStampOfDotted(std::string_view yyyy_mm_dd)
{
    std::string out(part(yyyy_mm_dd, 2, 2));
    out += part(yyyy_mm_dd, 5, 2);
    out += part(yyyy_mm_dd, 8, 2);
    return out;
}

} // namespace text
