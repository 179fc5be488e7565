// A status console on a permitted station (YYEJUNG "Y") whose start-up ran on 5 March 2009,
// with what the schedule work needs to look at: the files open in areas 4 and 10 and the
// entries of the open schedule.
#pragma once

#include "core/console/console_fixture.h"
#include "core/schedule/schedule_work.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace core::testing {

class ScheduleWorkTest : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        session->g.YYEJUNG = "Y";
    }

    StatusConsole& console() { return opened ? *opened : openConsole(); }
    ScheduleWork& work() { return console().scheduleWork(); }

    // The file name open in a work area ("YE090305.DBF").
    std::string fileIn(const area::Slot& slot)
    {
        return area(slot).table()->path().filename().string();
    }
    std::string status() { return console().statusLine().text(); }

    // Appends an entry with this CODE to the schedule open in area 10; its record number.
    std::uint32_t addCoded(int code, const char* ye, const char* ch = "0", bool deleted = false)
    {
        dbf::WorkArea& schedule = area(area::kSchedule);
        dbf::Record r(schedule.source().structure());
        r.setNumber("CODE", code);
        r.setNumber("YE", *text::Decimal::parse(ye));
        r.setNumber("CH", *text::Decimal::parse(ch));
        r.setDeleted(deleted);
        return schedule.append(r);
    }
    dbf::Record entry(std::uint32_t recno) { return area(area::kSchedule).source().read(recno); }

    // Something in place of a day file that no table engine can open.
    static void writeNoTable(const std::filesystem::path& file)
    {
        std::ofstream(file, std::ios::binary) << "no table here";
    }
};

} // namespace core::testing
