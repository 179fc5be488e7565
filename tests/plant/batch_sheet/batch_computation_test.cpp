// The batches of one load: the targets per m3 through the grading solve, both surface-moisture
// methods, dilution, recycled water and the water rules; the rounding to decimals and unit in
// exact decimals; the batch clock; the loads that are refused whole.
#include "plant/batch_sheet/batch_computation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plant::testing {
namespace {

using text::Decimal;

Decimal d(const char* text) { return *Decimal::parse(text); }

MaterialValues values(const std::vector<const char*>& texts)
{
    MaterialValues v;
    for (std::size_t i = 0; i < texts.size(); ++i)
        v[i] = d(texts[i]);
    return v;
}

// A mix-design record in the layout of MDESIGN: CODE, GMAX, HCGD, SLMP, GRAVEL1-4, SAND, SAND2,
// CEMENT, CEMENT2, WATER, WATER2, ADM, ADM1, GRAVEL5, SAND3, CEMENT3, ADM2, ADM3.
MixDesignFields mix(const char* water2 = "0")
{
    return {d("24"),   d("25"),  d("24"),   d("15"),   d("1000"), d("0"), d("0"), d("0"), d("800"),  d("120"), d("330"),
            d("20.5"), d("170"), d(water2), d("3.30"), d("0"),    d("0"), d("0"), d("0"), d("0.50"), d("0")};
}

UnitSettings settings()
{
    UnitSettings s;
    s.columnMap = {5, 6, 7, 8, 17, 9, 10, 18, 11, 12, 19, 13, 14, 15, 16, 20, 21};
    s.waterFromQc = false;
    s.waterMode = "W1/W2";
    s.split1 = d("7");
    s.split2 = d("3");
    s.intervalSeconds = 47;
    s.moistureMethod = 1;
    s.dilution1 = d("1.5");
    s.dilution2 = d("0");
    s.roundingUnits =
        values({"5", "5", "5", "5", "5", "5", "5", "5", "1", "0.5", "1", "1", "1", "0.01", "0.05", "0.01", "0.01"});
    s.batchRows = {{d("5.50"), {d("3"), d("2.5")}}, {d("6.00"), {d("2.5"), d("0"), d("3.5")}}};
    return s;
}

// G1 1000 and S1 800 with 5 % G1 size in S1 and 3 % S1 size in G1; S2 120 with 2 % G1 size
// and 1 % of its size in G1; G2 has no design quantity, so its 4 % in S1 and 6 % in G1 count
// for nothing.
LoadRow load()
{
    LoadRow row;
    row.time = "0800";
    row.truck = "0123";
    row.bcode = "1-  24";
    row.lube = d("6.00");
    row.moistureGravel = {d("1.0"), d("0"), d("0"), d("0")};
    row.moistureSand = {d("4.0"), d("3.5"), d("0")};
    row.sandInGravelSize[0] = {d("5"), d("4"), d("0"), d("0")};
    row.sandInGravelSize[1] = {d("2"), d("0"), d("0"), d("0")};
    row.gravelInSandSize[0] = {d("3"), d("1"), d("0")};
    row.gravelInSandSize[1] = {d("6"), d("0"), d("0")};
    row.recycled1 = d("2.5");
    return row;
}

void expectValues(const MaterialValues& actual, const std::vector<const char*>& expected, const std::string& what)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], d(expected[i])) << what << " material " << i << " is " << actual[i].toString();
}

TEST(BatchComputationTest, OneLoadByBothMoistureMethods)
{
    struct Case {
        int method;
        std::vector<const char*> targets, first, second;
    };
    // Dry basis: surface water 46.3, dilution water 1.65; wet basis: 47.9 and 1.65. W1/W2 split
    // 7 : 3 of 170 less that, W1 then 2.5 % more for recycled water.
    const Case cases[] = {
        {1,
         {"1007", "0", "0", "0", "0", "843", "116", "0", "330", "20.5", "0", "87.535", "36.6", "4.95", "0", "0.5", "0"},
         {"2520", "0", "0", "0", "0", "2110", "290", "0", "825", "51.5", "0", "219", "92", "12.38", "0", "1.25", "0"},
         {"3525", "0", "0", "0", "0", "2950", "405", "0", "1155", "72", "0", "306", "128", "17.33", "0", "1.75", "0"}},
        {2,
         {"1007", "0", "0", "0", "0", "844", "116", "0", "330", "20.5", "0", "86.4075", "36.1", "4.95", "0", "0.5",
          "0"},
         {"2520", "0", "0", "0", "0", "2110", "290", "0", "825", "51.5", "0", "216", "90", "12.38", "0", "1.25", "0"},
         {"3525", "0", "0", "0", "0", "2955", "405", "0", "1155", "72", "0", "302", "126", "17.33", "0", "1.75", "0"}},
    };
    for (const Case& c : cases) {
        UnitSettings s = settings();
        s.moistureMethod = c.method;
        BatchClock clock;
        const LoadResult result = computeLoad(load(), mix(), s, clock);
        ASSERT_TRUE(result.load) << result.refusal;
        const std::string method = "method " + std::to_string(c.method);
        expectValues(result.load->targets, c.targets, method + " target");
        // BATCH 6.00 is 2.5, 0, 3.5: the 0 is skipped.
        ASSERT_EQ(result.load->batches.size(), 2u);
        EXPECT_EQ(result.load->batches[0].size, d("2.5"));
        EXPECT_EQ(result.load->batches[1].size, d("3.5"));
        expectValues(result.load->batches[0].weights, c.first, method + " batch 1");
        expectValues(result.load->batches[1].weights, c.second, method + " batch 2");
    }
}

TEST(BatchComputationTest, GradingAndSurfaceWaterOfTwoBins)
{
    // G1 1000, S1 800, 5 % G1 size in S1 and 3 % S1 size in G1, moisture 1 % and 4 %: the solve
    // gives 989.13 and 810.87; the water deduction is 42.3 dry basis and 43.8 wet basis.
    const struct {
        int method;
        const char *g1, *s1, *w1;
    } cases[] = {{1, "999", "843", "127.7"}, {2, "999", "845", "126.2"}};
    for (const auto& c : cases) {
        UnitSettings s = settings();
        s.moistureMethod = c.method;
        s.waterMode = "W1   ";
        s.split1 = d("1");
        s.split2 = d("0");
        s.dilution1 = d("1");
        LoadRow row = load();
        row.sandInGravelSize = {};
        row.gravelInSandSize = {};
        row.sandInGravelSize[0][0] = d("5");
        row.gravelInSandSize[0][0] = d("3");
        row.moistureSand[1] = d("0");
        row.recycled1 = d("0");
        MixDesignFields fields = mix();
        fields[9] = d("0"); // SAND2
        BatchClock clock;
        const LoadResult result = computeLoad(row, fields, s, clock);
        ASSERT_TRUE(result.load) << result.refusal;
        EXPECT_EQ(result.load->targets[0], d(c.g1)) << c.method;
        EXPECT_EQ(result.load->targets[5], d(c.s1)) << c.method;
        EXPECT_EQ(result.load->targets[6], d("0")) << c.method;
        EXPECT_EQ(result.load->targets[11], d(c.w1)) << c.method;
        EXPECT_EQ(result.load->targets[12], d("0")) << c.method;
    }
}

TEST(BatchComputationTest, WaterRules)
{
    // The deduction is 47.95 throughout (surface water 46.3 and dilution water 1.65).
    const struct {
        bool qc;
        const char *water2, *mode, *lq1, *lq2, *w1, *w2;
    } cases[] = {
        {true, "30", "W1/W2", "0", "0", "129.2", "22.8"}, // 170 : 30 of 200 - 47.95
        {true, "30", "W1", "0", "0", "122.05", "30"},
        {true, "30", "W2", "0", "0", "170", "-17.95"}, // negative, used as it is
        {true, "0", "W2", "0", "0", "122.05", "0"},    // no W2 design: the correction goes to W1
        {false, "0", "W2", "5", "0", "122.05", "0"},   // lq2 0: W1 takes it all
        {false, "0", "W1/W2", "5", "0", "122.1", "0"}, // rounded to 0.1 kg
    };
    for (const auto& c : cases) {
        UnitSettings s = settings();
        s.waterFromQc = c.qc;
        s.waterMode = c.mode;
        s.split1 = d(c.lq1);
        s.split2 = d(c.lq2);
        LoadRow row = load();
        row.recycled1 = d("0");
        BatchClock clock;
        const LoadResult result = computeLoad(row, mix(c.water2), s, clock);
        ASSERT_TRUE(result.load) << result.refusal;
        EXPECT_EQ(result.load->targets[11], d(c.w1)) << c.mode << " " << c.water2 << " " << c.qc;
        EXPECT_EQ(result.load->targets[12], d(c.w2)) << c.mode << " " << c.water2 << " " << c.qc;
    }
}

TEST(BatchComputationTest, RoundingToDecimalsAndUnitInExactDecimals)
{
    // Rounded to the decimals first, then to the unit, a half going away from zero both times:
    // 301.26 is 301.3 and then 301.5; 3.23 x 2.5 = 8.075 is 8.08 and then 8.10; 0.025 is half
    // a unit of 0.05. A value that is no exact binary fraction (8.075, 0.30) stays exact.
    const struct {
        const char *target, *size, *unit;
        int decimals;
        const char* weight;
    } cases[] = {
        {"450", "2.0", "1", 0, "900"},
        {"450.25", "2.0", "1", 0, "901"},
        {"449.75", "1.0", "1", 0, "450"},
        {"-12.5", "1.0", "1", 0, "-13"},
        {"301.3", "1.0", "0.5", 1, "301.5"},
        {"301.2", "1.0", "0.5", 1, "301"},
        {"301.24", "1.0", "0.5", 1, "301"},
        {"301.26", "1.0", "0.5", 1, "301.5"},
        {"300.75", "1.0", "0.5", 2, "301"},
        {"-300.75", "1.0", "0.5", 2, "-301"},
        {"20.5", "2.5", "0.1", 1, "51.3"},
        {"20.55", "1.0", "0.1", 1, "20.6"},
        {"20.54", "1.0", "0.1", 2, "20.5"},
        {"3.2", "2.5", "0.05", 2, "8"},
        {"3.23", "2.5", "0.05", 2, "8.1"},
        {"1.01", "2.5", "0.05", 2, "2.55"},
        {"0.1", "3.0", "0.05", 2, "0.3"},
        {"0.025", "1.0", "0.05", 2, "0.05"},
        {"-0.025", "1.0", "0.05", 2, "-0.05"},
        {"4.95", "2.5", "0.01", 2, "12.38"},
        {"0.333", "3.0", "0.01", 2, "1"},
        {"1.005", "1.0", "0.01", 2, "1.01"},
        {"897.5", "1.0", "5", 0, "900"},
        {"-12", "1.0", "5", 0, "-10"},
        {"0", "2.0", "5", 0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(batchWeight(d(c.target), d(c.size), d(c.unit), c.decimals), d(c.weight))
            << c.target << " x " << c.size << " unit " << c.unit << " gives "
            << batchWeight(d(c.target), d(c.size), d(c.unit), c.decimals).toString();
}

TEST(BatchComputationTest, BatchTimesFortySevenSecondsApart)
{
    // The first load at 0800 with three batches: 480, 480.783 and 481.567 minutes.
    BatchClock clock;
    EXPECT_EQ(batchTimes("0800", 3, 47, clock), (std::vector<long>{28800, 28847, 28894}));
    const std::vector<const char*> printed = {"08:00", "08:00", "08:01"};
    for (std::size_t j = 0; j < printed.size(); ++j)
        EXPECT_EQ(batchTimeText(28800 + 47 * static_cast<long>(j)), printed[j]);

    // After it, a load at 0800 starts at 482.567, one at 0801 at 481.567, and one at 0830 at
    // 510.567: the previous batch's part of a minute is kept.
    const struct {
        const char* time;
        long first;
        const char* text;
    } next[] = {{"0800", 482 * 60 + 34, "08:02"}, {"0801", 481 * 60 + 34, "08:01"}, {"0830", 510 * 60 + 34, "08:30"}};
    for (const auto& c : next) {
        BatchClock after{28894};
        const std::vector<long> times = batchTimes(c.time, 2, 0, after); // 0 is 47 seconds
        EXPECT_EQ(times, (std::vector<long>{c.first, c.first + 47})) << c.time;
        EXPECT_EQ(batchTimeText(times.front()), c.text) << c.time;
        EXPECT_EQ(after.previous, c.first + 47) << c.time;
    }
    EXPECT_EQ(batchTimeText(24 * 3600 + 5 * 60), "24:05"); // not wrapped

    // Through computeLoad: two loads at 0800 of two batches share the clock; the second starts
    // at the first one's last batch, 480.783, as its whole minutes are not past 0800.
    BatchClock run;
    const LoadResult first = computeLoad(load(), mix(), settings(), run);
    const LoadResult second = computeLoad(load(), mix(), settings(), run);
    ASSERT_TRUE(first.load && second.load);
    EXPECT_EQ(first.load->batches[1].time, 28847);
    EXPECT_EQ(second.load->batches[0].time, 28847);
    EXPECT_EQ(run.previous, 28894);
}

TEST(BatchComputationTest, MixKeyAndMixType)
{
    const struct {
        const char* bcode;
        std::optional<MixKey> key;
    } keys[] = {{"2-  31", MixKey{"2", 31}}, {" 0-1024", MixKey{"0", 1024}}, {"9-   7", MixKey{"9", 7}},
                {"", std::nullopt},          {"A-  31", std::nullopt},       {"-  31", std::nullopt}};
    for (const auto& c : keys) {
        const std::optional<MixKey> key = mixKey(c.bcode);
        ASSERT_EQ(key.has_value(), c.key.has_value()) << c.bcode;
        if (key) {
            EXPECT_EQ(key->series, c.key->series) << c.bcode;
            EXPECT_EQ(key->number, c.key->number) << c.bcode;
        }
    }
    const struct {
        const char *series, *hcgd, *slmp, *text;
    } types[] = {
        {"0", "24", "15", "25-24.0-15"},  {"0", "9", "8", "25- 9.0-08"},   {"0", "13", "15", "25-13.0-15"},
        {"1", "24", "15", "25-24.0-15"},  {"1", "13", "15", "25-13.5-15"}, {"3", "9", "15", "25-09.0-15"},
        {"1", "24", "7.5", "25-24.0-08"}, // the slump rounded half away from zero
    };
    for (const auto& c : types)
        EXPECT_EQ(mixTypeText(c.series, "25", d(c.hcgd), d(c.slmp)), c.text) << c.series << " " << c.hcgd;
}

TEST(BatchComputationTest, RefusedLoadsAreNamedAndLeaveTheClock)
{
    const auto noTime = [](LoadRow& r, MixDesignFields&, UnitSettings&) { r.time = "    "; };
    const auto noVolume = [](LoadRow& r, MixDesignFields&, UnitSettings&) { r.lube = d("0"); };
    const auto noSeries = [](LoadRow& r, MixDesignFields&, UnitSettings&) { r.bcode = "A-  24"; };
    const auto noBatchRow = [](LoadRow& r, MixDesignFields&, UnitSettings&) { r.lube = d("5.49"); };
    const auto fullBin = [](LoadRow& r, MixDesignFields&, UnitSettings&) {
        r.gravelInSandSize[0] = {d("60"), d("40"), d("0")}; // every kg of G1 is sand size
    };
    const auto wetSand = [](LoadRow& r, MixDesignFields&, UnitSettings& s) {
        r.moistureSand[0] = d("100");
        s.moistureMethod = 2;
    };
    const auto noSplit = [](LoadRow&, MixDesignFields&, UnitSettings& s) { s.split1 = s.split2 = d("0"); };
    const auto noWaterColumns = [](LoadRow&, MixDesignFields& m, UnitSettings& s) {
        s.waterFromQc = true;
        m[12] = m[13] = d("0"); // WATER, WATER2
    };
    const auto otherMode = [](LoadRow&, MixDesignFields&, UnitSettings& s) {
        s.waterFromQc = true;
        s.waterMode = "W3";
    };
    const auto mapBeyond = [](LoadRow&, MixDesignFields&, UnitSettings& s) { s.columnMap[10] = 40; };
    const auto zeroUnit = [](LoadRow&, MixDesignFields&, UnitSettings& s) { s.roundingUnits[13] = d("0"); };
    const auto noSizes = [](LoadRow&, MixDesignFields&, UnitSettings& s) { s.batchRows[1].sizes = {}; };
    const struct {
        const char* why;
        void (*change)(LoadRow&, MixDesignFields&, UnitSettings&);
        bool withMix;
    } cases[] = {
        {"출하 시간이 없습니다", noTime, true},
        {"출하량(m3)이 없습니다", noVolume, true},
        {"1-   24 번 배합이 없습니다", nullptr, false},
        {"배합 계열 숫자(0-9)로 시작하지 않습니다", noSeries, true},
        {" 5.49M3  벳치루베가 없습니다", noBatchRow, true},
        {"G1 골재의 입도 계산이 0 으로 나누게 됩니다", fullBin, true},
        {"S1 표면수율이 100% 라", wetSand, true},
        {"PP.lq1 + PP.lq2 가 0", noSplit, true},
        {"두 물 항목(water, water2)이 모두 0", noWaterColumns, true},
        {"PP.W1W2 \"W3\"", otherMode, true},
        {"PP.cement3 = 40", mapBeyond, true},
        {"RAND.ead1 가 0 이하", zeroUnit, true},
        {" 6.00M3  벳치루베의 벳치 크기가 모두 0", noSizes, true},
    };
    for (const auto& c : cases) {
        LoadRow row = load();
        MixDesignFields fields = mix("30");
        UnitSettings s = settings();
        if (c.change)
            c.change(row, fields, s);
        BatchClock clock{28894};
        const LoadResult result = computeLoad(row, c.withMix ? std::optional(fields) : std::nullopt, s, clock);
        EXPECT_FALSE(result.load) << c.why;
        EXPECT_NE(result.refusal.find("차량 0123"), std::string::npos) << result.refusal;
        EXPECT_NE(result.refusal.find(c.why), std::string::npos) << result.refusal;
        EXPECT_EQ(clock.previous, 28894) << c.why;
    }
}

} // namespace
} // namespace plant::testing
