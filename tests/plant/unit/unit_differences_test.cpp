// Plant unit 2's differences from unit 1, a row of the table each, shown through unit 2's own
// screens and routines on a started sample station with past days: where its day slip file
// lies on the share, that it reads that file in place and keeps no copy, the zero byte
// counters of its data reading, its second choice, its settings form and day slip list, and
// the data-conditions dialog and direct mix entry that both units share.
#include "plant/conditions/data_conditions.h"
#include "plant/mix_entry/direct_mix_entry.h"
#include "plant/old_panel_text/old_panel_text.h"
#include "plant/past_day/data_reading.h"
#include "plant/settings/settings_form.h"
#include "plant/unit/unit_differences.h"

#include "core/screens/screen_names.h"
#include "core/session/work_area_map.h"
#include "core/started_station_fixture.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"
#include "platform/ui/screen_host.h"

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

class UnitTwoTest : public core::testing::StartedStationTest {
protected:
    void SetUp() override
    {
        StartedStationTest::SetUp();
        options.days = 2;
        options.loads = 30;
        start("station", [](const std::string&) {});
        host.openAs = {core::kMainScreenReferenceName, core::kPeriodReviewReferenceName,
                       core::kPlantSettingsReferenceName};
        session->g.START_DATE = day().dotted();
    }
    text::Date day() const { return clock.today().addDays(-1); }
    std::string stamp() const { return day().dayStamp(); }
    fs::path unit2Share() const { return share / "VURUZO" / "VONTA" / "SODBF" / ("SO" + stamp() + ".DBF"); }
    fs::path unit1Share() const { return share / "VONTA" / "SODBF" / ("SO" + stamp() + ".DBF"); }
    fs::path unitCopy(PlantUnit unit) const
    {
        return station / ("SUPER" + unit.hogi()) / "DATA" / ("SO" + stamp() + ".DBF");
    }
    DataReading& openReading(PlantUnit unit)
    {
        session->g.HOGI = unit.hogi();
        reading = std::make_unique<DataReading>(*session, host);
        EXPECT_TRUE(reading->open());
        return *reading;
    }
    // Slips of `file` that the unit's reading takes: valid, of its ordinary and mortar kinds.
    static std::size_t slipsOfUnit(const fs::path& file, PlantUnit unit)
    {
        auto table = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
        std::size_t n = 0;
        for (std::uint32_t r = 1; r <= table->recordCount(); ++r) {
            const dbf::Record slip = table->read(r);
            const auto chek = slip.number("CHEK").toInt();
            const std::string bno = slip.text("BNO");
            if (chek != 1 && chek != 5 && slip.number("PRT").toInt() == 0
                && (bno == unit.hogi() || bno == std::string(1, static_cast<char>(unit.digit() + 2))))
                n += slip.number("MOLLUBE").isZero() ? 1 : 2;
        }
        return n;
    }

    ui::RecordingScreenHost host;
    std::unique_ptr<DataReading> reading;
};

TEST_F(UnitTwoTest, TheDaySlipFileLiesUnderTheFixedFamilyFolder)
{
    // Def_dir empty, as the sample's config.lis gives it.
    ASSERT_EQ(session->g.Def_dir, "");
    EXPECT_EQ(shareDaySlipFile(*session, PlantUnit::first(), day()), "G:\\VONTA\\SODBF\\SO" + stamp() + ".DBF");
    EXPECT_EQ(shareDaySlipFile(*session, PlantUnit::second(), day()),
              "G:\\VURUZO\\VONTA\\SODBF\\SO" + stamp() + ".DBF");
    session->g.Def_dir = "VURUZO\\";
    EXPECT_EQ(shareDaySlipFile(*session, PlantUnit::first(), day()),
              shareDaySlipFile(*session, PlantUnit::second(), day()));
    session->g.Def_dir = "";

    DataReading& r = openReading(PlantUnit::second());
    ASSERT_TRUE(r.readSlips(day().dotted()));
    const std::size_t rows = session->areas.at(area::kPlantStaging.number).source().recordCount();
    EXPECT_GT(rows, 0u);
    EXPECT_EQ(rows, slipsOfUnit(unit2Share(), PlantUnit::second()));

    // Without its file under the fixed folder unit 2 finds no day, though unit 1's is there.
    fs::remove(unit2Share());
    ASSERT_TRUE(fs::exists(unit1Share()));
    dialogs.clear();
    EXPECT_FALSE(r.readSlips(day().dotted()));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "출하 해당일자(" + day().dotted() + ") 데이타가 없습니다!!\r\r");
    EXPECT_EQ(session->areas.at(area::kPlantStaging.number).source().recordCount(), rows);
}

TEST_F(UnitTwoTest, TheReadingAppendsFromTheSharesFileAndLeavesTheLocalCopyAsItFoundIt)
{
    const std::string shared = bytesOf(unit2Share());
    // No copy before: none after.
    DataReading& r = openReading(PlantUnit::second());
    ASSERT_TRUE(r.readSlips(day().dotted()));
    EXPECT_FALSE(fs::exists(unitCopy(PlantUnit::second())));
    EXPECT_EQ(bytesOf(unit2Share()), shared);
    // A copy left by unit 1's way of reading: its bytes stay, and it is not what is read.
    fs::copy_file(unit1Share(), unitCopy(PlantUnit::second()));
    {
        auto copy = dbf::Table::open(unitCopy(PlantUnit::second()), dbf::OpenMode::Exclusive);
        copy->zap();
    }
    const std::string left = bytesOf(unitCopy(PlantUnit::second()));
    ASSERT_TRUE(r.readSlips(day().dotted()));
    EXPECT_EQ(bytesOf(unitCopy(PlantUnit::second())), left);
    EXPECT_EQ(session->areas.at(area::kPlantStaging.number).source().recordCount(),
              slipsOfUnit(unit2Share(), PlantUnit::second()));
    EXPECT_EQ(bytesOf(unit2Share()), shared);
    // Unit 1 reads through its copy.
    openReading(PlantUnit::first()).readSlips(day().dotted());
    EXPECT_EQ(bytesOf(unitCopy(PlantUnit::first())), bytesOf(unit1Share()));
}

TEST_F(UnitTwoTest, TheDataReadingShowsTheZeroCountersAtOpenAndKeepsTheProgressBox)
{
    DataReading& one = openReading(PlantUnit::first());
    EXPECT_EQ(one.source(), "");
    EXPECT_EQ(one.progress(), "");

    DataReading& two = openReading(PlantUnit::second());
    EXPECT_EQ(two.heading(), "2 호기 자료");
    EXPECT_EQ(two.source(), " 총  :         0바이트");
    EXPECT_EQ(two.progress(), "현재 :         0바이트");
    ASSERT_TRUE(two.readSlips(day().dotted()));
    EXPECT_EQ(two.source(), text::cp949ToUtf8(session->g.Def_drv) + "자료 확인.");
    EXPECT_EQ(two.progress(), "현재 :         0바이트");
    EXPECT_EQ(two.totalLabel(), "2호기 읽은총량");
}

TEST_F(UnitTwoTest, TheSecondChoiceIsTheOldPanelTextCopy)
{
    EXPECT_EQ(differencesOf(PlantUnit::first()).secondChoice, SecondChoice::PanelImport);
    DataReading& r = openReading(PlantUnit::second());
    ASSERT_TRUE(r.readSlips(day().dotted()));
    const std::size_t staged = session->areas.at(area::kPlantStaging.number).source().recordCount();
    const fs::path shareText = share / "VURUZO" / "chul_sup" / "pdata" / ("da" + stamp() + ".dat");
    ASSERT_TRUE(fs::exists(shareText));
    const std::uintmax_t size = fs::file_size(shareText);

    RecordingPrintoutWindows windows;
    dialogs.clear();
    dialogs.script({ui::Answer::Yes});
    ASSERT_TRUE(r.secondChoice(day().dotted(), windows));
    const fs::path trimmed = options.dir / "c" / "VURUZO" / "chul_sup" / "data" / ("da" + stamp() + ".dat");
    ASSERT_EQ(windows.edited.size(), 1u);
    EXPECT_EQ(windows.edited[0].file, trimmed);
    EXPECT_EQ(r.source(), totalBytesText(size));
    EXPECT_EQ(r.progress(), currentBytesText(size));
    EXPECT_EQ(port.sent, std::vector<std::string>{bytesOf(trimmed)});
    // Every batch line lost its time, the heading kept whole.
    const std::string text = bytesOf(trimmed);
    EXPECT_EQ(text.find(":"), std::string::npos);
    EXPECT_EQ(text.find("\r\n\r\n//0001 "), text.find("\r\n"));
    // The staging rows stay as the slip reading left them.
    EXPECT_EQ(session->areas.at(area::kPlantStaging.number).source().recordCount(), staged);
}

TEST_F(UnitTwoTest, ItsSettingsFormOpensItsOwnDaySlipListAndTheSharedScreens)
{
    session->g.HOGI = "2";
    SettingsForm form(*session, host, PlantUnit::second());
    EXPECT_EQ(form.formName(), core::kPlantUnit2SettingsForm);
    ASSERT_TRUE(form.open());
    EXPECT_EQ(form.caption(), "동하중(2) 관리");
    ASSERT_TRUE(form.openDaySlipList());
    ASSERT_TRUE(form.openDataReading());
    ASSERT_TRUE(form.openDataConditions());
    ASSERT_EQ(host.opened.size(), 3u);
    EXPECT_EQ(host.opened[0].screen, core::kPlantUnit2DaySlipListForm);
    EXPECT_EQ(host.opened[1].screen, core::kPlantDataReadingForm);
    EXPECT_EQ(host.opened[2].screen, core::kPlantDataConditionsForm);
    EXPECT_EQ(session->areas.at(area::kPlantSettings.number).table()->path(),
              fs::canonical(station / "SUPER2" / "SDBF" / "PP.DBF"));
}

// Unit 2's dialog loads and stores the water source and the meter as unit 1's does.
TEST_F(UnitTwoTest, TheDataConditionsOfUnit2LoadAndStoreBothGroups)
{
    session->g.HOGI = "2";
    SettingsForm form(*session, host, PlantUnit::second());
    ASSERT_TRUE(form.open());
    dbf::WorkArea& pp = session->areas.at(area::kPlantSettings.number);
    pp.go(1);
    pp.replace({{"wqc", std::string("QC")}, {"W1W2", std::string("W2   ")}});
    DataConditions dialog(*session, host);
    ASSERT_TRUE(dialog.open());
    EXPECT_EQ(dialog.waterSource(), 2);
    EXPECT_EQ(dialog.meter(), 3);
    dialog.chooseWaterSource(1);
    dialog.chooseMeter(2);
    ASSERT_TRUE(dialog.quit());
    dialog.closed();
    const dbf::Record one = dbf::Table::open(station / "SUPER2" / "SDBF" / "PP.DBF", dbf::OpenMode::ReadOnly)->read(1);
    EXPECT_EQ(one.text("wqc"), "W1");
    EXPECT_EQ(one.text("W1W2"), "W1   ");
}

// The direct mix entry builds nothing of its own per unit: on unit 2 it refreshes the gravel
// copies from unit 2's column map.
TEST_F(UnitTwoTest, TheDirectMixEntryRunsOnUnit2sColumnMap)
{
    session->g.HOGI = "2";
    SettingsForm form(*session, host, PlantUnit::second());
    ASSERT_TRUE(form.open());
    dbf::WorkArea& pp = session->areas.at(area::kPlantSettings.number);
    pp.go(1);
    dbf::WorkArea& mix = session->areas.at(area::kPlantMixDesign.number);
    const int gravel2 = mix.structure().require("GRAVEL2") + 1;
    pp.replace("g1", text::Decimal(gravel2));
    DirectMixEntry entry(*session, host);
    ASSERT_TRUE(entry.open());
    mix.goTop();
    ASSERT_FALSE(mix.eof());
    EXPECT_EQ(mix.number("GOL1"), mix.number("GRAVEL2"));
}

} // namespace
} // namespace plant::testing
