/*
 * Turns one day-slip load and its mix record into timed batches with a weight for each material.
 * computeLoad drives the work: it checks the slip, finds the batch split by volume, has
 * computeTargets work out the amounts per m3, then applies batchWeight and batchTimes.
 * computeTargets maps the mix fields to materials, sends the aggregates through gradingSolve and
 * takes the water they carry off the mixing water. Trouble found on the way is thrown as Refusal
 * and becomes the text of the LoadResult. State passes between calls through the caller's
 * BatchClock, so loads must be computed in the order they are to be timed.
 */
#include "plant/batch_sheet/batch_computation.h"

#include "plant/day_list/day_slips.h"
#include "plant/unit/plant_tables.h"
#include "plant/unit/plant_unit.h"
#include "platform/text/bytes.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace plant {

using text::Decimal;

namespace {

// Digits kept by the divisions of the solve and the water split.
constexpr int kPrecision = 12;

// Indexed by material like MaterialValues, so the order must match it; a refusal quotes the name
// to tell which PP field to look at.
constexpr std::array<std::string_view, kMaterialCount> kColumnMapFields = {
    "g1",      "g2",      "g3",    "g4",     "g5",  "sand", "sand2", "sand3", "cement",
    "cement2", "cement3", "water", "water2", "adm", "adm1", "adm2",  "adm3"};
// Same indexing for the RAND fields, quoted when a rounding unit is not above 0.
constexpr std::array<std::string_view, kMaterialCount> kRoundingUnitFields = {
    "eg1", "eg2", "eg3", "eg4", "eg5",  "es1",  "es2",  "es3", "ec1",
    "ec2", "ec3", "ew1", "ew2", "ead1", "ead2", "ead3", "ead4"};

// The seven aggregate bins G1..G4, S1..S3 and their places among the materials.
constexpr std::array<std::size_t, 7> kBins = {0, 1, 2, 3, 5, 6, 7};
// Places in MaterialValues of the two waters and of the two admixtures that have a dilution
// factor; the other two admixtures are at 15 and 16.
constexpr std::size_t kW1 = 11, kW2 = 12, kA1 = 13, kA2 = 14;

std::string trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(' ');
    // An all-blank text must leave here, since substr throws when its start is npos.
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string loadName(const LoadRow& row)
{
    return "출하 시간 " + trimmed(row.time) + ", 차량 " + trimmed(row.truck) + ", 배합 " + trimmed(row.bcode) + ", "
        + row.lube.withScale(2).toString() + " m3";
}

LoadResult refused(const LoadRow& row, const std::string& why) { return {std::nullopt, loadName(row) + ": " + why}; }

// Thrown by the helpers below and caught in computeLoad, which puts the load's name in front. It
// is not a std::exception, so a handler for that type would not catch it.
struct Refusal {
    std::string why;
};

// Amounts to weigh from the seven bins before surface water: the grading solve.
std::array<Decimal, 7> gradingSolve(const LoadRow& row, const MaterialValues& design)
{
    // Row r is a size, column c a bin, and m[r][c] the per cent of size r found in bin c; column 7
    // is the design quantity. The solution is the bin amounts whose mixed contents add up to the
    // design.
    std::array<std::array<Decimal, 8>, 7> m{};
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t s = 0; s < 3; ++s) {
            m[g][4 + s] = row.sandInGravelSize[s][g];
            m[4 + s][g] = row.gravelInSandSize[g][s];
        }
    // A bin without a design quantity drops out: with its row and column cleared, its diagonal
    // becomes 100 and its amount 0. This has to come before the diagonals are filled, because they
    // are what the remaining shares leave of 100.
    for (std::size_t b = 0; b < 7; ++b)
        if (design[kBins[b]].isZero())
            for (std::size_t o = 0; o < 7; ++o)
                if (o != b)
                    m[b][o] = m[o][b] = Decimal();
    for (std::size_t c = 0; c < 7; ++c) {
        Decimal others;
        for (std::size_t r = 0; r < 7; ++r)
            if (r != c)
                others += m[r][c];
        m[c][c] = Decimal(100) - others;
        m[c][7] = design[kBins[c]];
    }
    // Gauss-Jordan elimination without row exchange. With 1000 of G1, 800 of S1 and 5% of G1 size
    // in bin S1, the S1 pivot is 95, so S1 becomes 800 / 0.95 = 842.105 and G1 becomes 1000 -
    // 42.105 = 957.895; the sum stays 1800.
    for (std::size_t k = 0; k < 7; ++k) {
        // A copy, because the division below overwrites m[k][k] before the rest of the row is
        // done.
        const Decimal pivot = m[k][k];
        if (pivot.isZero())
            throw Refusal{std::string(kMaterials[kBins[k]])
                          + " 골재의 입도 계산이 0 으로 나누게 됩니다 (혼입률 합계 100%, JANS/GULG 확인)"};
        for (std::size_t c = 0; c < 8; ++c)
            m[k][c] = Decimal::divide(m[k][c], pivot, kPrecision);
        for (std::size_t r = 0; r < 7; ++r) {
            if (r == k)
                continue;
            // Also a copy: the first pass, c = k, already changes m[r][k].
            const Decimal factor = m[r][k];
            for (std::size_t c = k; c < 8; ++c)
                m[r][c] -= (m[k][c] * factor).rounded(kPrecision);
        }
    }
    std::array<Decimal, 7> amounts;
    // The shares are in per cent while the design is not, so the solution is a hundredth of the
    // amount.
    for (std::size_t b = 0; b < 7; ++b)
        amounts[b] = m[b][7] * Decimal(100);
    return amounts;
}

bool isMode(const std::string& mode, std::string_view name) { return trimmed(mode) == name; }

Decimal withIncrease(const Decimal& water, const Decimal& percent)
{
    if (percent.isZero())
        return water;
    // Dividing by 100 moves the point two places, so two decimals more than the percentage has
    // keep the factor exact: 2.5 gives 1.025, and 72 becomes 73.8.
    return water * (Decimal(1) + Decimal::divide(percent, Decimal(100), percent.scale() + 2));
}

LoadBatches computeTargets(const LoadRow& row, const MixDesignFields& mix, const UnitSettings& settings)
{
    MaterialValues design;
    for (std::size_t i = 0; i < kMaterialCount; ++i) {
        const int position = settings.columnMap[i];
        // The lower bound is tested first, so a negative position never reaches the cast to
        // unsigned.
        if (position < 1 || static_cast<std::size_t>(position) > mix.size())
            throw Refusal{"배합 항목 위치 PP." + std::string(kColumnMapFields[i]) + " = " + std::to_string(position)
                          + " 이(가) 배합 기록에 없습니다"};
        design[i] = mix[static_cast<std::size_t>(position) - 1];
    }

    // Water designs and the split ratio.
    Decimal w1Design, w2Design, total, r1, r2;
    if (settings.waterFromQc) {
        w1Design = design[kW1];
        w2Design = design[kW2];
        total = w1Design + w2Design;
        r1 = w1Design;
        r2 = w2Design;
    } else {
        const Decimal parts = settings.split1 + settings.split2;
        if (parts.isZero())
            throw Refusal{"물 분배비 PP.lq1 + PP.lq2 가 0 이라 물을 나눌 수 없습니다"};
        // Here the first water column holds the whole water: 170 with a split of 60 to 40 gives
        // 102 and 68. r1 and r2 keep the ratio for the W1/W2 mode.
        total = design[kW1];
        w1Design = Decimal::divide(total * settings.split1, parts, kPrecision);
        w2Design = Decimal::divide(total * settings.split2, parts, kPrecision);
        r1 = settings.split1;
        r2 = settings.split2;
    }

    MaterialValues targets;
    targets[kA1] = design[kA1] * settings.dilution1;
    targets[kA2] = design[kA2] * settings.dilution2;
    targets[15] = design[15];
    targets[16] = design[16];
    // A diluted admixture brings water along: 1.5 at factor 3 is weighed as 4.5, and the extra 3
    // comes off the mixing water.
    const Decimal dilutionWater =
        design[kA1] * (settings.dilution1 - Decimal(1)) + design[kA2] * (settings.dilution2 - Decimal(1));
    for (std::size_t c = 8; c < 11; ++c)
        targets[c] = design[c];

    const std::array<Decimal, 7> amounts = gradingSolve(row, design);
    Decimal surfaceWater;
    for (std::size_t b = 0; b < 7; ++b) {
        const Decimal& moisture = b < 4 ? row.moistureGravel[b] : row.moistureSand[b - 4];
        const Decimal base = amounts[b].rounded(0);
        Decimal water;
        // Moisture is a share of the wet weight in method 2 and of the surface-dry weight
        // otherwise: 800 at 5% carries 800 x 5 / 95 = 42.1 or 800 x 5 / 100 = 40 of water, so the
        // bin's target is 842 or 840.
        if (settings.moistureMethod == 2) {
            const Decimal dry = Decimal(100) - moisture;
            if (dry.isZero())
                throw Refusal{std::string(kMaterials[kBins[b]])
                              + " 표면수율이 100% 라 습윤 기준 보정을 할 수 없습니다"};
            water = Decimal::divide(base * moisture, dry, kPrecision);
        } else {
            water = Decimal::divide(base * moisture, Decimal(100), kPrecision);
        }
        // Summed unrounded and rounded once in the deduction, while the bin's own target takes its
        // water at one decimal.
        surfaceWater += water;
        targets[kBins[b]] = (amounts[b] + water.rounded(1)).rounded(0);
    }
    const Decimal deduction = surfaceWater.rounded(1) + dilutionWater;

    Decimal w1, w2;
    // When just one water has a design quantity, it bears the whole deduction, even if the mode
    // names the other one. The W1/W2 branch replaces both values.
    if (!w1Design.isZero() && w2Design.isZero())
        w1 = w1Design - deduction;
    if (w1Design.isZero() && !w2Design.isZero())
        w2 = w2Design - deduction;
    const bool both = !w1Design.isZero() && !w2Design.isZero();
    if (isMode(settings.waterMode, "W1/W2")) {
        const Decimal parts = r1 + r2;
        if (parts.isZero())
            throw Refusal{"물 보정 W1/W2 에서 두 물 항목(water, water2)이 모두 0 이라 나눌 수 없습니다"};
        // With a total of 170, a deduction of 50 and a ratio of 60 to 40, the remaining 120 splits
        // into 72.0 and 48.0.
        w1 = Decimal::divide((total - deduction) * r1, parts, 1);
        w2 = Decimal::divide((total - deduction) * r2, parts, 1);
    } else if (isMode(settings.waterMode, "W1")) {
        if (both) {
            w1 = w1Design - deduction;
            w2 = w2Design;
        }
    } else if (isMode(settings.waterMode, "W2")) {
        if (both) {
            w1 = w1Design;
            w2 = w2Design - deduction;
        }
    } else if (both) {
        // An unknown mode is refused only when there are two waters to choose between; otherwise
        // the values set above stand.
        throw Refusal{"물 보정 방법 PP.W1W2 \"" + trimmed(settings.waterMode) + "\" 은(는) W1/W2, W1, W2 가 아닙니다"};
    }
    // The increase comes after the deduction, so it applies to the water that is left.
    targets[kW1] = withIncrease(w1, row.recycled1);
    targets[kW2] = withIncrease(w2, row.recycled2);

    LoadBatches load;
    load.targets = targets;
    return load;
}

} // namespace

std::optional<MixKey> mixKey(const std::string& bcode)
{
    const std::string code = trimmed(bcode);
    if (code.empty() || !isSeries(code.substr(0, 1)))
        return std::nullopt;
    // Taken from bcode as it stands, not from the trimmed code, so trailing blanks count among the
    // four characters; a code of four or fewer is used whole.
    const std::string_view last = std::string_view(bcode).substr(bcode.size() > 4 ? bcode.size() - 4 : 0);
    return MixKey{code.substr(0, 1), numericValue(last)};
}

std::string mixTypeText(const std::string& series, const std::string& gmax, const Decimal& hcgd, const Decimal& slmp)
{
    std::string strength;
    if (numericValue(series) == 0) {
        strength = text::padLeft(hcgd.withScale(1).toString(), 4);
    } else {
        const long whole = hcgd.toInt();
        strength = (whole < 10 && whole >= 0 ? "0" : "") + std::to_string(whole) + (whole == 13 ? ".5" : ".0");
    }
    // A slump of 5 prints as 05 and one of 120 as 20.
    const long slump = slmp.rounded(0).toInt() % 100;
    return gmax + "-" + strength + "-" + (slump < 10 ? "0" : "") + std::to_string(slump);
}

Decimal batchWeight(const Decimal& target, const Decimal& size, const Decimal& unit, int decimals)
{
    const Decimal v = (target * size).rounded(decimals);
    // Leaving before the division matters: computeLoad accepts a unit of 0 for a material whose
    // target is 0. For other values, 842 x 1.5 = 1263 with unit 5 is 252.6 units, which gives 253
    // x 5 = 1265.
    if (v.isZero())
        return v;
    return Decimal::divide(v, unit, 0) * unit;
}

std::vector<long> batchTimes(const std::string& time, int count, int intervalSeconds, BatchClock& clock)
{
    const std::string_view t(time);
    const long minute = numericValue(t.substr(0, 2)) * 60 + numericValue(t.size() > 2 ? t.substr(2, 2) : "");
    const long whole = clock.previous / 60;
    // A slip minute already passed moves to the minute after the previous batch, and the previous
    // seconds carry over. After 08:03:34 (29014), slip 0802 starts at 08:04:34 (29074); three
    // batches 47 seconds apart end at 29168, the new clock.
    const long start = (whole > minute ? whole + 1 : minute) * 60 + clock.previous % 60;
    const long interval = intervalSeconds > 0 ? intervalSeconds : 47;
    std::vector<long> times;
    for (int j = 0; j < count; ++j)
        times.push_back(start + interval * j);
    if (!times.empty())
        clock.previous = times.back();
    return times;
}

std::string batchTimeText(long seconds)
{
    // Seconds are cut, not rounded: 28919, which is 08:01:59, gives 08:01.
    const long hours = seconds / 3600, minutes = seconds / 60 % 60;
    std::string text = (hours < 10 ? "0" : "") + std::to_string(hours) + ":";
    return text + (minutes < 10 ? "0" : "") + std::to_string(minutes);
}

LoadResult computeLoad(const LoadRow& row, const std::optional<MixDesignFields>& mix, const UnitSettings& settings,
                       BatchClock& clock)
{
    if (numericValue(row.time) == 0)
        return refused(row, "출하 시간이 없습니다");
    if (row.lube.isZero())
        return refused(row, "출하량(m3)이 없습니다");
    const std::optional<MixKey> key = mixKey(row.bcode);
    if (!key)
        return refused(row, "배합코드가 배합 계열 숫자(0-9)로 시작하지 않습니다");
    if (!mix)
        return refused(row, key->series + "-" + text::padLeft(std::to_string(key->number), 5) + " 번 배합이 없습니다");
    const BatchSplitRow* split = nullptr;
    // The volume must match exactly, and the first such row is taken.
    for (const BatchSplitRow& candidate : settings.batchRows)
        if (candidate.volume == row.lube) {
            split = &candidate;
            break;
        }
    if (!split)
        return refused(row, text::padLeft(row.lube.withScale(2).toString(), 5) + "M3  벳치루베가 없습니다");

    try {
        LoadBatches load = computeTargets(row, *mix, settings);
        // Checked before any weight is computed, because batchWeight divides by the unit.
        for (std::size_t i = 0; i < kMaterialCount; ++i)
            if (!load.targets[i].isZero() && settings.roundingUnits[i] <= Decimal())
                throw Refusal{std::string(kMaterials[i]) + " 의 절사 단위 RAND." + std::string(kRoundingUnitFields[i])
                              + " 가 0 이하입니다"};
        for (const Decimal& size : split->sizes)
            if (size > Decimal()) {
                Batch batch;
                batch.size = size;
                for (std::size_t i = 0; i < kMaterialCount; ++i)
                    batch.weights[i] =
                        batchWeight(load.targets[i], size, settings.roundingUnits[i], kMaterialDecimals[i]);
                load.batches.push_back(batch);
            }
        if (load.batches.empty())
            throw Refusal{text::padLeft(row.lube.withScale(2).toString(), 5)
                          + "M3  벳치루베의 벳치 크기가 모두 0 입니다"};
        // The times run on a copy that is stored last, so a load refused on the way does not move
        // the caller's clock.
        BatchClock next = clock;
        const std::vector<long> times =
            batchTimes(row.time, static_cast<int>(load.batches.size()), settings.intervalSeconds, next);
        for (std::size_t j = 0; j < times.size(); ++j)
            load.batches[j].time = times[j];
        clock = next;
        return {std::move(load), {}};
    } catch (const Refusal& refusal) {
        return refused(row, refusal.why);
    } catch (const text::DecimalError&) {
        return refused(row, "배합 또는 설정 값이 너무 커서 계산할 수 없습니다");
    }
}

} // namespace plant
