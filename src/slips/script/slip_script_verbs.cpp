/*
 * Collects the verbs that the slip features build into one list for script mode.
 */
#include "slips/script/slip_script_verbs.h"

#include "slips/correction/slip_action_step.h"
#include "slips/daily_report/report_step.h"
#include "slips/period_review/review_step.h"
#include "slips/queue_dialogs/queue_dialog_script.h"
#include "slips/return_load/return_load_script.h"

namespace slips {

const core::ScriptVerbs& scriptVerbs()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const core::ScriptVerbs verbs = {
        slipActionVerb(), // slip CONO delete|restore|reissue|swap|mark
        returnLoadVerb(), returnedVolumeVerb(), mortarAddOnVerb(),
        reviewVerb(), // review FROM TO
        reportVerb(), // report KIND [FILE.pdf]
    };
    return verbs;
}

} // namespace slips
