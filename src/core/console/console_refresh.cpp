// The status console's live view: the 2-second link check, the 30-second refresh and the
// totals, grids and queues they renew.
#include "core/session/session.h"
#include "core/console/status_console.h"
#include "core/startup/work_area_map.h"

namespace core {

bool StatusConsole::linkCheck()
{
    Globals& g = session_.g;
    constexpr const char* m = "mave.Timer2";
    LinkStep link;
    if (!step(m, 1, "CHUL.$$$ 확인", [&] { link = shippingLinkStep(probeLink(session_)); }))
        return false;
    status_.setColour(link.colour);
    g.EXT_CNT = link.extCnt;
    if (link.refreshNow && !refresh())
        return false;
    status_.showLinkText(std::move(link.status));
    notify(ConsoleChange::Status);

    label_ = alternated(label_);
    notify(ConsoleChange::Label);
    return true;
}

bool StatusConsole::rereadShownTables()
{
    return step("mave.Timer2", 2, "SET REFRESH TO 2", [&] {
        for (const int unit : {1, 2})
            if (dbf::WorkArea* queue = queueArea(unit))
                queue->refresh();
        notify(ConsoleChange::Queues);
        if (dbf::WorkArea* schedule = scheduleArea()) {
            schedule->refresh();
            notify(ConsoleChange::ScheduleRows);
        }
    });
}

bool StatusConsole::refresh()
{
    Globals& g = session_.g;
    constexpr const char* m = "mave.Timer1";
    if (!step(m, 1, "Grid1.Refresh, Grid5.Refresh", [&] { refreshQueues(); }))
        return false;
    if (g.work == 1) {
        status_.append(kScheduleWorkMark);
        notify(ConsoleChange::Status);
        return true;
    }
    const bool goOn = step(m, 3, "tot_yejung()", [&] {
        status_.append(kRefreshedMark);
        notify(ConsoleChange::Status);
        tot_yejung();
    }) && step(m, 4, "SELECT 10", [&] {
        selectedArea_ = area::kSchedule.number;
        status_.setColour(kBlue);
        notify(ConsoleChange::Status);
    }) && step(m, 5, "Grid2 (myResult2) 다시 만들기", [&] { rebuildTrips(); });
    if (!goOn)
        return false;
    if (g.EXT_CNT == 1) {
        if (!step(m, 6, "Grid3 초기화", [&] { initScheduleGrid(); }))
            return false;
        g.EXT_CNT = 0;
        return true;
    }
    return step(m, 7, "thisform.Refresh", [&] {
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
    if (dbf::WorkArea* schedule = session_.areas.find(area::kSchedule.number))
        schedule->setOrder(0);
    scheduleCodeColumns_ = session_.g.work == 1;
    notify(ConsoleChange::ScheduleGrid);
}

void StatusConsole::rebuildTrips()
{
    dbf::WorkArea& slips = session_.areas.at(area::kSlips.number);
    slips.refresh();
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
