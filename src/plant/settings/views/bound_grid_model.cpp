#include "plant/settings/views/bound_grid_model.h"

#include <algorithm>

namespace plant {

BoundGridModel::BoundGridModel(std::vector<ui::Column> columns, int leading, int maxRows, Store store, QObject* parent)
    : RecordTableModel(std::move(columns), parent), leading_(leading), maxRows_(maxRows), store_(std::move(store))
{
}

int BoundGridModel::rowCount(const QModelIndex& parent) const
{
    const int all = RecordTableModel::rowCount(parent);
    return maxRows_ > 0 ? std::min(all, maxRows_) : all;
}

bool BoundGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || !isWritable(index.column()))
        return false;
    const std::uint32_t recno = recnoAt(index.row());
    const bool stored = store_(recno, index.column() - leading_, value.toString());
    reload();
    return stored;
}

} // namespace plant
