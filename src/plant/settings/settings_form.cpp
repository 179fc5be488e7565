#include "plant/settings/settings_form.h"

#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/settings/cell_check.h"
#include "plant/unit/unit_differences.h"
#include "platform/dbf/error.h"
#include "platform/dbf/order.h"
#include "platform/dbf/table.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/date.h"

#include <cstdio>
#include <fstream>

namespace plant {
namespace area = core::area;

namespace {

constexpr const char* kModule = "SUPER.Init";

// The type key: GMAX, then HCGD right-aligned in three places, then SLMP in two.
std::string typeKey(const dbf::Record& r)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%3lld%2lld", static_cast<long long>(r.number("HCGD").toInt()),
                  static_cast<long long>(r.number("SLMP").toInt()));
    return r.text("GMAX") + digits;
}

// Opens a mix-design table in area 53 with its two orders, in the order `order`.
void openMixDesigns(core::Session& session, const std::string& path, int order)
{
    dbf::WorkArea& mix = session.areas.openTable(area::kPlantMixDesign.number, session.resolve(path),
                                                 std::string(area::kPlantMixDesign.alias));
    mix.addOrder("Aa_IDX", dbf::OrderKey::field("CODE"));
    mix.addOrder("Ba_IDX", dbf::OrderKey(typeKey));
    mix.setOrder(order);
    mix.goTop();
}

// Record `recno` of `area`, or a failure naming it.
void goTo(dbf::WorkArea& area, std::uint32_t recno)
{
    area.go(recno);
    if (area.eof() || area.recno() != recno)
        throw dbf::Error(dbf::ErrorCode::RecordOutOfRange, area.alias() + " " + std::to_string(recno));
}

} // namespace

SettingsForm::SettingsForm(core::Session& session, ui::ScreenHost& screens, PlantUnit unit)
    : ScreenController(screens), session_(session), unit_(unit), formName_(unit.settingsForm())
{
    session_.g.super_name = this;
}

bool SettingsForm::open()
{
    const bool opened = openTables();
    if (opened)
        setUpControls();
    notify(SettingsChange::Everything);
    return opened;
}

// The opening steps 1 to 8: the console and the period review disabled, the unit environment
// file, and the unit's tables in their work areas.
bool SettingsForm::openTables()
{
    core::Globals& g = session_.g;
    bound_ = "1"; // until PP's series is read
    const auto path = [this](const char* name) { return session_.resolve(unit_.settingsTable(name)); };
    dbf::WorkAreas& areas = session_.areas;
    return step(kModule, 1, "vonta.enabled = .F.",
                [this] { screens().setEnabled(core::kMainScreenReferenceName, false); })
        && step(kModule, 2, unit_.environmentFile() + " 읽기", [this] { readEnvironment(); })
        && step(kModule, 3, "USE SDBF\\ETC (작업영역 41)",
                [&] {
                    dbf::WorkArea& etc =
                        areas.openTable(area::kPlantEtc.number, path("ETC.DBF"), std::string(area::kPlantEtc.alias));
                    etc.goTop();
                    g.Def_drv = text::trim(etc.text("fdrv_name")) + " ";
                    g.Sec_drv = text::trim(etc.text("sdrv_name")) + " ";
                })
        && step(kModule, 4, "omave_name.enabled = .F.",
                [this] { screens().setEnabled(core::kPeriodReviewReferenceName, false); })
        && step(kModule, 5, "USE SDBF\\DAYHAB, MONHAB, RAND, PP",
                [&] {
                    areas.openTable(area::kPlantDayHab.number, path("DAYHAB.DBF"),
                                    std::string(area::kPlantDayHab.alias));
                    areas.openTable(area::kPlantMonHab.number, path("MONHAB.DBF"),
                                    std::string(area::kPlantMonHab.alias));
                    areas.openTable(area::kPlantRand.number, path("RAND.DBF"), std::string(area::kPlantRand.alias))
                        .goTop();
                    dbf::WorkArea& pp = areas.openTable(area::kPlantSettings.number, path("PP.DBF"),
                                                        std::string(area::kPlantSettings.alias));
                    pp.goTop();
                    // A blank, "0" or anything but a digit 1 to 9 is series 1.
                    const std::string sx = pp.eof() ? std::string() : pp.trimmed("sx");
                    bound_ = isSeries(sx) && sx != "0" ? sx : "1";
                })
        && step(kModule, 6, "USE SDBF\\HAB EXCLUSIVE; ZAP",
                [&] {
                    areas
                        .openTable(area::kPlantHab.number, path("HAB.DBF"), std::string(area::kPlantHab.alias),
                                   dbf::OpenMode::Exclusive)
                        .zap();
                })
        && step(kModule, 7, "USE \\RIRA\\MDBF\\MDESIGN" + bound_ + " (작업영역 53)",
                [this] { openMixDesigns(session_, mixDesignTable("", bound_), 1); })
        && step(kModule, 8, "USE SDBF\\REV, BATCH; INDEX ON BM3 TO BAT_IDX", [&] {
               areas.openTable(area::kPlantRev.number, path("REV.DBF"), std::string(area::kPlantRev.alias));
               dbf::WorkArea& batch =
                   areas.openTable(area::kPlantBatch.number, path("BATCH.DBF"), std::string(area::kPlantBatch.alias));
               batch.addOrder("BAT_IDX", dbf::OrderKey::field("bm3"));
               batch.setOrder(1);
               batch.goTop();
           });
}

// config.su<n>: the panel drive (byte 37) and folder (40-59). Both are set together, from
// the file or, when it cannot be read, from the defaults.
void SettingsForm::readEnvironment()
{
    std::string drive = "I:", folder;
    std::ifstream in(session_.resolve(unit_.environmentFile()), std::ios::binary);
    std::string bytes(60, ' ');
    if (in)
        in.read(bytes.data(), 60);
    if (!in && !in.eof()) {
        session_.dialogs.inform(" 환경 화일 열기 실패 ");
    } else {
        for (std::size_t i = static_cast<std::size_t>(in.gcount()); i < bytes.size(); ++i)
            bytes[i] = ' ';
        if (bytes[36] != ' ')
            drive = std::string(1, bytes[36]) + ":";
        folder = text::trim(bytes.substr(39, 20));
        if (!folder.empty())
            folder += "\\";
    }
    session_.g.PSHA_D = drive;
    session_.g.PDef_dir = folder;
}

void SettingsForm::setUpControls()
{
    core::Globals& g = session_.g;
    g.HOGI = unit_.hogi();
    combo_ = bound_;
    g.combo1 = combo_;
    g.MMSX_org = bound_;
    sortCaption_ = kSortByType;
    const auto date = text::Date::fromDotted(g.START_DATE);
    workDate_ = date && !date->isBlank() ? date->dotted() : std::string();
    gridchk(bound_);
}

std::string SettingsForm::todayText() const { return session_.clock.today().dotted(); }

std::vector<GridColumn> SettingsForm::columns(SettingsGrid grid) const
{
    return grid == SettingsGrid::MixDesigns ? mixColumns_ : settingsColumns(grid);
}

// The names of the mix-design fields at the positions PP record 1 gives for G1 to G5.
std::array<std::string, 5> SettingsForm::gravelFields()
{
    std::array<std::string, 5> names;
    dbf::WorkArea& pp = session_.areas.at(area::kPlantSettings.number);
    pp.goTop();
    const dbf::Structure& mix = session_.areas.at(area::kPlantMixDesign.number).structure();
    for (int g = 0; g < 5; ++g) {
        const auto position = pp.eof() ? 0 : pp.number("g" + std::to_string(g + 1)).toInt();
        if (position >= 1 && position <= mix.fieldCount())
            names[static_cast<std::size_t>(g)] = mix.field(static_cast<int>(position - 1)).name;
    }
    return names;
}

bool SettingsForm::gridchk(const std::string& series)
{
    if (!isSeries(series)) {
        session_.dialogs.inform(seriesError(series), "배합 확인", ui::Icon::Exclamation);
        return false;
    }
    const bool bound = step("SUPER.gridchk", 1, "USE C:\\RIRA\\MDBF\\MDESIGN" + series + " (작업영역 53)",
                            [&] { bindMixDesigns(series); });
    notify(SettingsChange::MixDesigns);
    return bound;
}

void SettingsForm::bindMixDesigns(const std::string& series)
{
    mixColumns_.clear();
    openMixDesigns(session_, mixDesignTable("C:", series), sortCaption_ == kSortByType ? 1 : 2);
    bound_ = series;
    mixColumns_ = plant::mixDesignColumns(gravelFields());
}

bool SettingsForm::seriesClicked(const std::string& series)
{
    if (!isSeries(series) || series == session_.g.combo1)
        return false;
    session_.g.combo1 = series;
    combo_ = series;
    notify(SettingsChange::Series);
    return true;
}

bool SettingsForm::seriesLeft(const std::string& series)
{
    if (!isSeries(series)) {
        session_.dialogs.inform(seriesError(series), "배합 확인", ui::Icon::Exclamation);
        notify(SettingsChange::Series);
        return false;
    }
    const bool stored = step("SUPER.mda_Cbo.LostFocus", 1, "REPLACE ALL sx WITH mda_Cbo.Value", [&] {
        dbf::WorkArea& pp = session_.areas.at(area::kPlantSettings.number);
        for (pp.goTop(); !pp.eof(); pp.skip())
            pp.replace("sx", series);
        pp.goTop();
    });
    if (!stored)
        return false;
    combo_ = series;
    session_.g.MMSX_org = series;
    notify(SettingsChange::Series);
    return gridchk(series);
}

void SettingsForm::sortToggled()
{
    step("SUPER.Command7.Click", 1, "SET ORDER TO (작업영역 53)", [this] {
        dbf::WorkArea& mix = session_.areas.at(area::kPlantMixDesign.number);
        const bool toType = sortCaption_ == kSortByType;
        mix.setOrder(toType ? 2 : 1);
        mix.goTop();
        sortCaption_ = toType ? kSortByCode : kSortByType;
    });
    notify(SettingsChange::MixDesigns);
}

std::optional<std::uint32_t> SettingsForm::addMixDesign()
{
    if (!session_.dialogs.confirm(" 시방배합 자료를 추가하시겠습니까? ", "자료 추가"))
        return std::nullopt;
    std::optional<std::uint32_t> added;
    step("SUPER.Command3.Click", 1, "APPEND BLANK (MDESIGN)",
         [&] { added = session_.areas.at(area::kPlantMixDesign.number).appendBlank(); });
    notify(SettingsChange::Rows);
    return added;
}

std::optional<std::uint32_t> SettingsForm::appendBatchRow()
{
    std::optional<std::uint32_t> added;
    step("SUPER.Grid3", 1, "APPEND BLANK (BATCH)",
         [&] { added = session_.areas.at(area::kPlantBatch.number).appendBlank(); });
    notify(SettingsChange::Rows);
    return added;
}

bool SettingsForm::toggleDeleteMark(SettingsGrid grid, std::uint32_t recno)
{
    if (grid != SettingsGrid::BatchSplits && grid != SettingsGrid::MixDesigns)
        return false;
    const std::string module = "SUPER.Grid" + std::to_string(static_cast<int>(grid));
    const bool done = step(module.c_str(), 1, "DELETE / RECALL", [&] {
        dbf::WorkArea& a = session_.areas.at(areaOf(grid));
        goTo(a, recno);
        if (a.current().deleted())
            a.recallCurrent();
        else
            a.deleteCurrent();
    });
    notify(SettingsChange::Rows);
    return done;
}

bool SettingsForm::storeCell(SettingsGrid grid, std::uint32_t recno, int column, const std::string& utf8)
{
    const std::vector<GridColumn> cols = columns(grid);
    if (column < 0 || column >= static_cast<int>(cols.size()))
        return false;
    const GridColumn& col = cols[static_cast<std::size_t>(column)];
    if (col.field.empty()) {
        session_.dialogs.inform("이 열은 배합 자료의 어느 항목도 가리키지 않습니다.", "입력 확인",
                                ui::Icon::Exclamation);
        return false;
    }
    if (grid == SettingsGrid::TimeBands && recno > static_cast<std::uint32_t>(kTimeBands))
        return false;
    dbf::WorkArea* a = session_.areas.find(areaOf(grid));
    if (!a)
        return false;
    const dbf::FieldDef& field = a->structure().field(a->structure().require(col.field));
    auto checked = checkCell(field, col.mask, utf8);
    if (const auto* refused = std::get_if<std::string>(&checked)) {
        session_.dialogs.inform(*refused + "\r(" + col.header + ")", "입력 확인", ui::Icon::Exclamation);
        return false;
    }
    const dbf::Value value = std::get<dbf::Value>(checked);
    const std::string module = "SUPER.Grid" + std::to_string(static_cast<int>(grid));
    return step(module.c_str(), 1, "REPLACE " + col.field, [&] {
        goTo(*a, recno);
        a->replace(col.field, value);
    });
}

bool SettingsForm::workDateLeft(const std::string& typed)
{
    const auto date = text::Date::fromDotted(text::trim(typed));
    const auto back = [this] {
        const auto kept = text::Date::fromDotted(session_.g.START_DATE);
        workDate_ = kept && !kept->isBlank() ? kept->dotted() : std::string();
        notify(SettingsChange::WorkDate);
        return false;
    };
    if (!date || date->isBlank()) {
        session_.dialogs.inform("작업 일자가 올바른 날짜가 아닙니다.\r(yyyy.mm.dd)", "작업일자 확인", ui::Icon::Stop);
        return back();
    }
    if (*date == session_.clock.today()) {
        session_.dialogs.inform("금일 작업은 안됨니다. !!!\r(지난일자만 가능함)", "작업일자 확인", ui::Icon::Stop);
        return back();
    }
    session_.g.START_DATE = date->dotted();
    workDate_ = session_.g.START_DATE;
    notify(SettingsChange::WorkDate);
    return true;
}

bool SettingsForm::unitChosen(PlantUnit unit)
{
    if (unit == unit_)
        return true;
    unit_ = unit;
    session_.g.HOGI = unit.hogi();
    const bool kept = step("SUPER.Option1.Click", 1, "SEO 'HOGI' (작업영역 40)", [this] { keepUnitChoice(); });
    notify(SettingsChange::Caption);
    return kept && open();
}

// The sign-off table's row "HOGI" keeps the unit last chosen.
void SettingsForm::keepUnitChoice()
{
    dbf::WorkArea* seo = session_.areas.find(area::kSignOff.number);
    if (!seo)
        seo = &session_.areas.openTable(area::kSignOff.number, session_.resolve("TDBF\\SEO.DBF"),
                                        std::string(area::kSignOff.alias));
    const bool found = seo->locate([](const dbf::Record& r) { return r.trimmed("seo").rfind("HOGI", 0) == 0; });
    if (!found) {
        dbf::Record row(seo->source().structure());
        row.setText("seo", "HOGI");
        row.setText("seono", unit_.hogi());
        seo->append(row);
        return;
    }
    seo->replace("seono", unit_.hogi());
}

bool SettingsForm::openDataConditions()
{
    return screens().open(core::kPlantDataConditionsForm, core::kPlantSettingsReferenceName);
}

bool SettingsForm::openDaySlipList()
{
    return screens().open(differencesOf(unit_).daySlipListForm, core::kPlantSettingsReferenceName);
}

bool SettingsForm::openDataReading()
{
    return screens().open(core::kPlantDataReadingForm, core::kPlantSettingsReferenceName);
}

bool SettingsForm::openMixDesignFiles()
{
    return screens().open(core::kPlantMixDesignFilesForm, core::kPlantSettingsReferenceName);
}

bool SettingsForm::quitAsked() { return session_.dialogs.confirm(" 종료하시겠습니까?", "종료 확인"); }

void SettingsForm::closed() { screens().setEnabled(core::kPeriodReviewReferenceName, true); }

} // namespace plant
