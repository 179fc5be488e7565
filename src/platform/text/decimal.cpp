#include "platform/text/decimal.h"

#include <charconv>
#include <cmath>

namespace text {

namespace {

// 128 bits hold any product of two 18-digit mantissas.
__extension__ typedef __int128 Wide;

constexpr std::int64_t kMaxMantissa = 999'999'999'999'999'999; // 18 digits

constexpr Wide pow10(int n)
{
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

Wide magnitude(Wide v) { return v < 0 ? -v : v; }

// v / 10^drop, rounded half away from zero.
Wide dropDigits(Wide v, int drop)
{
    if (drop <= 0)
        return v;
    const Wide p = pow10(drop);
    const Wide q = v / p;
    const Wide r = magnitude(v % p);
    if (2 * r >= p)
        return v < 0 ? q - 1 : q + 1;
    return q;
}

int digitCount(Wide v)
{
    v = magnitude(v);
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

void checkScale(int scale)
{
    if (scale < 0 || scale > Decimal::kMaxScale)
        throw DecimalError("decimal scale out of range");
}

// Brings an exact result into 18 digits: fraction digits are given up (rounded) only as far as
// needed; when the whole part alone is too long, the result does not fit.
Decimal fit(Wide mantissa, int scale)
{
    if (scale > Decimal::kMaxScale) {
        mantissa = dropDigits(mantissa, scale - Decimal::kMaxScale);
        scale = Decimal::kMaxScale;
    }
    if (magnitude(mantissa) > kMaxMantissa && scale > 0) {
        int drop = digitCount(mantissa) - 18;
        if (drop > scale)
            drop = scale;
        mantissa = dropDigits(mantissa, drop);
        scale -= drop;
        // A carry (9.99 -> 10.0) may add a digit; the digit given up for it is a zero.
        if (magnitude(mantissa) > kMaxMantissa && scale > 0) {
            mantissa /= 10;
            --scale;
        }
    }
    if (magnitude(mantissa) > kMaxMantissa)
        throw DecimalError("decimal overflow");
    return Decimal::fromMantissa(static_cast<std::int64_t>(mantissa), scale);
}

// Both values as mantissas at the larger of the two scales.
struct Aligned {
    Wide a;
    Wide b;
    int scale;
};

Aligned align(const Decimal& a, const Decimal& b)
{
    const int scale = a.scale() > b.scale() ? a.scale() : b.scale();
    return {Wide(a.mantissa()) * pow10(scale - a.scale()), Wide(b.mantissa()) * pow10(scale - b.scale()),
            scale};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal text without blanks: optional sign, digits with at most one point, at least one digit.
// Fraction digits beyond what 18 digits can hold, or beyond `maxScale`, are rounded off.
std::optional<Decimal> fromDecimalText(std::string_view t, int maxScale)
{
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    const auto point = t.find('.');
    std::string_view whole = t.substr(0, point);
    std::string_view frac = point == std::string_view::npos ? std::string_view() : t.substr(point + 1);
    if (whole.empty() && frac.empty())
        return std::nullopt;
    for (char c : whole)
        if (!isDigit(c))
            return std::nullopt;
    for (char c : frac)
        if (!isDigit(c))
            return std::nullopt;

    while (whole.size() > 1 && whole.front() == '0')
        whole.remove_prefix(1);
    const int wholeDigits = whole == "0" || whole.empty() ? 0 : static_cast<int>(whole.size());
    if (wholeDigits > 18)
        return std::nullopt;
    int keep = 18 - wholeDigits;
    if (keep > maxScale)
        keep = maxScale;

    bool roundUp = false;
    if (static_cast<int>(frac.size()) > keep) {
        roundUp = frac[static_cast<std::size_t>(keep)] >= '5';
        frac = frac.substr(0, static_cast<std::size_t>(keep));
    }
    Wide m = 0;
    for (char c : whole)
        m = m * 10 + (c - '0');
    for (char c : frac)
        m = m * 10 + (c - '0');
    if (roundUp)
        ++m;
    if (negative)
        m = -m;
    try {
        return fit(m, static_cast<int>(frac.size()));
    } catch (const DecimalError&) {
        return std::nullopt;
    }
}

} // namespace

Decimal Decimal::fromMantissa(std::int64_t mantissa, int scale)
{
    checkScale(scale);
    if (mantissa > kMaxMantissa || mantissa < -kMaxMantissa)
        throw DecimalError("decimal overflow");
    Decimal d;
    d.mantissa_ = mantissa;
    d.scale_ = scale;
    return d;
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return Decimal();
    return fromDecimalText(text, kMaxScale);
}

Decimal Decimal::fromDouble(double value, int scale)
{
    checkScale(scale);
    if (!std::isfinite(value))
        throw DecimalError("decimal from a value that is not a number");
    // The shortest text that reads back as the same double: 2.675 is "2.675", so it rounds the
    // way the figure was written, not the way its binary neighbour would.
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc())
        throw DecimalError("decimal overflow");
    const auto d = fromDecimalText(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), scale);
    if (!d)
        throw DecimalError("decimal overflow");
    return d->withScale(scale);
}

double Decimal::toDouble() const
{
    // from_chars, unlike strtod, does not depend on the locale's decimal point.
    const std::string s = toString();
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

std::int64_t Decimal::toInt() const
{
    return static_cast<std::int64_t>(Wide(mantissa_) / pow10(scale_));
}

Decimal Decimal::rounded(int digits) const
{
    if (digits < 0)
        throw DecimalError("decimal scale out of range");
    if (digits >= scale_)
        return *this;
    return fit(dropDigits(mantissa_, scale_ - digits), digits);
}

Decimal Decimal::withScale(int digits) const
{
    checkScale(digits);
    if (digits <= scale_)
        return rounded(digits);
    const Wide m = Wide(mantissa_) * pow10(digits - scale_);
    if (magnitude(m) > kMaxMantissa)
        throw DecimalError("decimal overflow");
    return fromMantissa(static_cast<std::int64_t>(m), digits);
}

std::string Decimal::toString() const
{
    Wide m = magnitude(mantissa_);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    if (static_cast<int>(digits.size()) <= scale_)
        digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
    if (scale_ > 0)
        digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
    if (mantissa_ < 0)
        digits.insert(digits.begin(), '-');
    return digits;
}

Decimal Decimal::operator-() const
{
    return fit(-Wide(mantissa_), scale_);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    const Aligned x = align(a, b);
    return fit(x.a + x.b, x.scale);
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    const Aligned x = align(a, b);
    return fit(x.a - x.b, x.scale);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    return fit(Wide(a.mantissa()) * Wide(b.mantissa()), a.scale() + b.scale());
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b, int digits)
{
    checkScale(digits);
    if (b.isZero())
        throw DecimalError("decimal division by zero");
    // |a| / |b| * 10^digits = num / den * 10^shift, by long division.
    Wide num = magnitude(a.mantissa());
    Wide den = magnitude(b.mantissa());
    int shift = b.scale() - a.scale() + digits;
    if (shift < 0) {
        den *= pow10(-shift);
        shift = 0;
    }
    Wide q = num / den;
    Wide r = num % den;
    for (int i = 0; i < shift; ++i) {
        r *= 10;
        q = q * 10 + r / den;
        r %= den;
        if (q > Wide(kMaxMantissa) * 10)
            throw DecimalError("decimal overflow");
    }
    if (2 * r >= den)
        ++q;
    const bool negative = (a.mantissa() < 0) != (b.mantissa() < 0);
    return fit(negative ? -q : q, digits);
}

bool operator==(const Decimal& a, const Decimal& b)
{
    const Aligned x = align(a, b);
    return x.a == x.b;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    const Aligned x = align(a, b);
    return x.a < x.b ? std::strong_ordering::less
                     : (x.a > x.b ? std::strong_ordering::greater : std::strong_ordering::equal);
}

} // namespace text
