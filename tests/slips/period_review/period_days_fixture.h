// A small installation with day files over a year end and a month end, for the period
// review and the reports over its work copies. The share's day files (and, where a test asks,
// the same files in the station's yedbf\ and sodbf\) hold:
//
//   2008.12.31  entries  1 관급건설 (200001) 현장A  YE 30.00 CH 12.00 JAN 18.00
//                        2 민간상사 (100001) 현장B  YE 10.00 CH  0.00 JAN 10.00
//                        3 (delete-marked)          YE 99.00
//               slips    1 entry 1 0810 truck 1234 6.00 m3 status 0
//                        2 entry 1 0830 truck 5678 6.00 m3 status 5 (return load)
//                        3 entry 1 0850 truck 1234 6.00 m3 status 1 (deleted)
//                        4 entry 2 0900 truck 5678 0.00 m3 status 0 (zero volume)
//                        5 entry 2 0910 (delete-marked)
//   2009.01.01  entries  1 민간상사                 YE 20.00 CH 20.00 JAN  0.00
//                        3 관급건설                 YE  5.00 CH  3.50 JAN  1.50
//               slips    1 entry 1 0700 truck 5678 6.00 m3 status 2 (reissued)
//                        2 entry 1 0720 truck 1234 6.00 m3 status 3 (corrected)
//                        3 entry 3 0650 truck 1234 3.50 m3 status 4 (unit swapped)
//   2009.01.02 to 2009.01.30: no day files
//   2009.01.31  entries  2 민간상사                 YE 12.50 CH  6.00 JAN  6.50
//               slips    1 entry 2 1015 truck 5678 6.00 m3 status 6
//                        2 entry 2 1030 truck 1234 0.50 m3 status 0
//   2009.02.01  entries  1 관급건설                 YE  8.00 CH  0.00 JAN  8.00
//               slips    (an empty slip file)
#pragma once

#include "core/installation_fixture.h"
#include "core/records/day_file_layouts.h"
#include "core/startup/dbf_file.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"
#include "platform/text/decimal.h"

#include <filesystem>
#include <string>
#include <vector>

namespace slips::testing {

struct FixtureEntry {
    int code;
    const char* customerCode;
    const char* customer; // UTF-8
    const char* site;     // UTF-8
    const char* ye;
    const char* ch;
    bool deleted = false;
};

struct FixtureSlip {
    int number;
    int entry;
    const char* time;
    const char* truck;
    const char* lube;
    int chek;
    bool deleted = false;
};

struct FixtureDay {
    text::Date day;
    std::vector<FixtureEntry> entries;
    std::vector<FixtureSlip> slips;
    bool slipFile = true; // an empty slip file where there are no slips
};

inline const std::vector<FixtureDay>& fixtureDays()
{
    static const std::vector<FixtureDay> days{
        {text::Date(2008, 12, 31),
         {{1, "200001", "관급건설", "현장A", "30.00", "12.00"},
          {2, "100001", "민간상사", "현장B", "10.00", "0.00"},
          {3, "200001", "관급건설", "현장A", "99.00", "0.00", true}},
         {{1, 1, "0810", "1234", "6.00", 0},
          {2, 1, "0830", "5678", "6.00", 5},
          {3, 1, "0850", "1234", "6.00", 1},
          {4, 2, "0900", "5678", "0.00", 0},
          {5, 2, "0910", "1234", "6.00", 0, true}}},
        {text::Date(2009, 1, 1),
         {{1, "100001", "민간상사", "현장B", "20.00", "20.00"}, {3, "200001", "관급건설", "현장A", "5.00", "3.50"}},
         {{1, 1, "0700", "5678", "6.00", 2}, {2, 1, "0720", "1234", "6.00", 3}, {3, 3, "0650", "1234", "3.50", 4}}},
        {text::Date(2009, 1, 31),
         {{2, "100001", "민간상사", "현장B", "12.50", "6.00"}},
         {{1, 2, "1015", "5678", "6.00", 6}, {2, 2, "1030", "1234", "0.50", 0}}},
        {text::Date(2009, 2, 1), {{1, "200001", "관급건설", "현장A", "8.00", "0.00"}}, {}},
    };
    return days;
}

class PeriodDaysTest : public core::testing::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        session = makeSession();
        core::setDataPaths(session->g);
        writeDays(share / "VONTA" / "YEDBF", share / "VONTA" / "SODBF");
    }

    // The fixture's day files into these folders.
    static void writeDays(const std::filesystem::path& scheduleFolder, const std::filesystem::path& slipFolder)
    {
        std::filesystem::create_directories(scheduleFolder);
        std::filesystem::create_directories(slipFolder);
        for (const FixtureDay& d : fixtureDays()) {
            const std::string stamp = d.day.dayStamp();
            writeEntries(scheduleFolder / ("YE" + stamp + ".DBF"), d.day, d.entries);
            if (d.slipFile)
                writeSlips(slipFolder / ("SO" + stamp + ".DBF"), d.day, d.entries, d.slips);
        }
    }
    // The same files in the station's yedbf\ and sodbf\ folders.
    void writeStationDays() { writeDays(station / "YEDBF", station / "SODBF"); }

    static void writeEntries(const std::filesystem::path& file, const text::Date&,
                             const std::vector<FixtureEntry>& entries)
    {
        dbf::Table::create(file, core::scheduleLayout(), dbf::HeaderType::Plain, dbf::CreateMode::Replace);
        auto table = dbf::Table::open(file);
        for (const FixtureEntry& e : entries) {
            dbf::Record r(table->structure());
            const text::Decimal ye = *text::Decimal::parse(e.ye), ch = *text::Decimal::parse(e.ch);
            r.setNumber("CODE", e.code);
            r.setText("SCODE", e.customerCode);
            r.setText("SAHO", text::utf8ToCp949(e.customer));
            r.setText("HCODE", e.customerCode[0] == '2' ? "0001" : "0002");
            r.setText("HYUN", text::utf8ToCp949(e.site));
            r.setText("GOL", "25");
            r.setText("SIMEN", "1");
            r.setText("BCODE", "1-001");
            r.setNumber("YE", ye);
            r.setNumber("CH", ch);
            r.setNumber("JAN", ye - ch);
            r.setDeleted(e.deleted);
            table->append(r);
        }
    }

    static void writeSlips(const std::filesystem::path& file, const text::Date& day,
                           const std::vector<FixtureEntry>& entries, const std::vector<FixtureSlip>& slips)
    {
        dbf::Table::create(file, core::slipLayout(), dbf::HeaderType::Plain, dbf::CreateMode::Replace);
        auto table = dbf::Table::open(file);
        for (const FixtureSlip& s : slips) {
            const FixtureEntry* entry = nullptr;
            for (const FixtureEntry& e : entries)
                if (e.code == s.entry && !e.deleted)
                    entry = &e;
            dbf::Record r(table->structure());
            r.setDate("DATE", day);
            r.setNumber("CONO", s.number);
            r.setNumber("CODE", s.entry);
            if (entry) {
                r.setText("SCODE", entry->customerCode);
                r.setText("SAHO", text::utf8ToCp949(entry->customer));
                r.setText("HCODE", entry->customerCode[0] == '2' ? "0001" : "0002");
                r.setText("HYUN", text::utf8ToCp949(entry->site));
            }
            r.setText("TIME", s.time);
            r.setText("CNO", s.truck);
            r.setText("NAME", text::utf8ToCp949(std::string(s.truck) == "1234" ? "김기사" : "이기사"));
            r.setNumber("NUGE1", 1);
            r.setNumber("LUBE", *text::Decimal::parse(s.lube));
            r.setText("GOL", "25");
            r.setText("SIMEN", "1");
            r.setText("BCODE", "1-001");
            r.setText("BNO", "1");
            r.setNumber("CHEK", s.chek);
            r.setDeleted(s.deleted);
            table->append(r);
        }
    }

    std::unique_ptr<core::Session> session;
};

} // namespace slips::testing
