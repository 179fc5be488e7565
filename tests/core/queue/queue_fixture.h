// A shipping-office station on an installation whose start-up has run: today's schedule and
// slips, both queues with rows 1 to 5 blank, the print buffers SONG_PRT and SONG2_PRT open,
// the local panel schedule copy, a shipper. The console's side and the pauses are recorded.
#pragma once

#include "core/console/console_fixture.h"
#include "core/queue/plant_unit.h"
#include "core/queue/shipping_console.h"
#include "core/queue/slip_issue.h"
#include "core/records/day_file_layouts.h"
#include "platform/text/cp949.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace core::testing {

inline std::string k(const std::string& utf8)
{
    return text::utf8ToCp949(utf8);
}

inline text::Decimal dec(const char* literal)
{
    return *text::Decimal::parse(literal);
}

// Field values by name: text as code page 949 bytes, numbers as decimal literals ("6.00").
using Fields = std::map<std::string, std::string>;

class QueueTest : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        if (HasFatalFailure())
            return;
        openPrintBuffers(*session);
        for (const area::Slot& queue : {area::kQueue1, area::kQueue2})
            for (int row = 1; row <= kQueueRows; ++row)
                area(queue).appendBlank();
        area(area::kShipper).appendBlank();
        area(area::kShipper).replace("출하자", k("홍길동"));
        session->g.prt_use = "DOS";   // the slip printer stream, unless a test says otherwise
        hooks.pause = [this](std::chrono::milliseconds ms) { pauses.push_back(ms); };
    }

    static void openPrintBuffers(Session& s)
    {
        s.areas.openTable(area::kPrintBuffer1.number, s.resolve("SODBF\\SONG_PRT.DBF"),
                          std::string(area::kPrintBuffer1.alias));
        s.areas.openTable(area::kPrintBuffer2.number, s.resolve("SODBF\\SONG2_PRT.DBF"),
                          std::string(area::kPrintBuffer2.alias));
    }

    static void setFields(dbf::Record& r, const Fields& fields)
    {
        for (const auto& [name, value] : fields) {
            const dbf::FieldDef& def = r.structure().field(r.structure().require(name));
            if (def.type == dbf::FieldType::Numeric)
                r.setNumber(name, dec(value.c_str()));
            else if (def.type == dbf::FieldType::Date)
                r.setDate(name, *text::Date::fromYmd(value));
            else
                r.setText(name, value);
        }
    }

    // A schedule entry of today; the day file's first (blank) entry is number 1.
    std::uint32_t addEntry(int code, const Fields& more = {})
    {
        dbf::WorkArea& schedule = area(area::kSchedule);
        dbf::Record r(schedule.source().structure());
        Fields fields{{"CODE", std::to_string(code)}, {"SCODE", "100001"}, {"SAHO", k("대한건설")},
                      {"HCODE", "0001"}, {"HYUN", k("강남 현장")}, {"BCODE", "2-105"},
                      {"BHAP", "25-240-15WRA"}, {"HONHWA", k("AE감수제")}, {"YE", "60.00"},
                      {"GOL", k("쇄석")}, {"SIMEN", k("보통")}, {"PRT", "0"}, {"S_TEL", "02-555-1234"}};
        for (const auto& [name, value] : more)
            fields[name] = value;
        setFields(r, fields);
        return schedule.append(r);
    }

    // Writes fields of queue row `row` of `unit`.
    void setRow(int unit, int row, const Fields& fields)
    {
        dbf::WorkArea& queue = area(plantUnit(unit).queue);
        while (queue.recordCount() < static_cast<std::uint32_t>(row))
            queue.appendBlank();
        queue.go(static_cast<std::uint32_t>(row));
        queue.update([&](dbf::Record& r) { setFields(r, fields); });
    }

    // A load of entry `code` in a row: truck, driver, S_LUBE and LUBE, time.
    void setLoad(int unit, int row, int code, const char* truck, const char* volume = "6.00",
                 const char* time = "1005", const Fields& more = {})
    {
        Fields fields{{"BNO", std::to_string(unit)}, {"CODE", std::to_string(code)}, {"CNO", truck},
                      {"NAME", k("김기사")}, {"LUBE", volume}, {"S_LUBE", volume}, {"TIME", time},
                      {"MOLTAL", " "}, {"MOLLUBE", "0"}};
        for (const auto& [name, value] : more)
            fields[name] = value;
        setRow(unit, row, fields);
    }

    dbf::Record entry(std::uint32_t recno)
    {
        area(area::kSchedule).refresh();
        return area(area::kSchedule).source().read(recno);
    }
    static std::vector<dbf::Record> records(const std::filesystem::path& file)
    {
        const auto table = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
        std::vector<dbf::Record> all;
        for (std::uint32_t i = 1; i <= table->recordCount(); ++i)
            all.push_back(table->read(i));
        return all;
    }
    std::vector<dbf::Record> slips() { return records(slipFile()); }
    dbf::Record printBuffer(int unit)
    {
        dbf::WorkArea& buffer = area(plantUnit(unit).printBuffer);
        buffer.refresh();
        return buffer.source().read(1);
    }
    // The row's CNO, for tables of rows.
    std::string truckOf(int unit, int row)
    {
        dbf::WorkArea& queue = area(plantUnit(unit).queue);
        queue.refresh();
        return queue.source().read(static_cast<std::uint32_t>(row)).trimmed("CNO");
    }

    IssueOutcome issue(int unit = 1, int row = 1)
    {
        plantUnitState(session->g, unit).currentRow = row;
        return song_prt(*session, console, unit, hooks);
    }

    RecordingShippingConsole console;
    IssueHooks hooks;
    std::vector<std::chrono::milliseconds> pauses;
};

} // namespace core::testing
