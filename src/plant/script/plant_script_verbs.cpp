#include "plant/script/plant_script_verbs.h"

#include "plant/past_day/day_script.h"

namespace plant {

const core::ScriptVerbs& scriptVerbs()
{
    static const core::ScriptVerbs verbs = {
        plantDayVerb(),
    };
    return verbs;
}

} // namespace plant
