/*
 * Prepares the mix-design work area for browsing, carries out the edits of its rows and hands the
 * mix chosen at the end to the day slip list. open() must come first, since it makes the orders
 * and the column table that storeCell() works by. current_ follows the cursor, edits and new rows
 * as a record number, with 0 for none. closed() uses it to place the work area before the list is
 * told, so the mix passes through the shared work area and not as an argument.
 */
#include "plant/mix_entry/direct_mix_entry.h"

#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/day_list/day_slip_list.h"
#include "plant/settings/cell_check.h"
#include "platform/dbf/error.h"
#include "platform/dbf/order.h"

#include <array>
#include <cstdio>

namespace plant {
namespace area = core::area;

namespace {

constexpr const char* kModule = "MIXBROW";

// Key of the second order: GMAX, then strength and slump as right-aligned whole numbers. HCGD 24
// and SLMP 8 give " 24 8" after GMAX; the padding makes 8 sort before 12, which plain digits would
// not.
std::string typeKey(const dbf::Record& r)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%3lld%2lld", static_cast<long long>(r.number("HCGD").toInt()),
                  static_cast<long long>(r.number("SLMP").toInt()));
    return r.text("GMAX") + digits;
}

} // namespace

DirectMixEntry::DirectMixEntry(core::Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session)
{
}

std::string_view DirectMixEntry::formName() const { return core::kPlantMixEntryForm; }

bool DirectMixEntry::open()
{
    const bool opened = step(kModule, 1, "INDEX ON CODE TO mdbf_I; GOL1-GOL4", [this] {
        dbf::WorkArea& mix = session_.areas.at(area::kPlantMixDesign.number);
        mix.addOrder("mdbf_I", dbf::OrderKey::field("CODE"));
        mix.addOrder("mdbf_J", dbf::OrderKey(typeKey));
        // Orders count from 1, so this is CODE order, the first one added.
        mix.setOrder(1);
        dbf::WorkArea& pp = session_.areas.at(area::kPlantSettings.number);
        pp.goTop();
        std::array<std::string, 4> gravels;
        const dbf::Structure& s = mix.structure();
        for (int g = 0; g < 4; ++g) {
            // PP's g1 to g4 hold field positions counted from 1, while field() counts from 0:
            // position 7 names field(6). An empty PP table or a position outside the structure
            // leaves the name empty, and that gravel is neither copied nor editable.
            const auto position = pp.eof() ? 0 : pp.number("g" + std::to_string(g + 1)).toInt();
            if (position >= 1 && position <= s.fieldCount())
                gravels[static_cast<std::size_t>(g)] = s.field(static_cast<int>(position - 1)).name;
        }
        // The walk follows CODE order, and the update writes GOL fields alone, so no record
        // changes its place in that order under the loop.
        for (mix.goTop(); !mix.eof(); mix.skip())
            mix.update([&](dbf::Record& r) {
                for (int g = 0; g < 4; ++g)
                    if (!gravels[static_cast<std::size_t>(g)].empty())
                        r.setValue("GOL" + std::to_string(g + 1), r.value(gravels[static_cast<std::size_t>(g)]));
            });
        mix.goTop();
        current_ = mix.eof() ? 0 : mix.recno();
        // Built last because the G1 to G4 columns take the field names found above. storeCell()
        // receives indexes into this table, so its order is also the grid's column order.
        columns_ = {{"코드", "CODE", "9999", {}}, {"골재", "GMAX", "", {}},     {"강도", "HCGD", "", {}},
                    {"슬럼", "SLMP", "99", {}},   {" W/C% ", "WC", "", {}},     {" S/A% ", "SA", "", {}},
                    {" G1 ", gravels[0], "", {}}, {" G2 ", gravels[1], "", {}}, {" G3 ", gravels[2], "", {}},
                    {" G4 ", gravels[3], "", {}}, {" S1 ", "SAND", "", {}},     {" S2 ", "SAND2", "", {}},
                    {" C1 ", "CEMENT", "", {}},   {" C2 ", "CEMENT2", "", {}},  {" C3 ", "CEMENT3", "", {}},
                    {" W1 ", "WATER", "", {}},    {" W2 ", "WATER2", "", {}},   {" A1 ", "ADM", "", {}},
                    {" A2 ", "ADM1", "", {}},     {" A3 ", "ADM2", "", {}},     {" A4 ", "ADM3", "", {}},
                    {" 중량 ", "UTW", "", {}}};
    });
    // Sent whether or not the step succeeded; after a failed first open the column table is still
    // empty, and the view makes no grid.
    notify(MixEntryChange::Everything);
    return opened;
}

bool DirectMixEntry::storeCell(std::uint32_t recno, int column, const std::string& utf8)
{
    if (column < 0 || column >= static_cast<int>(columns_.size()))
        return false;
    const GridColumn& col = columns_[static_cast<std::size_t>(column)];
    // find() is tested for null here, so an edit without the work area is refused quietly; the
    // other methods use at() inside their step.
    dbf::WorkArea* mix = session_.areas.find(area::kPlantMixDesign.number);
    if (!mix || col.field.empty())
        return false;
    const dbf::FieldDef& field = mix->structure().field(mix->structure().require(col.field));
    auto checked = checkCell(field, col.mask, utf8);
    // checkCell() yields either a refusal text or the value to store. Returning on the text is
    // what lets std::get below take the value without a test.
    if (const auto* refused = std::get_if<std::string>(&checked)) {
        session_.dialogs.inform(*refused + "\r(" + col.header + ")", "입력 확인", ui::Icon::Exclamation);
        return false;
    }
    return step(kModule, 2, "REPLACE " + col.field, [&] {
        mix->go(recno);
        // The record actually reached is compared with the one asked for, so a missing record
        // raises an error and the value is not written to another mix.
        if (mix->eof() || mix->recno() != recno)
            throw dbf::Error(dbf::ErrorCode::RecordOutOfRange, "MDESIGN " + std::to_string(recno));
        mix->replace(col.field, std::get<dbf::Value>(checked));
        current_ = recno;
    });
}

std::optional<std::uint32_t> DirectMixEntry::appendRow(std::uint32_t current)
{
    std::optional<std::uint32_t> added;
    step(kModule, 3, "APPEND (SET CARRY ON)", [&] {
        dbf::WorkArea& mix = session_.areas.at(area::kPlantMixDesign.number);
        mix.go(current);
        // Without a valid row to copy, a blank one is added; otherwise the new row carries every
        // field of the current one, its CODE included, until it is edited.
        if (current == 0 || mix.eof() || mix.recno() != current) {
            added = mix.appendBlank();
        } else {
            dbf::Record copy = mix.current();
            // A row copied from one marked deleted would carry the mark along, and closed() would
            // then pass it over.
            copy.setDeleted(false);
            added = mix.append(copy);
        }
        current_ = *added;
    });
    notify(MixEntryChange::Rows);
    return added;
}

bool DirectMixEntry::toggleDeleteMark(std::uint32_t recno)
{
    const bool done = step(kModule, 4, "DELETE / RECALL", [&] {
        dbf::WorkArea& mix = session_.areas.at(area::kPlantMixDesign.number);
        mix.go(recno);
        if (mix.eof() || mix.recno() != recno)
            throw dbf::Error(dbf::ErrorCode::RecordOutOfRange, "MDESIGN " + std::to_string(recno));
        // The mark is reversed from the record's present state, so a second call undoes the first.
        // The record stays in the table either way.
        if (mix.current().deleted())
            mix.recallCurrent();
        else
            mix.deleteCurrent();
    });
    notify(MixEntryChange::Rows);
    return done;
}

void DirectMixEntry::closed()
{
    // Runs once: a second close event must not append another blank row or tell the list again.
    if (closed_)
        return;
    closed_ = true;
    step(kModule, 5, "APPEND BLANK when no record", [this] {
        dbf::WorkArea& mix = session_.areas.at(area::kPlantMixDesign.number);
        if (current_ != 0)
            mix.go(current_);
        // A mix marked deleted counts as none, like a record that cannot be reached: the blank row
        // appended here becomes the chosen one.
        if (current_ == 0 || mix.eof() || mix.recno() != current_ || mix.current().deleted())
            mix.go(mix.appendBlank());
        mix.setOrder(1);
        // The position is set again after the order is selected, so the work area stands on the
        // chosen mix within CODE order.
        mix.go(mix.recno());
    });
    // If the form registered there is not a day slip list, the cast gives null and nobody is told.
    if (auto* list = dynamic_cast<DaySlipList*>(session_.g.SSONG_name.get()))
        list->mixChosen();
}

} // namespace plant
