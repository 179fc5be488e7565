/*
 * Runs a plant unit's day slip list over the day-slip work area, which open() must have opened
 * before the rows can be changed. Table work runs inside step() under a numbered label, and
 * notify() then tells the view what to redraw. A cell edit can set off further work: the time
 * refills the row's band values, the volume renews the total. A mix code is looked up in its
 * series table, and if it is not there the mix entry form takes over, with the waiting row held in
 * pending_ until mixChosen().
 */
#include "plant/day_list/day_slip_list.h"

#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/batch_sheet/batch_sheet_run.h"
#include "plant/settings/cell_check.h"
#include "plant/settings/settings_form.h"
#include "platform/dbf/error.h"
#include "platform/dbf/work_areas.h"
#include "platform/text/bytes.h"

namespace plant {
namespace area = core::area;

namespace {

// Moves the day list to recno and proves that it arrived there. Without the check a stale record
// number could let the caller write to another row or past the end. The callers run it inside
// step().
dbf::WorkArea& dayRow(core::Session& session, std::uint32_t recno)
{
    dbf::WorkArea& day = session.areas.at(area::kPlantDaySlips.number);
    day.go(recno);
    if (day.eof() || day.recno() != recno)
        throw dbf::Error(dbf::ErrorCode::RecordOutOfRange, "SONG_DATA " + std::to_string(recno));
    return day;
}

std::string module(const DaySlipList& list) { return std::string(list.formName()); }

} // namespace

// The fixed four-place number keeps codes aligned: series "2" with CODE 31 gives "2-  31".
// mixCodeEntered() relies on this layout when it skips the first two characters.
std::string mixCode(const std::string& series, const dbf::WorkArea& mix)
{
    return series + "-" + text::padLeft(std::to_string(mix.number("CODE").toInt()), 4);
}

// Only strength and slump are padded, to three and two places; GMAX is taken as stored. Slump 8
// gives "25-240- 8".
std::string mixSpec(const dbf::WorkArea& mix)
{
    return mix.trimmed("GMAX") + "-" + text::padLeft(std::to_string(mix.number("HCGD").toInt()), 3) + "-"
        + text::padLeft(std::to_string(mix.number("SLMP").toInt()), 2);
}

DaySlipList::DaySlipList(core::Session& session, ui::ScreenHost& screens, PlantUnit unit)
    : ScreenController(screens), session_(session), unit_(unit),
      formName_(unit == PlantUnit::first() ? core::kPlantUnit1DaySlipListForm : core::kPlantUnit2DaySlipListForm)
{
    // The session global refers to the list constructed last, whichever unit it belongs to.
    session_.g.SSONG_name = this;
}

// The first five entries must keep their places: the kMixCodeColumn, kVolumeColumn and kTimeColumn
// indexes and headerClicked() count on them. Headers repeat ("S1" stands over several columns), so
// a column is identified by its field, not its header.
const std::vector<GridColumn>& DaySlipList::columns()
{
    static const std::vector<GridColumn> c = [] {
        std::vector<GridColumn> v = {{"배합코드", "BCODE", "", {}},
                                     {"규격명", "BHAP", "", {}},
                                     {"루베", "LUBE", "99.99", {}},
                                     {"시간", "TIME", "9999", {}},
                                     {"차번호", "CNO", "", {}}};
        const char* grid[][2] = {{"S1", "MOISS1"},  {"S2", "MOISS2"},  {"S3", "MOISS3"},  {"G1", "MOISG1"},
                                 {"G2", "MOISG2"},  {"G1", "JANS1G1"}, {"G2", "JANS1G2"}, {"G1", "JANS2G1"},
                                 {"G2", "JANS2G2"}, {"S1", "GULG1S1"}, {"S2", "GULG1S2"}, {"S1", "GULG2S1"},
                                 {"S2", "GULG2S2"}, {"W1", "HOY1"},    {"W2", "HOY2"},    {"S1", "GULG3S1"},
                                 {"S2", "GULG3S2"}, {"S1", "GULG4S1"}, {"S2", "GULG4S2"}, {"G4", "MOISG4"},
                                 {"G3", "JANS1G3"}, {"G4", "JANS1G4"}, {"G3", "JANS2G3"}, {"G4", "JANS2G4"}};
        for (const auto& g : grid)
            v.push_back({g[0], g[1], "99.99", {}});
        v.push_back({"M", "MSX", "", {}});
        return v;
    }();
    return c;
}

// The view is notified even when opening failed, so it redraws either way; the result tells the
// caller which it was.
bool DaySlipList::open()
{
    session_.g.old_colm = "번호";
    const bool opened = step(module(*this).c_str(), 1, "USE DATA\\DA" + session_.g.START_DATE, [this] {
        openDayList(session_, unit_);
        total_ = dayTotals(session_).volume;
    });
    notify(DayListChange::Everything);
    return opened;
}

// Any stored value but 1 reads as method 2, whereas methodChosen() stores 1 for anything but 2.
int DaySlipList::moistureMethod() const { return session_.g.HHON == 1 ? 1 : 2; }

// Checks the text against the field definition and the column mask before the row is touched, so a
// refused value changes nothing. An unknown column or a closed day list gives false without a
// message.
bool DaySlipList::storeCell(std::uint32_t recno, int column, const std::string& utf8)
{
    if (column < 0 || column >= static_cast<int>(columns().size()))
        return false;
    const GridColumn& col = columns()[static_cast<std::size_t>(column)];
    dbf::WorkArea* day = session_.areas.find(area::kPlantDaySlips.number);
    if (!day)
        return false;
    const dbf::FieldDef& field = day->structure().field(day->structure().require(col.field));
    auto checked = checkCell(field, col.mask, utf8);
    if (const auto* refused = std::get_if<std::string>(&checked)) {
        session_.dialogs.inform(*refused + "\r(" + col.header + ")", "입력 확인", ui::Icon::Exclamation);
        return false;
    }
    const bool stored = step(module(*this).c_str(), 2, "REPLACE " + col.field,
                             [&] { dayRow(session_, recno).replace(col.field, std::get<dbf::Value>(checked)); });
    // Follow-up work runs only after a successful store, because both functions read the table and
    // not the typed text. Their outcome does not alter the result, which speaks for the cell
    // alone.
    if (stored && column == kTimeColumn)
        timeLeft(recno);
    if (stored && column == kVolumeColumn)
        volumeLeft();
    return stored;
}

// Takes the time from the stored row, so it also works when the cell is left without an edit.
bool DaySlipList::timeLeft(std::uint32_t recno)
{
    const bool done = step(module(*this).c_str(), 3, "Text_time.LostFocus", [&] {
        const std::string time = dayRow(session_, recno).text("TIME");
        fillMoistureAndGrading(session_, recno, time);
    });
    notify(DayListChange::Rows);
    return done;
}

// Sums the whole list again instead of adjusting the old total, which lets edits, appended rows
// and delete marks share it.
void DaySlipList::volumeLeft()
{
    step(module(*this).c_str(), 4, "SUM LUBE", [this] { total_ = dayTotals(session_).volume; });
    notify(DayListChange::Total);
}

// False has several meanings here: a bad series, a failed lookup, a mix found and written, or a
// form that did not open. Only true means that the entry form is open and mixChosen() is to
// follow.
bool DaySlipList::mixCodeEntered(std::uint32_t recno, const std::string& typed)
{
    const std::string code = text::trim(typed);
    const std::string series = code.empty() ? "1" : code.substr(0, 1);
    if (!isSeries(series)) {
        session_.dialogs.inform(seriesError(series), "배합 확인", ui::Icon::Exclamation);
        return false;
    }
    // Skips the series and the dash: "2-  31" gives series "2" and number 31. A lone "2" gives
    // number 0, and an empty cell means series "1", number 0.
    const long number = code.size() > 2 ? numericValue(code.substr(2)) : 0;
    bool found = false;
    const bool looked = step(module(*this).c_str(), 5, "USE \\RIRA\\MDBF\\MDESIGN" + series, [&] {
        dbf::WorkArea& mix =
            session_.areas.openTable(area::kPlantMixDesign.number, session_.resolve(mixDesignTable("", series)),
                                     std::string(area::kPlantMixDesign.alias));
        mix.setOrder(0);
        // locate() leaves the mix area on the record it found, and writeMix() reads that current
        // record.
        found = mix.locate([number](const dbf::Record& r) { return r.number("CODE").toInt() == number; });
        if (found)
            writeMix(recno, series);
    });
    if (!looked)
        return false;
    if (found) {
        notify(DayListChange::Rows);
        return false;
    }
    // The row and series are noted before the form opens, since mixChosen() needs them once it
    // closes. If the form does not open they must not linger, or a later mixChosen() would write
    // to this row.
    pending_ = recno;
    pendingSeries_ = series;
    if (!screens().open(core::kPlantMixEntryForm, core::kPlantDaySlipListReferenceName)) {
        pending_.reset();
        return false;
    }
    return true;
}

// Expects the mix area to stand on the chosen mix. The pending row is cleared before the write, so
// a repeated call does nothing.
void DaySlipList::mixChosen()
{
    if (!pending_)
        return;
    const std::uint32_t recno = *pending_;
    pending_.reset();
    step(module(*this).c_str(), 6, "REPLACE BCODE, BHAP, MSX", [&] { writeMix(recno, pendingSeries_); });
    notify(DayListChange::Rows);
}

// Code, spec and series go in with one replace, so the three fields describe the same mix.
void DaySlipList::writeMix(std::uint32_t recno, const std::string& series)
{
    const dbf::WorkArea& mix = session_.areas.at(area::kPlantMixDesign.number);
    const std::string code = mixCode(series, mix);
    const std::string spec = mixSpec(mix);
    dayRow(session_, recno).replace({{"BCODE", code}, {"BHAP", spec}, {"MSX", series}});
}

bool DaySlipList::headerClicked(int column)
{
    // 번호, 배합코드, 규격명, 루베, 시간, 차번호 (0 is the record-number column).
    static const int orders[] = {1, 3, 4, 5, 6, 7};
    // The table above maps a header to an order set up by openDayList(): column 3, the volume,
    // selects order 5, E_IDX. Order 2, on MSX, has no header here and is left out.
    if (column < 0 || column > 5)
        return false;
    // Mix code, time and truck number jump to the first row of the new order; the other columns
    // stay on the record that was current.
    const bool first = column == 1 || column == 4 || column == 5;
    step(module(*this).c_str(), 7, "SET ORDER TO", [&] {
        dbf::WorkArea& day = session_.areas.at(area::kPlantDaySlips.number);
        const std::uint32_t keep = day.eof() ? 0 : day.recno();
        day.setOrder(orders[column]);
        if (first || keep == 0)
            day.goTop();
        else
            day.go(keep);
    });
    sortColumn_ = column;
    // columns() lacks the record-number column, so a clicked column 3 is entry 2 there.
    session_.g.old_colm = column == 0 ? "번호" : columns()[static_cast<std::size_t>(column - 1)].header;
    notify(DayListChange::Rows);
    return first;
}

void DaySlipList::methodChosen(int method)
{
    session_.g.HHON = method == 2 ? 2 : 1;
    notify(DayListChange::Method);
}

// Returns the new record number, or nothing if the append failed.
std::optional<std::uint32_t> DaySlipList::appendRow(std::uint32_t current)
{
    std::optional<std::uint32_t> added;
    step(module(*this).c_str(), 8, "APPEND (SET CARRY ON)", [&] {
        dbf::WorkArea& day = session_.areas.at(area::kPlantDaySlips.number);
        day.go(current);
        // With no such current row, as in an empty list, there is nothing to carry forward and a
        // blank row is added.
        if (day.eof() || day.recno() != current) {
            added = day.appendBlank();
            return;
        }
        dbf::Record copy = day.current();
        // A copy of a row marked for deletion must not start out marked itself.
        copy.setDeleted(false);
        added = day.append(copy);
    });
    volumeLeft();
    notify(DayListChange::Rows);
    return added;
}

bool DaySlipList::toggleDeleteMark(std::uint32_t recno)
{
    const bool done = step(module(*this).c_str(), 9, "DELETE / RECALL", [&] {
        dbf::WorkArea& day = dayRow(session_, recno);
        if (day.current().deleted())
            day.recallCurrent();
        else
            day.deleteCurrent();
    });
    volumeLeft();
    notify(DayListChange::Rows);
    return done;
}

// Refused loads do not count as failure: the result is still true when the run itself went
// through, and refusedRow() tells the difference. It is cleared first so that an earlier run's row
// is not reported again.
bool DaySlipList::print(PrintoutWindows& windows)
{
    refusedRow_.reset();
    SheetRun run;
    const bool done = step(module(*this).c_str(), 11, "DO " + unit_.folder() + "prg\\" + unit_.settingsForm(),
                           [&] { run = printBatchSheet(session_, unit_, windows); });
    if (done && !run.refused.empty()) {
        session_.dialogs.inform(refusedLoadsMessage(run.refused), "작업 확인");
        refusedRow_ = run.refused.front().recno;
        step(module(*this).c_str(), 12, "GO " + std::to_string(*refusedRow_),
             [&] { session_.areas.at(area::kPlantDaySlips.number).go(*refusedRow_); });
        // Refused already includes redrawing the rows, so Rows is not sent as well.
        notify(DayListChange::Refused);
        return done;
    }
    notify(DayListChange::Rows);
    return done;
}

bool DaySlipList::quitAsked()
{
    if (!session_.dialogs.confirm(" 종료하시겠습니까?", "종료 확인"))
        return false;
    // mixCodeEntered() may have left the mix area on another series. It is put back on the
    // session's series, or on "1" if that is not valid, by the settings form when there is one and
    // otherwise by opening the table here.
    const std::string series = isSeries(session_.g.MMSX_org) ? session_.g.MMSX_org : "1";
    if (auto* form = dynamic_cast<SettingsForm*>(session_.g.super_name.get()))
        form->gridchk(series);
    else
        step(module(*this).c_str(), 10, "USE \\RIRA\\MDBF\\MDESIGN" + series, [&] {
            session_.areas.openTable(area::kPlantMixDesign.number, session_.resolve(mixDesignTable("", series)),
                                     std::string(area::kPlantMixDesign.alias));
        });
    return true;
}

} // namespace plant
