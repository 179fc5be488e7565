/*
 * Checks what the operator typed in the two dialogs and writes it into the load queue of each
 * selected unit. Both put functions work in passes: they collect the units, check the volume and
 * each unit's current row, and only then write, so a refusal for unit 2 leaves unit 1 untouched as
 * well. Refusals go to the console's status line and return false, which keeps the dialog open.
 * After the last write the console refreshes its queues once.
 */
#include "slips/queue_dialogs/queue_row_changes.h"

#include "core/queue/plant_unit.h"
#include "core/records/number_check.h"
#include "core/records/load_booking.h"
#include "core/session/main_console.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"

namespace slips {

namespace {

using core::Session;

constexpr const char* kMortarQuestionTitle = "몰탈추가";

// A volume as typed: 0.00 to 6.00, two decimals at most.
std::optional<text::Decimal> volumeOf(std::string_view typed)
{
    // "1.5" gives 1.50. "6.01" is over the full load, and "1.005" is refused because rounding to
    // two places changes it. Zero passes here; the mortar add-on rejects it itself.
    const auto value = text::Decimal::parse(typed);
    if (!value || value->isNegative() || *value > kFullTruckLoad || value->rounded(2) != *value)
        return std::nullopt;
    return value->withScale(2);
}

dbf::WorkArea& queueOn(Session& session, int unit, int row)
{
    dbf::WorkArea& queue = session.areas.at(core::plantUnit(unit).queue.number);
    // Refreshed before the count is checked, so the row is tested against the table's present
    // size.
    queue.refresh();
    // The caller must pass a row of at least 1. A negative row turns into a huge unsigned number
    // and fails this test, but 0 does not.
    if (static_cast<std::uint32_t>(row) > queue.recordCount())
        throw std::out_of_range(std::to_string(unit) + " 호기 입력 줄 " + std::to_string(row) + "이 없습니다.");
    queue.go(static_cast<std::uint32_t>(row));
    return queue;
}

bool refused(core::MainConsole& console, const std::string& message)
{
    console.setStatusText(message);
    return false;
}

} // namespace

std::vector<int> selectedUnits(const core::Globals& g)
{
    std::vector<int> units;
    if (g.plant.BP1_SELE == 1)
        units.push_back(1);
    if (g.plant.BP2_SELE == 1)
        units.push_back(2);
    return units;
}

std::string returnedVolumeText(const text::Decimal& volume)
{
    return " 예정(회차량 : " + volume.withScale(2).toString() + ")을 선택하세요.";
}

std::string mortarAddOnText(int unit, const text::Decimal& volume, const std::string& specUtf8)
{
    // Strips leading and trailing spaces from the spec; one made only of spaces becomes empty,
    // leaving "()" in the text.
    const auto first = specUtf8.find_first_not_of(' ');
    const std::string spec =
        first == std::string::npos ? std::string() : specUtf8.substr(first, specUtf8.find_last_not_of(' ') - first + 1);
    return std::to_string(unit) + " 호기입력중  예정(몰탈량 : " + volume.withScale(2).toString() + "(" + spec
        + "))을 선택하세요.";
}

bool putReturnedVolume(Session& session, core::MainConsole& console, std::string_view typedVolume)
{
    const std::vector<int> units = selectedUnits(session.g);
    // With no unit selected there is nothing to do, so this succeeds before the volume is even
    // looked at and the dialog closes.
    if (units.empty())
        return true;
    const auto volume = volumeOf(typedVolume);
    if (!volume)
        return refused(console, "회차량은 0.00에서 6.00 사이로 입력하세요: " + std::string(typedVolume));
    for (const int unit : units) {
        const int row = core::plantUnitState(session.g, unit).currentRow;
        if (row < 1 || row > core::kQueueRows)
            return refused(console, "회차량은 1에서 5 줄까지의 차에만 입력할 수 있습니다.");
    }
    for (const int unit : units) {
        const int row = core::plantUnitState(session.g, unit).currentRow;
        queueOn(session, unit, row).update([&](dbf::Record& r) {
            // The mortar fields are blanked because MOLLUBE also serves the mortar add-on; here it
            // holds returned concrete, with no mix behind it.
            r.setText("MOLTAL", "");
            r.setText("M_BCODE", "");
            r.setText("M_BHAP", "");
            r.setNumber("MOLLUBE", *volume);
            // The two volumes add up to a full load: 1.50 returned leaves 4.50 to batch.
            r.setNumber("LUBE", kFullTruckLoad - *volume);
        });
        console.setStatusText(returnedVolumeText(*volume));
    }
    console.refreshQueues();
    return true;
}

std::optional<MortarMix> mortarMixOfRatio(Session& session, char digit)
{
    dbf::WorkArea& mixes = session.areas.at(core::area::kMixes.number);
    mixes.refresh();
    // Digit 5 searches for "1:5" at the start of BHCGD, so text after the digit does not matter.
    const std::string prefix = std::string("1:") + digit;
    const dbf::RecordSource& source = mixes.source();
    // Walks the records in physical order and takes the first live match; deleted mixes are passed
    // over.
    for (std::uint32_t recno = 1; recno <= source.recordCount(); ++recno) {
        if (source.isDeleted(recno))
            continue;
        const dbf::Record mix = source.read(recno);
        if (mix.trimmed("BHCGD").starts_with(prefix))
            return MortarMix{mix.trimmed("BCODE"), mix.trimmed("TYPE")};
    }
    return std::nullopt;
}

bool putMortarAddOn(Session& session, core::MainConsole& console, std::string_view typedVolume,
                    std::string_view ratioDigit, const MortarMix& mix)
{
    const std::vector<int> units = selectedUnits(session.g);
    if (units.empty())
        return true;
    const auto volume = volumeOf(typedVolume);
    if (!volume || volume->isZero())
        return refused(console, "몰탈량은 0.01에서 6.00 사이로 입력하세요: " + std::string(typedVolume));
    if (ratioDigit.size() != 1 || ratioDigit[0] < '1' || ratioDigit[0] > '9')
        return refused(console, "몰탈 비율은 1에서 9까지의 숫자로 입력하세요.");
    for (const int unit : units) {
        const int row = core::plantUnitState(session.g, unit).currentRow;
        // One row stricter than the returned volume, since the mortar batch needs row p + 1 as
        // well.
        if (row < 1 || row >= core::kQueueRows)
            return refused(console, "몰탈추가는 1에서 4 줄까지의 차에만 됩니다: 몰탈은 다음 줄에서 생산합니다.");
    }
    // A load in the next row that has no slip yet would lose its batch and its slip.
    for (const int unit : units) {
        const core::PlantUnitState state = core::plantUnitState(session.g, unit);
        const int next = state.currentRow + 1;
        const dbf::Record row = queueOn(session, unit, next).current();
        const std::string table = core::tableFileName(session.areas.at(core::plantUnit(unit).queue.number).source());
        // Either a customer code or a volume other than zero counts as a load in the next row.
        const bool holdsLoad = !core::checkedNumber(row, "CODE", table, static_cast<std::uint32_t>(next)).isZero()
            || !core::checkedNumber(row, "LUBE", table, static_cast<std::uint32_t>(next)).isZero();
        // issued counts from 0 and rows from 1, so row 3 has flag 2. A load whose slip is already
        // issued may be overwritten without asking.
        if (holdsLoad && !state.issued[static_cast<std::size_t>(next - 1)]) {
            const std::string question = std::to_string(unit) + " 호기 " + std::to_string(next)
                + " 줄에 다음 차의 물량이 있습니다. 이 줄에 몰탈을 생산할까요?";
            // Asked before anything is written, so a No for either unit cancels the add-on for
            // both.
            if (!session.dialogs.confirm(question, kMortarQuestionTitle, ui::Icon::Question))
                return refused(console, "몰탈추가를 하지 않았습니다.");
        }
    }
    for (const int unit : units) {
        const core::PlantUnitState state = core::plantUnitState(session.g, unit);
        const int row = state.currentRow;
        // With 1.00 m3 of mortar on row 2, row 2 gets MOLLUBE 1.00 and LUBE 5.00, and row 3 gets
        // LUBE 1.00 with the mortar mix.
        queueOn(session, unit, row).update([&](dbf::Record& r) {
            r.setText("MOLTAL", ratioDigit);
            r.setText("M_BCODE", mix.code);
            r.setText("M_BHAP", mix.spec);
            r.setNumber("MOLLUBE", *volume);
            r.setNumber("LUBE", kFullTruckLoad - *volume);
        });
        queueOn(session, unit, row + 1).update([&](dbf::Record& r) {
            r.setText("BCODE", mix.code);
            r.setText("TYPE", mix.spec);
            r.setNumber("LUBE", *volume);
        });
        // Called only for its move: the update above left the queue on the next row, and this puts
        // it back on the current one.
        queueOn(session, unit, row);
        // Index row, counting from 0, is the flag of row + 1.
        state.issued[static_cast<std::size_t>(row)] = true; // the mortar batch gets no slip of its own
        console.setStatusText(mortarAddOnText(unit, *volume, text::cp949ToUtf8(mix.spec)));
    }
    console.refreshQueues();
    return true;
}

} // namespace slips
