/*
 * Runs the batch sheet as a script step and copies its bytes to a file the script names. The check
 * function tests the words of the step, run does the work, and plantSheetVerb ties both to the
 * step word. Within run, the day slip list must exist before the unit's tables are opened; then
 * the sheet is generated, its file copied and the counts reported.
 */
#include "plant/batch_sheet/sheet_script.h"

#include "core/session/work_area_map.h"
#include "plant/batch_sheet/batch_sheet_run.h"
#include "plant/day_list/day_slips.h"
#include "platform/dbf/order.h"
#include "platform/files/file_bytes.h"
#include "platform/files/replacement_file.h"

#include <ostream>

namespace plant {
namespace area = core::area;

namespace {

// Gives the message to show, or nullopt when the words are accepted. A blank date is refused
// separately because fromDotted can return one.
std::optional<std::string> check(const std::vector<std::string>& w)
{
    if (w.size() != 5)
        return "plant sheet 단계는 'plant 호기 sheet yyyy.mm.dd 파일' 입니다.";
    const auto date = text::Date::fromDotted(w[3]);
    if (!date || date->isBlank())
        return "날짜가 올바르지 않습니다 (yyyy.mm.dd): " + w[3];
    return std::nullopt;
}

// The unit's tables in their work areas, as the batch-record settings form opens them.
void openUnitTables(core::Session& session, PlantUnit unit)
{
    const auto path = [&](const char* name) { return session.resolve(unit.settingsTable(name)); };
    dbf::WorkAreas& areas = session.areas;
    areas.openTable(area::kPlantEtc.number, path("ETC.DBF"), std::string(area::kPlantEtc.alias));
    areas.openTable(area::kPlantDayHab.number, path("DAYHAB.DBF"), std::string(area::kPlantDayHab.alias));
    areas.openTable(area::kPlantMonHab.number, path("MONHAB.DBF"), std::string(area::kPlantMonHab.alias));
    areas.openTable(area::kPlantRand.number, path("RAND.DBF"), std::string(area::kPlantRand.alias));
    areas.openTable(area::kPlantSettings.number, path("PP.DBF"), std::string(area::kPlantSettings.alias));
    // HAB is emptied as soon as it is opened, which needs exclusive use; the mix totals are
    // rebuilt from the loads.
    areas
        .openTable(area::kPlantHab.number, path("HAB.DBF"), std::string(area::kPlantHab.alias),
                   dbf::OpenMode::Exclusive)
        .zap();
    areas.openTable(area::kPlantRev.number, path("REV.DBF"), std::string(area::kPlantRev.alias));
    dbf::WorkArea& batch =
        areas.openTable(area::kPlantBatch.number, path("BATCH.DBF"), std::string(area::kPlantBatch.alias));
    // This order decides the sequence in which unitSettingsOf collects the BATCH rows, so it must
    // be active before the sheet is run.
    batch.addOrder("BAT_IDX", dbf::OrderKey::field("bm3"));
    batch.setOrder(1);
}

bool run(core::Session& session, ui::ScreenHost&, const std::vector<std::string>& w, std::ostream& out)
{
    // Unit and date are dereferenced untested and outside the try block, so both must be valid on
    // entry; check covers the date.
    const PlantUnit unit = *PlantUnit::fromHogi(w[1]);
    const text::Date date = *text::Date::fromDotted(w[3]);
    const std::string line = "plant " + w[1] + " sheet " + date.dotted();
    try {
        session.g.HOGI = unit.hogi();
        session.g.START_DATE = date.dotted();
        const std::string list = daySlipFile(unit, date);
        const std::filesystem::path listFile = session.resolve(list);
        // Tested before openUnitTables, so that a missing list ends the step while HAB still has
        // its records.
        if (!std::filesystem::exists(listFile)) {
            out << line << ": 송장 목록 " << list << " 이(가) 없습니다. 'plant " << w[1] << " day " << date.dotted()
                << "' 로 먼저 만드십시오.\n";
            return false;
        }
        openUnitTables(session, unit);
        dbf::WorkArea& day = session.areas.openTable(area::kPlantDaySlips.number, listFile,
                                                     std::string(area::kPlantDaySlips.alias), dbf::OpenMode::Exclusive);
        dbf::ScopedArea closeList(session.areas, area::kPlantDaySlips.number);
        day.keepOrders({{"F_IDX", dbf::OrderKey::field("TIME")}});
        NoPrintoutWindows windows;
        const SheetRun sheet = runBatchSheet(session, unit, windows, SheetRunOptions{false});
        // The sheet's file is read back and written unchanged. The success line follows the
        // commit, so it appears only once the copy is complete.
        files::ReplacementFile copy(w[4]);
        copy.write(files::readFileBytes(sheet.file));
        copy.commit();
        out << line << " loads " << sheet.loads << " batches " << sheet.batches << '\n';
        return true;
    } catch (const std::exception& error) {
        // Any standard exception from the tables, the run or the copy ends as one line of output
        // and a false result.
        out << line << ": " << error.what() << '\n';
        return false;
    }
}

} // namespace

core::ScriptVerb plantSheetVerb()
{
    core::ScriptVerb verb;
    verb.verb = "sheet";
    verb.onShippingConsole = false;
    verb.check = check;
    verb.run = run;
    return verb;
}

} // namespace plant
