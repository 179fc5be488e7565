// Adding and deleting schedule entries from the grid: yun_input with its customer picker, the
// entry that picker leaves blank withdrawn, Del with its guard and question, and Ctrl+P's widths.
#include "core/schedule/schedule_grid.h"

#include "core/records/numbering.h"
#include "core/schedule/schedule_console.h"
#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/record.h"
#include "platform/dbf/work_area.h"
#include "platform/ui/grid_width.h"

#include <algorithm>
#include <utility>

namespace core {
namespace {

// Ctrl+P lists the widths of the grid's first 16 columns.
constexpr std::size_t kListedWidths = 16;

bool shipped(const dbf::Record& entry)
{
    return entry.number("CH") > text::Decimal(0);
}

// Nothing was put into the entry: no customer, site, mix or planned volume.
bool leftBlank(const dbf::Record& entry)
{
    for (const char* field : {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "YE"})
        if (!entry.isBlank(field))
            return false;
    return true;
}

// Whether a slip of the open slip file, deleted and returned ones included, carries the number.
bool slipCarries(Session& session, int code)
{
    dbf::WorkArea* slips = session.areas.find(area::kSlips.number);
    if (!slips)
        return false;
    slips->refresh();
    const dbf::RecordSource& source = slips->source();
    for (std::uint32_t recno = 1; recno <= source.recordCount(); ++recno)
        if (source.read(recno).number("CODE") == text::Decimal(code))
            return true;
    return false;
}

} // namespace

void ScheduleGrid::yun_input()
{
    dbf::WorkArea* schedule = scheduleArea();
    if (!schedule)
        return;
    Numbered added;
    try {
        // Numbered from the file on disk under its header lock, delete-marked entries counted.
        added = appendScheduleEntry(*schedule);
    } catch (const NumberingError& e) {
        session_.dialogs.inform(e.what());
        return;
    }
    session_.areas.setHideDeleted(true);
    schedule->setOrder(0);
    schedule->go(added.recno);
    addedEntry_ = added.recno;
    notify(ScheduleChange::Rows);
    moveCursor(added.recno, ScheduleCell::Customer);
    if (!openPicker(kCustomerFormName, 0, "", added.recno))
        pickEnded(false);   // no picker will fill it
}

void ScheduleGrid::pickEnded(bool chosen)
{
    const std::uint32_t added = std::exchange(addedEntry_, 0);
    if (chosen) {
        notify(ScheduleChange::Rows); // the entry holds the pick
        return;
    }
    if (added == 0)
        return;
    dbf::WorkArea* schedule = entry(added);
    if (!schedule || schedule->current().deleted() || !leftBlank(schedule->current()))
        return;
    bool withdrawn = false;
    schedule->update([&withdrawn](dbf::Record& r) {
        if (r.deleted() || !leftBlank(r))
            return;
        r.setNumber("CODE", text::Decimal(0));
        r.setDeleted(true);
        withdrawn = true;
    });
    if (withdrawn)
        afterDeletion();
}

void ScheduleGrid::deletePressed(ScheduleCell cell, std::uint32_t recno)
{
    if (cell != ScheduleCell::No)
        return;
    dbf::WorkArea* schedule = entry(recno);
    if (!schedule)
        return;
    if (shipped(schedule->current())) {
        session_.dialogs.inform(kShippedNoDelete);
        return;
    }
    if (!session_.dialogs.confirm(kEntryDeleteQuestion, kEntryDeleteTitle, ui::Icon::Question))
        return;
    deleteEntry(*schedule);
}

// The entry keeps its number while a slip carries it, so that the number is not given again.
void ScheduleGrid::deleteEntry(dbf::WorkArea& schedule)
{
    const int code = static_cast<int>(schedule.number("CODE").toInt());
    const bool keepsNumber = code != 0 && slipCarries(session_, code);
    bool refused = false;
    schedule.update([&](dbf::Record& r) {
        // A load booked while the question was open.
        if (shipped(r)) {
            refused = true;
            return;
        }
        if (!keepsNumber)
            r.setNumber("CODE", text::Decimal(0));
        r.setDeleted(true);
    });
    if (refused) {
        session_.dialogs.inform(kShippedNoDelete);
        notify(ScheduleChange::Rows);
        return;
    }
    afterDeletion();
}

void ScheduleGrid::afterDeletion()
{
    session_.areas.setHideDeleted(true);
    console_.tot_yejung();
    if (dbf::WorkArea* schedule = scheduleArea())
        schedule->goTop();
    notify(ScheduleChange::Rows);
    moveCursor(0, ScheduleCell::No);
}

void ScheduleGrid::widthsAsked(ScheduleCell cell, const std::vector<int>& widths)
{
    if (cell != ScheduleCell::No)
        return;
    const std::vector<int> listed(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(
                                                                         std::min(widths.size(), kListedWidths)));
    session_.dialogs.inform(ui::gridWidthRecord(listed, "3", kStatusConsoleScreen).message);
}

} // namespace core
