// One plant unit: every folder, file and screen name that belongs to a unit is formed here
// from its digit, so both units run the same code with their differences as data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plant {

class PlantUnit {
public:
    // The unit "1" or "2" (HOGI); anything else is no unit.
    static std::optional<PlantUnit> fromHogi(std::string_view hogi);
    static PlantUnit first() { return PlantUnit('1'); }
    static PlantUnit second() { return PlantUnit('2'); }

    char digit() const { return digit_; }
    std::string hogi() const { return std::string(1, digit_); }
    // "SUPER1\"
    std::string folder() const;
    // "SUPER1\SDBF\" + name
    std::string settingsTable(std::string_view name) const;
    // "config.su1", in the station folder.
    std::string environmentFile() const;
    // The settings form's form name: "SUPER" for unit 1, "SUPER2" for unit 2.
    std::string settingsForm() const;
    // "동하중(1) 관리"
    std::string caption() const;

    friend bool operator==(PlantUnit, PlantUnit) = default;

private:
    explicit PlantUnit(char digit) : digit_(digit) {}
    char digit_;
};

// A mix-design series is one digit "0" to "9"; anything else is refused.
bool isSeries(std::string_view series);
// Why `series` is no mix-design series (UTF-8), or empty.
std::string seriesError(std::string_view series);

// The mix-design table of `series` in the mix-design folder of `drive` ("" the current drive,
// "C:"): "C:\RIRA\MDBF\MDESIGN1.DBF". A series that is not one digit throws
// std::invalid_argument with the Korean message before any path is formed.
std::string mixDesignTable(std::string_view drive, std::string_view series);

} // namespace plant
