/*
 * Lays text over a display mask one character at a time, stepping by charBytesAt so that a
 * double-byte character is placed whole or not at all.
 */
#include "platform/text/text_mask.h"

#include "platform/text/cp949.h"

namespace text {

namespace {

bool isDataSlot(char c) { return c == '9' || c == 'X'; }

} // namespace

std::string formatTextMask(std::string_view bytes, std::string_view mask)
{
    std::string out(mask);
    for (char& c : out)
        if (isDataSlot(c))
            c = ' ';
    for (std::size_t i = 0; i < bytes.size() && i < mask.size();) {
        const std::size_t len = charBytesAt(bytes, i);
        bool shown = true;
        // `k` can pass the mask's end when a double-byte character starts on its last place.
        for (std::size_t k = i; k < i + len; ++k)
            shown = shown && k < mask.size() && isDataSlot(mask[k]);
        if (shown)
            out.replace(i, len, bytes.substr(i, len));
        i += len;
    }
    return out;
}

} // namespace text
