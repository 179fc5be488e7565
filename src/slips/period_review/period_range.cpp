/*
 * Turns the text of typed date boxes into a range of calendar days or into the message that
 * refuses it. checkRange parses the start and then the end through dateOf, and only then compares
 * the two, so the first problem found is the one reported. A range it returns never ends before it
 * starts, and days() lists it for the loader.
 */
#include "slips/period_review/period_range.h"

#include <charconv>
#include <stdexcept>
#include <optional>
#include <string_view>

namespace slips {
namespace {

// Strips blanks only, not tabs. The result is a view into the caller's text and must not outlive
// it.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// A whole number of at most `digits` digits, nothing else.
std::optional<int> wholeNumber(std::string_view typed, std::size_t digits)
{
    const std::string_view s = trimmed(typed);
    if (s.empty() || s.size() > digits)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character that is no digit without reporting an error: "1a"
    // yields 1 with `end` before the "a", and the second test refuses it.
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

// A calendar date of a four-digit year, or nothing.
std::optional<text::Date> dateOf(const DateBoxes& boxes)
{
    const auto year = wholeNumber(boxes.year, 4);
    const auto month = wholeNumber(boxes.month, 2);
    const auto day = wholeNumber(boxes.day, 2);
    // A short year such as "24" is refused, not completed to a century.
    if (!year || !month || !day || *year < 1000)
        return std::nullopt;
    try {
        // The Date constructor refuses a day the calendar lacks, such as 30 February, by throwing;
        // here that becomes an empty result.
        return text::Date(*year, *month, *day);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string shown(const DateBoxes& boxes)
{
    return std::string(trimmed(boxes.year)) + "년 " + std::string(trimmed(boxes.month)) + "월 "
        + std::string(trimmed(boxes.day)) + "일";
}

} // namespace

std::vector<text::Date> PeriodRange::days() const
{
    std::vector<text::Date> list;
    // A start after the end gives an empty list.
    for (text::Date day = start; day <= end; day = day.addDays(1))
        list.push_back(day);
    return list;
}

std::variant<PeriodRange, std::string> checkRange(const DateBoxes& start, const DateBoxes& end)
{
    const auto from = dateOf(start);
    if (!from)
        return "시작 일자가 올바른 날짜가 아닙니다: " + shown(start);
    const auto to = dateOf(end);
    if (!to)
        return "끝 일자가 올바른 날짜가 아닙니다: " + shown(end);
    if (*to < *from)
        return std::string("끝 일자가 시작 일자보다 앞섭니다.");
    // The difference does not count the start day: 2024.03.05 to 2025.03.06 is 366 and passes,
    // though days() lists 367 days; one day more is refused.
    if (to->julianDay() - from->julianDay() > kMaxRangeDays)
        return std::string("확인 기간은 1년 1일을 넘을 수 없습니다.");
    return PeriodRange{*from, *to};
}

std::string dateText(const text::Date& day) { return day.dotted(); }

} // namespace slips
