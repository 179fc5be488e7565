#include "platform/text/number_value.h"

namespace text {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

Decimal val(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool anyDigit = false;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return Decimal();
    // What is left is well formed, so only a number too long for a Decimal is refused.
    const auto d = Decimal::parse(text.substr(start, i - start));
    if (!d)
        throw DecimalError("decimal overflow");
    return *d;
}

} // namespace text
