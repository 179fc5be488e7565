// Grids over tables and results: what every screen's grid is built from.
//
// A RecordTableModel shows the visible records of a work area (in its active order) or of a
// RecordSource through column bindings; colours come from callbacks; the current row is
// highlighted; a header click can mark its column (yellow cells, red bold header) or only
// the header (red bold), as each screen wants. RecordGrid is the QTableView that goes with it.
#pragma once

#include "platform/dbf/record_source.h"
#include "platform/dbf/work_area.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class Align { Left, Right, Center };

struct Column {
    std::string caption;      // UTF-8
    std::string field;        // field of the source; empty when `value` computes the cell
    int width = 80;           // pixels
    std::string mask;         // display mask ("9999.99", "9-999", "####"); empty: the stored text
    Align align = Align::Left;
    bool readOnly = true;
    // Computed display text (UTF-8), for cells that are not one field.
    std::function<std::string(const dbf::Record&)> value;
};

struct CellStyle {
    std::optional<QColor> foreground, background;
    bool bold = false;
};

enum class SortMark { None, ColumnAndHeader, HeaderOnly };

class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordTableModel(std::vector<Column> columns, QObject* parent = nullptr);

    // Show the visible records of `area` in its current order (hidden deleted ones left out),
    // or every record of `source` in record order. Neither is owned; both must outlive the model
    // or be replaced first. nullptr shows nothing.
    void setWorkArea(dbf::WorkArea* area);
    void setSource(const dbf::RecordSource* source);
    // Re-read the rows (after writes, refreshes, order changes).
    void reload();

    std::uint32_t recnoAt(int row) const;      // 0 for no such row
    int rowOf(std::uint32_t recno) const;      // -1 when not shown
    const dbf::Record& recordAt(int row) const;

    void setCurrentRow(int row);
    int currentRow() const { return currentRow_; }

    // Styles: the row callback first, the cell callback over it, the sort mark over both.
    void setRowStyle(std::function<CellStyle(const dbf::Record&, int row, bool current)> style);
    void setCellStyle(std::function<CellStyle(const dbf::Record&, int row, int column, bool current)> style);
    void setCurrentRowStyle(CellStyle style);   // default: the highlight of the selection

    void markSortColumn(int column, SortMark mark);   // -1 clears
    int sortColumn() const { return sortColumn_; }

    // An edit of a writable cell goes through WorkArea::replace (record lock, orders kept);
    // a failure is passed to the handler (the error dialog) and the cell keeps its old value.
    void setWriteFailureHandler(std::function<void(const std::exception&)> handler);

    const std::vector<Column>& columns() const { return columns_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The display text of a cell (UTF-8), as data() shows it.
    std::string displayText(int row, int column) const;

private:
    std::vector<Column> columns_;
    dbf::WorkArea* area_ = nullptr;
    const dbf::RecordSource* source_ = nullptr;
    std::vector<dbf::Record> rows_;
    std::vector<std::uint32_t> recnos_;
    int currentRow_ = -1;
    int sortColumn_ = -1;
    SortMark sortMark_ = SortMark::None;
    std::function<CellStyle(const dbf::Record&, int, bool)> rowStyle_;
    std::function<CellStyle(const dbf::Record&, int, int, bool)> cellStyle_;
    std::optional<CellStyle> currentRowStyle_;
    std::function<void(const std::exception&)> writeFailure_;
};

struct GridOptions {
    int rowHeight = 21;
    bool recordMarker = true;       // the row marker column at the left
    bool verticalScrollBar = true;
    bool horizontalScrollBar = false;
    bool resizable = false;         // headers and rows
};

class RecordGrid : public QTableView {
    Q_OBJECT
public:
    RecordGrid(RecordTableModel* model, GridOptions options, QWidget* parent = nullptr);
    RecordTableModel* recordModel() const { return model_; }

signals:
    void headerClicked(int column);
    void currentRowChanged(int row);
    void cellDoubleClicked(int row, int column);
    void cellRightClicked(int row, int column);

private:
    RecordTableModel* model_;
};

} // namespace ui
