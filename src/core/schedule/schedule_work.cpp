#include "core/schedule/schedule_work.h"

#include "core/records/schedule_entry.h"
#include "core/schedule/schedule_console.h"
#include "core/schedule/schedule_day_switch.h"
#include "core/schedule/schedule_grid.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/startup/settings_record.h"
#include "platform/dbf/work_area.h"
#include "platform/ui/dialogs.h"

namespace core {
namespace {

// The entry number as the question and the status line show it: right-justified in two.
std::string twoWide(int code)
{
    std::string number = std::to_string(code);
    if (number.size() < 2)
        number.insert(0, 2 - number.size(), ' ');
    return number;
}

// The delete-mark set under the record lock, refused when the entry has shipped volume by
// then: a load booked while the question was open keeps its entry.
struct ShippedMeanwhile {};

} // namespace

ScheduleWork::ScheduleWork(Session& session, ScheduleConsole& console) : session_(session), console_(console) {}

void ScheduleWork::open()
{
    showsControls_ = mayWorkOnOtherDays(session_.g);
    showsDayPanel_ = false;
    startUpDay_ = core::startUpDay(session_);
    openDay_ = startUpDay_;
}

// ---- the day buttons ----

void ScheduleWork::tomorrow()
{
    if (!showsControls_)
        return;
    const text::Date day = startUpDay_.addDays(1);
    switchScheduleDay(session_, day, SlipsFollow::No);   // the slips stay as they are
    session_.g.work = 1;
    openDay_ = day;
    dayLabel_ = day.dotted() + kDayLabelSuffix;
    showsDayPanel_ = true;
    console_.setStatusText(kTomorrowWorkStatus);
    switched();
}

void ScheduleWork::today()
{
    if (!showsControls_)
        return;
    switchScheduleDay(session_, startUpDay_, SlipsFollow::Yes);
    session_.g.work = 1;
    openDay_ = startUpDay_;
    dayLabel_ = kTodayLabel;   // the panel keeps its visibility
    console_.setStatusText(kTodayWorkStatus);
    switched();
}

void ScheduleWork::endWork()
{
    if (!showsControls_)
        return;
    switchScheduleDay(session_, startUpDay_, SlipsFollow::Yes);
    session_.g.work = 0;
    openDay_ = startUpDay_;
    showsDayPanel_ = false;
    console_.setStatusText(kWorkEndedStatus);
    switched();
}

void ScheduleWork::nextDay()
{
    if (!showsDayPanel_)
        return;
    const text::Date day = openDay_.addDays(1);
    switchScheduleDay(session_, day, SlipsFollow::Yes);
    openDay_ = day;
    dayLabel_ = day.dotted() + kDayLabelSuffix;
    switched();
}

void ScheduleWork::previousDay()
{
    if (!showsDayPanel_)
        return;
    const text::Date day = openDay_.addDays(-1);
    switchScheduleDay(session_, day, SlipsFollow::Yes);
    openDay_ = day;
    dayLabel_ = day.dotted() + kDayLabelSuffix;
    switched();
}

void ScheduleWork::switched()
{
    console_.initScheduleGrid();
    toFirstRow();   // a pick or delete never reaches a record number of the day before
    console_.scheduleWorkChanged();
}

void ScheduleWork::toFirstRow()
{
    dbf::WorkArea& schedule = session_.areas.at(area::kSchedule.number);
    schedule.goTop();
    session_.g.RECPOS = schedule.eof() ? 0 : schedule.recno();
    console_.scheduleGrid().notify(ScheduleChange::Rows);
    console_.scheduleToFirstRow();
}

// ---- "예정삭제" ----

void ScheduleWork::deleteTicked()
{
    if (!showsControls_)
        return;
    deleteBox_ = true;
    // Unticked however this ends, a failure included.
    struct Untick {
        ScheduleWork& work;
        ~Untick()
        {
            work.deleteBox_ = false;
            work.console_.scheduleWorkChanged();
        }
    } untick{*this};

    ui::Dialogs& dialogs = session_.dialogs;
    dbf::WorkArea& schedule = session_.areas.at(area::kSchedule.number);
    const std::uint32_t recpos = session_.g.RECPOS;
    schedule.go(recpos);
    console_.scheduleGrid().notify(ScheduleChange::Rows);
    if (schedule.eof() || (schedule.current().deleted() && session_.areas.hideDeleted()))
        return;   // no entry the grid shows under the cursor
    const ScheduleEntryView entry(schedule.current());
    const int code = entry.code();
    if (entry.shipped() > text::Decimal(0)) {
        dialogs.inform(kShippedNoDeleteByBox);
        return;
    }
    const std::string number = twoWide(code);
    const ui::Message question{"예정(" + number + ")을 삭제합니까?\r\r예정 번호를 필히 확인하세요.",
                               kDeleteByBoxTitle, ui::Buttons::YesNo, ui::Icon::Stop, 1};
    if (dialogs.ask(question) != ui::Answer::Yes)
        return;

    schedule.go(recpos);
    try {
        schedule.update([](dbf::Record& r) {
            if (ScheduleEntryView(r).shipped() > text::Decimal(0))
                throw ShippedMeanwhile{};
            r.setDeleted(true);   // CODE stays: the number is not given again
        });
    } catch (const ShippedMeanwhile&) {
        schedule.refresh();   // the grid shows the booking that refused it
        schedule.go(recpos);
        console_.scheduleGrid().notify(ScheduleChange::Rows);
        dialogs.inform(kShippedNoDeleteByBox);
        return;
    }
    lastDeleted_ = code;
    session_.areas.setHideDeleted(true);
    console_.tot_yejung();
    toFirstRow();
    console_.setStatusText("예정(" + number + ")을 삭제 했습니다.");
}

} // namespace core
