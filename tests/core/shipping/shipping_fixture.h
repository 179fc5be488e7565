// A shipping-office console on an installation whose start-up has run: today's schedule with
// two entries, the queues and masters open (five trucks in the truck master), the slip printer
// stream as the print mode.
#pragma once

#include "core/console/console_fixture.h"
#include "core/shipping/shipping_office_console.h"
#include "platform/text/cp949.h"

#include <fstream>
#include <sstream>

namespace core::testing {

class RecordingShippingListener final : public ShippingListener {
public:
    void changed(ShippingChange change) override { ++count[change]; }
    int of(ShippingChange change) const
    {
        const auto it = count.find(change);
        return it == count.end() ? 0 : it->second;
    }
    std::map<ShippingChange, int> count;
};

class ShippingTest : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        session->g.BPan = "2";
        session->g.prt_use = "DOS";
        // Today's schedule: the blank entry 1 of a new day made entry 1, and entry 2.
        writeEntry(1, "(주)금강산업", "수원 영통 현장", "3-001", "19-180-08", "100.00");
        writeEntry(2, "청구건설", "용인 수지 교량", "1-008", "25-210-18", "50.00");
        for (const auto& [truck, driver] :
             {std::pair{"0101", "김기사"}, std::pair{"0102", "이기사"}, std::pair{"0201", "박기사"},
              std::pair{"0202", "최기사"}, std::pair{"1005", "정기사"}})
            addTruck(truck, driver);
        console = std::make_unique<ShippingOfficeConsole>(*session, screens);
        console->setListener(&changes);
        ASSERT_TRUE(console->open());
    }
    void TearDown() override
    {
        console.reset();
        ConsoleTest::TearDown();
    }

    // Entry `code` of today's schedule: record `code`, appended where it is missing.
    void writeEntry(int code, const char* customer, const char* site, const char* mixCode, const char* mixSpec,
                    const char* ordered)
    {
        dbf::WorkArea& schedule = area(area::kSchedule);
        while (schedule.recordCount() < static_cast<std::uint32_t>(code))
            schedule.appendBlank();
        schedule.go(static_cast<std::uint32_t>(code));
        schedule.update([&](dbf::Record& r) {
            r.setNumber("CODE", code);
            r.setText("SAHO", text::utf8ToCp949(customer));
            r.setText("HYUN", text::utf8ToCp949(site));
            r.setText("BCODE", mixCode);
            r.setText("BHAP", mixSpec);
            r.setNumber("YE", *text::Decimal::parse(ordered));
            r.setNumber("JAN", *text::Decimal::parse(ordered));
        });
    }

    void addTruck(const char* truck, const char* driver)
    {
        dbf::WorkArea& trucks = area(area::kTrucks);
        dbf::Record r(trucks.source().structure());
        r.setText("CNO", truck);
        r.setText("NAME", text::utf8ToCp949(driver));
        trucks.append(r);
    }

    // A load of entry `code` in a queue row, as the operator types it.
    void load(int unit, int row, int code, const char* truck, const char* volume = "6")
    {
        ASSERT_TRUE(console->setQueueField(unit, row, "CODE", std::to_string(code))) << console->statusText();
        ASSERT_TRUE(console->setQueueField(unit, row, "LUBE", volume)) << console->statusText();
        ASSERT_TRUE(console->setQueueField(unit, row, "S_LUBE", volume)) << console->statusText();
        ASSERT_TRUE(console->setQueueField(unit, row, "CNO", truck)) << console->statusText();
    }

    dbf::Record queueRow(int unit, int row)
    {
        dbf::WorkArea& queue = area(unit == 1 ? area::kQueue1 : area::kQueue2);
        queue.refresh();
        return queue.source().read(static_cast<std::uint32_t>(row));
    }
    std::string queueText(int unit, int row, const char* field)
    {
        return text::cp949ToUtf8(queueRow(unit, row).trimmed(field));
    }
    std::uint32_t slipCount() { return area(area::kSlips).source().recordCount(); }
    std::string readFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    RecordingShippingListener changes;
    std::unique_ptr<ShippingOfficeConsole> console;
};

} // namespace core::testing
