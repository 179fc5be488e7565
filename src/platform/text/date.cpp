/*
 * Parses, prints and computes calendar dates. Text is split into number parts, which pass one
 * validity check before a Date is built: the parsers answer nullopt for a bad day, while the
 * constructor throws. Day arithmetic goes through the Julian day number and back. A blank date
 * travels through all of this as day number 0 or as blanks of the usual width.
 */
#include "platform/text/date.h"

#include <ctime>
#include <stdexcept>

namespace text {

namespace {

constexpr long kFirstDay = 1721426; // 0001-01-01
constexpr long kLastDay = 5373484;  // 9999-12-31

// 2000 is a leap year, 1900 is not.
bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, or the index leaves the table.
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

bool isValid(int y, int m, int d)
{
    // The order matters: the month is checked before daysInMonth uses it as an index.
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m);
}

bool isBlankText(std::string_view s)
{
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// Digits only, at least one; the value, or -1.
int digitsValue(std::string_view s)
{
    // The limit of four digits also keeps the sum far from overflow.
    if (s.empty() || s.size() > 4)
        return -1;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::optional<Date> make(int y, int m, int d)
{
    if (!isValid(y, m, d))
        return std::nullopt;
    return Date(y, m, d);
}

void putDigits(std::string& out, int value, int width)
{
    std::string digits(static_cast<std::size_t>(width), '0');
    // Filled from the right, so 5 at width 2 gives "05"; digits beyond the width are dropped.
    for (int i = width - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out += digits;
}

} // namespace

Date::Date(int year, int month, int day) : year_(year), month_(month), day_(day)
{
    if (!isValid(year, month, day))
        throw std::invalid_argument("no such day: " + std::to_string(year) + "-" + std::to_string(month) +
                                    "-" + std::to_string(day));
}

Date Date::today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // struct tm counts years from 1900 and months from 0.
    return Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::optional<Date> Date::fromYmd(std::string_view yyyymmdd)
{
    // Comes before the length check, so an empty text or any number of blanks is a blank date.
    if (isBlankText(yyyymmdd))
        return Date();
    if (yyyymmdd.size() != 8)
        return std::nullopt;
    const int y = digitsValue(yyyymmdd.substr(0, 4));
    const int m = digitsValue(yyyymmdd.substr(4, 2));
    const int d = digitsValue(yyyymmdd.substr(6, 2));
    // A blank inside a part fails here ("2009 305"); "00000000" gets past and is refused by make,
    // as year 0 does not exist.
    if (y < 0 || m < 0 || d < 0)
        return std::nullopt;
    return make(y, m, d);
}

// "2009.03.05"; as typed into a "9999.99.99" box a part may be short or blank-padded
// ("2009. 3. 5"). The year takes four digits. All blank parts give a blank date.
std::optional<Date> Date::fromDotted(std::string_view yyyy_mm_dd)
{
    const auto p1 = yyyy_mm_dd.find('.');
    // With no first dot, npos is carried over, and one test below covers both missing dots.
    const auto p2 = p1 == std::string_view::npos ? p1 : yyyy_mm_dd.find('.', p1 + 1);
    if (p2 == std::string_view::npos) {
        if (isBlankText(yyyy_mm_dd))
            return Date();
        return std::nullopt;
    }
    const std::string_view ys = yyyy_mm_dd.substr(0, p1);
    const std::string_view ms = yyyy_mm_dd.substr(p1 + 1, p2 - p1 - 1);
    const std::string_view ds = yyyy_mm_dd.substr(p2 + 1);
    // Takes back what dotted() writes for a blank date.
    if (isBlankText(ys) && isBlankText(ms) && isBlankText(ds))
        return Date();
    const std::string_view y4 = trimmed(ys);
    // A two-digit year is refused rather than given a century.
    if (y4.size() != 4)
        return std::nullopt;
    const std::string_view mt = trimmed(ms);
    const std::string_view dt = trimmed(ds);
    if (mt.size() > 2 || dt.size() > 2)
        return std::nullopt;
    const int y = digitsValue(y4);
    const int m = digitsValue(mt);
    // An empty part gives -1, so a date with only some parts filled in is refused. A third dot
    // ends up in the day part and fails there too.
    const int d = digitsValue(dt);
    if (y < 0 || m < 0 || d < 0)
        return std::nullopt;
    return make(y, m, d);
}

Date Date::fromJulianDay(long jd)
{
    // The counterpart of julianDay(), which gives 0 for a blank date.
    if (jd == 0)
        return Date();
    if (jd < kFirstDay || jd > kLastDay)
        throw std::invalid_argument("day number out of range: " + std::to_string(jd));
    // Proleptic Gregorian calendar from the astronomical day number.
    const long a = jd + 32044;
    // Splits the number into 400-year cycles of 146097 days, then 4-year cycles of 1461, then
    // months counted from March. For 2454896: b = 68, c = 3291, d = 9, e = 4, m = 0, which gives 5
    // March 2009.
    const long b = (4 * a + 3) / 146097;
    const long c = a - 146097 * b / 4;
    const long d = (4 * c + 3) / 1461;
    const long e = c - 1461 * d / 4;
    const long m = (5 * e + 2) / 153;
    const long day = e - (153 * m + 2) / 5 + 1;
    // Months 10 and 11 counted from March are January and February, which belong to the next
    // calendar year; m / 10 is 1 just for those.
    const long month = m + 3 - 12 * (m / 10);
    const long year = 100 * b + d - 4800 + m / 10;
    return Date(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
}

std::string Date::ymd() const
{
    if (isBlank())
        return std::string(8, ' ');
    std::string out;
    putDigits(out, year_, 4);
    putDigits(out, month_, 2);
    putDigits(out, day_, 2);
    return out;
}

std::string Date::dotted() const
{
    if (isBlank())
        return "    .  .  ";
    std::string out;
    putDigits(out, year_, 4);
    out += '.';
    putDigits(out, month_, 2);
    out += '.';
    putDigits(out, day_, 2);
    return out;
}

std::string Date::dayStamp() const
{
    // ymd() has eight characters even when blank, so a blank date gives six blanks.
    return ymd().substr(2);
}

long Date::julianDay() const
{
    if (isBlank())
        return 0;
    // 1 for January and February, else 0: they count as the last months of the year before, so the
    // leap day falls at the year's end. 5 March 2009 has a = 0, y = 6809, m = 0 and gives 2454896.
    const long a = (14 - month_) / 12;
    const long y = year_ + 4800 - a;
    const long m = month_ + 12 * a - 3;
    return day_ + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

Date Date::addDays(long days) const
{
    if (isBlank())
        return Date();
    // Month ends and leap days come out of the day number: 28 February 2008 plus 2 is 1 March. The
    // range check of fromJulianDay applies to the sum.
    return fromJulianDay(julianDay() + days);
}

int Date::dayOfWeek() const
{
    if (isBlank())
        return 0;
    // Day number 2454896 (5 March 2009): 2454897 % 7 is 4, plus 1 gives 5, a Thursday. A blank
    // date has 0, outside the range of weekdays.
    return static_cast<int>((julianDay() + 1) % 7) + 1;
}

} // namespace text
