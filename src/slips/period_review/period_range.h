// The range of days a period review loads, from its six date boxes: checked before anything
// is loaded, so that a box holding no calendar date, an end before the start or a range
// longer than a year and a day is refused with a message and loads nothing.
#pragma once

#include "platform/text/date.h"

#include <string>
#include <variant>
#include <vector>

namespace slips {

// What three date boxes hold (year, month, day), as typed.
struct DateBoxes {
    std::string year, month, day;
};

struct PeriodRange {
    text::Date start, end;
    // Every calendar day from the start to the end, both included, in date order.
    std::vector<text::Date> days() const;
};

// The longest range: a year and a day after the start (366 days from the start to the end).
inline constexpr long kMaxRangeDays = 366;

// The range the boxes give, or the Korean message that refuses them.
std::variant<PeriodRange, std::string> checkRange(const DateBoxes& start, const DateBoxes& end);

// The boxes' date as date text "yyyy.mm.dd" (year 2024, month 3, day 5: "2024.03.05").
std::string dateText(const text::Date& day);

} // namespace slips
