// Dates as the screens write them (yyyy.mm.dd) and as day file names carry them (yymmdd).
#pragma once

#include "platform/text/date.h"

#include <optional>
#include <string>
#include <string_view>

namespace text {

// "2009.03.05"; "    .  .  " for a blank date.
inline std::string dotted(const Date& d) { return d.dotted(); }
// See Date::fromDotted: blank-padded parts as typed into a "9999.99.99" box are taken.
inline std::optional<Date> parseDotted(std::string_view yyyy_mm_dd) { return Date::fromDotted(yyyy_mm_dd); }
// yymmdd, the last six digits of yyyymmdd: 5 March 2009 -> "090305".
inline std::string dayStamp(const Date& d) { return d.dayStamp(); }

// Characters 3-4, 6-7 and 9-10 of a date text: "2001.03.20" -> "010320". A shorter text gives
// what it has of those characters.
std::string dayStampOfDotted(std::string_view yyyy_mm_dd);

} // namespace text
