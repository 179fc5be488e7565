/*
 * Saves the globals that a picker call may change, writes the call's values over them and asks the
 * caller's screen host to open the form. A refusal and an exception both lead back to the saved
 * values, while a successful open leaves the new ones in place for the opened form.
 */
#include "core/masters/master_form_opener.h"

#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"

namespace core {
namespace {

// The variables a call may set, as they stood before it.
class PickerVariables {
public:
    explicit PickerVariables(const Globals& g)
        : head_(g.HEAD), look_(g.LOOK_CODE), caller_(g.form_chk), recpos_(g.RECPOS), noRecno_(g.NO_RECNO),
          editing_(g.isEditing), ipPos_(g.ip_pos), ipPos2_(g.plant.ip_pos2), head1_(g.plant.HEAD1),
          bp1_(g.plant.BP1_SELE), bp2_(g.plant.BP2_SELE)
    {
    }
    void restore(Globals& g) const
    {
        g.HEAD = head_;
        g.LOOK_CODE = look_;
        g.form_chk = caller_;
        g.RECPOS = recpos_;
        g.NO_RECNO = noRecno_;
        g.isEditing = editing_;
        g.ip_pos = ipPos_;
        g.plant.ip_pos2 = ipPos2_;
        g.plant.HEAD1 = head1_;
        g.plant.BP1_SELE = bp1_;
        g.plant.BP2_SELE = bp2_;
    }

private:
    int head_;
    std::string look_;
    FormCheck caller_;
    std::uint32_t recpos_, noRecno_;
    bool editing_;
    int ipPos_, ipPos2_, head1_, bp1_, bp2_;
};

} // namespace

bool openMasterForm(Globals& g, ui::Screen& caller, const std::string& form, const std::string& opener,
                    const MasterFormCall& call)
{
    // Must come before the first assignment below, or it would save the call's own values.
    const PickerVariables before(g);
    g.HEAD = call.head;
    g.LOOK_CODE = call.lookCode;
    g.form_chk = FormCheck::of(&caller);
    // Without a record position, RECPOS keeps its present value instead of becoming 0.
    if (call.recpos)
        g.RECPOS = *call.recpos;
    g.isEditing = call.editing;
    // Runs after the fixed fields, so it can override them; only variables held in PickerVariables
    // are put back.
    if (call.alsoSet)
        call.alsoSet(g);
    bool opened = false;
    try {
        opened = caller.screens().open(form, opener);
    } catch (...) {
        before.restore(g);
        throw;
    }
    if (!opened)
        before.restore(g);
    return opened;
}

} // namespace core
