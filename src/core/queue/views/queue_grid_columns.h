// The columns of the load queue grids both consoles show, with their captions, widths and
// display masks, and the grids' options.
#pragma once

#include "platform/ui/qt/record_grid.h"

#include <vector>

namespace core {

// A load queue grid's eleven columns, all read only.
std::vector<ui::Column> queueGridColumns();

// A queue grid's rows, its height with the header and six rows, and its options (record
// marker, no scroll bars).
inline constexpr int kQueueRowHeight = 21;
inline constexpr int kQueueGridHeight = kQueueRowHeight * 7 + 4;
ui::GridOptions queueGridOptions();

} // namespace core
