// Calendar dates as tables and screens use them. A default Date is blank (empty date field).
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace text {

class Date {
public:
    constexpr Date() = default;
    // Throws std::invalid_argument for a day that does not exist.
    Date(int year, int month, int day);

    static Date today();                                   // local clock
    static std::optional<Date> fromYmd(std::string_view yyyymmdd);   // "20090305"; blank gives Date()
    static std::optional<Date> fromDotted(std::string_view yyyy_mm_dd); // "2009.03.05"
    static Date fromJulianDay(long jd);

    bool isBlank() const { return year_ == 0; }
    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }

    std::string ymd() const;        // "20090305"; 8 blanks when blank
    std::string dotted() const;     // "2009.03.05"; "    .  .  " when blank
    std::string dayStamp() const;   // "090305": last six digits of ymd()
    long julianDay() const;         // astronomical JDN; 0 when blank
    Date addDays(long days) const;
    int dayOfWeek() const;          // 1 Sunday .. 7 Saturday

    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date&, const Date&) = default;

private:
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};

} // namespace text
