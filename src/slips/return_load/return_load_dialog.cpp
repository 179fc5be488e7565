/*
 * Shows the slip at SO_POS, holds the three typed values as members and hands them to returnLoad
 * when Enter is pressed in the kind box. open() has to run first, since it loads the slip and sets
 * the starting values. Work that can fail runs inside step(), and both main paths end in a
 * notification that makes the view read the members again. Once closed_ is set, nothing here
 * resets it.
 */
#include "slips/return_load/return_load_dialog.h"

#include "core/queue/shipping_console.h"
#include "core/records/slip_status.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"
#include "slips/return_load/return_load.h"

#include <stdexcept>

namespace slips {

namespace {

// With decimals 0 the field goes through an integer, so no decimal point is shown; LUBE is asked
// for with 2.
std::string numberText(const dbf::Record& r, const char* field, int decimals)
{
    const text::Decimal value = r.number(field);
    return decimals > 0 ? value.withScale(decimals).toString() : std::to_string(value.toInt());
}

} // namespace

ReturnLoadDialog::ReturnLoadDialog(core::Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session)
{
}

bool ReturnLoadDialog::open()
{
    const bool opened = step("hoycar.Init", 1, "송장 (작업영역 4, SO_POS)", [this] {
        dbf::WorkArea& slips = session_.areas.at(core::area::kSlips.number);
        slips.refresh();
        const std::uint32_t recno = session_.g.SO_POS;
        // Record numbers start at 1, so an SO_POS of 0 is turned down here. The throw leaves the
        // members below unassigned.
        if (recno < 1 || recno > slips.recordCount())
            throw std::out_of_range("회차할 송장이 없습니다.");
        const dbf::Record r = slips.source().read(recno);
        const auto utf8 = [&r](const char* field) { return text::cp949ToUtf8(r.trimmed(field)); };
        // The values are matched to ReturnLoadSlip by position alone. All are strings, so a
        // changed order would still compile and show in the wrong boxes.
        slip_ = {numberText(r, "CODE", 0), utf8("SAHO"), utf8("HYUN"), utf8("BCODE"), utf8("BHAP"),
                 numberText(r, "LUBE", 2), utf8("CNO"),  utf8("NAME"), utf8("TIME"),  utf8("BNO")};
        target_ = slip_.code;
        time_ = "-";
        kind_ = slip_.kind;
    });
    notify(ReturnLoadChange::Boxes);
    return opened;
}

void ReturnLoadDialog::status(const std::string& utf8)
{
    if (core::MainConsole* console = session_.g.mave.get())
        console->setStatusText(utf8);
}

void ReturnLoadDialog::focusTargetEntry() { status(kTargetEntryPrompt); }
void ReturnLoadDialog::focusLoadTime() { status(kLoadTimePrompt); }
void ReturnLoadDialog::focusNewKind() { status(kNewKindPrompt); }

void ReturnLoadDialog::enterInNewKind()
{
    step("hoycar.Text13.KeyPress", 1, "회차발행 (송장인쇄)", [this] {
        // The cast gives null both when there is no main console and when it is of another type.
        auto* console = dynamic_cast<core::ShippingConsole*>(session_.g.mave.get());
        if (!console) {
            // No queue to issue from: nothing is done and the dialog lets go.
            status("회차발행은 출하실에서만 할 수 있습니다.");
            closed_ = true;
            return;
        }
        const ReturnLoadResult result = returnLoad(session_, *console, {session_.g.SO_POS, target_, time_, kind_});
        if (result.done) {
            closed_ = true;
            return;
        }
        // A slip that cannot be returned stays so: nothing is left to do here.
        dbf::WorkArea& slips = session_.areas.at(core::area::kSlips.number);
        // After a refusal the slip's own status decides: a mistyped entry leaves it valid and the
        // dialog open. The range test must stay first, as it guards the read.
        const std::uint32_t recno = session_.g.SO_POS;
        if (recno < 1 || recno > slips.recordCount()
            || !core::isValidSlip(static_cast<int>(slips.source().read(recno).number("CHEK").toInt())))
            closed_ = true;
    });
    notify(closed_ ? ReturnLoadChange::Closed : ReturnLoadChange::Boxes);
}

} // namespace slips
