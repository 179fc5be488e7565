#include "plant/script/plant_script_verbs.h"

#include "plant/batch_sheet/sheet_script.h"
#include "plant/panel_import/panel_script.h"
#include "plant/past_day/day_script.h"
#include "plant/unit/plant_unit.h"

#include <ostream>

namespace plant {

namespace {

// The steps after "plant U": each a ScriptVerb whose verb is the step's word (words[2]).
const core::ScriptVerbs& plantSteps()
{
    static const core::ScriptVerbs steps = {
        plantDayVerb(),
        plantPanelVerb(),
        plantSheetVerb(),
    };
    return steps;
}

const core::ScriptVerb* stepOf(const std::vector<std::string>& w)
{
    if (w.size() < 3)
        return nullptr;
    for (const core::ScriptVerb& step : plantSteps())
        if (step.verb == w[2])
            return &step;
    return nullptr;
}

std::string usage()
{
    std::string names;
    for (const core::ScriptVerb& step : plantSteps())
        names += (names.empty() ? "" : ", ") + step.verb;
    return "plant 단계는 'plant 호기 단계 ...' 이고 단계는 " + names + " 입니다.";
}

std::optional<std::string> check(const std::vector<std::string>& w)
{
    const core::ScriptVerb* step = stepOf(w);
    if (!step)
        return usage();
    if (!PlantUnit::fromHogi(w[1]))
        return "호기는 1 또는 2입니다: " + w[1];
    return step->check(w);
}

bool run(core::Session& session, ui::ScreenHost& screens, const std::vector<std::string>& w, std::ostream& out)
{
    return stepOf(w)->run(session, screens, w, out);
}

} // namespace

const core::ScriptVerbs& scriptVerbs()
{
    static const core::ScriptVerbs verbs = {
        core::ScriptVerb{"plant", false, check, run},
    };
    return verbs;
}

} // namespace plant
