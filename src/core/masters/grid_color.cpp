/*
 * Select mode gives all columns one look and colours by row; edit mode drops row colours and
 * colours by column.
 */
#include "core/masters/grid_color.h"

namespace core {

ColumnLook columnLook(bool editing, int column)
{
    if (!editing)
        return ColumnLook{};
    return ColumnLook{false, kBlack, kEditCell, column == 0 ? kCodeColumn : kWhite};
}

std::optional<Rgb> rowBack(bool editing, bool isNowRow)
{
    if (editing)
        return std::nullopt;
    return isNowRow ? kSelectCell : kOtherRow;
}

} // namespace core
