/*
 * Adds up the loads of a sheet in memory and carries the sums to and from the HAB, DAYHAB and
 * MONHAB tables. SheetTotals::add has to see the loads in sheet order, since both the mix order
 * and the last batch time depend on it. DAYHAB must be written before dailyReportTotals reads it
 * back, and zeroed only after that.
 */
#include "plant/batch_sheet/sheet_totals.h"

#include "plant/unit/plant_tables.h"
#include "platform/dbf/record.h"
#include "platform/dbf/work_area.h"
#include "platform/text/bytes.h"

#include <algorithm>
#include <cctype>

namespace plant {

using text::Decimal;

namespace {

// The field of material `i` with a prefix: "hg1" for ("h", "ha", 0), "ad4" for ("", "ad", 16).
std::string materialField(const std::string& prefix, const std::string& admixture, std::size_t i)
{
    std::string label(kMaterials[i]);
    // From index 13 on the label's letter is replaced by the admixture prefix: A4 with "ha"
    // becomes "ha4". Below 13 the letter is kept in lower case.
    if (i >= 13)
        return admixture + label.substr(1);
    label[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(label[0])));
    return prefix + label;
}

void setMaterials(dbf::Record& r, const std::string& prefix, const std::string& admixture, const MaterialValues& v)
{
    for (std::size_t i = 0; i < kMaterialCount; ++i)
        r.setNumber(r.structure().require(materialField(prefix, admixture, i)), v[i]);
}

// Leaves the area on its top record, adding a blank one to an empty table, so that the caller's
// update or read has a record to work on.
dbf::WorkArea& single(dbf::WorkArea& area)
{
    area.goTop();
    if (area.eof())
        area.go(area.appendBlank());
    return area;
}

} // namespace

void SheetTotals::add(const SheetLoad& load)
{
    ++loads_;
    batches_ += load.batches.size();
    // A load without batches leaves the earlier time in place. The value is that of the batch
    // added last, not the greatest.
    if (!load.batches.empty())
        lastBatchTime_ = load.batches.back().time;
    m3_ += load.m3;
    for (std::size_t i = 0; i < kMaterialCount; ++i) {
        weights_[i] += load.actualSums[i];
        setTotals_[i] += load.setSums[i];
    }
    // Number and text must both match exactly, trailing blanks included. Loads of 12 "A", 12 "B"
    // and 12 "A" make two entries, the first holding two loads.
    auto mix = std::find_if(perMix_.begin(), perMix_.end(), [&](const MixTotals& m) {
        return m.mixNumber == load.mixNumber && m.mixType == load.mixType;
    });
    // The iterator is taken from insert because growing the vector invalidates the old one.
    if (mix == perMix_.end())
        mix = perMix_.insert(perMix_.end(), MixTotals{load.mixNumber, load.mixType, {}, {}});
    mix->m3 += load.m3;
    for (std::size_t i = 0; i < kMaterialCount; ++i)
        mix->weights[i] += load.actualSums[i];
}

void writeMixTotals(dbf::WorkArea& hab, const SheetTotals& totals)
{
    hab.zap();
    for (const MixTotals& mix : totals.perMix()) {
        dbf::Record r(hab.source().structure());
        r.setNumber(r.structure().require("sno"), mix.mixNumber);
        r.setText(r.structure().require("type"), mix.mixType);
        r.setNumber(r.structure().require("m3"), mix.m3);
        setMaterials(r, "", "ad", mix.weights);
        hab.append(r);
    }
}

void writeDayTotals(dbf::WorkArea& dayhab, const SheetTotals& totals)
{
    single(dayhab).update([&](dbf::Record& r) {
        r.setNumber(r.structure().require("tm3"), totals.m3());
        setMaterials(r, "h", "ha", totals.weights());
        // Seconds become minutes with four decimals: 45296 is stored as 754.9333.
        r.setNumber(r.structure().require("tt5"), Decimal::divide(totals.lastBatchTime(), 60, 4));
    });
}

// Clears exactly the fields writeDayTotals fills, so the two lists must be kept in step.
void zeroDayTotals(dbf::WorkArea& dayhab)
{
    single(dayhab).update([&](dbf::Record& r) {
        r.setNumber(r.structure().require("tm3"), Decimal());
        setMaterials(r, "h", "ha", MaterialValues{});
        r.setNumber(r.structure().require("tt5"), Decimal());
    });
}

SheetDayTotals dailyReportTotals(dbf::WorkArea& dayhab, const SheetTotals& totals)
{
    const dbf::WorkArea& day = single(dayhab);
    SheetDayTotals t;
    t.setTotals = totals.setTotals();
    for (std::size_t i = 0; i < kMaterialCount; ++i)
        t.weighedTotals[i] = day.number(materialField("h", "ha", i));
    t.m3 = day.number("tm3");
    // Taken from memory in whole seconds, as tt5 holds a rounded number of minutes.
    t.lastBatchTime = totals.lastBatchTime();
    return t;
}

// The sums overwrite the record and are not added to it, so repeating a run does not count its
// loads twice.
void writeMonthTotals(dbf::WorkArea& monhab, const SheetTotals& totals, const text::Date& date)
{
    single(monhab).update([&](dbf::Record& r) {
        r.setDate(r.structure().require("mdate"), date);
        r.setNumber(r.structure().require("mtm3"), totals.m3());
        setMaterials(r, "mh", "mha", totals.weights());
    });
}

} // namespace plant
