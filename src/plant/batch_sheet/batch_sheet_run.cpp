/*
 * Prints the day slip list of START_DATE as a batch sheet and updates the unit's totals tables.
 * runBatchSheet reads the settings once, walks the slips in F_IDX order and hands them to
 * computeLoad; a computed load becomes a SheetLoad that goes to both the sheet text and
 * SheetTotals, while a refused one leaves a line with its reason. The clock and the totals build
 * up from slip to slip, and the sheet is committed before the day totals are cleared, so these
 * steps must keep their order. printBatchSheet adds showing the sheet and offering it for
 * printing.
 */
#include "plant/batch_sheet/batch_sheet_run.h"

#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/batch_sheet/batch_sheet_text.h"
#include "plant/batch_sheet/sheet_inputs.h"
#include "plant/batch_sheet/sheet_totals.h"
#include "platform/dbf/error.h"
#include "platform/dbf/work_areas.h"
#include "platform/files/replacement_file.h"

#include <algorithm>
#include <optional>

namespace plant {
namespace area = core::area;

using text::Decimal;

namespace {

const BrowseOptions& printConditionsWindow()
{
    // Returned by reference, so it has to be static. The names are fields of the ETC row, which
    // runBatchSheet reads again through printConditionsOf.
    static const BrowseOptions options{" > 인쇄 조건    [종료=ESC키 ]  < ",
                                       {{"c_yn", "차량번호인쇄"},
                                        {"admult", "AD1 희석율"},
                                        {"admult1", "AD2 희석율"},
                                        {"stime", "인쇄시작시간"},
                                        {"etime", "인쇄종료시간"},
                                        {"pg", "시작 페이지"},
                                        {"habini", "합계초기화"}},
                                       false};
    return options;
}

// On an empty table the area is left at eof; runBatchSheet tests for that where it needs a row to
// write totals into.
dbf::WorkArea& firstRecord(core::Session& session, int number)
{
    dbf::WorkArea& a = session.areas.at(number);
    a.goTop();
    return a;
}

// The mix-design table of the series in area 53, opened again only when the series changes.
class MixDesigns {
public:
    explicit MixDesigns(core::Session& session) : session_(session) {}

    // The load's mix record, or nothing when its series has no table or no record of that number.
    std::optional<dbf::Record> find(const MixKey& key)
    {
        // A series without a table is remembered too, through open_, so further loads of it do not
        // look for the file again. series_ starts empty and a key's series has one character, so
        // the first call gets in here.
        if (key.series != series_) {
            series_ = key.series;
            const std::filesystem::path file = session_.resolve(mixDesignTable("", key.series));
            open_ = std::filesystem::exists(file);
            if (open_)
                session_.areas.openTable(area::kPlantMixDesign.number, file, std::string(area::kPlantMixDesign.alias));
        }
        if (!open_)
            return std::nullopt;
        dbf::WorkArea& mix = session_.areas.at(area::kPlantMixDesign.number);
        mix.setOrder(0);
        const long number = key.number;
        if (!mix.locate([number](const dbf::Record& r) { return r.number("CODE").toInt() == number; }))
            return std::nullopt;
        return mix.current();
    }

private:
    core::Session& session_;
    std::string series_;
    bool open_ = false;
};

// setSums is what the design asks for and actualSums what the rounded weights add up to: a target
// of 842 in two batches of 1.5 m3 with unit 5 gives 2526 against 2530. m3 is the sum of the batch
// sizes, not the slip's volume.
SheetLoad sheetLoad(const dbf::Record& row, const dbf::Record& mix, const MixKey& key, const LoadBatches& computed,
                    const text::Date& date, long batchNumber)
{
    SheetLoad load;
    load.batchNumber = batchNumber;
    load.date = date;
    load.truck = row.text(row.structure().require("CNO"));
    load.mixType =
        mixTypeText(key.series, mix.text(mix.structure().require("GMAX")), mix.number(mix.structure().require("HCGD")),
                    mix.number(mix.structure().require("SLMP")));
    load.mixNumber = key.number;
    load.moistures = printedMoistures(row);
    load.batches = computed.batches;
    for (const Batch& batch : computed.batches) {
        load.m3 += batch.size;
        for (std::size_t i = 0; i < kMaterialCount; ++i) {
            load.actualSums[i] += batch.weights[i];
            load.setSums[i] += computed.targets[i] * batch.size;
        }
    }
    return load;
}

// REV: the batch sizes of the last load printed, as the old program left it.
void writeLastBatches(core::Session& session, PlantUnit unit, const std::vector<Batch>& batches)
{
    const std::filesystem::path file = session.resolve(unit.settingsTable("REV.DBF"));
    const std::string alias(area::kPlantRev.alias);
    {
        // The table is emptied under exclusive use. The block ends the use of rev before the same
        // area is opened again in the default mode.
        dbf::WorkArea& rev = session.areas.openTable(area::kPlantRev.number, file, alias, dbf::OpenMode::Exclusive);
        rev.zap();
        for (const Batch& batch : batches) {
            rev.go(rev.appendBlank());
            rev.replace("m3", batch.size);
        }
    }
    session.areas.openTable(area::kPlantRev.number, file, alias);
}

} // namespace

std::string batchSheetFile(PlantUnit unit, const text::Date& date)
{
    return unit.folder() + "DATA\\DP" + date.dayStamp() + ".DBF";
}

SheetRun runBatchSheet(core::Session& session, PlantUnit unit, PrintoutWindows& windows, const SheetRunOptions& options)
{
    // Settled before anything is written, since the date goes into the slips, the file name and
    // the month totals.
    const auto dated = text::Date::fromDotted(session.g.START_DATE);
    if (!dated || dated->isBlank())
        throw dbf::Error(dbf::ErrorCode::InvalidValue, "START_DATE " + session.g.START_DATE);
    const text::Date date = *dated;
    SheetRun run;
    run.windowsPath = batchSheetFile(unit, date);
    run.file = session.resolve(run.windowsPath);
    if (std::filesystem::exists(run.file)
        && !session.dialogs.confirm(" 전에 인쇄한화일이 있습니다.\r자료 변경 할까요?", "자료 확인")) {
        // file and windowsPath are already set, so printBatchSheet can show the kept sheet as
        // well.
        run.keptExisting = true;
        return run;
    }

    dbf::WorkArea& day = session.areas.at(area::kPlantDaySlips.number);
    // Goes by record number, so the dating does not depend on the order in force.
    for (std::uint32_t r = 1; r <= day.recordCount(); ++r) {
        day.go(r);
        if (!day.eof())
            day.replace("DATE", date);
    }
    dbf::WorkArea& etc = firstRecord(session, area::kPlantEtc.number);
    dbf::WorkArea& dayhab = firstRecord(session, area::kPlantDayHab.number);
    dbf::WorkArea& monhab = firstRecord(session, area::kPlantMonHab.number);
    // An empty totals table gets a blank row, so that there is a record to hold the totals later.
    if (monhab.eof())
        monhab.appendBlank();
    if (dayhab.eof())
        dayhab.appendBlank();
    if (options.printConditions)
        windows.browseTable(etc, printConditionsWindow());

    // Read after the window has had the ETC row, so the values it leaves there count for this run.
    // The area is put on its first record again before reading.
    const PrintConditions conditions = printConditionsOf(firstRecord(session, area::kPlantEtc.number).current());
    const dbf::Record rand = firstRecord(session, area::kPlantRand.number).current();
    const UnitSettings settings =
        unitSettingsOf(firstRecord(session, area::kPlantSettings.number).current(), rand, conditions,
                       session.areas.at(area::kPlantBatch.number), session.g.HHON);
    // A negative bno counts as 0.
    const long firstNumber = std::max<long>(0, static_cast<long>(rand.number(rand.structure().require("bno")).toInt()));
    // Emptied before the walk; writeMixTotals gets the area once all loads are in.
    session.areas.at(area::kPlantHab.number).zap();

    BatchSheetText lines(static_cast<int>(rand.number(rand.structure().require("kan")).toInt()), conditions.startPage);
    SheetTotals totals;
    BatchClock clock;
    MixDesigns mixes(session);
    std::vector<Batch> lastBatches;
    day.setOrder("F_IDX");
    // Leaving at the first slip past the end time relies on the rows coming in TIME order. Both
    // limits are inclusive: with 0800 to 1200, a slip at 1200 is printed and one at 1201 ends the
    // walk. The comparison is by text, which works for times of four digits.
    for (day.goTop(); !day.eof(); day.skip()) {
        const std::string time = day.text("TIME");
        if (options.printConditions && time < conditions.startTime)
            continue;
        if (options.printConditions && time > conditions.endTime)
            break;
        const dbf::Record row = day.current();
        const std::optional<MixKey> key = mixKey(row.text(row.structure().require("BCODE")));
        const std::optional<dbf::Record> mix = key ? mixes.find(*key) : std::nullopt;
        // A missing mix is passed on as nothing, so computeLoad words the refusal and a bad BCODE
        // is reported before a missing mix.
        const LoadResult result =
            computeLoad(loadRowOf(row), mix ? std::optional(mixFieldsOf(*mix)) : std::nullopt, settings, clock);
        if (!result.load) {
            lines.addRefusedLoad(result.refusal);
            run.refused.push_back({day.recno(), result.refusal});
            continue;
        }
        // mix and key can be dereferenced because computeLoad refuses a load without either.
        // Refused loads use up no number: with bno 101 and two loads printed so far, this one gets
        // 103.
        const SheetLoad load =
            sheetLoad(row, *mix, *key, *result.load, date, firstNumber + static_cast<long>(totals.loads()));
        lines.addLoad(load);
        totals.add(load);
        // Overwritten by each printed load, so the last one remains for REV.
        lastBatches = load.batches;
    }
    run.loads = totals.loads();
    run.batches = totals.batches();

    if (totals.loads() > 0) {
        // Written whatever the answer to the question is; the daily report takes the row after
        // this update.
        writeDayTotals(dayhab, totals);
        if (session.dialogs.confirm("합계를 인쇄 할까요?", "합계인쇄"))
            lines.addDailyReport(date, dailyReportTotals(dayhab, totals));
    }
    // Reached without a printed load too; the sheet then carries the refusal lines.
    files::ReplacementFile sheet(run.file);
    sheet.write(lines.bytes());
    sheet.commit();

    // Comes after the commit, so if writing the sheet throws, the day totals are not cleared and
    // dtot_time and REV keep their old contents.
    if (totals.loads() > 0) {
        zeroDayTotals(dayhab);
        firstRecord(session, area::kPlantEtc.number).replace("dtot_time", batchTimeText(totals.lastBatchTime()));
        writeLastBatches(session, unit, lastBatches);
    }
    // These two run even when no load was printed.
    writeMixTotals(session.areas.at(area::kPlantHab.number), totals);
    writeMonthTotals(monhab, totals, date);
    day.goTop();
    return run;
}

SheetRun printBatchSheet(core::Session& session, PlantUnit unit, PrintoutWindows& windows)
{
    // Uses the default options, so the print-conditions window is shown.
    SheetRun run = runBatchSheet(session, unit, windows);
    showAndOffer(session, windows, run.file, run.windowsPath);
    return run;
}

std::string refusedLoadsMessage(const std::vector<RefusedLoad>& refused)
{
    // An empty list still gives this heading, with a count of 0.
    std::string text = "계산할 수 없는 출하 " + std::to_string(refused.size()) + "건은 인쇄에서 뺐습니다.";
    for (const RefusedLoad& load : refused)
        text += "\r" + load.reason;
    return text;
}

} // namespace plant
