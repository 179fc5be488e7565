// Restore mode: the program-wide showing of delete-marked records, with the grid's
// delete-mark column, through which entries are recalled or delete-marked.
#include "core/schedule/schedule_work.h"

#include "core/schedule/schedule_console.h"
#include "core/schedule/schedule_grid.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"

namespace core {

void ScheduleWork::setRestoreBox(bool ticked)
{
    if (!showsControls_ || ticked == restoreBox_)
        return;
    restoreBox_ = ticked;
    session_.areas.setHideDeleted(!ticked);
    console_.setStatusText(ticked ? kRestoreOnStatus : kRestoreOffStatus);
    console_.scheduleGrid().notify(ScheduleChange::Look);
    // The totals count the entries the grid shows, on ticking as well as on unticking.
    console_.tot_yejung();
    toFirstRow();
    console_.scheduleWorkChanged();
}

bool ScheduleWork::restoreMode() const
{
    return !session_.areas.hideDeleted();
}

void ScheduleWork::toggleDeleteMark(std::uint32_t recno)
{
    if (!restoreBox_)
        return;
    dbf::WorkArea& schedule = session_.areas.at(area::kSchedule.number);
    schedule.go(recno);
    if (schedule.eof())
        return;
    // The mark becomes the opposite of what the grid showed, written under the record lock:
    // a click on an entry another station has just set the same way changes nothing.
    const bool recall = schedule.current().deleted();
    schedule.update([recall](dbf::Record& r) { r.setDeleted(!recall); });
    console_.tot_yejung();
    console_.scheduleGrid().notify(ScheduleChange::Rows);
}

} // namespace core
