// What the schedule grid's editing and the schedule work need of the console they sit in:
// its status line, its totals, the grid's initialization and the view's redraws.
#pragma once

#include "core/console/console_change.h"

#include <string>

namespace ui {
class Screen;
} // namespace ui

namespace core {

class ScheduleConsole {
public:
    virtual ~ScheduleConsole() = default;
    // A message into the status line (UTF-8), held for the next link checks.
    virtual void setStatus(std::string utf8) = 0;
    // tot_yejung: the totals of the schedule in area 10, shown at once.
    virtual void tot_yejung() = 0;
    // The grid's initialization: area 10 in record order, the code columns by `work`, the
    // cursor in the remark cell.
    virtual void initScheduleGrid() = 0;
    // The grid's cursor to its first row (RECPOS follows it with the row change).
    virtual void scheduleToFirstRow() = 0;
    // Tells the console's view what to redraw.
    virtual void scheduleChanged(ConsoleChange change) = 0;
    // The console as a screen: what form_chk names when it opens a master form, and its host.
    virtual ui::Screen& consoleScreen() = 0;
};

} // namespace core
