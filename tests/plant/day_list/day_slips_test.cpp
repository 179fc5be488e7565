// The plant unit's day slip list: the band rule at every edge, the moisture and grading of a
// load, building the list from the staging table (new, rebuilt, kept), the mix-code cell with
// its direct mix entry, the header orders and the moisture method.
#include "plant/day_list/day_slip_list.h"
#include "plant/day_list/day_slips.h"
#include "plant/mix_entry/direct_mix_entry.h"
#include "plant/past_day/data_reading.h"
#include "plant/past_day/day_slip_fixture.h"

namespace plant::testing {
namespace {

namespace fs = std::filesystem;
namespace area = core::area;

TEST(BandRuleTest, EveryEdgeAndTheLastBand)
{
    const std::vector<long> times = {0, 800, 1200, 1700};
    const std::pair<long, std::optional<std::size_t>> cases[] = {
        {0, 0}, {759, 0}, {800, 1}, {1159, 1}, {1200, 2}, {1659, 2}, {1700, 3}, {2400, 3}, {9999, 3},
    };
    for (const auto& [t, band] : cases)
        EXPECT_EQ(bandOf(times, t), band) << t;
    // Before the first band: none. Two bands of one time: the first is never a band.
    EXPECT_EQ(bandOf({600, 1200}, 559), std::nullopt);
    EXPECT_EQ(bandOf({800, 800, 1200}, 800), 1u);
    EXPECT_EQ(bandOf({}, 800), std::nullopt);
    const std::pair<const char*, long> values[] = {{"0830", 830}, {"08:30", 8}, {"", 0}, {"ab", 0}, {" 930", 930}};
    for (const auto& [text, value] : values)
        EXPECT_EQ(numericValue(text), value) << text;
}

class DaySlipListTest : public DaySlipTest {
protected:
    void SetUp() override
    {
        DaySlipTest::SetUp();
        session->g.HOGI = "1";
        session->g.START_DATE = day().dotted();
        session->areas.openTable(area::kPlantSettings.number, station / "SUPER1" / "SDBF" / "PP.DBF", "PP");
        host.openAs.insert(core::kPlantDaySlipListReferenceName);
    }
    // SUPPAN filled by a data reading of `slips`.
    void stage(const std::vector<Slip>& slips)
    {
        writeSlips(slips);
        DataReading reading(*session, host);
        ASSERT_TRUE(reading.open());
        ASSERT_TRUE(reading.readSlips(day().dotted()));
    }
    DaySlipList& openList()
    {
        list = std::make_unique<DaySlipList>(*session, host, PlantUnit::first());
        EXPECT_TRUE(list->open());
        return *list;
    }
    fs::path dayFile() const { return station / "SUPER1" / "DATA" / ("DA" + day().dayStamp() + ".DBF"); }
    const dbf::RecordSource& rows() { return session->areas.at(area::kPlantDaySlips.number).source(); }
    dbf::Record band(std::uint32_t record)
    {
        return session->areas.at(area::kPlantSettings.number).source().read(record);
    }
    std::size_t suppanRows()
    {
        if (dbf::WorkArea* open = session->areas.find(area::kPlantStaging.number))
            return open->recordCount();
        return dbf::Table::open(station / "SUPER1" / "SDBF" / "SUPPAN.DBF", dbf::OpenMode::Shared)->recordCount();
    }
    // Every band field of day-list row `row` equals PP record `record`'s (the first `count`).
    void expectBand(const dbf::Record& row, std::uint32_t record, std::size_t count = 33)
    {
        const dbf::Record pp = band(record);
        for (std::size_t f = 0; f < count; ++f)
            EXPECT_EQ(row.number(bandFields()[f].day), pp.number(bandFields()[f].band))
                << bandFields()[f].day << " of band " << record;
    }

    std::unique_ptr<DaySlipList> list;
};

TEST_F(DaySlipListTest, ANewListTakesTheStagedLoadsWithTheirBands)
{
    // The sample's bands start at 0600, 0700, ... 1700 and 1900 (records 1 to 10).
    stage({{"0559", "1-005", "A", m3(600)},
           {"0600", "1-005", "B", m3(600)},
           {"1259", "1-005", "C", m3(600)},
           {"1300", "1-005", "D", m3(600)},
           {"1900", "1-005", "E", m3(600)},
           {"2359", "1-005", "F", m3(200), "1", 0, 0, m3(100), "2", "9-002", "M"}});
    DaySlipList& l = openList();
    ASSERT_TRUE(fs::exists(dayFile()));
    ASSERT_EQ(rows().recordCount(), 7u);
    EXPECT_EQ(suppanRows(), 0u);
    EXPECT_EQ(l.total(), m3(3200));
    // Before the first band: the first band; the last band runs to the end of the day.
    const std::uint32_t expected[] = {1, 1, 6, 7, 10, 10, 10};
    for (std::uint32_t r = 1; r <= 7; ++r) {
        SCOPED_TRACE(r);
        const dbf::Record row = rows().read(r);
        EXPECT_EQ(row.trimmed("MSX"), "1");
        expectBand(row, expected[r - 1]);
    }
    EXPECT_EQ(rows().read(7).text("TIME"), "2400");
    EXPECT_EQ(session->areas.at(area::kPlantDaySlips.number).activeOrderNumber(), 1);
    EXPECT_EQ(session->areas.at(area::kPlantDaySlips.number).table()->mode(), dbf::OpenMode::Exclusive);
}

TEST_F(DaySlipListTest, AnExistingListIsKeptOrRebuiltWithItsBands)
{
    stage({{"0800", "1-005", "A", m3(600)}, {"1000", "1-005", "B", m3(500)}});
    openList();
    list.reset();
    session->areas.close(area::kPlantDaySlips.number);

    // No: rows and staging table as they are.
    stage({{"1100", "1-006", "C", m3(300)}});
    dialogs.script({ui::Answer::No});
    openList();
    EXPECT_EQ(dialogs.shown().back().text, " 기존 화일 존재\r자료 변경 할까요?");
    ASSERT_EQ(rows().recordCount(), 2u);
    EXPECT_EQ(suppanRows(), 1u);
    list.reset();

    // Yes: the staged loads, with their series and bands as a new list gets them.
    dialogs.script({ui::Answer::Yes});
    DaySlipList& l = openList();
    ASSERT_EQ(rows().recordCount(), 1u);
    const dbf::Record row = rows().read(1);
    EXPECT_EQ(row.trimmed("BHAP"), "C");
    EXPECT_EQ(row.trimmed("MSX"), "1");
    expectBand(row, 6); // 1100 is in the band that starts at 1100
    EXPECT_EQ(suppanRows(), 0u);
    EXPECT_EQ(l.total(), m3(300));
    list.reset();

    // Yes again without a new reading: one blank row with its series, band 1 for time 0.
    dialogs.script({ui::Answer::Yes});
    openList();
    ASSERT_EQ(rows().recordCount(), 1u);
    EXPECT_EQ(rows().read(1).trimmed("MSX"), "1");
    expectBand(rows().read(1), 1);
}

TEST_F(DaySlipListTest, ANewListOfAnEmptyDayHasOneBlankRowOfTheSeries)
{
    openList();
    ASSERT_EQ(rows().recordCount(), 1u);
    const dbf::Record row = rows().read(1);
    EXPECT_EQ(row.trimmed("MSX"), "1");
    EXPECT_TRUE(row.isBlank("MOISS1"));
    EXPECT_TRUE(row.isBlank("HOY1"));
}

TEST_F(DaySlipListTest, TheTimeCellSetsTheMoistureAndGradingOfItsBand)
{
    stage({{"0800", "1-005", "A", m3(600)}});
    DaySlipList& l = openList();
    EXPECT_TRUE(l.storeCell(1, 5, "9.99")); // MOISS1 typed
    EXPECT_TRUE(l.storeCell(1, DaySlipList::kTimeColumn + 0, "1305"));
    dbf::Record row = rows().read(1);
    expectBand(row, 7, kMoistureAndGrading);
    // The recycled water stays as s_dataup left it.
    EXPECT_EQ(row.number("HOY1"), band(3).number("hoy1"));
    // A time in no band takes the first band.
    EXPECT_TRUE(l.storeCell(1, DaySlipList::kTimeColumn, "0500"));
    expectBand(rows().read(1), 1, kMoistureAndGrading);
    // Leaving the m3 cell sums the list again.
    EXPECT_TRUE(l.storeCell(1, DaySlipList::kVolumeColumn, "2.5"));
    EXPECT_EQ(l.total(), m3(250));
    EXPECT_FALSE(l.storeCell(1, DaySlipList::kVolumeColumn, "123.4"));
}

TEST_F(DaySlipListTest, AMixCodeIsLookedUpOrEnteredDirectly)
{
    stage({{"0800", "1-005", "A", m3(600)}, {"0900", "1-005", "B", m3(600)}});
    DaySlipList& l = openList();
    const dbf::Record first =
        dbf::Table::open(options.dir / "c" / "RIRA" / "MDBF" / "MDESIGN2.DBF", dbf::OpenMode::Shared)->read(1);
    const long code = static_cast<long>(first.number("CODE").toInt());
    const std::string typed = "2-" + std::to_string(code);
    EXPECT_FALSE(l.mixCodeEntered(1, typed)); // found: no mix entry
    dbf::Record row = rows().read(1);
    EXPECT_EQ(row.text("BCODE"), "2-" + text::padLeft(std::to_string(code), 4));
    EXPECT_EQ(row.trimmed("BHAP"),
              first.trimmed("GMAX") + "-" + text::padLeft(std::to_string(first.number("HCGD").toInt()), 3) + "-"
                  + text::padLeft(std::to_string(first.number("SLMP").toInt()), 2));
    EXPECT_EQ(row.trimmed("MSX"), "2");

    // A number its series lacks: the direct mix entry opens over that series.
    ASSERT_TRUE(l.mixCodeEntered(2, "1-9999"));
    EXPECT_EQ(host.opened.back().screen, core::kPlantMixEntryForm);
    EXPECT_EQ(host.opened.back().opener, core::kPlantDaySlipListReferenceName);
    DirectMixEntry entry(*session, host);
    ASSERT_TRUE(entry.open());
    dbf::WorkArea& mix = session->areas.at(area::kPlantMixDesign.number);
    // GOL1-GOL4 took the gravels the map names (positions 5 to 8).
    for (mix.goTop(); !mix.eof(); mix.skip())
        EXPECT_EQ(mix.number("GOL1"), mix.number("GRAVEL1"));
    // Closing on the third mix in CODE order makes it the load's mix.
    mix.goTop();
    mix.skip(2);
    const std::uint32_t third = mix.recno();
    const long thirdCode = static_cast<long>(mix.number("CODE").toInt());
    entry.rowChanged(third);
    entry.closed();
    EXPECT_FALSE(l.pendingRow());
    EXPECT_EQ(rows().read(2).text("BCODE"), "1-" + text::padLeft(std::to_string(thirdCode), 4));
    EXPECT_EQ(rows().read(2).trimmed("MSX"), "1");

    // An empty cell is series 1, number 0.
    ASSERT_TRUE(l.mixCodeEntered(1, "  "));
    EXPECT_EQ(fs::path(session->areas.at(area::kPlantMixDesign.number).table()->path()).filename(), "MDESIGN1.DBF");
}

TEST_F(DaySlipListTest, TheDirectMixEntryOfAnEmptyTableGivesABlankMix)
{
    stage({{"0800", "1-005", "A", m3(600)}});
    DaySlipList& l = openList();
    {
        auto t = dbf::Table::open(options.dir / "c" / "RIRA" / "MDBF" / "MDESIGN2.DBF", dbf::OpenMode::Exclusive);
        t->zap();
    }
    ASSERT_TRUE(l.mixCodeEntered(1, "2-0031"));
    DirectMixEntry entry(*session, host);
    ASSERT_TRUE(entry.open());
    EXPECT_EQ(entry.columns().size(), 22u);
    EXPECT_EQ(entry.columns()[6].field, "GRAVEL1");
    entry.closed();
    EXPECT_EQ(session->areas.at(area::kPlantMixDesign.number).recordCount(), 1u);
    EXPECT_EQ(rows().read(1).text("BCODE"), "2-   0");
    EXPECT_EQ(rows().read(1).trimmed("BHAP"), "-  0- 0");
}

TEST_F(DaySlipListTest, AnAppendedMixStartsAsACopyOfTheCurrentOne)
{
    stage({{"0800", "1-005", "A", m3(600)}});
    DaySlipList& l = openList();
    ASSERT_TRUE(l.mixCodeEntered(1, "1-9999"));
    DirectMixEntry entry(*session, host);
    ASSERT_TRUE(entry.open());
    dbf::WorkArea& mix = session->areas.at(area::kPlantMixDesign.number);
    mix.goTop();
    const dbf::Record current = mix.current();
    const auto added = entry.appendRow(mix.recno());
    ASSERT_TRUE(added);
    const dbf::Record copy = mix.source().read(*added);
    EXPECT_EQ(copy.number("CODE"), current.number("CODE"));
    EXPECT_EQ(copy.number("CEMENT"), current.number("CEMENT"));
    EXPECT_TRUE(entry.storeCell(*added, 0, "9999"));
    entry.closed();
    EXPECT_EQ(rows().read(1).text("BCODE"), "1-9999");
}

TEST_F(DaySlipListTest, HeadersSortAndTheMethodIsKept)
{
    stage({{"1300", "1-007", "B", m3(300)}, {"0800", "1-005", "C", m3(600)}, {"1000", "1-006", "A", m3(500)}});
    DaySlipList& l = openList();
    dbf::WorkArea& day = session->areas.at(area::kPlantDaySlips.number);
    struct Case {
        int column, order;
        bool firstRow;
        const char* name;
    };
    const Case cases[] = {{4, 6, true, "시간"},  {1, 3, true, "배합코드"}, {2, 4, false, "규격명"},
                          {3, 5, false, "루베"}, {5, 7, true, "차번호"},   {0, 1, false, "번호"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(l.headerClicked(c.column), c.firstRow);
        EXPECT_EQ(day.activeOrderNumber(), c.order);
        EXPECT_EQ(session->g.old_colm, c.name);
    }
    l.headerClicked(4);
    day.goTop();
    EXPECT_EQ(day.text("TIME"), "0800");
    EXPECT_FALSE(l.headerClicked(6)); // "S1" sorts nothing
    EXPECT_EQ(day.activeOrderNumber(), 6);

    l.methodChosen(2);
    EXPECT_EQ(session->g.HHON, 2);
    EXPECT_EQ(l.moistureMethod(), 2);
    // Quitting: No stays; Yes reopens the settings form's series.
    session->g.MMSX_org = "2";
    dialogs.script({ui::Answer::No, ui::Answer::Yes});
    EXPECT_FALSE(l.quitAsked());
    EXPECT_TRUE(l.quitAsked());
    EXPECT_EQ(fs::path(session->areas.at(area::kPlantMixDesign.number).table()->path()).filename(), "MDESIGN2.DBF");
}

} // namespace
} // namespace plant::testing
