#include "plant/script/plant_script_verbs.h"

namespace plant {

const core::ScriptVerbs& scriptVerbs()
{
    static const core::ScriptVerbs verbs = {};
    return verbs;
}

} // namespace plant
