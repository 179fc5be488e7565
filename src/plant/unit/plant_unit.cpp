/*
 * Forms a unit's folder, file and form names from its digit, and mix-design paths from a checked
 * series; the form name alone comes from the differences table.
 */
#include "plant/unit/plant_unit.h"

#include "plant/unit/unit_differences.h"

#include <stdexcept>

namespace plant {

std::optional<PlantUnit> PlantUnit::fromHogi(std::string_view hogi)
{
    // Exact match only: "01", "3" and an empty text give no unit.
    if (hogi == "1" || hogi == "2")
        return PlantUnit(hogi[0]);
    return std::nullopt;
}

std::string PlantUnit::folder() const { return std::string("SUPER") + digit_ + "\\"; }

std::string PlantUnit::settingsTable(std::string_view name) const { return folder() + "SDBF\\" + std::string(name); }

std::string PlantUnit::environmentFile() const { return std::string("config.su") + digit_; }

std::string PlantUnit::settingsForm() const { return differencesOf(*this).settingsForm; }

std::string PlantUnit::caption() const { return std::string("동하중(") + digit_ + ") 관리"; }

// Compares characters directly, so the locale plays no part.
bool isSeries(std::string_view series) { return series.size() == 1 && series[0] >= '0' && series[0] <= '9'; }

std::string seriesError(std::string_view series)
{
    if (isSeries(series))
        return {};
    return "배합 번호는 0에서 9까지의 숫자 한 자리입니다.";
}

std::string mixDesignTable(std::string_view drive, std::string_view series)
{
    // Checked first, so "12" throws and never becomes MDESIGN12.DBF.
    if (!isSeries(series))
        throw std::invalid_argument(seriesError(series));
    return std::string(drive) + "\\RIRA\\MDBF\\MDESIGN" + std::string(series) + ".DBF";
}

} // namespace plant
