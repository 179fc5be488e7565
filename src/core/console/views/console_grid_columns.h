// The columns of the grids both consoles show: the day's schedule and the load queues, with
// their captions, widths and display masks.
#pragma once

#include "platform/ui/qt/record_grid.h"

#include <vector>

namespace core {

// The schedule grid's seventeen columns, all read only, in the order of core::ScheduleCell.
std::vector<ui::Column> scheduleGridColumns();

// A load queue grid's eleven columns, all read only.
std::vector<ui::Column> queueGridColumns();

// A queue grid's rows, its height with the header and six rows, and its options (record
// marker, no scroll bars).
inline constexpr int kQueueRowHeight = 21;
inline constexpr int kQueueGridHeight = kQueueRowHeight * 7 + 4;
ui::GridOptions queueGridOptions();

} // namespace core
