#include "core/schedule/schedule_work.h"

#include "core/schedule/schedule_console.h"
#include "core/session/session.h"
#include "core/startup/settings_record.h"

namespace core {

ScheduleWork::ScheduleWork(Session& session, ScheduleConsole& console) : session_(session), console_(console) {}

void ScheduleWork::open()
{
    showsControls_ = mayWorkOnOtherDays(session_.g);
    showsDayPanel_ = false;
}

void ScheduleWork::tomorrow() {}
void ScheduleWork::today() {}
void ScheduleWork::endWork() {}
void ScheduleWork::nextDay() {}
void ScheduleWork::previousDay() {}
void ScheduleWork::deleteTicked() {}
void ScheduleWork::setRestoreBox(bool ticked) { restoreBox_ = ticked; }
bool ScheduleWork::restoreMode() const { return !session_.areas.hideDeleted(); }
void ScheduleWork::toggleDeleteMark(std::uint32_t) {}

} // namespace core
