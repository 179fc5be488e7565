// A shipping-office console on a day of two schedule entries and six slips of every kind the
// slip actions meet, each entry's CH and NUGE those of its valid slips:
//
//   record  CONO  entry  LUBE  status            BNO
//   1       1     1      6.00  0 issued          "1"
//   2       2     1      5.50  0 issued          "2"
//   3       3     1      4.00  1 "삭제" deleted   "1"
//   4       4     1      3.00  5 "회차" returned  "3"
//   5       5     2      6.00  0 issued          "4"
//   6       6     2      2.00  0 issued          " " (no unit)
//
// Entry 1 has shipped 11.50 m3 in 2 loads, entry 2 8.00 m3 in 2.
#pragma once

#include "core/shipping/shipping_fixture.h"

#include "core/records/load_booking.h"
#include "core/records/slip_status.h"
#include "platform/dbf/table.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "slips/correction/slip_work_copy.h"

#include <string>
#include <vector>

namespace slips::testing {

using core::area::kSchedule;
using core::area::kSlips;
using core::area::kSlipWorkCopy;

class SlipDayTest : public core::testing::ShippingTest {
protected:
    void SetUp() override
    {
        ShippingTest::SetUp();
        if (HasFatalFailure())
            return;
        addDaySlip(1, "6.00", 0, "1");
        addDaySlip(1, "5.50", 0, "2");
        addDaySlip(1, "4.00", 1, "1");
        addDaySlip(1, "3.00", 5, "3");
        addDaySlip(2, "6.00", 0, "4");
        addDaySlip(2, "2.00", 0, " ");
        setTotals(1, "11.50", 2);
        setTotals(2, "8.00", 2);
        console->setStatusText("");
        for (std::uint32_t recno = 1; recno <= 6; ++recno)
            initialSlips.push_back(area(kSlips).source().read(recno));
        for (const int code : {1, 2})
            initialEntries.push_back(area(kSchedule).source().read(static_cast<std::uint32_t>(code)));
    }

    // The six slips and the two entries as SetUp left them, the print buffer's slip cleared.
    void resetDay()
    {
        for (std::size_t i = 0; i < initialSlips.size(); ++i)
            area(kSlips).table()->write(static_cast<std::uint32_t>(i + 1), initialSlips[i]);
        for (std::size_t i = 0; i < initialEntries.size(); ++i)
            area(kSchedule).table()->write(static_cast<std::uint32_t>(i + 1), initialEntries[i]);
        area(kSlips).refresh();
        area(kSchedule).refresh();
        dialogs.clear();
        screens.opened.clear();
        console->setStatusText("");
    }

    static text::Decimal d(const char* value) { return *text::Decimal::parse(value); }

    // A slip of entry `code` numbered by its record, in status `chek`.
    std::uint32_t addDaySlip(int code, const char* volume, int chek, const char* bno)
    {
        dbf::WorkArea& slips = area(kSlips);
        dbf::Record r(slips.source().structure());
        const int cono = static_cast<int>(slips.recordCount()) + 1;
        r.setNumber("CODE", code);
        r.setNumber("CONO", cono);
        r.setDate("DATE", clock.today());
        r.setText("CNO", "0101");
        r.setText("TIME", "0930");
        r.setNumber("LUBE", *text::Decimal::parse(volume));
        r.setText("BNO", bno);
        r.setNumber("PRT", 1);
        r.setText("SAHO", text::utf8ToCp949("(주)금강산업"));
        core::writeSlipStatus(r, static_cast<core::SlipStatus>(chek));
        return slips.append(r);
    }

    void setTotals(int code, const char* shipped, int loads)
    {
        dbf::WorkArea& schedule = area(kSchedule);
        schedule.go(static_cast<std::uint32_t>(code));
        schedule.update([&](dbf::Record& e) {
            e.setNumber("CH", *text::Decimal::parse(shipped));
            e.setNumber("NUGE", loads);
            e.setNumber("JAN", e.number("YE") - e.number("CH"));
        });
    }

    // The work copy refilled, standing on record `recno`.
    dbf::WorkArea& standOn(std::uint32_t recno)
    {
        dbf::WorkArea& copy = fillSlipWorkCopy(*session);
        copy.go(recno);
        return copy;
    }

    // Read afresh from the files: record `recno` of the day file and of the work copy, and entry `code`.
    dbf::Record daySlip(std::uint32_t recno) { return readFile(area(kSlips), recno); }
    dbf::Record copySlip(std::uint32_t recno) { return area(kSlipWorkCopy).source().read(recno); }
    dbf::Record entry(int code) { return readFile(area(kSchedule), static_cast<std::uint32_t>(code)); }
    static dbf::Record readFile(dbf::WorkArea& area, std::uint32_t recno)
    {
        const auto table = dbf::Table::open(area.table()->path(), dbf::OpenMode::ReadOnly);
        return table->read(recno);
    }

    struct Totals {
        text::Decimal shipped;
        int loads = 0;
        friend bool operator==(const Totals&, const Totals&) = default;
    };
    Totals totalsOf(int code)
    {
        const dbf::Record e = entry(code);
        return {e.number("CH"), static_cast<int>(e.number("NUGE").toInt())};
    }
    // What the entry's valid slips in the day file add up to.
    Totals validSlipsOf(int code)
    {
        const auto table = dbf::Table::open(area(kSlips).table()->path(), dbf::OpenMode::ReadOnly);
        const core::EntryTally t = core::tallyEntrySlips(*table, code);
        return {t.volume, t.loads};
    }

    std::vector<dbf::Record> initialSlips, initialEntries;

    static std::string statusText(const dbf::Record& slip) { return text::cp949ToUtf8(slip.trimmed("CHEK_CONT")); }
    static int status(const dbf::Record& slip) { return static_cast<int>(slip.number("CHEK").toInt()); }
};

} // namespace slips::testing
