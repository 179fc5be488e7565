// What the schedule grid's editing and the schedule work need of the console they sit in:
// its status line, its totals, the grid's initialization and the view's redraws.
#pragma once

#include "core/session/main_console.h"

#include <string>

namespace ui {
class Screen;
} // namespace ui

namespace core {

class ScheduleGrid;

// Its status line (setStatusText: held for the next link checks) and its totals (tot_yejung)
// are the main console's.
class ScheduleConsole : public MainConsole {
public:
    // The grid's initialization: area 10 in record order, the code columns by `work`, the
    // cursor in the remark cell.
    virtual void initScheduleGrid() = 0;
    // The grid's cursor to its first row (RECPOS follows it with the row change).
    virtual void scheduleToFirstRow() = 0;
    // The grid, whose own listener redraws it.
    virtual ScheduleGrid& scheduleGrid() = 0;
    // The schedule work's controls changed (day label, panel and arrows, the two boxes; the
    // grid's delete-mark column with them).
    virtual void scheduleWorkChanged() = 0;
    // The console as a screen: what form_chk names when it opens a master form, and its host.
    virtual ui::Screen& consoleScreen() = 0;
};

} // namespace core
