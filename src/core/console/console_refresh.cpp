// The status console's live view: the 2-second link check, the 30-second refresh and the
// totals, grids and queues they renew.
#include "core/console/status_console.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"

namespace core {

bool StatusConsole::linkCheck()
{
    return linkCheck(true);
}

bool StatusConsole::linkCheckWhileBusy()
{
    return linkCheck(false);
}

bool StatusConsole::runWaitingRefresh()
{
    return !refreshWaits_ || refresh();
}

// The order matters. EXT_CNT is stored before the refresh because refreshSteps() reads it: a link
// that comes on takes it from 3 to 1, and the refresh initializes the schedule grid and lowers it
// to 0. If the refresh has to wait, EXT_CNT stays 1 until it runs. A refresh answered with "end"
// returns before the status text and the label change.
bool StatusConsole::linkCheck(bool refreshMayRun)
{
    Globals& g = session_.g;
    constexpr const char* m = "mave.Timer2";
    LinkStep link;
    if (!step(m, 1, "CHUL.$$$ 확인", [&] { link = shippingLinkStep(probeLink(session_)); }))
        return false;
    status_.setColour(link.colour);
    g.EXT_CNT = link.extCnt;
    if (link.refreshNow) {
        if (!refreshMayRun)
            refreshLater();
        else if (!refresh())
            return false;
    }
    // Unreadable tables outrank the link's own text and colour, even when the running flag was
    // found.
    if (tablesUnreadable_) {
        status_.setColour(kRed);
        status_.showLinkText(kTablesUnreadable);
    } else {
        status_.showLinkText(std::move(link.status));
    }
    notify(ConsoleChange::Status);

    label_ = alternated(label_);
    notify(ConsoleChange::Label);
    return true;
}

bool StatusConsole::readStep(const char* module, int line, const std::string& statement,
                             const std::function<void()>& action)
{
    // Known to be unreadable: the failure is only noted and the caller goes on, so no dialog
    // appears every few seconds.
    if (tablesUnreadable_) {
        try {
            action();
        } catch (const std::exception&) {
            readFailed_ = true;
        }
        return true;
    }
    const bool goOn = step(module, line, statement, [&] {
        try {
            action();
        } catch (...) {
            readFailed_ = true;
            // Thrown on so that step() can show the failure and ask whether to continue.
            throw;
        }
    });
    if (readFailed_)
        tablesUnreadable_ = true;   // shown once: the steps after it fail quietly
    return goOn;
}

bool StatusConsole::rereadShownTables()
{
    // A clean pass here does not lift the unreadable state; only refresh() does that, since it
    // reads more tables than these.
    readFailed_ = false;
    const bool goOn = readStep("mave.Timer2", 2, "SET REFRESH TO 2", [&] {
        for (const int unit : {1, 2})
            if (dbf::WorkArea* queue = queueArea(unit))
                queue->refresh();
        notify(ConsoleChange::Queues);
        if (dbf::WorkArea* schedule = scheduleArea()) {
            schedule->refresh();
            schedule_.notify(ScheduleChange::Rows);
        }
    });
    // Shown once: from now on the status line says it until a refresh reads the tables.
    if (goOn && readFailed_)
        markTablesUnreadable(true);
    return goOn;
}

bool StatusConsole::refresh()
{
    // Cleared before the steps run, so a refresh asked for meanwhile is kept for the next round.
    refreshWaits_ = false;
    readFailed_ = false;
    // With work at 1 the steps stop after the queues, so a pass without failures says nothing
    // about the schedule or the slips and must not clear the unreadable state.
    const bool readsEverything = session_.g.work != 1;   // in schedule work only the queues
    const bool goOn = refreshSteps();
    if (goOn && readFailed_)
        markTablesUnreadable(true);
    else if (goOn && tablesUnreadable_ && readsEverything)
        markTablesUnreadable(false);   // read again: back to normal
    return goOn;
}

void StatusConsole::markTablesUnreadable(bool unreadable)
{
    tablesUnreadable_ = unreadable;
    if (unreadable) {
        status_.write(kTablesUnreadable);
        // The line is released only while it still holds this message; another operation's text
        // stays.
        status_.setColour(kRed);
    } else if (status_.text() == kTablesUnreadable) {
        status_.release();   // the link's text is back at the next check
    }
    notify(ConsoleChange::Status);
}

bool StatusConsole::refreshSteps()
{
    Globals& g = session_.g;
    constexpr const char* m = "mave.Timer1";
    if (!readStep(m, 1, "Grid1.Refresh, Grid5.Refresh", [&] { refreshQueues(); }))
        return false;
    // Schedule work ends the refresh here, which keeps the totals, the trips and the schedule grid
    // as they are during editing. EXT_CNT is left alone too, so a pending 1 is handled by the
    // first refresh after the work.
    if (g.work == 1) {
        status_.append(kScheduleWorkMark);
        notify(ConsoleChange::Status);
        return true;
    }
    // Each step returns true after a failure that was answered with "go on", so the chain breaks
    // only on "end".
    const bool goOn = readStep(m, 3, "tot_yejung()", [&] {
        status_.append(kRefreshedMark);
        notify(ConsoleChange::Status);
        tot_yejung();
    }) && readStep(m, 4, "SELECT 10", [&] {
        selectedArea_ = area::kSchedule.number;
        status_.setColour(kBlue);
        notify(ConsoleChange::Status);
    }) && readStep(m, 5, "Grid2 (myResult2) 다시 만들기", [&] { rebuildTrips(); });
    if (!goOn)
        return false;
    // The link has just come on: the grid is set up anew instead of the general redraw, and the 0
    // makes later refreshes take the other branch.
    if (g.EXT_CNT == 1) {
        if (!readStep(m, 6, "Grid3 초기화", [&] { initScheduleGrid(); }))
            return false;
        g.EXT_CNT = 0;
        return true;
    }
    return readStep(m, 7, "thisform.Refresh", [&] {
        if (dbf::WorkArea* shipper = session_.areas.find(area::kShipper.number))
            shipper->refresh();
        notify(ConsoleChange::Everything);
    });
}

void StatusConsole::tot_yejung()
{
    dbf::WorkArea& schedule = session_.areas.at(area::kSchedule.number);
    schedule.refresh();   // what other stations wrote since
    selectedArea_ = area::kSchedule.number;
    totals_ = sumSchedule(schedule, restoreMode());
    notify(ConsoleChange::Totals);
}

void StatusConsole::initScheduleGrid()
{
    selectedArea_ = area::kSchedule.number;
    schedule_.initialize();
}

void StatusConsole::rebuildTrips()
{
    dbf::WorkArea& slips = session_.areas.at(area::kSlips.number);
    slips.refresh();
    // Built aside first: if reading the slips throws, the old result is still in place and still
    // bound. The view must let go before the move, because the move replaces the result it draws
    // from.
    TruckTrips fresh;
    fresh.rebuild(slips.source(), session_.areas.hideDeleted());
    notify(ConsoleChange::TripsUnbound);
    trips_ = std::move(fresh);
    notify(ConsoleChange::Trips);
}

void StatusConsole::refreshQueues()
{
    if (dbf::WorkArea* queue = session_.areas.find(area::kQueue1.number))
        queue->refresh();
    if (showsUnit2Queue_)
        if (dbf::WorkArea* queue = session_.areas.find(area::kQueue2.number))
            queue->refresh();
    notify(ConsoleChange::Queues);
}

} // namespace core
