// The batches of one load of a plant unit's day slip list: the targets per m3 of the seventeen
// materials (grading solve, surface water, dilution, recycled water, the W1/W2 split), the
// batch split, the batch times and each batch's weights rounded to the material's decimals and
// rounding unit. Plain functions over values; reading the tables is the caller's.
#pragma once

#include "platform/text/decimal.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace plant {

inline constexpr int kMaterialCount = 17;
using MaterialValues = std::array<text::Decimal, kMaterialCount>; // G1..G5 S1..S3 C1..C3 W1 W2 A1..A4

// Decimals each material's weight is rounded to before its rounding unit.
inline constexpr std::array<int, kMaterialCount> kMaterialDecimals = {0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                      1, 1, 0, 0, 2, 2, 2, 2};

// The load's row of the day slip list.
struct LoadRow {
    std::string time;  // TIME, 'HHMM'
    std::string truck; // CNO
    std::string bcode; // BCODE
    text::Decimal lube;
    std::array<text::Decimal, 4> moistureGravel; // MOISG1..MOISG4, per cent
    std::array<text::Decimal, 3> moistureSand;   // MOISS1..MOISS3
    // JANS<x>G<i>: per cent of Gi-size material in sand bin Sx, [x-1][i-1].
    std::array<std::array<text::Decimal, 4>, 3> sandInGravelSize{};
    // GULG<i>S<x>: per cent of Sx-size material in gravel bin Gi, [i-1][x-1].
    std::array<std::array<text::Decimal, 3>, 4> gravelInSandSize{};
    text::Decimal recycled1, recycled2; // HOY1, HOY2, per cent
};

// One row of BATCH: the load volume and up to eight batch sizes.
struct BatchSplitRow {
    text::Decimal volume; // bm3
    std::array<text::Decimal, 8> sizes;
};

// The unit's settings taken for a run.
struct UnitSettings {
    // PP's material column map: the 1-based field position of each material's design
    // quantity, for G1..G5, S1..S3, C1..C3, the two water columns, A1..A4 (PP.g1 .. PP.adm3).
    std::array<int, kMaterialCount> columnMap{};
    bool waterFromQc = false;             // PP.wqc "QC": W1 and W2 from the two water columns
    std::string waterMode = "W1/W2";      // PP.W1W2: "W1/W2", "W1" or "W2" (trailing blanks ignored)
    text::Decimal split1, split2;         // PP.lq1, PP.lq2
    int intervalSeconds = 0;              // PP.spc_time; 0 is 47
    int moistureMethod = 1;               // 2 wet basis, anything else surface-dry basis
    text::Decimal dilution1, dilution2;   // ETC.admult, ETC.admult1 as numbers (empty is 0)
    MaterialValues roundingUnits;         // RAND.eg1 .. RAND.ead4
    std::vector<BatchSplitRow> batchRows; // BATCH in bm3 order
};

// The clock of the run's batches, in seconds since midnight (minutes with their fraction are
// seconds / 60); it carries the previous batch time from load to load.
struct BatchClock {
    long previous = 0;
};

struct Batch {
    text::Decimal size; // m3
    long time = 0;      // seconds since midnight
    MaterialValues weights;
};

struct LoadBatches {
    MaterialValues targets; // per m3
    std::vector<Batch> batches;
};

// A load is computed whole or refused with the Korean reason naming it.
struct LoadResult {
    std::optional<LoadBatches> load;
    std::string refusal;
};

// The mix-design record's fields in field order, as numbers (a character field 0); nothing
// when the load's series has no record with its mix number.
using MixDesignFields = std::vector<text::Decimal>;

// The load's mix: the series is the first character of the trimmed BCODE, the number the
// integer value of its last four characters ("2-  31": series "2", number 31). Nothing when
// BCODE does not begin with a series digit.
struct MixKey {
    std::string series;
    long number = 0;
};
std::optional<MixKey> mixKey(const std::string& bcode);

// The mix-type text GMAX-strength-slump: series 0 gives HCGD with one decimal in four places
// ("25-24.0-15", "25- 9.0-15"), series 1-9 HCGD in two digits with ".5" when it is 13 and
// ".0" otherwise ("25-13.5-15", "25-09.0-15"); the slump rounded, its last two digits.
std::string mixTypeText(const std::string& series, const std::string& gmax, const text::Decimal& hcgd,
                        const text::Decimal& slmp);

// The batches of `row` with its mix-design record; on success `clock` holds the load's last
// batch time, on refusal it is left as it was.
LoadResult computeLoad(const LoadRow& row, const std::optional<MixDesignFields>& mix, const UnitSettings& settings,
                       BatchClock& clock);

// The batch weight: target x size rounded half away from zero to `decimals`, then to the
// nearest multiple of `unit` (half away from zero). `unit` must be above 0.
text::Decimal batchWeight(const text::Decimal& target, const text::Decimal& size, const text::Decimal& unit,
                          int decimals);

// The times of `count` batches of a load with slip time `time` ('HHMM'), `interval` seconds
// apart, after the previous batch `clock`; the clock moves to the last one.
std::vector<long> batchTimes(const std::string& time, int count, int intervalSeconds, BatchClock& clock);

// "08:01": whole hours and minutes; hours of 24 and more as they are.
std::string batchTimeText(long seconds);

} // namespace plant
