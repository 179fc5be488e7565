/*
 * Builds or reopens the day list of the work date and fills its rows from the time bands held in
 * the PP records. A new or rebuilt list takes its rows from the staging table, which is emptied in
 * the process; each row then gets the unit's series and the values of the band its time falls in.
 * The functions share the work areas and move their current records, so the order of calls
 * matters: PP must be open first, and fillBands() starts wherever the day list stands.
 */
#include "plant/day_list/day_slips.h"

#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/error.h"
#include "platform/dbf/order.h"
#include "platform/dbf/table.h"
#include "platform/files/file_copy.h"
#include "platform/text/bytes.h"

#include <cctype>
#include <filesystem>

namespace plant {
namespace area = core::area;

namespace {

// At most this many PP records are read as bands.
constexpr int kBands = 10;

// The order is part of the contract, as writeBand() copies a leading part of this table: seven
// moisture pairs, then JANS from index 7, GULG from 19, and HOY1 and HOY2 at 31 and 32.
const std::array<BandField, 33> kBandFields = [] {
    std::array<BandField, 33> f;
    std::size_t i = 0;
    for (int s = 1; s <= 3; ++s)
        f[i++] = {"sms" + std::to_string(s), "MOISS" + std::to_string(s)};
    for (int g = 1; g <= 4; ++g)
        f[i++] = {"smg" + std::to_string(g), "MOISG" + std::to_string(g)};
    for (int s = 1; s <= 3; ++s)
        for (int g = 1; g <= 4; ++g)
            f[i++] = {"ejs" + std::to_string(s) + "g" + std::to_string(g),
                      "JANS" + std::to_string(s) + "G" + std::to_string(g)};
    for (int g = 1; g <= 4; ++g)
        for (int s = 1; s <= 3; ++s)
            f[i++] = {"ejg" + std::to_string(g) + "s" + std::to_string(s),
                      "GULG" + std::to_string(g) + "S" + std::to_string(s)};
    f[i++] = {"hoy1", "HOY1"};
    f[i++] = {"hoy2", "HOY2"};
    return f;
}();

// Writes the band `band` (0-based PP record) into the current day-list row: the first `count`
// band fields.
void writeBand(dbf::WorkArea& pp, dbf::WorkArea& day, std::size_t band, std::size_t count)
{
    // Records count from 1, so band 0 is PP record 1.
    pp.go(static_cast<std::uint32_t>(band + 1));
    if (pp.eof())
        throw dbf::Error(dbf::ErrorCode::RecordOutOfRange, "PP " + std::to_string(band + 1));
    day.update([&](dbf::Record& row) {
        for (std::size_t f = 0; f < count; ++f)
            row.setValue(kBandFields[f].day, pp.value(kBandFields[f].band));
    });
}

// Moves the staging rows into the day list. The table is opened for exclusive use because it is
// emptied at the end.
void appendStaging(core::Session& session, PlantUnit unit, dbf::WorkArea& day)
{
    dbf::ScopedArea guard(session.areas, area::kPlantStaging.number);
    dbf::WorkArea& suppan =
        session.areas.openTable(area::kPlantStaging.number, session.resolve(unit.settingsTable("SUPPAN.DBF")),
                                std::string(area::kPlantStaging.alias), dbf::OpenMode::Exclusive);
    suppan.setOrder(0);
    const dbf::Structure& to = day.structure();
    for (suppan.goTop(); !suppan.eof(); suppan.skip()) {
        dbf::Record row(day.source().structure());
        // Fields are matched by name: those the day list lacks are dropped, and day-list fields
        // without a counterpart stay blank.
        for (const dbf::FieldDef& field : suppan.structure().fields())
            if (to.has(field.name))
                row.setValue(field.name, suppan.value(field.name));
        day.append(row);
    }
    // Emptied only after the last row has been appended, so an error on the way leaves the staging
    // rows in place. A second call finds nothing to add.
    suppan.zap();
}

} // namespace

std::string daySlipFile(PlantUnit unit, const text::Date& date)
{
    return unit.folder() + "DATA\\DA" + date.dayStamp() + ".DBF";
}

// Reads leading digits after blanks and stops at the first other character: "0930" gives 930, "
// 12a" gives 12, and an empty text or "-5" gives 0.
long numericValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// A band runs from its own time up to, but not including, the next one; the last has no upper end.
// With times 800, 1200 and 1700, 1200 gives index 1 and 1900 gives index 2, while 730 gives
// nothing. The callers then fall back to the first band.
std::optional<std::size_t> bandOf(const std::vector<long>& times, long t)
{
    for (std::size_t r = 0; r < times.size(); ++r) {
        const bool last = r + 1 == times.size();
        if (times[r] <= t && (last || t < times[r + 1]))
            return r;
    }
    return std::nullopt;
}

const std::array<BandField, 33>& bandFields() { return kBandFields; }

// Moves the PP record pointer. Entry i belongs to record i + 1, and the loop stops at the first
// record it cannot reach, so that this match holds.
std::vector<long> bandTimes(core::Session& session)
{
    dbf::WorkArea& pp = session.areas.at(area::kPlantSettings.number);
    std::vector<long> times;
    const std::uint32_t count = std::min<std::uint32_t>(pp.recordCount(), kBands);
    for (std::uint32_t r = 1; r <= count; ++r) {
        pp.go(r);
        if (pp.eof() || pp.recno() != r)
            break;
        times.push_back(numericValue(pp.text("time")));
    }
    return times;
}

// Leaves PP on its first record. An empty PP or an invalid sx gives series "1".
std::string unitSeries(core::Session& session)
{
    dbf::WorkArea& pp = session.areas.at(area::kPlantSettings.number);
    pp.goTop();
    const std::string sx = pp.eof() ? std::string() : pp.trimmed("sx");
    return isSeries(sx) ? sx : "1";
}

// Works from the current row to the end and leaves the list at end of file, so callers position it
// before and again after. It runs with order 0 set, where writing MSX, itself an index key, cannot
// shift the rows under the loop.
void fillBands(core::Session& session, const std::string& series)
{
    dbf::WorkArea& pp = session.areas.at(area::kPlantSettings.number);
    dbf::WorkArea& day = session.areas.at(area::kPlantDaySlips.number);
    const std::vector<long> times = bandTimes(session);
    for (; !day.eof(); day.skip()) {
        day.replace("MSX", series);
        // Without bands a row still gets its series, but no band values.
        if (times.empty())
            continue;
        writeBand(pp, day, bandOf(times, numericValue(day.text("TIME"))).value_or(0), kBandFields.size());
    }
}

// Fills one row by the time passed in, not by its TIME field, and copies only the first
// kMoistureAndGrading pairs. A wrong record number throws even when there are no bands.
void fillMoistureAndGrading(core::Session& session, std::uint32_t recno, std::string_view time)
{
    dbf::WorkArea& pp = session.areas.at(area::kPlantSettings.number);
    dbf::WorkArea& day = session.areas.at(area::kPlantDaySlips.number);
    const std::vector<long> times = bandTimes(session);
    day.go(recno);
    if (day.eof() || day.recno() != recno)
        throw dbf::Error(dbf::ErrorCode::RecordOutOfRange, "SONG_DATA " + std::to_string(recno));
    if (times.empty())
        return;
    writeBand(pp, day, bandOf(times, numericValue(time)).value_or(0), kMoistureAndGrading);
}

void openDayList(core::Session& session, PlantUnit unit)
{
    // A date that cannot be read stops the work before a file is created or opened.
    const auto date = text::Date::fromDotted(session.g.START_DATE);
    if (!date || date->isBlank())
        throw dbf::Error(dbf::ErrorCode::InvalidValue, "START_DATE " + session.g.START_DATE);
    const std::string series = unitSeries(session);
    const std::filesystem::path file = session.resolve(daySlipFile(unit, *date));
    // Must be asked before the copy, which creates the file; afterwards a new list could not be
    // told from an old one.
    const bool existed = std::filesystem::exists(file);
    if (!existed)
        files::copyFile(session.resolve(unit.folder() + "DATA\\SUP_SONG.DBF"), file);
    dbf::WorkArea& day = session.areas.openTable(area::kPlantDaySlips.number, file,
                                                 std::string(area::kPlantDaySlips.alias), dbf::OpenMode::Exclusive);
    day.setOrder(0);
    if (!existed) {
        appendStaging(session, unit, day);
        day.goTop();
        if (day.eof()) {
            // An empty day: one blank row of the unit's series, nothing else filled in.
            day.go(day.appendBlank());
            day.replace("MSX", series);
        } else {
            fillBands(session, series);
        }
    } else {
        // Rebuilt rows get their series and band values as a new list's rows do.
        if (session.dialogs.confirm(" 기존 화일 존재\r자료 변경 할까요?", "자료 확인")) {
            // A yes discards the rows of the existing list and takes whatever is in staging now.
            // On no, both the list and the staging table stay as they are.
            day.zap();
            appendStaging(session, unit, day);
            day.goTop();
            fillBands(session, series);
        }
        // fillBands() has left the list at end of file. Without going back to the top the test
        // below would take a filled list for an empty one and add a blank row.
        day.goTop();
        if (day.eof()) {
            day.go(day.appendBlank());
            // The blank row's empty time reads as 0, so it gets the band for 0, or the first band
            // if that starts later.
            fillBands(session, series);
        }
    }
    // Positions in this list, counted from 1, are the order numbers headerClicked() selects, so
    // entries must not be moved or inserted. A_IDX gives each record the same empty key and thus
    // sorts by no field.
    day.keepOrders({{"A_IDX", dbf::OrderKey([](const dbf::Record&) { return std::string(); })},
                    {"B_IDX", dbf::OrderKey::field("MSX")},
                    {"C_IDX", dbf::OrderKey::field("BCODE")},
                    {"D_IDX", dbf::OrderKey::field("BHAP")},
                    {"E_IDX", dbf::OrderKey::field("LUBE")},
                    {"F_IDX", dbf::OrderKey::field("TIME")},
                    {"G_IDX", dbf::OrderKey::field("CNO")}});
    day.setOrder(1);
    day.goTop();
}

DayTotals dayTotals(core::Session& session)
{
    DayTotals totals;
    session.areas.at(area::kPlantDaySlips.number).scan([&](const dbf::Record& r) {
        ++totals.rows;
        totals.volume += r.number("LUBE");
    });
    return totals;
}

} // namespace plant
