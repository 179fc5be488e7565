// Exact decimal numbers for N fields, volumes and money.
// A value is an integer mantissa and a scale (digits after the point).
// Arithmetic is exact; rounding is half away from zero.
#pragma once

#include <compare>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace text {

class Decimal {
public:
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t units) : mantissa_(units) {} // NOLINT: an integer is a decimal
    static Decimal fromMantissa(std::int64_t mantissa, int scale);

    // "12.50", "-3", " 7.1 ", "+.5"; blanks around are ignored, an all-blank text is 0.
    // Returns nothing for text that is not a number.
    static std::optional<Decimal> parse(std::string_view text);
    // From a double, rounded half away from zero to `scale` digits.
    static Decimal fromDouble(double value, int scale);

    std::int64_t mantissa() const { return mantissa_; }
    int scale() const { return scale_; }
    bool isZero() const { return mantissa_ == 0; }
    bool isNegative() const { return mantissa_ < 0; }
    double toDouble() const;
    // Whole part, truncated toward zero.
    std::int64_t toInt() const;

    // Round half away from zero to `digits` after the point (digits >= 0).
    Decimal rounded(int digits) const;
    // Same value written with exactly `digits` after the point (rounding when fewer).
    Decimal withScale(int digits) const;

    // Plain text: "-12.50" keeps the scale; no grouping, no padding.
    std::string toString() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Division rounded half away from zero to `digits` after the point; throws on division by zero.
    static Decimal divide(const Decimal& a, const Decimal& b, int digits);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    friend bool operator==(const Decimal& a, const Decimal& b); // by value: 1.50 == 1.5
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    std::int64_t mantissa_ = 0;
    int scale_ = 0;
};

// Thrown when a result does not fit in 18 significant digits or on division by zero.
class DecimalError : public std::exception {
public:
    explicit DecimalError(const char* what) : what_(what) {}
    const char* what() const noexcept override { return what_; }

private:
    const char* what_;
};

} // namespace text
