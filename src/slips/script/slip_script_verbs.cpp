#include "slips/script/slip_script_verbs.h"

namespace slips {

const core::ScriptVerbs& scriptVerbs()
{
    static const core::ScriptVerbs verbs = {};
    return verbs;
}

} // namespace slips
