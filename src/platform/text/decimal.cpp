#include "platform/text/decimal.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace text {

namespace {

using Wide = DecimalMantissa;

constexpr int kMaxDigits = Decimal::kMaxDigits;
// 128 bits hold 38 digits: any sum of two held mantissas, any product of two 19-digit ones.
constexpr int kWideDigits = 38;

constexpr Wide pow10(int n)
{
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

constexpr Wide kMaxMantissa = pow10(kMaxDigits) - 1;
constexpr Wide kPow10[Decimal::kMaxScale + 1] = {
    pow10(0),  pow10(1),  pow10(2),  pow10(3),  pow10(4),  pow10(5),  pow10(6),  pow10(7),  pow10(8), pow10(9),
    pow10(10), pow10(11), pow10(12), pow10(13), pow10(14), pow10(15), pow10(16), pow10(17), pow10(18)};
constexpr Wide kMaxHeld = pow10(Decimal::kMaxHeldDigits) - 1;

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
        int drop = digitCount(mantissa) - kMaxDigits;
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
    return Decimal::fromWideMantissa(mantissa, scale);
}

// a * b when it fits in 128 bits.
std::optional<Wide> timesChecked(Wide a, Wide b)
{
    if (a == 0 || b == 0)
        return Wide(0);
    if (digitCount(a) + digitCount(b) <= kWideDigits)
        return a * b;
    const Wide limit = pow10(kWideDigits) - 1;
    if (magnitude(a) > limit / magnitude(b))
        return std::nullopt;
    return a * b;
}

// Both values as mantissas at the larger of the two scales.
struct Aligned {
    Wide a;
    Wide b;
    int scale;
};

// Where raising the coarser value to the finer scale does not fit (only beyond 18 digits), the
// finer one is rounded to a scale that does.
Aligned align(const Decimal& a, const Decimal& b)
{
    for (int scale = a.scale() > b.scale() ? a.scale() : b.scale();; --scale) {
        const auto at = [scale](const Decimal& d) -> std::optional<Wide> {
            if (d.scale() >= scale)
                return dropDigits(d.wideMantissa(), d.scale() - scale);
            return timesChecked(d.wideMantissa(), pow10(scale - d.scale()));
        };
        const auto x = at(a);
        const auto y = at(b);
        if (x && y)
            return {*x, *y, scale};
        if (scale == 0)
            throw DecimalError("decimal overflow");
    }
}

std::strong_ordering order(Wide x, Wide y)
{
    return x < y ? std::strong_ordering::less : (x > y ? std::strong_ordering::greater : std::strong_ordering::equal);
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
    if (wholeDigits > kMaxDigits)
        return std::nullopt;
    int keep = kMaxDigits - wholeDigits;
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
    if (mantissa > kMaxMantissa || mantissa < -kMaxMantissa)
        throw DecimalError("decimal overflow");
    return fromWideMantissa(mantissa, scale);
}

Decimal Decimal::fromWideMantissa(DecimalMantissa mantissa, int scale)
{
    checkScale(scale);
    if (mantissa > kMaxHeld || mantissa < -kMaxHeld)
        throw DecimalError("decimal overflow");
    Decimal d;
    d.mantissa_ = mantissa;
    d.scale_ = scale;
    return d;
}

std::int64_t Decimal::mantissa() const
{
    if (mantissa_ > std::numeric_limits<std::int64_t>::max() || mantissa_ < std::numeric_limits<std::int64_t>::min())
        throw DecimalError("decimal overflow");
    return static_cast<std::int64_t>(mantissa_);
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
    const Wide whole = mantissa_ / pow10(scale_);
    if (whole > std::numeric_limits<std::int64_t>::max() || whole < std::numeric_limits<std::int64_t>::min())
        throw DecimalError("decimal overflow");
    return static_cast<std::int64_t>(whole);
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
    const auto m = timesChecked(mantissa_, pow10(digits - scale_));
    if (!m || magnitude(*m) > kMaxMantissa)
        throw DecimalError("decimal overflow");
    return fromWideMantissa(*m, digits);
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
    return fromWideMantissa(-mantissa_, scale_);
}

Decimal Decimal::add(const Decimal& a, const Decimal& b)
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
    // A product beyond 38 digits gives up fraction digits of the finer factor until it fits.
    Wide x = a.wideMantissa(), y = b.wideMantissa();
    int sx = a.scale(), sy = b.scale();
    for (;;) {
        if (const auto p = timesChecked(x, y))
            return fit(*p, sx + sy);
        if (sx == 0 && sy == 0)
            throw DecimalError("decimal overflow");
        if (sx >= sy) {
            x = dropDigits(x, 1);
            --sx;
        } else {
            y = dropDigits(y, 1);
            --sy;
        }
    }
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b, int digits)
{
    checkScale(digits);
    if (b.isZero())
        throw DecimalError("decimal division by zero");
    // |a| / |b| * 10^digits = num / den * 10^shift, by long division.
    Wide num = magnitude(a.wideMantissa());
    Wide den = magnitude(b.wideMantissa());
    int shift = b.scale() - a.scale() + digits;
    if (shift < 0) {
        const auto raised = timesChecked(den, pow10(-shift));
        if (!raised)
            return Decimal().withScale(digits);   // the divisor is beyond any dividend: 0
        den = *raised;
        shift = 0;
    }
    Wide q = num / den;
    Wide r = num % den;
    for (int i = 0; i < shift; ++i) {
        // den has at most 36 digits here (a raised one leaves no shift), so r * 10 fits.
        if (q > kMaxMantissa)
            throw DecimalError("decimal overflow");
        r *= 10;
        q = q * 10 + r / den;
        r %= den;
    }
    if (r >= den - r)
        ++q;
    const bool negative = (a.wideMantissa() < 0) != (b.wideMantissa() < 0);
    return fit(negative ? -q : q, digits);
}

bool Decimal::equalAcrossScales(const Decimal& a, const Decimal& b) { return (a <=> b) == std::strong_ordering::equal; }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    // Equal scales compare their mantissas; so do values of 18 digits or fewer once the coarser
    // is raised to the finer scale (at most 36 digits).
    if (a.scale() == b.scale())
        return order(a.wideMantissa(), b.wideMantissa());
    if (magnitude(a.wideMantissa()) <= kMaxMantissa && magnitude(b.wideMantissa()) <= kMaxMantissa) {
        const Wide x = a.scale() < b.scale() ? a.wideMantissa() * kPow10[b.scale() - a.scale()] : a.wideMantissa();
        const Wide y = b.scale() < a.scale() ? b.wideMantissa() * kPow10[a.scale() - b.scale()] : b.wideMantissa();
        return order(x, y);
    }
    // Whole parts first, then the fractions at 18 digits: no alignment that could overflow.
    const Wide wa = a.wideMantissa() / pow10(a.scale()), wb = b.wideMantissa() / pow10(b.scale());
    if (wa != wb)
        return wa < wb ? std::strong_ordering::less : std::strong_ordering::greater;
    const Wide fa = (a.wideMantissa() % pow10(a.scale())) * pow10(Decimal::kMaxScale - a.scale());
    const Wide fb = (b.wideMantissa() % pow10(b.scale())) * pow10(Decimal::kMaxScale - b.scale());
    return fa < fb ? std::strong_ordering::less
                   : (fa > fb ? std::strong_ordering::greater : std::strong_ordering::equal);
}

} // namespace text
