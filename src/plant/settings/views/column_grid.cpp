#include "plant/settings/views/column_grid.h"

#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"

#include <QWidget>

namespace plant {

ui::RecordGrid* columnGrid(const std::vector<GridColumn>& columns, const ColumnGridOptions& options,
                           BoundGridModel::Store store, QWidget* parent)
{
    std::vector<ui::Column> out;
    if (options.deleteMarks)
        out.push_back(ui::deleteMarkColumn());
    if (options.recordNumbers)
        out.push_back(ui::readOnlyColumn("번호", "NO", 44, "", ui::Align::Right));
    const int leading = static_cast<int>(out.size());
    for (const GridColumn& c : columns) {
        ui::Column column;
        column.caption = c.header;
        column.field = c.field;
        column.width = options.width;
        column.mask = c.mask;
        column.align = options.allRight || !c.mask.empty() ? ui::Align::Right : ui::Align::Left;
        column.readOnly = c.field.empty();
        if (c.field.empty())
            column.value = [](const dbf::Record&) { return std::string(); };
        out.push_back(column);
    }
    if (options.lastColumnWidth > 0 && !columns.empty())
        out.back().width = options.lastColumnWidth;
    auto* model = new BoundGridModel(std::move(out), leading, options.fixedRows, std::move(store), parent);
    ui::GridOptions grid;
    grid.recordMarker = options.recordMarker;
    grid.verticalScrollBar = options.verticalScrollBar;
    grid.resizable = options.resizable;
    auto* view = new ui::RecordGrid(model, grid, parent);
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (!columns[c].mask.empty())
            view->setEditMask(static_cast<int>(c) + leading, columns[c].mask);
    return view;
}

} // namespace plant
