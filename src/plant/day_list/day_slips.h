// The plant unit's day slip list DAyymmdd.DBF of the work date: built from the staging table,
// every load given the moisture, grading and recycled-water values of its time band.
#pragma once

#include "plant/unit/plant_unit.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Session;
} // namespace core

namespace dbf {
class WorkArea;
} // namespace dbf

namespace plant {

// "SUPER1\DATA\DA090304.DBF" for the work date 2009.03.04.
std::string daySlipFile(PlantUnit unit, const text::Date& date);

// The number the leading digits of `text` form, leading blanks skipped: "0830" 830, "08:30" 8,
// "" and text that does not begin with a digit 0.
long numericValue(std::string_view text);

// The band of load time `t` among the band start times in record order: record r (0-based)
// covers times[r] <= t < times[r + 1], and the last band runs to the end of the day. Nothing
// when no band covers `t` (before the first band, or where the times do not rise).
std::optional<std::size_t> bandOf(const std::vector<long>& times, long t);

// A PP band field and the day-list field it fills; the first 31 are the moisture and grading
// fields, the last two the recycled-water increase.
struct BandField {
    std::string band, day;
};
const std::array<BandField, 33>& bandFields();
inline constexpr std::size_t kMoistureAndGrading = 31;

// The start times of PP's time bands (records 1 to 10, in record order).
std::vector<long> bandTimes(core::Session& session);

// s_dataup: MSX and the 33 band fields of every row of the day list from the current one to
// the last, in record order; a load time in no band takes the first band.
void fillBands(core::Session& session, const std::string& series);
// The time cell: the row `recno`'s 31 moisture and grading fields from the band of `time`
// (the first band when none covers it).
void fillMoistureAndGrading(core::Session& session, std::uint32_t recno, std::string_view time);

// The unit's series: PP record 1's sx ("1" when it is no digit).
std::string unitSeries(core::Session& session);

// Opens the day list of START_DATE exclusively in its work area, made from the template and
// the staging table when it is missing; when it exists, `rebuild` (the question " 기존 화일
// 존재 / 자료 변경 할까요?" asked through the session's dialogs) decides whether it is made
// again from the staging table. Both ways the rows taken get their series and band values;
// an empty list gets one blank row. Then the list's seven orders, order 1.
void openDayList(core::Session& session, PlantUnit unit);

// Rows of the open day list and the sum of their LUBE (rows marked deleted left out).
struct DayTotals {
    std::size_t rows = 0;
    text::Decimal volume;
};
DayTotals dayTotals(core::Session& session);

} // namespace plant
