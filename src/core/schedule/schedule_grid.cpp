#include "core/schedule/schedule_grid.h"

#include "core/schedule/schedule_console.h"
#include "core/records/schedule_entry.h"
#include "core/session/session.h"
#include "core/startup/work_area_map.h"
#include "platform/dbf/record.h"
#include "platform/dbf/work_area.h"

namespace core {

ScheduleGrid::ScheduleGrid(Session& session, ScheduleConsole& console) : session_(session), console_(console) {}

void ScheduleGrid::initialize()
{
    if (dbf::WorkArea* schedule = session_.areas.find(area::kSchedule.number))
        schedule->setOrder(0);
    codeColumns_ = session_.g.work == 1;
    cursor_ = {0, ScheduleCell::Remark};
    console_.scheduleChanged(ConsoleChange::ScheduleGrid);
}

bool ScheduleGrid::acceptsTyping(ScheduleCell, std::uint32_t) const { return false; }
void ScheduleGrid::rowOrCellChanged(std::uint32_t recno)
{
    // The current entry's codes, for the sales-data procedures.
    if (dbf::WorkArea* schedule = session_.areas.find(area::kSchedule.number);
        schedule && recno >= 1 && recno <= schedule->recordCount()) {
        const dbf::Record entry = schedule->source().read(recno);
        const ScheduleEntryView view(entry);
        session_.g.S_11CODE = entry.trimmed("SCODE");
        session_.g.H_16CODE = entry.trimmed("HCODE");
        session_.g.B_14CODE = view.salesMixKey();
    }
    session_.g.RECPOS = recno;
    session_.g.GRID3_REC = recno;
}
void ScheduleGrid::cellEntered(ScheduleCell, std::uint32_t, Arrival) {}
void ScheduleGrid::cellLeft(ScheduleCell, std::uint32_t, const std::string&) {}
void ScheduleGrid::cellEdited(ScheduleCell, std::uint32_t, const std::string&) {}
void ScheduleGrid::cellClicked(ScheduleCell, std::uint32_t) {}
void ScheduleGrid::doubleClicked(ScheduleCell, std::uint32_t) {}
void ScheduleGrid::enterPressed(ScheduleCell, std::uint32_t, const std::string&) {}
void ScheduleGrid::insertPressed(ScheduleCell) {}
void ScheduleGrid::deletePressed(ScheduleCell, std::uint32_t) {}
void ScheduleGrid::widthsAsked(ScheduleCell, const std::vector<int>&) {}
void ScheduleGrid::blankAreaDoubleClicked() {}
void ScheduleGrid::headerClicked(ScheduleCell) {}
void ScheduleGrid::rightClicked(ScheduleCell, std::uint32_t) {}
void ScheduleGrid::yun_input() {}
void ScheduleGrid::picked() { console_.scheduleChanged(ConsoleChange::ScheduleRows); }
void ScheduleGrid::pickEnded(bool) {}

} // namespace core
