// The hand-back decision of the site, customer, mix, aggregate and cement forms: by the
// installation kind, the issue-mode flags and HEAD, into the slip being issued, the schedule
// entry RECPOS, and the caller's boxes and schedule grid.
#include "core/masters/master_form.h"

#include "core/queue/shipping_console.h"
#include "core/session/session.h"
#include "platform/dbf/record.h"
#include "platform/dbf/work_area.h"

#include <stdexcept>

namespace core {

PickTarget* MasterForm::pickTarget() const
{
    // A caller that is not a PickTarget, or whose screen has gone, gives nullptr, so every use has
    // to test for it.
    const FormCheck& caller = session_.g.form_chk;
    return caller.isScreen() ? dynamic_cast<PickTarget*>(caller.screen.get()) : nullptr;
}

ShippingConsole* MasterForm::shippingConsole() const
{
    // The calling screen is preferred; when it is no console, the session's mave is tried.
    const Globals& g = session_.g;
    if (g.form_chk.isScreen())
        if (auto* console = dynamic_cast<ShippingConsole*>(g.form_chk.screen.get()))
            return console;
    return dynamic_cast<ShippingConsole*>(g.mave.get());
}

void MasterForm::copyInto(dbf::WorkArea& target, const std::vector<FieldCopy>& copies, const dbf::Record& row)
{
    // An empty list returns before the update, so the target record is not touched at all.
    if (copies.empty())
        return;
    target.update([&copies, &row](dbf::Record& r) {
        for (const FieldCopy& c : copies)
            r.setValue(c.to, row.value(c.from));
    });
}

void MasterForm::handBack(dbf::WorkArea& master)
{
    Globals& g = session_.g;
    const HandBackTargets& t = spec_.targets;
    const dbf::Record row = master.current();
    // A caller that has closed meanwhile gets nothing, and neither does any table.
    if (g.form_chk.isScreen() && !g.form_chk.screen)
        throw std::runtime_error("선택한 자료를 받을 화면이 닫혔습니다.");
    PickTarget* caller = pickTarget();
    const std::string code = row.text(spec_.codeField);
    const std::string name = row.text(spec_.nameField);

    auto intoBoxes = [&] {
        if (!caller)
            return;
        if (t.codeBox)
            caller->putSlipBox(*t.codeBox, code);
        if (t.nameBox)
            caller->putSlipBox(*t.nameBox, name);
    };
    auto intoSchedule = [&](bool shipping) {
        dbf::WorkArea& schedule = session_.areas.at(area::kSchedule.number);
        schedule.go(g.RECPOS);
        // Checked before any write, so a missing schedule entry leaves both the table and the
        // caller's grid unchanged.
        if (schedule.eof())
            throw std::runtime_error("예정 자료 " + std::to_string(g.RECPOS) + "번이 없습니다.");
        std::vector<FieldCopy> copies = t.schedule;
        // The shipping copies run last; where both lists name the same field, theirs is the value
        // that stays.
        if (shipping)
            copies.insert(copies.end(), t.scheduleShipping.begin(), t.scheduleShipping.end());
        copyInto(schedule, copies, row);
        if (caller && t.codeColumn)
            caller->putScheduleCell(*t.codeColumn, code);
        if (caller && t.nameColumn)
            caller->putScheduleCell(*t.nameColumn, name);
    };

    // Either flag is enough, and issuing takes precedence over HEAD.
    const bool issuing = g.임의발행 == 1 || g.수정발행 == 1;
    if (shippingOffice()) {
        if (issuing) {
            dbf::WorkArea& slip = session_.areas.at(area::kPrintBuffer3.number);
            // A slip already current is kept; record 1 is chosen only when the cursor stands past
            // the end.
            if (slip.eof())
                slip.go(1);
            copyInto(slip, t.slip, row);
            intoBoxes();
        } else if (g.HEAD == 0) {
            // With any other HEAD nothing is written here, yet choose() still closes the form and
            // counts the row as handed back.
            intoSchedule(true);
        }
        return;
    }
    // Outside the shipping office issuing fills only the caller's boxes, no slip record is
    // written, and HEAD plays no part in the choice.
    if (issuing)
        intoBoxes();
    else
        intoSchedule(false);
}

} // namespace core
