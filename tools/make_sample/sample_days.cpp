/*
 * Makes one day's two files from a random stream seeded by the date. The schedule entries are
 * drawn first; then each load picks an entry, adds to its running totals and becomes a slip that
 * carries them. The schedule is written last, because its totals are known only once the slips are
 * done. All steps share the one stream, so a draw added, dropped or moved changes the data that
 * follows it.
 */
#include "sample_days.h"

#include "core/records/day_file_layouts.h"
#include "core/startup/day_files.h"
#include "core/records/slip_status.h"
#include "platform/dbf/table_ops.h"
#include "platform/text/decimal.h"
#include "table_writer.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace sample {
namespace {

using text::Decimal;

// One schedule line in the making: makeEntry fills the record's descriptive fields, the slip loop
// keeps the totals beside it, and the totals go into the record just before it is written.
struct Entry {
    dbf::Record record;
    Decimal shipped;     // valid slips' volume
    int loads = 0;       // valid slips
    std::string lastTime, lastTruck;
};

// Minutes since midnight as four digits, wrapping after 24 hours: 390 gives "0630".
std::string hhmm(int minutes)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d%02d", minutes / 60 % 24, minutes % 60);
    return buffer;
}

// Volumes are given in hundredths to stay exact: 450 is 4.50.
Decimal m3(int hundredths)
{
    return Decimal::fromMantissa(hundredths, 2);
}

template <typename T>
const T& anyOf(const std::vector<T>& list, std::mt19937& random)
{
    // The list must not be empty: size() - 1 would wrap round to a huge upper bound. The result
    // refers into the list and is good only as long as the list is.
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
}

Entry makeEntry(const Masters& m, const dbf::StructurePtr& structure, int code, std::mt19937& random,
                const std::vector<const Mix*>& concrete)
{
    Entry entry{dbf::Record(structure), Decimal(), 0, {}, {}};
    dbf::Record& r = entry.record;
    const Customer& customer = anyOf(m.customers, random);
    const Site& site = anyOf(m.sites, random);
    const Mix& mix = *anyOf(concrete, random);
    const Code& aggregate = anyOf(m.aggregates, random);
    const Code& cement = anyOf(m.cements, random);
    r.setNumber("CODE", code);
    r.setText("SCODE", customer.code);
    r.setText("SAHO", k(customer.name));
    r.setText("HCODE", site.code);
    r.setText("HYUN", k(site.name));
    r.setText("GNO", aggregate.code);
    r.setText("GOL", k(aggregate.name));
    r.setText("SNO", cement.code);
    r.setText("SIMEN", k(cement.name));
    r.setText("BCODE", mix.code);
    r.setText("BHAP", specString(mix));
    r.setText("HONHWA", admixtureText(mix));
    r.setText("SPC_TIME", std::uniform_int_distribution<int>(0, 1)(random) ? " 20" : " 30");
    r.setNumber("PRT", std::uniform_int_distribution<int>(0, 9)(random) == 0 ? 1 : 0);
    r.setText("S_TEL", customer.tel);
    r.setText("S_GER", k(customer.remark));
    r.setText("H_TEL", site.tel);
    r.setText("S_HYUN", k(site.remark));
    return entry;
}

// About one slip in 25 deleted, one in 40 returned, one in 30 reissued, at fixed places so that
// even a short day has some.
core::SlipStatus statusOfLoad(int i)
{
    // The order decides where the rules meet: load 37 fits the first and the third and is deleted,
    // load 67 fits the second and the third and is returned. i counts from 0, so a day of 40 loads
    // has 12 and 37 deleted, 27 returned and 7 reissued.
    if (i % 25 == 12)
        return core::SlipStatus::Deleted;
    if (i % 40 == 27)
        return core::SlipStatus::ReturnLoad;
    if (i % 30 == 7)
        return core::SlipStatus::Reissued;
    return core::SlipStatus::Normal;
}

} // namespace

void writeDay(const Masters& m, const std::filesystem::path& vonta, const text::Date& day, int loads)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(day.julianDay()));
    // Mixes without a size, the mortar ratios, are kept out of the draw. The pointers refer into
    // the masters' own list.
    std::vector<const Mix*> concrete;
    for (const Mix& mix : m.mixes)
        if (mix.size != "")
            concrete.push_back(&mix);

    const auto scheduleStructure = std::make_shared<const dbf::Structure>(core::scheduleLayout());
    // Grows with the day but stays below 100: 40 loads give 6 entries, no loads 3, 9999 loads 99.
    const int entryCount = std::clamp(loads / 12 + 3, 1, 99);
    std::vector<Entry> entries;
    for (int code = 1; code <= entryCount; ++code)
        entries.push_back(makeEntry(m, scheduleStructure, code, random, concrete));

    TableWriter slips(vonta / "SODBF" / core::dayFileName(core::DayFileKind::Slips, day), core::slipLayout());
    const int firstMinute = 6 * 60 + 30, dayMinutes = 11 * 60;
    for (int i = 0; i < loads; ++i) {
        Entry& entry = entries[std::uniform_int_distribution<std::size_t>(0, entries.size() - 1)(random)];
        const int roll = std::uniform_int_distribution<int>(0, 19)(random);
        // Of the 20 rolls, 17 give 6.00, two give 4.50 and one gives 3.00.
        const Decimal volume = roll < 17 ? m3(600) : roll < 19 ? m3(450) : m3(300);
        const Truck& truck = anyOf(m.trucks, random);
        // Spreads the loads evenly over eleven hours from 06:30, cut to whole minutes: of 40 loads
        // the second leaves at 0646 and the last at 1713.
        const std::string time = hhmm(firstMinute + i * dayMinutes / std::max(loads, 1));
        const core::SlipStatus status = statusOfLoad(i);

        // Added before the slip is filled, so that NUGE1 and NUGE2 include the slip's own load. If
        // an entry stands at 2 loads and 12.00, a deleted slip of 6.00 still shows 3 and 18.00;
        // the totals then drop back, and the entry's next slip shows 3 again.
        entry.shipped += volume;
        entry.loads += 1;
        dbf::Record slip = slips.row();
        // The shared fields come over first, so that the slip's own values set below are not
        // overwritten.
        dbf::copyFieldsByName(entry.record, slip);
        slip.setDate("DATE", day);
        slip.setText("TIME", time);
        slip.setNumber("CONO", i + 1);
        slip.setText("CNO", truck.code);
        slip.setText("NAME", k(truck.driver));
        slip.setNumber("NUGE1", entry.loads);
        slip.setNumber("NUGE2", entry.shipped);
        slip.setNumber("LUBE", volume);
        slip.setText("MOLTAL", "9");
        slip.setText("BNO", core::slipKind(std::uniform_int_distribution<int>(1, 2)(random), false));
        core::writeSlipStatus(slip, status);
        slips.add(slip);

        // A deleted or returned slip was taken off its entry before the entry's next load.
        if (!core::isValidSlip(static_cast<int>(status))) {
            entry.shipped -= volume;
            entry.loads -= 1;
        }
        // Kept for deleted and returned loads too: these name the entry's latest load, whatever
        // became of it. They stay empty for an entry that no load picked.
        entry.lastTime = time;
        entry.lastTruck = truck.code;
    }

    TableWriter schedule(vonta / "YEDBF" / core::dayFileName(core::DayFileKind::Schedule, day),
                         core::scheduleLayout());
    for (Entry& entry : entries) {
        dbf::Record& r = entry.record;
        // Orders one to three full loads beyond what was shipped, so JAN stays above zero: 12.00
        // shipped is 2 loads, and a draw of 1 gives 18.00 ordered and 6.00 left.
        const auto fullLoads = Decimal::divide(entry.shipped, m3(600), 0).toInt();
        const Decimal ordered = m3(600) * Decimal(fullLoads + std::uniform_int_distribution<int>(1, 3)(random));
        r.setNumber("YE", ordered);
        r.setNumber("CH", entry.shipped);
        r.setNumber("JAN", ordered - entry.shipped);
        r.setNumber("NUGE", entry.loads);
        r.setText("F_TIME", entry.lastTime);
        r.setText("F_CARNO", entry.lastTruck);
        // The entry's record was built on a structure of its own before this table was opened, so
        // its values are copied by field name into a row of the table.
        dbf::Record row = schedule.row();
        dbf::copyFieldsByName(r, row);
        schedule.add(row);
    }
}

} // namespace sample
