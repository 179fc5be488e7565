#include "core/schedule/views/schedule_grid_view.h"

#include "core/schedule/schedule_grid.h"
#include "core/schedule/schedule_work.h"
#include "core/schedule/views/schedule_grid_columns.h"
#include "core/schedule/views/schedule_view_host.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/record.h"
#include "platform/ui/qt/record_grid.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include <utility>

namespace core {
namespace {

QColor colourOf(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The seventeen cells, and the delete marks after them.
std::vector<ui::Column> gridColumns()
{
    std::vector<ui::Column> columns = scheduleGridColumns();
    columns.push_back(ui::deleteMarkColumn());
    return columns;
}

// A cell takes typing when the controller says so; what is typed goes to the controller,
// never into the table by the model itself.
class ScheduleModel final : public ui::RecordTableModel {
public:
    // commit receives row, column and typed text; the model itself holds no edited value.
    ScheduleModel(ScheduleGrid& grid, std::function<void(int, int, const QString&)> commit, QObject* parent)
        : RecordTableModel(gridColumns(), parent), grid_(grid), commit_(std::move(commit))
    {
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // The base class's editable flag is taken away first and given back only where the
        // controller accepts typing for this cell and record, so a column that is no schedule cell
        // stays read-only.
        Qt::ItemFlags f = RecordTableModel::flags(index) & ~Qt::ItemIsEditable;
        const auto cell = scheduleCellAt(index.column());
        if (index.isValid() && cell && grid_.acceptsTyping(*cell, recnoAt(index.row())))
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // The row test refuses an editor that commits after the rows have become fewer than when
        // it opened.
        if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || !scheduleCellAt(index.column()))
            return false;
        commit_(index.row(), index.column(), value.toString());
        // True tells Qt the text was taken, though nothing in the model changed: the cell goes on
        // showing what the record holds, which for a code cell can still be the old value.
        return true;
    }

private:
    ScheduleGrid& grid_;
    std::function<void(int, int, const QString&)> commit_;
};

} // namespace

ScheduleGridView::ScheduleGridView(ScheduleGrid& grid, ScheduleWork& work, Session& session, ScheduleViewHost& host,
                                   QWidget* parent)
    : QObject(parent), schedule_(grid), work_(work), session_(session), host_(host)
{
    build(parent);
    schedule_.setListener(this);
}

void ScheduleGridView::changed(ScheduleChange change)
{
    switch (change) {
    case ScheduleChange::Grid: bind(); break;
    case ScheduleChange::Rows: reloadRows(); break;
    case ScheduleChange::Cursor: placeCursor(); break;
    case ScheduleChange::Look: showLook(); break;
    }
}

QLineEdit* ScheduleGridView::editor() const
{
    // Null as soon as the grid has left editing, even if the old line edit still waits for its
    // deletion, and null for an editor that is not a line edit.
    return editing() ? qobject_cast<QLineEdit*>(editor_.data()) : nullptr;
}

bool ScheduleGridView::editing() const
{
    return grid_->isEditing();
}

std::uint32_t ScheduleGridView::recnoAt(int row) const
{
    return model_->recnoAt(row);
}

int ScheduleGridView::currentColumn() const
{
    const QModelIndex at = grid_->currentIndex();
    // -1 stands for no current cell; the reset handler in build() relies on it to tell that there
    // is no column to restore.
    return at.isValid() ? at.column() : -1;
}

void ScheduleGridView::build(QWidget* parent)
{
    ScheduleGrid& schedule = schedule_;
    model_ = new ScheduleModel(
        schedule, [this](int row, int column, const QString& typed) { commit(row, column, typed); }, this);
    model_->setRowStyle([](const dbf::Record& entry, int, bool current) {
        const RowColours colours = scheduleRowColours(entry, current);
        ui::CellStyle style;
        style.background = colourOf(colours.back);
        style.foreground = colourOf(colours.text);
        return style;
    });
    // The cell with the cursor: white on dark red where the grid shows it.
    model_->setCellStyle([this](const dbf::Record&, int, int column, bool current) {
        ui::CellStyle style;
        const auto cell = cellOf(column);
        if (current && cell && column == currentColumn() && showsCursorCell(*cell)) {
            style.foreground = colourOf(kCursorCellText);
            style.background = colourOf(kCursorCellBack);
        }
        return style;
    });

    ui::GridOptions options;
    options.rowHeight = 21;
    options.horizontalScrollBar = true;
    grid_ = new ui::RecordGrid(model_, options, parent);
    grid_->setObjectName("Grid3");
    grid_->setToolTip(QString::fromUtf8(kScheduleGridTooltip));
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    grid_->setColumnHidden(kDeleteMarkColumn, true);
    // The delete marks stand at the left edge, in sight when restore mode shows them.
    grid_->horizontalHeader()->moveSection(kDeleteMarkColumn, 0);
    grid_->widenToShowMasks();
    codeWidths_ = grid_->columnWidths();
    // The cells that take typing take what their masks let in.
    for (int c = 0; c < kScheduleCellCount; ++c)
        if (inputOf(*cellOf(c)) != CellInput::None)
            grid_->setEditMask(c, model_->columns()[static_cast<std::size_t>(c)].mask);
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);

    connect(grid_, &ui::RecordGrid::currentCellChanged, this, &ScheduleGridView::cellChanged);
    connect(grid_, &ui::RecordGrid::editorOpened, this, &ScheduleGridView::editorOpened);
    // A reset of the rows (another station added an entry) keeps the cursor's column.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { columnBeforeReset_ = currentColumn(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        const int column = std::exchange(columnBeforeReset_, -1);
        const QModelIndex at = grid_->currentIndex();
        if (column >= 0 && at.isValid() && at.column() != column)
            putCursor(at.row(), column);
    });

    connect(grid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        const std::uint32_t recno = recnoAt(index.row());
        if (index.column() == kDeleteMarkColumn) {
            if (work_.showsDeleteMarks())
                dispatch("Grid3.DeleteMark", [this, recno] { work_.toggleDeleteMark(recno); });
            return;
        }
        if (const auto cell = cellOf(index.column()))
            dispatch("Grid3.Column.Click", [this, cell, recno] { schedule_.cellClicked(*cell, recno); });
    });
    connect(grid_, &ui::RecordGrid::cellDoubleClicked, this, [this](int row, int column) {
        const std::uint32_t recno = recnoAt(row);
        if (const auto cell = cellOf(column))
            dispatch("Grid3.Column.DblClick", [this, cell, recno] { schedule_.doubleClicked(*cell, recno); });
    });
    connect(grid_, &ui::RecordGrid::cellRightClicked, this, [this](int row, int column) {
        const std::uint32_t recno = recnoAt(row);
        if (const auto cell = cellOf(column))
            dispatch("Grid3.Column.RightClick", [this, cell, recno] { schedule_.rightClicked(*cell, recno); });
    });
    connect(grid_, &ui::RecordGrid::headerClicked, this, [this](int column) {
        if (const auto cell = cellOf(column))
            dispatch("Grid3.Column.Header.Click", [this, cell] { schedule_.headerClicked(*cell); });
    });
}

void ScheduleGridView::dispatch(const char* statement, const std::function<void()>& action)
{
    // While the action runs, host_.handlerRunning() is what cellChanged() and commit() test to
    // recognise events caused by a handler rather than by the user.
    host_.runHandler(statement, action);
}

// ---- the cursor's moves ----

// Leaving the old cell, the row or column change, entering the new cell: each its own handler.
// A move that the controller made (or that a running handler caused) is its own doing and
// sets off nothing; so is what follows a handler that moved the cursor on.
void ScheduleGridView::cellChanged(int row, int column)
{
    const Place before = at_;
    const Place now{recnoAt(row), column};
    at_ = now;
    const bool byLeftArrow = std::exchange(leftArrow_, false);
    inputMethodFor(cellOf(column));
    if (placing_ || host_.handlerRunning() || before == now) {
        if (!(before == now))
            committed_.reset();
        grid_->viewport()->update();
        return;
    }
    if (const auto left = cellOf(before.column); left && before.recno != 0) {
        const std::string typed = typedIn(before);
        const std::uint32_t recno = before.recno;
        dispatch("Grid3.Column.LostFocus", [this, left, recno, typed] { schedule_.cellLeft(*left, recno, typed); });
    }
    committed_.reset();
    // A handler that put the cursor elsewhere has ended this move.
    if (!(at_ == now))
        return;
    if (now.recno != 0)
        dispatch("Grid3.AfterRowColChange", [this, recno = now.recno] { schedule_.rowOrCellChanged(recno); });
    if (!(at_ == now))
        return;
    if (const auto entered = cellOf(now.column); entered && now.recno != 0) {
        const Arrival arrival = byLeftArrow ? Arrival::LeftArrow : Arrival::Other;
        dispatch("Grid3.Column.GotFocus",
                 [this, entered, recno = now.recno, arrival] { schedule_.cellEntered(*entered, recno, arrival); });
    }
    grid_->viewport()->update();
}

void ScheduleGridView::putCursor(int row, int column)
{
    {
        // setCurrentIndex() signals the change at once, so placing_ must be set around it; the
        // rollback restores the former value even when calls are nested.
        const QScopedValueRollback placing(placing_, true);
        grid_->selectionModel()->setCurrentIndex(model_->index(row, column),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Set by hand because no signal comes when the index was already current, although the row may
    // hold a different record after a reload.
    at_ = {recnoAt(row), column};
    inputMethodFor(cellOf(column));
    grid_->viewport()->update();
}

// What a cell held when it was left: what was committed into it, what its editor holds, or
// what it shows.
std::string ScheduleGridView::typedIn(const Place& place) const
{
    // Committed text comes first: the editor may already be closed, and a code cell is not stored
    // on commit. If such a cell shows 12 and 34 was typed, the model can still say 12 while this
    // returns 34.
    if (committed_ && committed_->place == place)
        return committed_->text;
    const QModelIndex at = grid_->currentIndex();
    if (editor() && at.isValid() && recnoAt(at.row()) == place.recno && at.column() == place.column)
        return editor()->text().toStdString();
    const int row = model_->rowOf(place.recno);
    // The record is no longer among the rows, so there is no text to report.
    if (row < 0)
        return {};
    return model_->index(row, place.column).data(Qt::EditRole).toString().toStdString();
}

void ScheduleGridView::moveToNextCell()
{
    const QModelIndex at = grid_->currentIndex();
    if (!at.isValid())
        return;
    int row = at.row();
    int column = at.column() + 1;
    // Hidden columns are stepped over, and the limit keeps the cursor out of the delete-mark
    // column. From the last cell of row 2 it goes to column 0 of row 3; on the last row it stays
    // where it is.
    while (column < kScheduleCellCount && grid_->isColumnHidden(column))
        ++column;
    if (column >= kScheduleCellCount) {
        if (row + 1 >= model_->rowCount())
            return;
        ++row;
        column = 0;
    }
    // placing_ is not set here, so the move runs the leave and enter handlers as a user's move
    // does.
    grid_->setCurrentIndex(model_->index(row, column));
}

// ---- editing ----

void ScheduleGridView::editorOpened(QWidget* editor, int, int column)
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    // Any other kind of editor leaves this null, and its keys are then not intercepted.
    editor_ = line;
    if (!line)
        return;
    line->installEventFilter(this);
    if (const auto cell = cellOf(column); cell && switchesKoreanInputOff(*cell)) {
        line->setInputMethodHints(line->inputMethodHints() | Qt::ImhLatinOnly);
        line->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    // Once the editor has gone, what waited for the edit runs.
    connect(line, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, [this] { editEnded(); }); });
}

// A typed value committed: kept for the cell's leaving; a value the entry stores goes to the
// controller (a code cell's is looked up when it is left or on Enter).
void ScheduleGridView::commit(int row, int column, const QString& typed)
{
    const auto cell = cellOf(column);
    const std::uint32_t recno = recnoAt(row);
    if (!cell || recno == 0)
        return;
    const std::string text = typed.toStdString();
    committed_ = Committed{{recno, column}, text};
    if (inputOf(*cell) == CellInput::Code)
        return;
    const auto edited = [this, cell, recno, text] { schedule_.cellEdited(*cell, recno, text); };
    if (host_.handlerRunning())
        edited();   // part of the handler that moved the cursor away from the edit
    else
        dispatch("Grid3.Column.Valid", edited);
}

void ScheduleGridView::closeEditor()
{
    if (!editor())
        return;
    grid_->endEdit();
    editEnded();
}

void ScheduleGridView::editEnded()
{
    // Tested again because a new editor may have opened since the old one went; the waiting work
    // then stays for that one's end.
    if (!editing())
        runWaiting();
}

void ScheduleGridView::runWaiting()
{
    // A bind re-reads the rows and clears both flags, so a waiting reload needs no run of its own
    // after it.
    if (bindWaits_)
        bind();
    else if (reloadWaits_)
        reloadRows();
}

// ---- keys and clicks ----

bool ScheduleGridView::cellKey(QKeyEvent* event, bool inEditor)
{
    const QModelIndex at = grid_->currentIndex();
    const auto cell = at.isValid() ? cellOf(at.column()) : std::nullopt;
    leftArrow_ = !inEditor && event->key() == Qt::Key_Left;
    if (!cell)
        return false;
    const std::uint32_t recno = recnoAt(at.row());
    ScheduleGrid& schedule = schedule_;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const std::string typed = typedIn({recno, at.column()});
        closeEditor();
        dispatch("Grid3.Column.KeyPress 13",
                 [&schedule, cell, recno, typed] { schedule.enterPressed(*cell, recno, typed); });
        if (!hasEnterHandler(*cell) && grid_->currentIndex() == at)
            moveToNextCell();
        return true;
    }
    case Qt::Key_Insert:
        closeEditor();
        dispatch("Grid3.Column.KeyPress 22", [&schedule, cell] { schedule.insertPressed(*cell); });
        return true;
    case Qt::Key_Delete:
        if (inEditor)
            return false;
        dispatch("Grid3.Column.KeyPress 7", [&schedule, cell, recno] { schedule.deletePressed(*cell, recno); });
        return true;
    case Qt::Key_P:
        // Ctrl+P: the widths to the controller, in place of the grid-width aid.
        if (inEditor || !(event->modifiers() & Qt::ControlModifier))
            return false;
        {
            std::vector<int> widths = grid_->columnWidths();
            widths.resize(kScheduleCellCount);
            dispatch("Grid3.Column.KeyPress 16", [&schedule, cell, widths] { schedule.widthsAsked(*cell, widths); });
        }
        return true;
    default: return false;
    }
}

void ScheduleGridView::blankAreaDoubleClicked(const QPoint& at)
{
    const int rows = model_->rowCount();
    const int bottom = rows == 0 ? 0 : grid_->rowViewportPosition(rows - 1) + grid_->rowHeight(rows - 1);
    if (at.y() < bottom)
        return;
    dispatch("Grid3.DblClick", [this] { schedule_.blankAreaDoubleClicked(); });
    reloadRows();
}

bool ScheduleGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::Show)   // after the grid has scrolled to its cursor
        QTimer::singleShot(0, this, [this] { showLeftEdge(); });
    if (watched == grid_ && event->type() == QEvent::KeyPress)
        return cellKey(static_cast<QKeyEvent*>(event), false);
    if (editor_ && watched == editor_.data() && event->type() == QEvent::KeyPress)
        return cellKey(static_cast<QKeyEvent*>(event), true);
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress)
        leftArrow_ = false;
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Double clicks on a cell pass on to the grid, which reports them through
        // cellDoubleClicked.
        if (!grid_->indexAt(at).isValid()) {
            blankAreaDoubleClicked(at);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The Korean input method is switched off in the cells that say so; elsewhere the grid
// takes the desktop's as it is.
void ScheduleGridView::inputMethodFor(std::optional<ScheduleCell> cell)
{
    const bool off = cell && switchesKoreanInputOff(*cell);
    // Set on the grid as well as on the line edit in editorOpened(), since the key that opens an
    // editor is pressed while the grid still has the focus.
    grid_->setAttribute(Qt::WA_InputMethodEnabled, !off);
    grid_->setInputMethodHints(off ? Qt::ImhLatinOnly : Qt::ImhNone);
}

// ---- redraws ----

void ScheduleGridView::bind()
{
    if (editing()) {
        bindWaits_ = true;
        return;
    }
    bindWaits_ = false;
    reloadWaits_ = false;
    {
        const QScopedValueRollback placing(placing_, true);
        if (schedule_.scheduleArea())
            model_->showArea(session_.areas, area::kSchedule.number);
        else
            model_->setWorkArea(nullptr);
        const bool codes = schedule_.showsCodeColumns();
        const auto widthOf = [this](ScheduleCell c) { return codeWidths_[static_cast<std::size_t>(gridColumnOf(c))]; };
        // The name columns take the room of the hidden code columns.
        for (const auto& [code, name] : {std::pair{ScheduleCell::CustomerCode, ScheduleCell::Customer},
                                        std::pair{ScheduleCell::SiteCode, ScheduleCell::Site}}) {
            grid_->setColumnHidden(gridColumnOf(code), !codes);
            grid_->setColumnWidth(gridColumnOf(name), widthOf(name) + (codes ? 0 : widthOf(code)));
        }
        model_->followAreaCursor();
        widenMaterialColumns();
    }
    showLook();
    const int row = model_->currentRow() >= 0 ? model_->currentRow() : (model_->rowCount() > 0 ? 0 : -1);
    if (row >= 0)
        putCursor(row, gridColumnOf(schedule_.cursor().cell));
    else
        at_ = {};
    showLeftEdge();
}

// The grid starts at its left edge, the entries' numbers and names in sight, wherever the
// cursor is.
void ScheduleGridView::showLeftEdge()
{
    grid_->horizontalScrollBar()->setValue(grid_->horizontalScrollBar()->minimum());
}

// The aggregate and cement columns grow to show the longest name the rows hold.
void ScheduleGridView::widenMaterialColumns()
{
    for (const ScheduleCell text : {ScheduleCell::Aggregate, ScheduleCell::Cement})
        grid_->widenToShowRows(gridColumnOf(text));
}

void ScheduleGridView::reloadRows()
{
    if (editing()) {
        reloadWaits_ = true;
        return;
    }
    reloadWaits_ = false;
    const std::uint32_t before = at_.recno;
    {
        const QScopedValueRollback placing(placing_, true);
        model_->reload();
        widenMaterialColumns();
    }
    const QModelIndex at = grid_->currentIndex();
    at_ = {at.isValid() ? recnoAt(at.row()) : 0, at.isValid() ? at.column() : -1};
    // The entry under the cursor went: the row that took its place is the current entry.
    if (before != 0 && at_.recno != 0 && at_.recno != before)
        schedule_.cursorRowReplaced(at_.recno);
}

void ScheduleGridView::placeCursor()
{
    const ScheduleCursor& cursor = schedule_.cursor();
    int row = cursor.recno == 0 ? 0 : model_->rowOf(cursor.recno);
    if (cursor.recno != 0 && row < 0 && !editing()) {   // a new entry: read the rows first
        reloadRows();
        row = model_->rowOf(cursor.recno);
    }
    if (row < 0 || row >= model_->rowCount())
        return;
    putCursor(row, gridColumnOf(cursor.cell));
    grid_->setFocus();
}

void ScheduleGridView::showLook()
{
    grid_->setColumnHidden(kDeleteMarkColumn, !work_.showsDeleteMarks());
    grid_->viewport()->update();
}

void ScheduleGridView::release()
{
    // Detaches the model from the work area so that it no longer reads records from it; a later
    // bind() attaches it again.
    model_->setWorkArea(nullptr);
}

} // namespace core
