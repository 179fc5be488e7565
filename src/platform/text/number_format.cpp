/*
 * Turns a Decimal into fixed-width text, either plain or laid into a display mask. Both ways go
 * through digitsOf, which rounds first and then hands back the sign and the digits on each side of
 * the point as separate pieces. str retries with fewer decimals until the text fits, while
 * formatMask fills a copy of the mask from the point outwards and does not retry.
 */
#include "platform/text/number_format.h"

namespace text {

namespace {

bool isDigitSlot(char c) { return c == '9'; }

// `s` must not be longer than `width`: the subtraction is unsigned and would wrap to a huge count.
std::string padLeftTo(const std::string& s, std::size_t width)
{
    return std::string(width - s.size(), ' ') + s;
}

// The digits of |n| at exactly `decimals` places, split at the point; nothing when it cannot be
// held at that scale.
struct Digits {
    std::string whole;
    std::string fraction;
    bool negative = false;
};

std::optional<Digits> digitsOf(const Decimal& n, int decimals)
{
    Decimal v;
    try {
        v = n.withScale(decimals);
    } catch (const DecimalError&) {
        return std::nullopt;
    }
    Digits d;
    // The sign is read after rounding, so -0.4 at 0 decimals is a plain "0" without a minus.
    d.negative = v.isNegative();
    std::string s = v.toString();
    if (d.negative)
        s.erase(0, 1);
    const auto point = s.find('.');
    d.whole = s.substr(0, point);
    if (point != std::string::npos)
        d.fraction = s.substr(point + 1);
    return d;
}

} // namespace

std::string str(const Decimal& n, int width, int decimals)
{
    if (width <= 0)
        return {};
    if (decimals > Decimal::kMaxScale)
        decimals = Decimal::kMaxScale;
    const auto w = static_cast<std::size_t>(width);
    // Each pass rounds `n` itself, not the previous result: 12.345 in 4 places goes "12.345",
    // "12.35", "12.3", where rounding 12.35 again would give 12.4.
    for (int d = decimals < 0 ? 0 : decimals; d >= 0; --d) {
        const auto digits = digitsOf(n, d);
        if (!digits)
            continue;
        std::string s = (digits->negative ? "-" : "") + digits->whole;
        if (d > 0)
            s += "." + digits->fraction;
        if (s.size() <= w)
            return padLeftTo(s, w);
    }
    return std::string(w, '*');
}

std::string formatMask(const Decimal& n, std::string_view mask)
{
    const std::string overflow(mask.size(), '*');
    const std::size_t point = mask.find('.');
    const std::size_t wholeEnd = point == std::string_view::npos ? mask.size() : point;
    int decimals = 0;
    for (std::size_t i = wholeEnd; i < mask.size(); ++i)
        if (isDigitSlot(mask[i]))
            ++decimals;
    if (decimals > Decimal::kMaxScale)
        return overflow;
    const auto digits = digitsOf(n, decimals);
    if (!digits)
        return overflow;

    std::string out(mask);
    // Whole part, right to left. A whole part of 0 may vanish when the mask has no place for it.
    std::string whole = digits->whole;
    bool hasWholeSlot = false;
    for (std::size_t i = 0; i < wholeEnd; ++i)
        hasWholeSlot = hasWholeSlot || isDigitSlot(mask[i]);
    if (whole == "0" && !hasWholeSlot)
        whole.clear();
    std::size_t left = whole.size(); // digits not yet placed
    std::size_t firstDigit = wholeEnd;
    for (std::size_t i = wholeEnd; i-- > 0;) {
        if (isDigitSlot(mask[i])) {
            if (left > 0) {
                out[i] = whole[--left];
                firstDigit = i;
            } else {
                out[i] = ' ';
            }
        } else if (mask[i] == ',') {
            if (left == 0)
                out[i] = ' ';
        }
    }
    if (left > 0)
        return overflow;

    if (digits->negative) {
        // The nearest free place left of the first digit (a blank digit place or comma).
        std::size_t i = firstDigit;
        // The mask is tested as well as the output, so a blank that belongs to the mask itself is
        // not taken for the minus.
        while (i > 0 && !((isDigitSlot(mask[i - 1]) || mask[i - 1] == ',') && out[i - 1] == ' '))
            --i;
        if (i > 0)
            out[i - 1] = '-';
        else if (whole == "0")
            out[firstDigit] = '-'; // "9.99": -0.5 -> "-.50"
        else
            return overflow;
    }

    std::size_t next = 0;
    // `fraction` has one digit for each slot counted into `decimals`, so `next` stays in range.
    for (std::size_t i = wholeEnd; i < mask.size(); ++i)
        if (isDigitSlot(mask[i]))
            out[i] = digits->fraction[next++];
    return out;
}

} // namespace text
