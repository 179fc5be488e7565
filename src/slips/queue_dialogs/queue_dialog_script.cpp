/*
 * Gives the script mode two steps that act on the main console's queue, `returned` and `mortar`.
 * Their checks settle the word count, the unit and the row; their runs then record unit and row in
 * the session through openedOn and pass the volume on. The result of putReturnedVolume or
 * putMortarAddOn becomes the step's result.
 */
#include "slips/queue_dialogs/queue_dialog_script.h"

#include "core/queue/plant_unit.h"
#include "core/session/main_console.h"
#include "slips/queue_dialogs/queue_row_changes.h"

#include <stdexcept>

namespace slips {

namespace {

// Reads w[1] and w[2], so callers test the word count first.
std::optional<std::string> unitAndRow(const std::vector<std::string>& w)
{
    if (w[1] != "1" && w[1] != "2")
        return std::string("호기는 1 또는 2입니다: ") + w[1];
    // One character exactly, so "06" and "12" are refused as well as "7".
    if (w[2].size() != 1 || w[2][0] < '1' || w[2][0] > '6')
        return std::string("줄은 1에서 6까지입니다: ") + w[2];
    return std::nullopt;
}

// As the console opens a dialog: the unit's current row and its fill flag.
core::MainConsole& openedOn(core::Session& session, const std::vector<std::string>& w)
{
    core::MainConsole* console = session.g.mave.get();
    if (!console)
        throw std::runtime_error("출하실 화면이 열려 있지 않습니다.");
    const int unit = std::stoi(w[1]);
    core::plantUnitState(session.g, unit).currentRow = std::stoi(w[2]);
    // Both flags are written, so a choice left by an earlier step is cleared: unit 2 gives 0 and
    // 1.
    session.g.plant.BP1_SELE = unit == 1 ? 1 : 0;
    session.g.plant.BP2_SELE = unit == 2 ? 1 : 0;
    return *console;
}

} // namespace

core::ScriptVerb returnedVolumeVerb()
{
    return {
        "returned",
        true,
        [](const std::vector<std::string>& w) -> std::optional<std::string> {
            if (w.size() != 4)
                return std::string("returned 호기 줄 회차량 입니다.");
            return unitAndRow(w);
        },
        [](core::Session& session, ui::ScreenHost&, const std::vector<std::string>& w, std::ostream&) {
            return putReturnedVolume(session, openedOn(session, w), w[3]);
        },
    };
}

core::ScriptVerb mortarAddOnVerb()
{
    return {
        "mortar",
        true,
        [](const std::vector<std::string>& w) -> std::optional<std::string> {
            if (w.size() != 5)
                return std::string("mortar 호기 줄 몰탈량 비율 입니다.");
            if (w[4].size() != 1 || w[4][0] < '1' || w[4][0] > '9')
                return std::string("몰탈 비율은 1에서 9까지입니다: ") + w[4];
            return unitAndRow(w);
        },
        [](core::Session& session, ui::ScreenHost&, const std::vector<std::string>& w, std::ostream&) {
            core::MainConsole& console = openedOn(session, w);
            MortarMix mix;
            // Ratio "9" skips the lookup and passes an empty mix. "3" needs a registered 1:3 mix;
            // if none is found, the console's status text says so and the step fails before
            // anything is put.
            if (w[4] != "9") {
                const auto found = mortarMixOfRatio(session, w[4][0]);
                if (!found) {
                    console.setStatusText("배합등록에 몰탈 1:" + w[4] + " 배합이 없습니다.");
                    return false;
                }
                mix = *found;
            }
            return putMortarAddOn(session, console, w[3], w[4], mix);
        },
    };
}

} // namespace slips
