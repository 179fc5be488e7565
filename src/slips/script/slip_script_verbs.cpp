#include "slips/script/slip_script_verbs.h"

#include "slips/correction/slip_action_step.h"

namespace slips {

const core::ScriptVerbs& scriptVerbs()
{
    static const core::ScriptVerbs verbs = {
        slipActionVerb(), // slip CONO delete|restore|reissue|swap|mark
    };
    return verbs;
}

} // namespace slips
