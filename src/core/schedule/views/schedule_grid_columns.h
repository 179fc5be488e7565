// The columns of the schedule grid both consoles show, with their captions, widths and display
// masks.
#pragma once

#include "platform/ui/qt/record_grid.h"

#include <vector>

namespace core {

// The schedule grid's seventeen columns, all read only, in the order of core::ScheduleCell.
std::vector<ui::Column> scheduleGridColumns();

} // namespace core
