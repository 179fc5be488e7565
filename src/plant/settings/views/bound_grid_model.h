// A grid model over a work area whose typed values go to the screen's controller, which stores
// or refuses them; the model itself never writes. It may show only the first rows of the area.
#pragma once

#include "platform/ui/qt/record_grid.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <QColor>

namespace plant {

class BoundGridModel final : public ui::RecordTableModel {
public:
    // `store(recno, column, typed)`: the controller's store, `column` counted from the first
    // column after `leading` (the delete-mark column). `maxRows` 0: every row.
    using Store = std::function<bool(std::uint32_t recno, int column, const QString& typed)>;
    BoundGridModel(std::vector<ui::Column> columns, int leading, int maxRows, Store store, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    int leading_;
    int maxRows_;
    Store store_;
};

} // namespace plant
