/*
 * Supplies the column list and the display options of the queue grids, with the columns in their
 * order from left to right.
 */
#include "core/queue/views/queue_grid_columns.h"

#include "platform/ui/qt/form_parts.h"

namespace core {

std::vector<ui::Column> queueGridColumns()
{
    using ui::Align;
    // Every column is made through this one function, which keeps the whole grid read only.
    constexpr auto column = &ui::readOnlyColumn;
    return {
        column("No", "CODE", 26, "99", Align::Right),           column("거 래 처", "SAHO", 122, "", Align::Left),
        column("현 장 명", "HYUN", 140, "", Align::Left),       column("규격No", "BCODE", 50, "9-999", Align::Left),
        column("규  격", "TYPE", 76, "99-999-99", Align::Left), column("m3", "LUBE", 44, "99.99", Align::Right),
        column("인쇄량", "S_LUBE", 48, "99.99", Align::Right),  column("차번", "CNO", 40, "9999", Align::Left),
        column("기사명", "NAME", 60, "", Align::Left),          column("시간", "TIME", 38, "####", Align::Left),
        column("확인", "BNO", 32, "9", Align::Center),
    };
}

ui::GridOptions queueGridOptions()
{
    ui::GridOptions o;
    // kQueueGridHeight is computed from the same constant (21 x 7 + 4 = 151), so row and grid
    // height change together.
    o.rowHeight = kQueueRowHeight;
    o.recordMarker = true;
    o.verticalScrollBar = false;
    o.horizontalScrollBar = false;
    return o;
}

} // namespace core
