// Reading a past day's slips into the staging table: which slips are taken, the rows made from
// them (the mortar split one minute later, the truck number right-aligned), the second firm,
// the refusals, and that neither the share's file nor a live day file is written.
#include "plant/past_day/data_reading.h"
#include "plant/past_day/past_day_reading.h"
#include "plant/past_day/day_slip_fixture.h"

#include <fstream>
#include <iterator>

namespace plant::testing {
namespace {

namespace fs = std::filesystem;
namespace area = core::area;

std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SlipTextTest, TimesAndTruckNumbers)
{
    const std::pair<const char*, const char*> times[] = {
        {" 930", "0930"}, {"0930", "0930"}, {"1405", "1405"}, {"  05", "0005"}};
    for (const auto& [slip, staged] : times)
        EXPECT_EQ(slipTime(slip), staged) << slip;
    const std::pair<const char*, const char*> later[] = {
        {"0959", "1000"}, {"2359", "2400"}, {"1230", "1231"}, {"0000", "0001"}, {"0859", "0900"}};
    for (const auto& [time, next] : later)
        EXPECT_EQ(minuteLater(time), next) << time;
    const std::pair<const char*, const char*> trucks[] = {
        {"0123", " 123"}, {"0012", "  12"}, {"4567", "4567"}, {"    ", "   0"}};
    for (const auto& [cno, staged] : trucks)
        EXPECT_EQ(truckNumber(cno), staged) << cno;
}

class PastDayReadingTest : public DaySlipTest {
protected:
    DataReading& openReading(PlantUnit unit = PlantUnit::first())
    {
        session->g.HOGI = unit.hogi();
        reading = std::make_unique<DataReading>(*session, host);
        EXPECT_TRUE(reading->open());
        return *reading;
    }
    std::unique_ptr<DataReading> reading;
};

TEST_F(PastDayReadingTest, ReadsTheUnitsValidSlipsWithTheirMortarParts)
{
    writeSlips({
        {"0800", "1-005", "25-240-12", m3(600)},                        // taken
        {"0810", "1-006", "25-210-12", m3(500), "1", 1},                // deleted
        {"0820", "1-006", "25-210-12", m3(500), "1", 5},                // return load
        {"0830", "1-007", "25-180-08", m3(400), "1", 2},                // CHEK 2 taken
        {"0840", "2-001", "25-240-12", m3(600), "2"},                   // unit 2's
        {"0850", "1-008", "25-270-15", m3(300), "3", 0, 0, m3(0), "9"}, // unit 1's mortar slip
        {"0900", "1-009", "25-240-12", m3(600), "1", 0, 1},             // other firm's form
        {"0959", "1-010", "25-240-12", m3(150), "1", 0, 0, m3(50), "3", "9-001", "MORTAR"},
        {"2359", "1-011", "25-240-12", m3(200), "1", 6, 0, m3(100), "2", "9-002", "MORTAR2", "0012"},
        {" 930", "1-012", "25-240-12", m3(600), "1", 3},
        {"1000", "1-013", "25-240-12", m3(600), "1", 4, 0, m3(100), " "}, // a returned volume
    });
    DataReading& r = openReading();
    ASSERT_TRUE(r.readSlips(day().dotted()));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(staged(),
              (std::vector<std::string>{
                  "0800|1-005|1-005|25-240-12|6.00| 123",
                  "0830|1-007|1-007|25-180-08|4.00| 123",
                  "0850|1-008|1-008|25-270-15|3.00| 123",
                  "0959|1-010|1-010|25-240-12|1.00| 123",
                  "1000|1-010|9-001|MORTAR|0.50| 123",
                  "2359|1-011|1-011|25-240-12|1.00|  12",
                  "2400|1-011|9-002|MORTAR2|1.00|  12",
                  "0930|1-012|1-012|25-240-12|6.00| 123",
                  "1000|1-013|1-013|25-240-12|5.00| 123",
              }));
    // Full volumes of the taken slips; a returned volume counts only what was batched.
    EXPECT_EQ(r.total(), m3(6 * 100 + 400 + 300 + 150 + 200 + 600 + 500));
    EXPECT_EQ(r.totalLabel(), "1호기 읽은총량");
    EXPECT_EQ(r.source(), "출하실 자료 확인.");
    EXPECT_EQ(session->g.START_DATE, day().dotted());
    dbf::WorkArea& suppan = session->areas.at(area::kPlantStaging.number);
    EXPECT_EQ(suppan.table()->mode(), dbf::OpenMode::Exclusive);
    suppan.goTop();
    EXPECT_EQ(suppan.date("DATE"), day());
}

TEST_F(PastDayReadingTest, EachUnitTakesItsOwnKindsAndTwoFirmsAddTheOtherForm)
{
    const std::vector<Slip> slips = {
        {"0700", "1-001", "A", m3(100), "1"},       // unit 1
        {"0710", "1-002", "B", m3(100), "2"},       // unit 2
        {"0720", "1-003", "C", m3(100), "3"},       // unit 1's mortar
        {"0730", "1-004", "D", m3(100), "4"},       // unit 2's mortar
        {"0740", "1-005", "E", m3(100), "2", 0, 1}, // the other firm's, unit 2
        {"0750", "1-006", "F", m3(100), "1", 0, 1}, // the other firm's, unit 1
    };
    writeSlips(slips);
    writeSlips(unit2ShareFile(day()), day(), slips);
    struct Case {
        PlantUnit unit;
        int company;
        std::vector<std::string> specs;
        std::string source;
    };
    const Case cases[] = {
        {PlantUnit::first(), 0, {"A", "C"}, "출하실 자료 확인."},
        {PlantUnit::second(), 0, {"B", "D"}, "출하실 자료 확인."},
        // The second firm's slips stand behind the first firm's.
        {PlantUnit::first(), 1, {"A", "C", "F"}, "출하실 자료 확인.  판넬 자료 확인."},
        {PlantUnit::second(), 1, {"B", "D", "E"}, "출하실 자료 확인.  판넬 자료 확인."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.hogi() + " company " + std::to_string(c.company));
        session->g.company = c.company;
        DataReading& r = openReading(c.unit);
        ASSERT_TRUE(r.readSlips(day().dotted()));
        std::vector<std::string> specs;
        const dbf::RecordSource& suppan = session->areas.at(area::kPlantStaging.number).source();
        for (std::uint32_t n = 1; n <= suppan.recordCount(); ++n)
            specs.push_back(suppan.read(n).trimmed("BHAP"));
        EXPECT_EQ(specs, c.specs);
        EXPECT_EQ(r.source(), c.source);
        // Only unit 1 reads through a copy in its folder.
        EXPECT_EQ(fs::exists(station / ("SUPER" + c.unit.hogi()) / "DATA" / ("SO" + day().dayStamp() + ".DBF")),
                  c.unit == PlantUnit::first());
    }
}

TEST_F(PastDayReadingTest, RefusesTodayAMissingDayAndAShareFileThatIsTheCopy)
{
    writeSlips({{"0800", "1-005", "25-240-12", m3(600)}});
    DataReading& r = openReading();
    ASSERT_TRUE(r.readSlips(day().dotted()));
    ASSERT_EQ(staged().size(), 1u);

    // Today: refused, START_DATE already set, SUPPAN as it was.
    EXPECT_FALSE(r.readSlips(clock.today().dotted()));
    EXPECT_EQ(dialogs.shown().back().text, "금일 작업은 안됨니다. !!!\r(지난일자만 가능함)");
    EXPECT_EQ(session->g.START_DATE, clock.today().dotted());
    EXPECT_EQ(staged().size(), 1u);

    // A future day without a day file: the no-data box.
    const text::Date future = clock.today().addDays(3);
    EXPECT_FALSE(r.readSlips(future.dotted()));
    EXPECT_EQ(dialogs.shown().back().text, "출하 해당일자(" + future.dotted() + ") 데이타가 없습니다!!\r\r");
    EXPECT_EQ(staged().size(), 1u);

    // A copy left by an earlier reading is not read when the share's file is gone.
    fs::remove(shareFile(day()));
    EXPECT_FALSE(r.readSlips(day().dotted()));
    EXPECT_EQ(staged().size(), 1u);

    // The unit's copy is the share's file itself: refused, the share's file untouched.
    writeSlips({{"0800", "1-005", "25-240-12", m3(600)}, {"0900", "1-006", "25-240-12", m3(600)}});
    const fs::path local = station / "SUPER1" / "DATA" / ("SO" + day().dayStamp() + ".DBF");
    fs::remove(local);
    fs::create_hard_link(shareFile(day()), local);
    const std::string before = bytesOf(shareFile(day()));
    dialogs.clear();
    EXPECT_FALSE(r.readSlips(day().dotted()));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_NE(dialogs.shown()[0].text.find("같은 화일"), std::string::npos);
    EXPECT_EQ(bytesOf(shareFile(day())), before);
    EXPECT_EQ(staged().size(), 1u);
}

TEST_F(PastDayReadingTest, WritesNeitherTheShareNorTheStationsLiveDayFiles)
{
    writeSlips({{"0800", "1-005", "25-240-12", m3(600)}});
    const fs::path live = station / "SODBF" / ("SO" + day().dayStamp() + ".DBF");
    const std::string share = bytesOf(shareFile(day()));
    DataReading& r = openReading();
    ASSERT_TRUE(r.readSlips(day().dotted()));
    EXPECT_EQ(bytesOf(shareFile(day())), share);
    EXPECT_FALSE(fs::exists(live));
    // The scratch table holds the day's slips and is closed again.
    EXPECT_FALSE(session->areas.isOpen(area::kSlipCopy.number));
    auto scratch =
        dbf::Table::open(options.dir / "c" / "VURUZO" / "VONTA" / "SEDBF" / "SONGJANG.DBF", dbf::OpenMode::Shared);
    EXPECT_EQ(scratch->recordCount(), 1u);
}

TEST_F(PastDayReadingTest, OpeningEmptiesTheStagingTableAndAddedRowsSortLast)
{
    writeSlips({{"0800", "1-005", "25-240-12", m3(600)}, {"0700", "1-006", "25-210-12", m3(600)}});
    DataReading& r = openReading();
    ASSERT_TRUE(r.readSlips(day().dotted()));
    dialogs.script({ui::Answer::Yes});
    const auto added = r.addRow();
    ASSERT_TRUE(added);
    dbf::WorkArea& suppan = session->areas.at(area::kPlantStaging.number);
    suppan.goTop();
    EXPECT_EQ(suppan.text("TIME"), "0700");
    suppan.goBottom();
    EXPECT_EQ(suppan.recno(), *added);
    EXPECT_EQ(suppan.text("TIME"), "9999");
    // The sort button: mix order, then time order again.
    r.sortToggled();
    EXPECT_EQ(r.sortCaption(), kReadingByTime);
    EXPECT_EQ(suppan.activeOrderNumber(), 2);
    r.sortToggled();
    EXPECT_EQ(suppan.activeOrderNumber(), 1);
    // A cell that does not fit is refused.
    EXPECT_FALSE(r.storeCell(1, 4, "123.45"));
    EXPECT_TRUE(r.storeCell(1, 4, "2.50"));
    EXPECT_EQ(session->areas.at(area::kPlantStaging.number).source().read(1).number("LUBE"), m3(250));

    openReading();
    EXPECT_EQ(staged().size(), 0u);
}

} // namespace
} // namespace plant::testing
