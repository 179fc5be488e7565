// What changed on the schedule grid, for its view to redraw.
#pragma once

#include "platform/ui/screen.h"

namespace core {

enum class ScheduleChange {
    Grid,   // the grid initialized: bind area 10 again, record order
    Rows,   // the schedule's rows re-read
    Cursor, // the cursor is to go where ScheduleGrid::cursor() says
    Look,   // the columns: site name editable, the delete-mark column
};

using ScheduleListener = ui::ChangeListener<ScheduleChange>;

} // namespace core
