// A plant test with the share's globals set as start-up sets them and a day slip file of one
// past day written slip by slip.
#pragma once

#include "plant/plant_fixture.h"

#include "core/records/day_file_layouts.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

#include <filesystem>
#include <string>

namespace plant::testing {

// Tests fill a slip by position, so the member order is part of the interface: {"0800", "1-005",
// "25-240-12", m3(600)} sets the first four and leaves the rest at their defaults. A new member
// belongs at the end, or the existing lists shift by one field.
struct Slip {
    std::string time, bcode, bhap;
    text::Decimal lube;
    std::string bno = "1";
    int chek = 0, prt = 0;
    text::Decimal mollube = text::Decimal(0);
    std::string moltal = "9", mbcode = {}, mbhap = {}, cno = "0123";
};

class DaySlipTest : public PlantTest {
protected:
    void SetUp() override
    {
        // The base set-up creates the session, so it has to run before the globals below are
        // written.
        PlantTest::SetUp();
        session->g.SHA_D = "G:";
        session->g.Def_dir = "";
        // The names are kept as CP949 bytes with their trailing blank; the reading's source line
        // sets them directly before its own words, as in "출하실 자료 확인.".
        session->g.Def_drv = text::utf8ToCp949("출하실 ");
        session->g.Sec_drv = text::utf8ToCp949("판넬 ");
        session->g.company = 0;
    }
    // The fake clock stands at 2009-03-05, which makes this 2009-03-04; the reading refuses the
    // clock's own day.
    text::Date day() const { return clock.today().addDays(-1); }
    std::filesystem::path shareFile(const text::Date& date) const
    {
        return options.dir / "share" / "VONTA" / "SODBF" / ("SO" + date.dayStamp() + ".DBF");
    }
    // Plant unit 2's day slip file, under the share's fixed family folder.
    std::filesystem::path unit2ShareFile(const text::Date& date) const
    {
        return options.dir / "share" / "VURUZO" / "VONTA" / "SODBF" / ("SO" + date.dayStamp() + ".DBF");
    }
    void writeSlips(const std::vector<Slip>& slips) { writeSlips(day(), slips); }
    void writeSlips(const text::Date& date, const std::vector<Slip>& slips)
    {
        writeSlips(shareFile(date), date, slips);
    }
    // The other overloads end here. An earlier file is removed first, so a second call in one test
    // replaces the day's slips and does not add to them. The date goes into each DATE field; the
    // caller has to pass a file whose name carries the same date.
    void writeSlips(const std::filesystem::path& file, const text::Date& date, const std::vector<Slip>& slips)
    {
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove(file);
        dbf::Table::create(file, core::slipLayout());
        auto table = dbf::Table::open(file, dbf::OpenMode::Exclusive);
        for (const Slip& s : slips) {
            dbf::Record r(table->structure());
            r.setText("TIME", s.time);
            r.setText("BCODE", s.bcode);
            r.setText("BHAP", s.bhap);
            r.setNumber("LUBE", s.lube);
            r.setText("BNO", s.bno);
            r.setNumber("CHEK", s.chek);
            r.setNumber("PRT", s.prt);
            r.setNumber("MOLLUBE", s.mollube);
            r.setText("MOLTAL", s.moltal);
            r.setText("M_BCODE", s.mbcode);
            r.setText("M_BHAP", s.mbhap);
            r.setText("CNO", s.cno);
            r.setDate("DATE", date);
            table->append(r);
        }
    }
    // SUPPAN's rows in record order: TIME|SNO|BCODE|BHAP|LUBE|CNO, NO and DATE checked on the way.
    std::vector<std::string> staged() { return rowsOf(session->areas.at(core::area::kPlantStaging.number).source()); }
    // Reads by record number, not through an index, so a late "0930" stays behind "2359" as it was
    // appended. TIME and CNO are left untrimmed to show their leading blanks, as in " 123".
    static std::vector<std::string> rowsOf(const dbf::RecordSource& table)
    {
        std::vector<std::string> rows;
        for (std::uint32_t r = 1; r <= table.recordCount(); ++r) {
            const dbf::Record rec = table.read(r);
            EXPECT_EQ(rec.number("NO").toInt(), static_cast<long>(r));
            rows.push_back(rec.text("TIME") + "|" + rec.trimmed("SNO") + "|" + rec.trimmed("BCODE") + "|"
                           + rec.trimmed("BHAP") + "|" + rec.number("LUBE").toString() + "|" + rec.text("CNO"));
        }
        return rows;
    }
};

// The argument counts hundredths: m3(250) is 2.50 and m3(600) is 6.00.
inline text::Decimal m3(std::int64_t hundredths) { return text::Decimal::fromMantissa(hundredths, 2); }

} // namespace plant::testing
