/*
 * Builds the column table afresh on each call; the grid view appends its delete-mark column after
 * the last entry and finds a cell by its position, so an entry moved here puts its caption, width
 * and edit mask on another cell.
 */
#include "core/schedule/views/schedule_grid_columns.h"

#include "platform/ui/qt/form_parts.h"

namespace core {

std::vector<ui::Column> scheduleGridColumns()
{
    using ui::Align;
    // Read only is just the starting state: the grid's model makes a cell editable again when the
    // controller accepts typing for that cell and record.
    constexpr auto column = &ui::readOnlyColumn;
    return {
        column("No", "CODE", 26, "99", Align::Right),
        column("CODE", "SCODE", 50, "999999", Align::Left),
        column("거 래 처", "SAHO", 110, "", Align::Left),
        column("CODE", "HCODE", 38, "XXXX", Align::Left),
        column("현 장 명", "HYUN", 120, "", Align::Left),
        column("골재", "GOL", 40, "", Align::Left),
        column("시멘", "SIMEN", 40, "", Align::Left),
        column("CODE", "BCODE", 46, "9-9999", Align::Left),
        column("규격명", "BHAP", 90, "99-999-99XXX", Align::Left),
        column("예정량", "YE", 56, "9999.99", Align::Right),
        column("출하량", "CH", 56, "9999.99", Align::Right),
        column("잔량", "JAN", 56, "9999.99", Align::Right),
        column("차수", "NUGE", 36, "9999", Align::Right),
        column("막차", "F_TIME", 38, "9999", Align::Left),
        column("간격", "SPC_TIME", 34, "999", Align::Right),
        column("송 장 ", "PRT", 34, "9", Align::Center),
        column("차량현황", "REMK", 120, "", Align::Left),
    };
}

} // namespace core
