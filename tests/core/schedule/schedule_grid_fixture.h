// The status console's schedule grid on an installation whose start-up has run (the masters
// open, today's schedule in area 10, today's slips in area 4), on the customer station. The
// grid's own day starts empty: tomorrow's schedule, made from its template, is opened in area 10.
#pragma once

#include "core/masters/masters_fixture.h"
#include "core/schedule/schedule_grid.h"
#include "core/startup/day_files.h"
#include "platform/dbf/record.h"
#include "platform/text/cp949.h"
#include "platform/text/decimal.h"

#include <string>
#include <utility>
#include <vector>

namespace core::testing {

class ScheduleGridTest : public MastersTest {
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        if (HasFatalFailure())
            return;
        openDay(*session, DayFileKind::Schedule, day);
        console = &openConsole();
        dialogs.clear();
    }

    ScheduleGrid& grid() { return console->scheduleGrid(); }
    dbf::WorkArea& schedule() { return area(area::kSchedule); }

    // Appends an entry numbered after the last record (texts UTF-8; volumes as text).
    std::uint32_t addScheduleEntry(const std::vector<std::pair<std::string, std::string>>& texts,
                                   const char* ye = "10.00", const char* ch = "0")
    {
        dbf::WorkArea& s = schedule();
        dbf::Record r(s.source().structure());
        r.setNumber("CODE", static_cast<int>(s.recordCount()) + 1);
        for (const auto& [field, value] : texts)
            r.setText(field, text::utf8ToCp949(value));
        r.setNumber("YE", *text::Decimal::parse(ye));
        r.setNumber("CH", *text::Decimal::parse(ch));
        r.setNumber("JAN", *text::Decimal::parse(ye) - *text::Decimal::parse(ch));
        return s.append(r);
    }

    // The entry as the file holds it now.
    dbf::Record onDisk(std::uint32_t recno)
    {
        schedule().refresh();
        return schedule().source().read(recno);
    }
    // A field of it, trimmed, UTF-8.
    std::string field(std::uint32_t recno, const char* name) { return text::cp949ToUtf8(onDisk(recno).trimmed(name)); }
    // Its bytes as stored, blanks kept, of any type.
    std::string raw(std::uint32_t recno, const char* name)
    {
        const dbf::Record r = onDisk(recno);
        return std::string(r.fieldBytes(r.structure().require(name)));
    }
    int code(std::uint32_t recno) { return static_cast<int>(onDisk(recno).number("CODE").toInt()); }

    // The screens the console opened, by form name.
    std::vector<std::string> openedForms() const
    {
        std::vector<std::string> forms;
        for (const auto& o : screens.opened)
            forms.push_back(o.screen);
        return forms;
    }
    // The texts of the message boxes shown.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const ui::Message& m : dialogs.shown())
            texts.push_back(m.text);
        return texts;
    }

    const text::Date day{2009, 3, 6};
    StatusConsole* console = nullptr;
};

} // namespace core::testing
