// The release of a master form: in the shipping office its unnumbered rows deleted, its flag
// file removed and the pending plant events handled; in both kinds the hiding of deleted rows
// given back and a caller that opened the form as a picker told whether a row was handed back.
// The screen host enables the caller once the window has gone, after all this.
#include "core/masters/master_form.h"

#include "core/queue/plant_events.h"
#include "core/queue/shipping_console.h"
#include "core/session/session.h"
#include "platform/dbf/work_area.h"
#include "platform/files/flag_file.h"

namespace core {

void MasterForm::deleteOwnBlankRows()
{
    dbf::WorkArea* area = table();
    if (!area)
        return;
    const bool wasEof = area->eof();
    const std::uint32_t at = area->recno();
    area->refresh();
    for (const std::uint32_t recno : ownRows_) {
        area->go(recno);
        // Re-read where it stands: a code given meanwhile (here or by another station) keeps it.
        if (!area->eof() && !area->current().deleted() && area->current().isBlank(spec_.codeField))
            area->deleteCurrent();
    }
    ownRows_.clear();
    if (wasEof)
        area->go(area->recordCount() + 1);
    else
        area->go(at);
}

void MasterForm::release()
{
    const std::string m = spec_.formName;
    releaseOwn();
    if (shippingOffice()) {
        if (spec_.deletesBlankCodes)
            step(m.c_str(), 6, "DELETE FOR EMPTY(code)", [&] { deleteOwnBlankRows(); });
        if (flag_)
            step(m.c_str(), 7, "DELETE FILE " + spec_.flagFile, [&] {
                const auto file = flag_->path();
                flag_.reset();
                files::removeFlagFile(file);
            });
        if (spec_.runsPlantEvents)
            step(m.c_str(), 8, "prt_chk", [&] {
                if (ShippingConsole* console = shippingConsole())
                    runPendingPlantEvents(session_, *console);
            });
    }
    if (deletedView_) {
        session_.areas.setHideDeleted(hidBefore_);
        deletedView_ = false;
    }
    if (openedAsPicker_)
        step(m.c_str(), 9, "pickEnded", [&] {
            if (PickTarget* caller = pickTarget())
                caller->pickEnded(handedBack_);
        });
    closed_ = true;
    notify(MasterChange::Closed);
}

} // namespace core
