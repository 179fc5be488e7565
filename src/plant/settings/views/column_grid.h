// A grid over a numbered work area from the plant screens' column lists (header, field, mask):
// typed values go to the controller's store, which stores or refuses them.
#pragma once

#include "plant/settings/settings_grids.h"
#include "plant/settings/views/bound_grid_model.h"

#include <vector>

class QWidget;

namespace ui {
class RecordGrid;
} // namespace ui

namespace plant {

struct ColumnGridOptions {
    bool deleteMarks = false;   // a leading delete-mark column
    bool recordNumbers = false; // a leading read-only column "번호" (the row's NO)
    int width = 60;
    int lastColumnWidth = 0; // 0: as wide as the others
    bool allRight = false;   // every column right-aligned; else those with a mask
    int fixedRows = 0;       // a grid of this many rows (BoundGridModel)
    bool recordMarker = true;
    bool verticalScrollBar = true;
    bool resizable = false;
};

ui::RecordGrid* columnGrid(const std::vector<GridColumn>& columns, const ColumnGridOptions& options,
                           BoundGridModel::Store store, QWidget* parent);

} // namespace plant
