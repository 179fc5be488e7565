// Exact decimal numbers for N fields, volumes and money.
// A value is an integer mantissa and a scale (digits after the point, at most 18).
// Arithmetic is exact within 18 significant digits; rounding is half away from zero.
// A value of up to 36 digits (an N field of 19 digits and more that another program wrote, a
// Y value of the whole currency range) is held, compared, shown and stored exactly; what is
// computed from it must fit in 18 digits again.
#pragma once

#include <compare>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace text {

__extension__ typedef __int128 DecimalMantissa;

class Decimal {
public:
    static constexpr int kMaxScale = 18;
    static constexpr int kMaxDigits = 18;       // what arithmetic and parse() produce
    static constexpr int kMaxHeldDigits = 36;   // what a value may hold

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t units) : mantissa_(units) {} // NOLINT: an integer is a decimal
    static Decimal fromMantissa(std::int64_t mantissa, int scale);
    // Up to 36 digits; throws DecimalError beyond.
    static Decimal fromWideMantissa(DecimalMantissa mantissa, int scale);

    // "12.50", "-3", " 7.1 ", "+.5"; blanks around are ignored, an all-blank text is 0.
    // Returns nothing for text that is not a number.
    static std::optional<Decimal> parse(std::string_view text);
    // From a double, rounded half away from zero to `scale` digits.
    static Decimal fromDouble(double value, int scale);

    // The mantissa; throws DecimalError when it needs more than 64 bits.
    std::int64_t mantissa() const;
    DecimalMantissa wideMantissa() const { return mantissa_; }
    int scale() const { return scale_; }
    bool isZero() const { return mantissa_ == 0; }
    bool isNegative() const { return mantissa_ < 0; }
    double toDouble() const;
    // Whole part, truncated toward zero; throws DecimalError beyond 64 bits.
    std::int64_t toInt() const;

    // Round half away from zero to `digits` after the point (digits >= 0).
    Decimal rounded(int digits) const;
    // Same value written with exactly `digits` after the point (rounding when fewer).
    Decimal withScale(int digits) const;

    // Plain text: "-12.50" keeps the scale; no grouping, no padding.
    std::string toString() const;

    Decimal operator-() const;
    // Equal scales of 18 digits or fewer whose sum has 18 add here.
    friend Decimal operator+(const Decimal& a, const Decimal& b)
    {
        if (a.scale_ == b.scale_) {
            const DecimalMantissa sum = a.mantissa_ + b.mantissa_;
            if (within18(a.mantissa_) && within18(b.mantissa_) && within18(sum)) {
                Decimal d;
                d.mantissa_ = sum;
                d.scale_ = a.scale_;
                return d;
            }
        }
        return add(a, b);
    }
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Division rounded half away from zero to `digits` after the point; throws on division by zero.
    static Decimal divide(const Decimal& a, const Decimal& b, int digits);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    // By value: 1.50 == 1.5. Equal scales compare their mantissas here.
    friend bool operator==(const Decimal& a, const Decimal& b)
    {
        return a.scale_ == b.scale_ ? a.mantissa_ == b.mantissa_ : equalAcrossScales(a, b);
    }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    static bool equalAcrossScales(const Decimal& a, const Decimal& b);
    static Decimal add(const Decimal& a, const Decimal& b);
    static constexpr bool within18(DecimalMantissa m)
    {
        constexpr DecimalMantissa kMax = 999'999'999'999'999'999;
        return m <= kMax && m >= -kMax;
    }

    DecimalMantissa mantissa_ = 0;
    int scale_ = 0;
};

// Thrown when a result does not fit in 18 significant digits (a held value in 36) or on
// division by zero.
class DecimalError : public std::exception {
public:
    explicit DecimalError(const char* what) : what_(what) {}
    const char* what() const noexcept override { return what_; }

private:
    const char* what_;
};

} // namespace text
