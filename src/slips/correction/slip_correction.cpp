/*
 * Controls the slip correction screen: it keeps the grid's row, sort order and the cursor of the
 * work copy in step, and hands the slip actions to SlipActions. open fills the work copy and
 * raises the two flags that hold plant events back; release lowers them, runs what waited and
 * tells the view to close. Both quit and escape end in release, and the actions can call it too.
 * The work runs mostly in numbered steps, and the view learns of changes through notify.
 */
#include "slips/correction/slip_correction.h"

#include "core/masters/master_form_opener.h"
#include "core/queue/plant_events.h"
#include "core/queue/shipping_console.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "platform/text/bytes.h"
#include "slips/correction/slip_work_copy.h"

#include <array>
#include <utility>

namespace slips {
namespace {

constexpr const char* kModule = "sujung";

// Looked up afresh at each use, since a refill closes and reopens the area; null while it is not
// open.
dbf::WorkArea* workCopy(core::Session& session) { return session.areas.find(core::area::kSlipWorkCopy.number); }

} // namespace

// The cases follow the column positions in the view's slipColumns, so moving a column there means
// changing them here.
std::optional<SlipLookUp> slipLookUpOf(int column)
{
    switch (column) {
    case 3: return SlipLookUp{"SCODE", core::kCustomerFormName};
    case 5: return SlipLookUp{"HCODE", core::kSiteFormName};
    case 7: return SlipLookUp{"BCODE", core::kMixFormName};
    case 12: return SlipLookUp{"CNO", core::kTruckFormName};
    case 16: return SlipLookUp{"GOL", core::kAggregateFormName};
    case 17: return SlipLookUp{"SIMEN", core::kCementFormName};
    case 19: return SlipLookUp{"M_BCODE", core::kMixFormName};
    default: return std::nullopt;
    }
}

std::optional<int> slipOrderOfColumn(int column)
{
    // The first eight columns share their number with an order. After that the two part, as
    // columns 9 and 10 do not sort: column 13 gives order 11, which is NAME in the list of
    // fillSlipWorkCopy.
    if (column >= 1 && column <= 8)
        return column;
    switch (column) {
    case 11: return 9;  // time
    case 12: return 10; // truck
    case 13: return 11; // driver
    case 15: return 12; // unit and slip number
    default: return std::nullopt;
    }
}

// The actions get release as their callback, so a key can close the screen while key() is still
// running.
SlipCorrection::SlipCorrection(core::Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session),
      actions_(session, screens, core::kSlipCorrectionReferenceName, [this] { release(); })
{
}

SlipCorrection::~SlipCorrection() = default;

bool SlipCorrection::open()
{
    core::Globals& g = session_.g;
    // The steps are chained with &&: one that returns false ends the opening, and the flags of the
    // third are then not raised.
    return step(kModule, 1, "USE SODBF\\IM_SONG EXCLUSIVE IN 13; APPEND FROM " + g.lcSJfname,
                [&] {
                    sortColumn_ = 1;
                    marked_ = false;
                    g.SO_POS = 1;
                    fillSlipWorkCopy(session_);
                })
        && step(kModule, 2, "GO BOTTOM",
                [&] {
                    // fillSlipWorkCopy leaves order 1 in force, so the bottom is the highest slip
                    // number and not the last record written.
                    if (dbf::WorkArea* copy = workCopy(session_))
                        copy->goBottom();
                    notify(SlipCorrectionChange::Rows);
                    notify(SlipCorrectionChange::SortMark);
                    notify(SlipCorrectionChange::CurrentRow);
                })
        && step(kModule, 3, "bInSong1 = .T.; bInSong2 = .T.", [&] {
               g.bInSong1 = true;
               g.bInSong2 = true;
           });
}

std::uint32_t SlipCorrection::currentSlip() const
{
    const dbf::WorkArea* copy = session_.areas.find(core::area::kSlipWorkCopy.number);
    return copy && !copy->eof() ? copy->recno() : 0;
}

SlipActionResult SlipCorrection::key(int nkey)
{
    // Stays at its default when the screen is already closed or the step fails before del_input
    // returns.
    SlipActionResult result;
    if (closed_)
        return result;
    step(kModule, 10, "del_input(" + std::to_string(nkey) + ")", [&] { result = actions_.del_input(nkey); });
    // Tested again because the action may have released the screen; the view is then closing and
    // must not be told to redraw.
    if (!closed_) {
        notify(SlipCorrectionChange::Rows);
        notify(SlipCorrectionChange::CurrentRow);
    }
    return result;
}

void SlipCorrection::rowChanged(std::uint32_t recno)
{
    dbf::WorkArea* copy = workCopy(session_);
    // Record numbers start at 1, so 0 stands for a grid row without a record.
    if (!copy || recno == 0 || recno > copy->recordCount())
        return;
    if (copy->eof() || copy->recno() != recno)
        copy->go(recno);
}

void SlipCorrection::headerClicked(int column)
{
    const std::optional<int> order = slipOrderOfColumn(column);
    dbf::WorkArea* copy = workCopy(session_);
    if (!order || !copy)
        return;
    step(kModule, 20, "SET ORDER TO " + std::to_string(*order), [&] {
        // Taken before the order changes, so that a click on column 1 can return to the same slip.
        // The other sorting columns go to the first row of their order: column 11 sets order 9 and
        // shows the top of the TIME order.
        const std::uint32_t at = currentSlip();
        sortColumn_ = column;
        marked_ = true;
        copy->setOrder(*order);
        if (column == 1 && at != 0)
            copy->go(at);
        else
            copy->goTop();
        notify(SlipCorrectionChange::SortMark);
        notify(SlipCorrectionChange::Rows);
        notify(SlipCorrectionChange::CurrentRow);
    });
}

void SlipCorrection::lookUp(int column)
{
    const std::optional<SlipLookUp> lookUp = slipLookUpOf(column);
    dbf::WorkArea* copy = workCopy(session_);
    // Checked before the step, as the field is read from the current record: a double-click on
    // column 5 passes the trimmed HCODE to the site form.
    if (!lookUp || !copy || copy->eof())
        return;
    step(kModule, 30, std::string("DO FORM ") + lookUp->form, [&] {
        core::openMasterForm(session_.g, *this, lookUp->form, core::kSlipCorrectionReferenceName,
                             {10, text::trim(copy->text(lookUp->field)), false, std::nullopt, {}});
    });
}

void SlipCorrection::copyRow()
{
    dbf::WorkArea* copy = workCopy(session_);
    if (!copy || copy->eof())
        return;
    if (!session_.dialogs.confirm(kRowCopyQuestion, kRowCopyTitle, ui::Icon::Question))
        return;
    step(kModule, 40, "APPEND BLANK; GATHER", [&] {
        // The row is read before append adds the new record. With 40 slips in both files the new
        // row becomes record 41 of the work copy, without a counterpart in the day file, and the
        // next refill drops it.
        const dbf::Record row = copy->current();
        copy->append(row);
        notify(SlipCorrectionChange::Rows);
        notify(SlipCorrectionChange::CurrentRow);
    });
}

void SlipCorrection::quit()
{
    if (closed_)
        return;
    core::Globals& g = session_.g;
    // Stays -1 when there is no current slip, which makes the schedule search below count as not
    // found.
    int code = -1;
    step(kModule, 50, "수정발행 = 0; 임의발행 = 0", [&] {
        g.수정발행 = 0;
        g.임의발행 = 0;
    });
    // Must come before the release and before the schedule search, which needs the CODE read here.
    step(kModule, 51, "SO_POS = RECNO()", [&] {
        if (const dbf::WorkArea* copy = workCopy(session_); copy && !copy->eof()) {
            g.SO_POS = copy->recno();
            code = static_cast<int>(copy->number("CODE").toInt());
        }
    });
    step(kModule, 52, "LOCATE FOR CODE = SO_CODE", [&] {
        dbf::WorkArea* schedule = session_.areas.find(core::area::kSchedule.number);
        if (!schedule)
            return;
        // Deleted schedule entries are passed over. For a slip with CODE 12 the cursor stops on an
        // undeleted entry 12, and its record number becomes the new RECPOS.
        const bool found = code >= 0 && schedule->locate([code](const dbf::Record& e) {
            return !e.deleted() && e.number("CODE") == text::Decimal(code);
        });
        if (found) {
            g.RECPOS = schedule->recno();
            if (g.mave)
                g.mave->refreshSchedule();
        } else {
            // A failed search has moved the schedule's cursor, so it goes back to the entry that
            // RECPOS still names.
            schedule->go(g.RECPOS);
        }
    });
    step(kModule, 53, "vonta.tot_yejung()", [&] {
        if (g.mave)
            g.mave->tot_yejung();
    });
    release();
}

// Unlike quit, leaves SO_POS, RECPOS and the console's schedule as they are.
void SlipCorrection::escape()
{
    if (closed_)
        return;
    session_.g.수정발행 = 0;
    session_.g.임의발행 = 0;
    release();
}

void SlipCorrection::release()
{
    if (closed_)
        return;
    // Set before the steps, so that a call coming back in while they run finds the screen closed
    // and returns.
    closed_ = true;
    core::Globals& g = session_.g;
    // The flags go down before the waiting plant events are run in the next step.
    step(kModule, 60, "bInSong1 = .F.; bInSong2 = .F.", [&] {
        g.bInSong1 = false;
        g.bInSong2 = false;
    });
    step(kModule, 61, "prt_chk; prt_chk2", [&] {
        // The cast gives null both when there is no console and when it is of another type;
        // nothing is run then.
        if (auto* console = dynamic_cast<core::ShippingConsole*>(g.mave.get()))
            core::runPendingPlantEvents(session_, *console);
    });
    // Comes last, because the view closes its window on this notice.
    notify(SlipCorrectionChange::Closed);
}

} // namespace slips
