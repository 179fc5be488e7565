// One month of slips, the period review's work copies and a schedule, for the daily report's
// kinds and their layouts.
#pragma once

#include "slips/report_kinds/report_kinds.h"

#include "core/records/day_file_layouts.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace slips::month_testing {

using text::Date;
using text::Decimal;

// Turns a table of twelve literal slips into in-memory tables and hands them to the report tests
// as one set of sources. Each Slip becomes a full slip record; all of them go into the month
// table, and those from the 10th on also go into the period copy. The fixture owns the tables and
// the flag that hides deleted records, so a set of sources is usable only while the fixture lives.
struct Slip {
    int day, cono, code;
    char customer; // 'A' or 'B': customer, site and mix of entry 1 or 2
    const char* truck;
    const char* driver;
    const char* lube;
    int chek;
};

// December: slip 3 of entry 1 on the 15th and the 20th, a return load, deleted slips with and
// without a volume, a valid slip without one, truck 0101 with a second driver.
inline const Slip kMonth[] = {
    {5, 1, 1, 'A', "0101", "김기사", "6.00", 0},  {10, 1, 1, 'A', "0101", "김기사", "6.00", 0},
    {10, 2, 1, 'A', "0102", "이기사", "5.50", 0}, {15, 1, 2, 'B', "0101", "김기사", "7.00", 0},
    {15, 2, 1, 'A', "0101", "김기사", "6.00", 1}, {15, 3, 1, 'A', "0103", "박기사", "5.00", 0},
    {20, 1, 1, 'A', "0102", "이기사", "4.00", 5}, {20, 2, 2, 'B', "0103", "박기사", "0.00", 0},
    {20, 3, 1, 'A', "0101", "최기사", "6.00", 0}, {20, 4, 2, 'B', "0102", "이기사", "3.00", 3},
    {20, 5, 1, 'A', "0103", "박기사", "2.00", 1}, {20, 6, 2, 'B', "0103", "박기사", "0.00", 1},
};

// Starts on the 10th so that the slip of the 5th belongs to the month but not to the period. Truck
// 0101 with its first driver thus has 2 trips in the period and 3 in the month.
inline const ReportPeriod kPeriod{Date(2026, 12, 10), Date(2026, 12, 20)};

// The literals are UTF-8 while the records hold CP949, so Korean text has to pass through here
// before it is stored.
inline std::string cp(const char* utf8) { return text::utf8ToCp949(utf8); }

inline dbf::Record slipRecord(const dbf::StructurePtr& layout, const Slip& s)
{
    dbf::Record r(layout);
    // One letter fixes customer, site and mix together, so these fields cannot contradict each
    // other within a slip.
    const bool a = s.customer == 'A';
    r.setNumber("CODE", Decimal(s.code));
    r.setText("SCODE", a ? "100001" : "200001");
    r.setText("SAHO", cp(a ? "가건설" : "나관급"));
    r.setText("HCODE", a ? "0001" : "0002");
    r.setText("HYUN", cp(a ? "가현장" : "나현장"));
    r.setText("BCODE", a ? "25-210" : "30-240");
    r.setText("BHAP", a ? "25-21-15" : "30-24-18");
    r.setDate("DATE", Date(2026, 12, s.day));
    r.setText("TIME", s.cono == 2 ? "0930" : "0900");
    r.setNumber("CONO", Decimal(s.cono));
    r.setText("CNO", s.truck);
    r.setText("NAME", cp(s.driver));
    // parse() returns an optional that is dereferenced unchecked; a volume in kMonth must be a
    // valid decimal.
    r.setNumber("LUBE", *Decimal::parse(s.lube));
    r.setNumber("CHEK", Decimal(s.chek));
    return r;
}

class MonthOfSlips : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto slips = std::make_unique<dbf::MemTable>(core::slipLayout(), "O_SONGJANG");
        auto copy = std::make_unique<dbf::MemTable>(core::slipLayout(), "IM_SONG");
        for (const Slip& s : kMonth) {
            slips->append(slipRecord(slips->structure(), s));
            // The same first day as kPeriod; change both together, or the copy no longer matches
            // the period.
            if (s.day >= 10)
                copy->append(slipRecord(copy->structure(), s));
        }
        auto schedule = std::make_unique<dbf::MemTable>(core::scheduleLayout(), "IM_YEJUNG");
        for (const auto& [code, scode, ye] :
             {std::tuple{1, "100001", "100.00"}, std::tuple{2, "200001", "50.00"}, std::tuple{3, " 2100", "20.00"}}) {
            dbf::Record e(schedule->structure());
            e.setNumber("CODE", Decimal(code));
            e.setText("SCODE", scode);
            e.setNumber("YE", *Decimal::parse(ye));
            schedule->append(e);
        }
        // The tables are moved into the work areas here, so they have to be filled before this
        // point.
        monthToDate = std::make_unique<dbf::WorkArea>(60, "O_SONGJANG", std::move(slips), &hideDeleted);
        slipCopy = std::make_unique<dbf::WorkArea>(13, "IM_SONG", std::move(copy), &hideDeleted);
        scheduleCopy = std::make_unique<dbf::WorkArea>(16, "IM_YEJUNG", std::move(schedule), &hideDeleted);
    }

    KindSources sources() const
    {
        // The two totals are fixed figures, not sums of the slips (the valid slips of the period
        // come to 32.50). A kind that passes them through can thus be told from one that computes
        // its own.
        return {*slipCopy, *scheduleCopy, *monthToDate, kPeriod, *Decimal::parse("42.50"), *Decimal::parse("7.00")};
    }

    // The three work areas take this flag's address, so one change reaches them all. It is
    // declared before them to outlive them.
    bool hideDeleted = true;
    std::unique_ptr<dbf::WorkArea> monthToDate, slipCopy, scheduleCopy;
};

} // namespace slips::month_testing
