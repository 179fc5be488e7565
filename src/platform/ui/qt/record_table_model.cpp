/*
 * Copies the rows of a work area or a record source into memory, serves them to a Qt table view,
 * and writes typed cells back through the work area. Binding resolves the columns to field numbers
 * and reads the rows; a reload reads them again and announces the smallest change that fits. rows_
 * and recnos_ run in parallel, and currentRow_ is an index into both, so they have to be replaced
 * together. Cell text and styles come from these copies, while edits and cursor following first
 * check that the area still holds the table that was bound.
 */
#include "platform/ui/qt/record_grid.h"

#include "platform/dbf/error.h"
#include "platform/ui/qt/record_cell_text.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

const QColor kText(0, 0, 0);
const QColor kBase(255, 255, 255);
const QColor kMarkBackground(255, 255, 0);
const QColor kMarkHeader(255, 0, 0);

// A colour set in `over` wins and an unset one lets the lower layer show through. Bold only adds
// up: no later layer can switch it off.
void layer(CellStyle& into, const CellStyle& over)
{
    if (over.foreground)
        into.foreground = over.foreground;
    if (over.background)
        into.background = over.background;
    into.bold = into.bold || over.bold;
}

CellStyle selectionHighlight()
{
    // The palette is read at each call, so a changed colour scheme shows at the next repaint.
    // Naming the Active group keeps the colours the same when the window loses focus.
    const QPalette palette = QGuiApplication::palette();
    return {palette.color(QPalette::Active, QPalette::HighlightedText), palette.color(QPalette::Active, QPalette::Highlight),
            false};
}

QFont boldFont()
{
    QFont font;   // only the weight is set, so the view's own font is kept
    font.setBold(true);
    return font;
}

// `field`: the field the column shows, or nullptr.
Qt::Alignment qtAlign(Align align, const dbf::FieldDef* field)
{
    switch (align) {
    case Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    // Resolves to Left or Right and calls itself once. A numeric field gives Right; any other
    // field, or a column without one, gives Left.
    case Align::ByType: return qtAlign(field && dbf::isNumeric(field->type) ? Align::Right : Align::Left, nullptr);
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The work area's cursor is put back where it stood when a reading pass leaves.
class CursorKept {
public:
    // Both the number and the end state are kept, because a cursor at the end is put back
    // differently: with 10 records it goes to 11, one past the last.
    explicit CursorKept(dbf::WorkArea& area) : area_(area), recno_(area.recno()), eof_(area.eof()) {}
    ~CursorKept()
    {
        // A destructor is noexcept by default, so an error leaving this one would end the program.
        try {
            area_.go(eof_ ? area_.recordCount() + 1 : recno_);
        } catch (...) {   // the pass already failed; its error is the one to report
        }
    }
    CursorKept(const CursorKept&) = delete;
    CursorKept& operator=(const CursorKept&) = delete;

private:
    dbf::WorkArea& area_;
    std::uint32_t recno_;
    bool eof_;
};

} // namespace

// fields_ takes its size from columns_ after the move, so columns_ has to be declared before it in
// the class. -1 stands for a column with no resolved field.
RecordTableModel::RecordTableModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), fields_(columns_.size(), -1)
{
}

void RecordTableModel::setWorkArea(dbf::WorkArea* area)
{
    beginResetModel();
    // Without areas_, liveArea() hands out area_ unchecked, so the caller must keep the area alive
    // for as long as the model uses it.
    areas_ = nullptr;
    area_ = area;
    source_ = nullptr;
    bind();
}

void RecordTableModel::setSource(const dbf::RecordSource* source)
{
    beginResetModel();
    areas_ = nullptr;
    // With no area, liveArea() gives null: no column is writable and followAreaCursor() does
    // nothing.
    area_ = nullptr;
    source_ = source;
    bind();
}

void RecordTableModel::showArea(dbf::WorkAreas& areas, int number)
{
    beginResetModel();
    areas_ = &areas;
    areaNumber_ = number;
    // The number is kept beside the pointer, so that catchUp() can notice a table closed or opened
    // again under it. A number with no area binds to an empty table without an error.
    area_ = areas.find(number);
    source_ = nullptr;
    bind();
}

dbf::WorkArea* RecordTableModel::liveArea() const
{
    if (!areas_)
        return area_;
    dbf::WorkArea* now = areas_->find(areaNumber_);
    // area_ may point to an area that is gone, so it is compared and not dereferenced. The
    // structure is compared too, since the same area object can hold another table than the one
    // the field numbers were resolved for.
    return now && now == area_ && now->source().structure() == structure_ ? now : nullptr;
}

void RecordTableModel::catchUp()
{
    if (!areas_)
        return;
    dbf::WorkArea* now = areas_->find(areaNumber_);
    const dbf::StructurePtr nowStructure = now ? now->source().structure() : nullptr;
    // Nothing was opened, closed or swapped under the number, so rows, selection and current row
    // stay. Otherwise everything is bound again under a reset, and an error from bind() reaches
    // the caller.
    if (now == area_ && nowStructure == structure_)
        return;
    beginResetModel();
    area_ = now;
    bind();
}

// Resolves the columns' fields and reads the rows; the reset begun by the caller ends here.
void RecordTableModel::bind()
{
    const int before = currentRow_;
    rows_.clear();
    recnos_.clear();
    currentRow_ = -1;
    std::fill(fields_.begin(), fields_.end(), -1);
    // Has to be cleared before readRows(), which skips the area while failed_ is set.
    failed_ = false;
    structure_ = area_ ? area_->source().structure() : source_ ? source_->structure() : nullptr;
    try {
        const dbf::Structure* structure = structure_.get();
        // A column with its own value function stays at -1 even if it names a field, which also
        // makes it read-only.
        for (std::size_t c = 0; structure && c < columns_.size(); ++c)
            if (!columns_[c].field.empty() && !columns_[c].value)
                fields_[c] = structure->require(columns_[c].field);
        readRows(rows_, recnos_);
    } catch (...) {
        // Shown by number, the area stays the one that failed (nothing shown, no retry at
        // every reload); otherwise nothing is bound.
        if (!areas_) {
            area_ = nullptr;
            structure_ = nullptr;
        }
        failed_ = true;
        std::fill(fields_.begin(), fields_.end(), -1);
        source_ = nullptr;
        rows_.clear();
        recnos_.clear();
        // Qt needs each beginResetModel() paired with an end, also on failure. The model is
        // already empty and consistent here, so views and listeners can query it before the error
        // goes on.
        endResetModel();
        if (before != -1)
            emit currentRowChanged(-1);
        throw;
    }
    endResetModel();
    if (before != -1)
        emit currentRowChanged(-1);
}

// Appends to the two vectors it is given. bind() passes the members and clears them on an error;
// the other callers pass locals, so a failed read leaves the shown rows as they were.
void RecordTableModel::readRows(std::vector<dbf::Record>& rows, std::vector<std::uint32_t>& recnos) const
{
    if (dbf::WorkArea* area = liveArea(); area && !failed_) {
        // The loop moves the area's own cursor, which other code may rely on; this puts it back on
        // return and on an exception.
        CursorKept kept(*area);
        for (area->goTop(); !area->eof(); area->skip()) {
            recnos.push_back(area->recno());
            rows.push_back(area->current());
        }
    } else if (source_) {
        const std::uint32_t count = source_->recordCount();
        // Records are numbered from 1, which leaves 0 free to mean "no record" in recnoAt() and
        // rowOf().
        for (std::uint32_t r = 1; r <= count; ++r) {
            recnos.push_back(r);
            rows.push_back(source_->read(r));
        }
    }
}

void RecordTableModel::reload()
{
    // Has to come first: if the table was swapped, the field numbers must fit the new structure
    // before its rows are taken in.
    catchUp();
    std::vector<dbf::Record> rows;
    std::vector<std::uint32_t> recnos;
    readRows(rows, recnos);
    takeRows(std::move(rows), std::move(recnos));
}

// New rows in place of the old. The same records in the same places: the cells change.
// The same number of rows: a new layout, the view's current cell and selection following
// their records. Otherwise a reset. The current row follows its record; when that is gone,
// the row that took its place (the last row at the end) is current.
void RecordTableModel::takeRows(std::vector<dbf::Record> rows, std::vector<std::uint32_t> recnos)
{
    const int before = currentRow_;
    // Read before recnos_ is replaced; afterwards the old row number would name another record.
    const std::uint32_t beforeRecno = recnoAt(currentRow_);
    const int columnCount = static_cast<int>(columns_.size());

    if (recnos == recnos_) {
        rows_ = std::move(rows);
        // With no rows or no columns there is no valid index to announce.
        if (!rows_.empty() && columnCount > 0)
            emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, columnCount - 1));
    } else if (recnos.size() == recnos_.size()) {
        // Qt requires this signal before the rows move, so that views can save their state as
        // persistent indexes for the remapping below.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const std::vector<std::uint32_t> old = std::exchange(recnos_, std::move(recnos));
        rows_ = std::move(rows);
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        for (const QModelIndex& i : from) {
            // Persistent indexes still carry old row numbers, so the way leads through the old
            // record list. With records 5, 7, 9 becoming 7, 5, 9, an index on row 0 means record 5
            // and moves to row 1.
            const int r = rowOf(old[static_cast<std::size_t>(i.row())]);
            // A record that has gone gets an invalid index, which drops it from the selection.
            to.append(r < 0 ? QModelIndex() : index(r, i.column()));
        }
        changePersistentIndexList(from, to);
        // Done before layoutChanged, so that views repainting on that signal already see the new
        // current row.
        moveCurrent(before, beforeRecno);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    } else {
        beginResetModel();
        rows_ = std::move(rows);
        recnos_ = std::move(recnos);
        moveCurrent(before, beforeRecno);
        endResetModel();
    }
    // The row number alone is not enough. If record 7 goes from 5, 7, 9 while row 1 is current,
    // row 1 stays current but now shows record 9, and listeners must hear of it.
    if (currentRow_ == before && recnoAt(currentRow_) == beforeRecno)
        return;
    // The old row may lie beyond the end of a shorter table.
    if (before >= 0 && before < rowCount())
        emitRowChanged(before);
    if (currentRow_ >= 0)
        emitRowChanged(currentRow_);
    emit currentRowChanged(currentRow_);
}

// Expects rows_ and recnos_ to hold the new rows already, while `row` and `recnoBefore` describe
// the old state.
void RecordTableModel::moveCurrent(int row, std::uint32_t recnoBefore)
{
    if (row < 0 || rows_.empty()) {
        currentRow_ = -1;
        return;
    }
    const int followed = rowOf(recnoBefore);
    // If row 2 was current in 5, 7, 9 and record 9 is gone, min(2, 1) makes row 1 current, which
    // is record 7.
    currentRow_ = followed >= 0 ? followed : std::min(row, static_cast<int>(rows_.size()) - 1);
}

// Gives 0 for a row out of range, including -1 for "no current row"; rowOf() turns that 0 back
// into -1.
std::uint32_t RecordTableModel::recnoAt(int row) const
{
    return row >= 0 && row < rowCount() ? recnos_[static_cast<std::size_t>(row)] : 0;
}

int RecordTableModel::rowOf(std::uint32_t recno) const
{
    const auto at = std::find(recnos_.begin(), recnos_.end(), recno);
    return recno == 0 || at == recnos_.end() ? -1 : static_cast<int>(at - recnos_.begin());
}

const dbf::Record& RecordTableModel::recordAt(int row) const
{
    // at() throws std::out_of_range for a bad row; a negative one becomes a huge index and is
    // caught too. The reference holds only until the rows are next replaced.
    return rows_.at(static_cast<std::size_t>(row));
}

void RecordTableModel::followAreaCursor()
{
    catchUp();
    const dbf::WorkArea* area = liveArea();
    // At the end of the area the current row stays where it is. A cursor on a record that is not
    // among the rows read leaves no row current.
    if (area != nullptr && !failed_ && !area->eof())
        setCurrentRow(rowOf(area->recno()));
}

void RecordTableModel::setCurrentRow(int row)
{
    // Any row out of range means "none", so setCurrentRow(0) on an empty table gives -1.
    if (row < 0 || row >= rowCount())
        row = -1;
    if (row == currentRow_)
        return;
    // currentRow_ changes before the signals, because the repaint they cause asks styleOf() and
    // headerData() which row is current.
    const int before = std::exchange(currentRow_, row);
    if (before >= 0)
        emitRowChanged(before);
    if (row >= 0)
        emitRowChanged(row);
    emit currentRowChanged(row);
}

// A row's colours and its record marker are drawn again.
void RecordTableModel::emitRowChanged(int row)
{
    // Without columns there are no cells to index, but the row header still has its marker to
    // redraw.
    if (!columns_.empty())
        emit dataChanged(index(row, 0), index(row, static_cast<int>(columns_.size()) - 1));
    emit headerDataChanged(Qt::Vertical, row, row);
}

void RecordTableModel::setRowStyle(std::function<CellStyle(const dbf::Record&, int, bool)> style)
{
    rowStyle_ = std::move(style);
    if (rowCount() > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void RecordTableModel::setCellStyle(std::function<CellStyle(const dbf::Record&, int, int, bool)> style)
{
    cellStyle_ = std::move(style);
    if (rowCount() > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void RecordTableModel::setCurrentRowStyle(CellStyle style)
{
    currentRowStyle_ = style;
    if (currentRow_ >= 0)
        emitRowChanged(currentRow_);
}

bool RecordTableModel::isSortColumn(int column) const
{
    return std::find(sortColumns_.begin(), sortColumns_.end(), column) != sortColumns_.end();
}

void RecordTableModel::markSortColumn(int column, SortMark mark) { markSortColumns({column}, mark); }

void RecordTableModel::markSortColumns(std::vector<int> columns, SortMark mark)
{
    // Columns that do not exist are dropped: {2, 9} in a table of five columns leaves {2}. If none
    // is left, the mark becomes None as well, so a mark and its columns are set or cleared
    // together.
    std::erase_if(columns, [this](int c) { return c < 0 || c >= columnCount(); });
    if (columns.empty() || mark == SortMark::None) {
        columns.clear();
        mark = SortMark::None;
    }
    sortColumn_ = columns.empty() ? -1 : columns.front();
    sortColumns_ = std::move(columns);
    sortMark_ = mark;
    if (!columns_.empty()) {
        // The whole header is announced, not just the new columns, so that earlier marks disappear
        // too.
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

void RecordTableModel::setWriteFailureHandler(std::function<void(const std::exception&)> handler)
{
    writeFailure_ = std::move(handler);
}

const dbf::FieldDef* RecordTableModel::fieldAt(int column) const
{
    // The range is tested before fields_ is indexed. A field number of 0 or more exists only while
    // structure_ is set, which makes the dereference below valid.
    if (column < 0 || column >= columnCount() || fields_[static_cast<std::size_t>(column)] < 0)
        return nullptr;
    return &structure_->field(fields_[static_cast<std::size_t>(column)]);
}

bool RecordTableModel::isWritable(int column) const
{
    const dbf::FieldDef* field = fieldAt(column);
    // The live area is asked for at each call, so cells stop being editable once the table is
    // closed or swapped, even though its rows are still shown.
    return liveArea() && field && !columns_[static_cast<std::size_t>(column)].readOnly && isTypeable(*field);
}

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so Qt expects 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

std::string RecordTableModel::displayText(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    const Column& c = columns_[static_cast<std::size_t>(column)];
    const dbf::Record& record = rows_[static_cast<std::size_t>(row)];
    if (c.value)
        return c.value(record);
    const int field = fields_[static_cast<std::size_t>(column)];
    return field < 0 ? std::string() : cellDisplayText(record, field, c.mask);
}

// Layers go from weakest to strongest: row style, cell style, sort mark, current row. A later
// colour replaces an earlier one.
CellStyle RecordTableModel::styleOf(int row, int column) const
{
    CellStyle style;
    if (row < 0 || row >= rowCount())
        return style;
    const dbf::Record& record = rows_[static_cast<std::size_t>(row)];
    const bool current = row == currentRow_;
    if (rowStyle_)
        layer(style, rowStyle_(record, row, current));
    if (cellStyle_)
        layer(style, cellStyle_(record, row, column, current));
    if (sortMark_ == SortMark::ColumnAndHeader && isSortColumn(column))
        layer(style, {std::nullopt, kMarkBackground, true});
    if (current) {
        if (currentRowStyle_)
            layer(style, *currentRowStyle_);
        else if (!rowStyle_)
            layer(style, selectionHighlight());
    }
    return style;
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(displayText(index.row(), index.column()));
    case Qt::EditRole: {
        const int field = fields_[static_cast<std::size_t>(index.column())];
        // A column without a field has no stored value to edit, so it gives its display text. For
        // the others the edit text is built without the column's mask.
        if (field < 0)
            return QString::fromStdString(displayText(index.row(), index.column()));
        return QString::fromStdString(cellEditText(rows_[static_cast<std::size_t>(index.row())], field));
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            qtAlign(columns_[static_cast<std::size_t>(index.column())].align, fieldAt(index.column())));
    // Unstyled cells get an explicit colour too, so the view's palette does not show through.
    case Qt::BackgroundRole: return QBrush(styleOf(index.row(), index.column()).background.value_or(kBase));
    case Qt::ForegroundRole: return QBrush(styleOf(index.row(), index.column()).foreground.value_or(kText));
    case Qt::FontRole:
        if (styleOf(index.row(), index.column()).bold)
            return boldFont();
        return {};
    default: return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Handled before the range check below, because `section` is a row here and a column there.
    if (orientation == Qt::Vertical) {
        // The record marker: a pointer on the current row, nothing on the others.
        if (role == Qt::DisplayRole)
            return section == currentRow_ ? QStringLiteral("\u25B6") : QString();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return {};
    }
    if (section < 0 || section >= columnCount())
        return {};
    const bool marked = sortMark_ != SortMark::None && isSortColumn(section);
    switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(columns_[static_cast<std::size_t>(section)].caption);
    case Qt::ForegroundRole: return QBrush(marked ? kMarkHeader : kText);
    case Qt::BackgroundRole:
        // headerColours_ may be shorter than the columns; a missing or invalid entry leaves the
        // header's default background.
        if (static_cast<std::size_t>(section) < headerColours_.size()
            && headerColours_[static_cast<std::size_t>(section)].isValid())
            return headerColours_[static_cast<std::size_t>(section)];
        return {};
    case Qt::FontRole:
        if (marked)
            return boldFont();
        return {};
    default: return {};
    }
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isWritable(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Writability is checked again here, as the area may have changed since flags() let the editor
    // open. writeCell() relies on it when it dereferences fieldAt().
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || !isWritable(index.column()))
        return false;
    // Qt does not support exceptions passing through its event handling, so a failed write is
    // reported here and answered with false. An unchanged value counts as success.
    try {
        writeCell(index.row(), index.column(), value.toString());
        return true;
    } catch (const std::exception& error) {
        if (writeFailure_)
            writeFailure_(error);
        else
            qWarning("%s", error.what());
        return false;
    }
}

// Writes a typed value through the work area, which stands on the record afterwards, as under
// a bound grid. Nothing is written when the value is what the cell holds.
void RecordTableModel::writeCell(int row, int column, const QString& typed)
{
    const dbf::FieldDef& field = *fieldAt(column);
    const int f = fields_[static_cast<std::size_t>(column)];
    const dbf::Value value = cellValue(field, typed.toStdString());

    // Works on a copy, so a refused value leaves the shown row untouched.
    dbf::Record changed = rows_[static_cast<std::size_t>(row)];
    changed.setValue(f, value);   // refuses what the field cannot hold before anything is locked
    // Compares stored bytes rather than typed text, so typing the same value in another form
    // causes no write.
    if (changed.fieldBytes(f) == rows_[static_cast<std::size_t>(row)].fieldBytes(f))
        return;

    // The area may have been closed or opened again since the rows were read.
    dbf::WorkArea* area = liveArea();
    if (!area)
        throw dbf::Error(dbf::ErrorCode::NoTableOpen, std::to_string(areaNumber_));
    const std::uint32_t recno = recnoAt(row);
    area->go(recno);
    // The record may no longer be reachable under its number; without this test the value could
    // land in another record.
    if (area->eof() || area->recno() != recno)
        throw dbf::Error(dbf::ErrorCode::RecordOutOfRange, area->alias() + " " + std::to_string(recno));
    area->replace(field.name, value);

    // The orders follow the write, and so do the rows.
    std::vector<dbf::Record> rows;
    std::vector<std::uint32_t> recnos;
    // The cursor stands on the written record, and readRows() puts it back there after its pass.
    readRows(rows, recnos);
    // A write to a field the order depends on can move the record, so `row` may name another one
    // from here on; takeRows() carries the current row along.
    takeRows(std::move(rows), std::move(recnos));
}

} // namespace ui
