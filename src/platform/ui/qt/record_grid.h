// Grids over tables and results: what every screen's grid is built from.
//
// A RecordTableModel shows the visible records of a work area (in its active order) or of a
// RecordSource through column bindings; colours come from callbacks; the current row is
// highlighted; a header click can mark its column (yellow cells, red bold header) or only
// the header (red bold), as each screen wants. RecordGrid is the QTableView that goes with it.
#pragma once

#include "platform/dbf/record_source.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Dialogs;

// ByType: numbers right, other fields left, by the type of the field the column shows.
enum class Align { Left, Right, Center, ByType };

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

// The column "삭제" of a grid that shows delete marks: "*" on a delete-marked record, centred.
Column deleteMarkColumn();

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
    // or be replaced first. nullptr shows nothing. No row is current afterwards. A column whose
    // field the table lacks throws Error(FieldNotFound), and nothing is shown.
    void setWorkArea(dbf::WorkArea* area);
    void setSource(const dbf::RecordSource* source);
    // Show the work area numbered `number` of `areas` (which must outlive the model) as
    // setWorkArea does, found by its number whenever the model uses it: when any screen has
    // closed the area or opened another table in it, the model shows that afresh at its next
    // reload() or followAreaCursor(), and until then writes nothing and holds no pointer to
    // what was closed. (An opening is known by its table's structure, which the model holds.)
    void showArea(dbf::WorkAreas& areas, int number);
    // The number of the area shown by number, or 0.
    int shownArea() const { return areas_ ? areaNumber_ : 0; }
    // Re-read the rows (after writes, refreshes, order changes). The current row follows its
    // record; when that is no longer shown, the row that took its place (or the last) is current.
    void reload();

    std::uint32_t recnoAt(int row) const;      // 0 for no such row
    int rowOf(std::uint32_t recno) const;      // -1 when not shown
    const dbf::Record& recordAt(int row) const;

    void setCurrentRow(int row);
    int currentRow() const { return currentRow_; }
    // Makes the row of the work area's current record current; at the area's end of file the
    // current row stays as it is.
    void followAreaCursor();

    // Styles: the row callback first, the cell callback over it, the sort mark over both, and
    // on the current row the current-row style over all of them (a style sets only what it
    // names; bold adds up). Cells without a colour are black on white.
    // Header backgrounds by column (an invalid colour: the style's own); none by default.
    void setHeaderColours(std::vector<QColor> colours) { headerColours_ = std::move(colours); }
    void setRowStyle(std::function<CellStyle(const dbf::Record&, int row, bool current)> style);
    void setCellStyle(std::function<CellStyle(const dbf::Record&, int row, int column, bool current)> style);
    // Default: the selection highlight, but only while no row callback is set (a screen with
    // its own row colours colours its current row itself).
    void setCurrentRowStyle(CellStyle style);

    void markSortColumn(int column, SortMark mark);   // -1 clears
    // Several columns marked at once (one order over them); sortColumn() is the first.
    void markSortColumns(std::vector<int> columns, SortMark mark);
    int sortColumn() const { return sortColumn_; }

    // An edit of a writable cell goes through WorkArea::replace (record lock, orders kept);
    // a failure is passed to the handler (the error dialog) and the cell keeps its old value.
    // The area's cursor then stands on the edited record and the rows follow the order. An
    // unchanged value writes nothing. Reading rows leaves the cursor where it stood.
    void setWriteFailureHandler(std::function<void(const std::exception&)> handler);

    const std::vector<Column>& columns() const { return columns_; }
    // The field a column shows, or nullptr (a computed column, or nothing bound).
    const dbf::FieldDef* fieldAt(int column) const;
    // Whether a cell of the column can be edited: a writable field column over a work area.
    bool isWritable(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The display text of a cell (UTF-8), as data() shows it.
    std::string displayText(int row, int column) const;
    // The style a cell is drawn with, every layer applied.
    CellStyle styleOf(int row, int column) const;

signals:
    // The current row moved: set by setCurrentRow, or followed its record through reload().
    void currentRowChanged(int row);

private:
    void bind();
    // The area shown, when it is still the opening the rows were read from.
    dbf::WorkArea* liveArea() const;
    // Shown by number and the area was closed or opened again: bind to what it holds now.
    void catchUp();
    void readRows(std::vector<dbf::Record>& rows, std::vector<std::uint32_t>& recnos) const;
    void takeRows(std::vector<dbf::Record> rows, std::vector<std::uint32_t> recnos);
    void moveCurrent(int row, std::uint32_t recnoBefore);
    void writeCell(int row, int column, const QString& typed);
    void emitRowChanged(int row);

    std::vector<Column> columns_;
    std::vector<int> fields_;   // field index per column, -1 for none
    dbf::WorkArea* area_ = nullptr;   // shown by number: only compared, used through liveArea()
    const dbf::RecordSource* source_ = nullptr;
    dbf::WorkAreas* areas_ = nullptr;
    int areaNumber_ = 0;
    dbf::StructurePtr structure_;      // what the columns are bound to
    bool failed_ = false;              // binding the columns failed: nothing shown
    std::vector<dbf::Record> rows_;
    std::vector<std::uint32_t> recnos_;
    int currentRow_ = -1;
    bool isSortColumn(int column) const;
    int sortColumn_ = -1;
    std::vector<int> sortColumns_;
    SortMark sortMark_ = SortMark::None;
    std::vector<QColor> headerColours_;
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

// Whether typed text fits an input mask: '9' and '#' a digit or a blank, 'X', 'A', 'N', '!'
// any character, anything else itself; a literal left out before a character that fits the
// next place is put in (`input` and `pos` change). A numeric mask ("9999.99") takes up to its
// digits before and after the point. Fewer characters than the mask has always fit.
bool fitsMask(std::string_view mask, QString& input, int& pos);
// A validator of a text box: the mask (empty: none) and at most `byteWidth` bytes in code
// page 949 (0: any number).
class QValidator* maskValidator(const std::string& mask, int byteWidth, QObject* parent);

// Whole-row selection; the view's cursor and the model's current row follow each other. The
// grid does not move a work area's cursor: a screen that wants it to follow the current row
// does so with recnoAt() on currentRowChanged. Keys the grid does not use (Esc among them)
// go on to its parent, as Qt's do.
//
// Ctrl+P with the cursor in the first column runs the grid-width aid (grid_width.h) once the
// grid has one; the screen host gives one to every grid of the screens it opens.
struct GridWidthAid {
    std::filesystem::path folder;   // where REPORT1.DOC is written: the station folder
    Dialogs* dialogs = nullptr;     // its message, and a failure to write it
    std::string form;               // the screen's form name ("car_disp")
    std::string grid;               // the grid's number as text ("1")
};

class RecordGrid : public QTableView {
    Q_OBJECT
public:
    RecordGrid(RecordTableModel* model, GridOptions options, QWidget* parent = nullptr);
    RecordTableModel* recordModel() const { return model_; }

    void setGridWidthAid(GridWidthAid aid) { widthAid_ = std::move(aid); }
    const GridWidthAid& gridWidthAid() const { return widthAid_; }
    // Columns too narrow for what they hold are widened (never narrowed): a column with a
    // mask to show the mask's full width of digits, `column` to show its widest row and header.
    void widenToShowMasks();
    void widenToShowRows(int column);
    // The widths of the model's columns, in pixels.
    std::vector<int> columnWidths() const;
    // The grid's number: the digits after "Grid" in its object name ("Grid3": "3"), or empty.
    std::string gridNumber() const;
    // A cell editor is open.
    bool isEditing() const { return state() == EditingState; }
    // What the editors of a column let in (fitsMask); empty (the default): what fits the field.
    void setEditMask(int column, std::string mask) { editMasks_[column] = std::move(mask); }
    std::string editMask(int column) const
    {
        const auto found = editMasks_.find(column);
        return found == editMasks_.end() ? std::string() : found->second;
    }
    // The open cell editor commits what it holds and closes, as leaving the cell does.
    void endEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A character that the input method commits to the grid opens the cell's editor with it,
    // as a typed key does (the view alone would open the editor and drop the character).
    void inputMethodEvent(QInputMethodEvent* event) override;

signals:
    void headerClicked(int column);
    void currentRowChanged(int row);
    void cellDoubleClicked(int row, int column);
    void cellRightClicked(int row, int column);
    // The cell with the cursor moved (row or column).
    void currentCellChanged(int row, int column);
    // An editor was made for the cell, before it shows (a screen may watch its keys; its
    // filters see them before the delegate's).
    void editorOpened(QWidget* editor, int row, int column);

private:
    void followModel(int row);
    void recordWidths();
    RecordTableModel* model_;
    std::map<int, std::string> editMasks_;
    GridWidthAid widthAid_;
};

} // namespace ui
