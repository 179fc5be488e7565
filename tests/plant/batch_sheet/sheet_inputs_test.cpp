// The computation's inputs read from the unit's tables (every grading field into its own bin
// pair, the print conditions' number texts, the column map, the water source, the batch rows),
// and the totals of a sheet kept per mix and written into HAB, DAYHAB and MONHAB.
#include "plant/batch_sheet/sheet_inputs.h"
#include "plant/batch_sheet/sheet_totals.h"
#include "plant/unit/plant_tables.h"

#include "core/records/master_layouts.h"
#include "platform/dbf/mem_table.h"
#include "platform/dbf/work_areas.h"

#include <gtest/gtest.h>

#include <memory>

namespace plant::testing {
namespace {

using text::Decimal;

Decimal d(const char* text) { return *Decimal::parse(text); }

dbf::Record blank(const std::vector<dbf::FieldDef>& layout)
{
    return dbf::Record(std::make_shared<const dbf::Structure>(layout));
}

TEST(SheetInputsTest, EveryFieldOfADayListRowGoesToItsOwnPlace)
{
    dbf::Record row = blank(daySlipLayout());
    row.setText(row.structure().require("TIME"), "0815");
    row.setText(row.structure().require("BCODE"), "1-  24");
    row.setNumber(row.structure().require("LUBE"), d("5.5"));
    // Each field a value of its own: x y for JANS<x>G<y> as "x.y", 10 + the same for GULG.
    for (int x = 1; x <= 3; ++x)
        for (int g = 1; g <= 4; ++g) {
            row.setNumber(row.structure().require("JANS" + std::to_string(x) + "G" + std::to_string(g)),
                          Decimal::fromMantissa(x * 10 + g, 1));
            row.setNumber(row.structure().require("GULG" + std::to_string(g) + "S" + std::to_string(x)),
                          Decimal::fromMantissa(100 + g * 10 + x, 1));
        }
    const char* moistures[] = {"MOISS1", "MOISS2", "MOISS3", "MOISG1", "MOISG2", "MOISG3", "MOISG4", "HOY1", "HOY2"};
    for (int i = 0; i < 9; ++i)
        row.setNumber(row.structure().require(moistures[i]), Decimal::fromMantissa(i + 1, 2));

    const LoadRow load = loadRowOf(row);
    EXPECT_EQ(load.time, "0815");
    EXPECT_EQ(load.bcode, "1-  24");
    EXPECT_EQ(load.lube, d("5.5"));
    for (int x = 1; x <= 3; ++x)
        for (int g = 1; g <= 4; ++g) {
            const auto xs = static_cast<std::size_t>(x - 1), gs = static_cast<std::size_t>(g - 1);
            EXPECT_EQ(load.sandInGravelSize[xs][gs], Decimal::fromMantissa(x * 10 + g, 1)) << x << g;
            EXPECT_EQ(load.gravelInSandSize[gs][xs], Decimal::fromMantissa(100 + g * 10 + x, 1)) << g << x;
        }
    EXPECT_EQ(load.moistureSand, (std::array<Decimal, 3>{d("0.01"), d("0.02"), d("0.03")}));
    EXPECT_EQ(load.moistureGravel, (std::array<Decimal, 4>{d("0.04"), d("0.05"), d("0.06"), d("0.07")}));
    EXPECT_EQ(load.recycled1, d("0.08"));
    EXPECT_EQ(load.recycled2, d("0.09"));
    EXPECT_EQ(printedMoistures(row), (std::array<Decimal, 5>{d("0.01"), d("0.02"), d("0.03"), d("0.04"), d("0.05")}));
}

TEST(SheetInputsTest, PrintConditionsReadTheirNumberTexts)
{
    const std::pair<const char*, Decimal> cases[] = {
        {"1.5", d("1.5")},  {"", Decimal()},    {"  2", Decimal(2)},
        {"abc", Decimal()}, {"1.2x", d("1.2")}, {"3.", Decimal(3)},
    };
    for (const auto& [typed, value] : cases) {
        dbf::Record etc = blank(etcLayout());
        etc.setText(etc.structure().require("admult"), typed);
        etc.setText(etc.structure().require("admult1"), typed);
        etc.setText(etc.structure().require("stime"), "0800");
        etc.setNumber(etc.structure().require("pg"), 2);
        const PrintConditions c = printConditionsOf(etc);
        EXPECT_EQ(c.dilution1, value) << typed;
        EXPECT_EQ(c.dilution2, value) << typed;
        EXPECT_EQ(c.startTime, "0800");
        EXPECT_EQ(c.endTime, "    ");
        EXPECT_EQ(c.startPage, 2);
    }
}

TEST(SheetInputsTest, UnitSettingsTakeTheMapTheWaterSourceAndTheBatchRowsInTheirOrder)
{
    dbf::Record pp = blank(core::plantUnitSettingsLayout());
    const char* map[] = {"g1",      "g2",      "g3",    "g4",     "g5",  "sand", "sand2", "sand3", "cement",
                         "cement2", "cement3", "water", "water2", "adm", "adm1", "adm2",  "adm3"};
    for (int i = 0; i < 17; ++i)
        pp.setNumber(pp.structure().require(map[i]), 30 - i);
    pp.setText(pp.structure().require("W1W2"), "W1");
    pp.setNumber(pp.structure().require("lq1"), 70);
    pp.setNumber(pp.structure().require("lq2"), 30);
    dbf::Record rand = blank(randLayout());
    rand.setNumber(rand.structure().require("eg1"), 5);
    rand.setNumber(rand.structure().require("ead4"), d("0.01"));

    dbf::WorkAreas areas;
    auto rows = std::make_unique<dbf::MemTable>(batchLayout());
    for (const char* volume : {"6.00", "1.00", "5.50"}) {
        dbf::Record r(rows->structure());
        r.setNumber(r.structure().require("bm3"), d(volume));
        r.setNumber(r.structure().require("bno2"), d(volume));
        rows->append(r);
    }
    dbf::WorkArea& batch = areas.open(38, std::move(rows), "BATCH");
    batch.addOrder("BAT_IDX", dbf::OrderKey::field("bm3"));
    batch.setOrder(1);

    for (const auto& [wqc, qc] : {std::pair{"QC", true}, std::pair{"W1", false}, std::pair{"  ", false}}) {
        pp.setText(pp.structure().require("wqc"), wqc);
        const UnitSettings s =
            unitSettingsOf(pp, rand, PrintConditions{"0000", "2359", d("1.5"), Decimal(), 1}, batch, 2);
        EXPECT_EQ(s.waterFromQc, qc) << wqc;
        EXPECT_EQ(s.columnMap[0], 30);
        EXPECT_EQ(s.columnMap[16], 14);
        EXPECT_EQ(s.waterMode, "W1   ");
        EXPECT_EQ(s.split1, Decimal(70));
        EXPECT_EQ(s.moistureMethod, 2);
        EXPECT_EQ(s.dilution1, d("1.5"));
        EXPECT_EQ(s.roundingUnits[0], Decimal(5));
        EXPECT_EQ(s.roundingUnits[16], d("0.01"));
        ASSERT_EQ(s.batchRows.size(), 3u);
        EXPECT_EQ(s.batchRows[0].volume, d("1.00"));
        EXPECT_EQ(s.batchRows[2].volume, d("6.00"));
        EXPECT_EQ(s.batchRows[2].sizes[1], d("6.00"));
        EXPECT_TRUE(s.batchRows[2].sizes[0].isZero());
    }
}

TEST(SheetInputsTest, AMixRecordIsItsFieldsInOrderWithTextAsZero)
{
    dbf::Record mix = blank(mixDesignLayout());
    mix.setNumber(mix.structure().require("CODE"), 24);
    mix.setText(mix.structure().require("GMAX"), "25");
    mix.setNumber(mix.structure().require("SAND"), 800);
    const MixDesignFields fields = mixFieldsOf(mix);
    ASSERT_EQ(static_cast<int>(fields.size()), mix.structure().fieldCount());
    EXPECT_EQ(fields[0], Decimal(24));
    EXPECT_TRUE(fields[1].isZero()); // GMAX is text
    EXPECT_EQ(fields[static_cast<std::size_t>(mix.structure().require("SAND"))], Decimal(800));
}

SheetLoad load(long number, const char* type, const char* m3, long lastTime, const char* g1)
{
    SheetLoad l;
    l.mixNumber = number;
    l.mixType = type;
    l.m3 = d(m3);
    Batch b;
    b.time = lastTime;
    l.batches = {b, b};
    l.actualSums[0] = d(g1);
    l.actualSums[16] = d("0.05");
    l.setSums[0] = d(g1) + Decimal(1);
    return l;
}

TEST(SheetTotalsTest, OneRecordPerMixAndTypeAndTheDayReplacedNotAddedTo)
{
    SheetTotals totals;
    totals.add(load(24, "25-24.0-15", "6.00", 480 * 60, "3000"));
    totals.add(load(31, "25-24.0-15", "5.50", 500 * 60, "2750"));
    totals.add(load(24, "25-24.0-15", "3.00", 510 * 60, "1500"));
    totals.add(load(24, "25-21.0-15", "1.00", 540 * 60 + 47, "500"));
    EXPECT_EQ(totals.loads(), 4u);
    EXPECT_EQ(totals.batches(), 8u);

    dbf::WorkAreas areas;
    dbf::WorkArea& hab = areas.open(35, std::make_unique<dbf::MemTable>(habLayout()), "HAB");
    hab.appendBlank(); // an earlier sheet's
    writeMixTotals(hab, totals);
    ASSERT_EQ(hab.recordCount(), 3u);
    const std::tuple<long, const char*, const char*, const char*> mixes[] = {
        {24, "25-24.0-15", "9.00", "4500"}, {31, "25-24.0-15", "5.50", "2750"}, {24, "25-21.0-15", "1.00", "500"}};
    for (std::uint32_t r = 1; r <= 3; ++r) {
        const dbf::Record rec = hab.source().read(r);
        const auto& [sno, type, m3, g1] = mixes[r - 1];
        EXPECT_EQ(rec.number("sno").toInt(), sno) << r;
        EXPECT_EQ(rec.trimmed("type"), type) << r;
        EXPECT_EQ(rec.number("m3"), d(m3)) << r;
        EXPECT_EQ(rec.number("g1"), d(g1)) << r;
        EXPECT_EQ(rec.number("ad4"), r == 1 ? d("0.10") : d("0.05")) << r;
    }

    dbf::WorkArea& dayhab = areas.open(43, std::make_unique<dbf::MemTable>(dayHabLayout()), "DAYHAB");
    writeDayTotals(dayhab, totals);
    ASSERT_EQ(dayhab.recordCount(), 1u);
    EXPECT_EQ(dayhab.source().read(1).number("tm3"), d("15.50"));
    EXPECT_EQ(dayhab.source().read(1).number("tt5"), d("540.7833"));
    const SheetDayTotals report = dailyReportTotals(dayhab, totals);
    EXPECT_EQ(report.weighedTotals[0], d("7750"));
    EXPECT_EQ(report.setTotals[0], d("7754"));
    EXPECT_EQ(report.m3, d("15.50"));
    EXPECT_EQ(report.lastBatchTime, 540 * 60 + 47);
    zeroDayTotals(dayhab);
    EXPECT_EQ(dayhab.recordCount(), 1u);
    EXPECT_TRUE(dayhab.source().read(1).number("tm3").isZero());
    EXPECT_TRUE(dayhab.source().read(1).number("ha4").isZero());

    dbf::WorkArea& monhab = areas.open(44, std::make_unique<dbf::MemTable>(monHabLayout()), "MONHAB");
    writeMonthTotals(monhab, totals, text::Date(2009, 3, 4));
    writeMonthTotals(monhab, totals, text::Date(2009, 3, 4));
    ASSERT_EQ(monhab.recordCount(), 1u);
    EXPECT_EQ(monhab.source().read(1).number("mtm3"), d("15.50"));
    EXPECT_EQ(monhab.source().read(1).number("mhg1"), d("7750"));
    EXPECT_EQ(monhab.source().read(1).number("mha4"), d("0.20"));
    EXPECT_EQ(monhab.source().read(1).date("mdate"), text::Date(2009, 3, 4));
}

} // namespace
} // namespace plant::testing
