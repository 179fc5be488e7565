/*
 * Drives the form that edits record 1 of PP, the plant settings table. Opening it loads the two
 * option choices into members; the choose methods change only those members, and quit writes them
 * back together. The numeric boxes work differently: each store call checks its text and replaces
 * the field at once. Another control is disabled while the form is open and enabled again by
 * closed().
 */
#include "plant/conditions/data_conditions.h"

#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/settings/cell_check.h"
#include "plant/settings/settings_form.h"
#include "platform/dbf/error.h"
#include "platform/text/bytes.h"

namespace plant {
namespace area = core::area;

// Column titles with their PP fields, in the material order that unitSettingsOf also uses.
// storeMaterial indexes this table, so moving an entry redirects what a column writes. The
// admixture fields run one behind their titles: A2 is "adm1".
const std::array<MaterialColumn, 17> kMaterialColumns = {{
    {"G1", "g1"},
    {"G2", "g2"},
    {"G3", "g3"},
    {"G4", "g4"},
    {"G5", "g5"},
    {"S1", "sand"},
    {"S2", "sand2"},
    {"S3", "sand3"},
    {"C1", "cement"},
    {"C2", "cement2"},
    {"C3", "cement3"},
    {"W1", "water"},
    {"W2", "water2"},
    {"A1", "adm"},
    {"A2", "adm1"},
    {"A3", "adm2"},
    {"A4", "adm3"},
}};

namespace {

constexpr const char* kModule = "ss";

// Moves the shared PP area to record 1 and throws if that record is not there, so callers never
// read or replace another record.
dbf::WorkArea& recordOne(core::Session& session)
{
    dbf::WorkArea& pp = session.areas.at(area::kPlantSettings.number);
    pp.go(1);
    if (pp.eof() || pp.recno() != 1)
        throw dbf::Error(dbf::ErrorCode::RecordOutOfRange, "PP 1");
    return pp;
}

} // namespace

DataConditions::DataConditions(core::Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session)
{
}

std::string_view DataConditions::formName() const { return core::kPlantDataConditionsForm; }

bool DataConditions::open()
{
    // The second step runs only if the first succeeded, but the change is announced either way.
    const bool opened = step(kModule, 1, "super_name.enabled = .F.",
                             [this] { screens().setEnabled(core::kPlantSettingsReferenceName, false); })
        && step(kModule, 2, "GO 1 (PP)", [this] {
                            const dbf::WorkArea& pp = recordOne(session_);
                            water_ = text::trim(pp.text("wqc")) == "QC" ? 2 : 1;
                            // The whole stored value decides: "W1/W2", "W1   " or "W2   ".
                            const std::string stored = pp.text("W1W2");
                            // The trailing blanks are part of the comparison: "W1" without its
                            // padding matches nothing and gives 0, no option chosen.
                            meter_ = stored == "W1/W2" ? 1 : stored == "W1   " ? 2 : stored == "W2   " ? 3 : 0;
                        });
    notify(ConditionsChange::Everything);
    return opened;
}

void DataConditions::chooseWaterSource(int option)
{
    // An option out of range keeps the earlier choice, though listeners are still notified.
    // Nothing reaches the table before quit.
    if (option == 1 || option == 2)
        water_ = option;
    notify(ConditionsChange::Options);
}

void DataConditions::chooseMeter(int option)
{
    if (option >= 1 && option <= 3)
        meter_ = option;
    notify(ConditionsChange::Options);
}

bool DataConditions::store(const char* field, const char* mask, const std::string& utf8)
{
    const dbf::WorkArea* pp = session_.areas.find(area::kPlantSettings.number);
    if (!pp)
        return false;
    // The check yields either a refusal text or the value to store. A refusal is shown in a dialog
    // and ends here, before any step is run, so the table keeps its old value.
    auto checked = checkCell(pp->structure().field(pp->structure().require(field)), mask, utf8);
    if (const auto* refused = std::get_if<std::string>(&checked)) {
        session_.dialogs.inform(*refused, "입력 확인", ui::Icon::Exclamation);
        return false;
    }
    const dbf::Value value = std::get<dbf::Value>(checked);
    return step(kModule, 3, std::string("REPLACE ") + field + " (PP 1)",
                [&] { recordOne(session_).replace(field, value); });
}

bool DataConditions::storeMaterial(int column, const std::string& utf8)
{
    // Columns count from 0 to 16, while the ratio boxes below count from 1.
    if (column < 0 || column >= static_cast<int>(kMaterialColumns.size()))
        return false;
    return store(kMaterialColumns[static_cast<std::size_t>(column)].field, "99", utf8);
}

bool DataConditions::storeRatio(int box, const std::string& utf8)
{
    if (box != 1 && box != 2)
        return false;
    return store(box == 1 ? "lq1" : "lq2", "999", utf8);
}

bool DataConditions::storeInterval(const std::string& utf8) { return store("spc_time", "999", utf8); }

// Gives an empty text when PP is not open; otherwise reading a box also moves PP to record 1.
std::string DataConditions::boxText(const char* field)
{
    if (!session_.areas.find(area::kPlantSettings.number))
        return {};
    return recordOne(session_).number(field).toString();
}

std::string DataConditions::dilutionText(int row) const
{
    const dbf::WorkArea* etc = session_.areas.find(area::kPlantEtc.number);
    if (!etc || etc->eof())
        return {};
    // Row 1 reads admult and any other row admult1, from whichever ETC record is current.
    return text::trim(etc->text(row == 1 ? "admult" : "admult1"));
}

bool DataConditions::quit()
{
    // Both fields go out in one replace. The W1W2 texts carry the same padding that open compares
    // with, so a saved choice is recognised next time; a meter_ of 0 takes the last branch and is
    // stored as "W2   ".
    return step(kModule, 4, "REPLACE wqc, W1W2 (PP 1)", [this] {
        recordOne(session_).replace({{"wqc", std::string(water_ == 1 ? "W1" : "QC")},
                                     {"W1W2",
                                      std::string(meter_ == 1       ? "W1/W2"
                                                      : meter_ == 2 ? "W1   "
                                                                    : "W2   ")}});
    });
}

// Undoes the first step of open.
void DataConditions::closed() { screens().setEnabled(core::kPlantSettingsReferenceName, true); }

} // namespace plant
