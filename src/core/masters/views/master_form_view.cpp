/*
 * Shows a MasterForm as a Qt window and carries messages both ways. User actions become form calls
 * through run(), which drops them once the form is closed; the form answers through changed(),
 * which updates the widgets. Two flags keep the directions apart: placing_ marks cursor moves made
 * for the form, moving_ marks a cell check in progress. The last cell is remembered by record
 * number, because a reload can give a record another row. Grid columns count from 0 and the form's
 * from 1, hence the added 1 in calls to the form.
 */
#include "core/masters/views/master_form_view.h"

#include "core/masters/grid_color.h"
#include "core/session/session.h"
#include "platform/dbf/record.h"
#include "platform/ui/qt/record_grid.h"

#include <QAbstractItemDelegate>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace core {
namespace {

QColor colour(const Rgb& c)
{
    return QColor(c.r, c.g, c.b);
}

// The master grid's model: cells can be edited only in edit mode, the deletion marks never.
class MasterModel final : public ui::RecordTableModel {
public:
    MasterModel(std::vector<ui::Column> columns, MasterForm& form, QObject* parent)
        : RecordTableModel(std::move(columns), parent), form_(form)
    {
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = RecordTableModel::flags(index);
        // With two columns in the spec, index 2 is the deletion mark and stays closed to editing
        // in both modes.
        if (!form_.editing() || index.column() >= static_cast<int>(form_.spec().columns.size()))
            f &= ~Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::ToolTipRole && index.column() == form_.spec().codeColumn
            && !form_.spec().codeCellTooltip.empty())
            return QString::fromStdString(form_.spec().codeCellTooltip);
        return RecordTableModel::data(index, role);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // Taken before the write, while the index still names the row being edited.
        const std::uint32_t recno = recnoAt(index.row());
        if (role == Qt::EditRole && index.column() == form_.spec().codeColumn) {
            // A refused code returns before the base class is reached, so nothing is written and
            // no later check is asked for.
            const std::string refusal = form_.codeRefusal(value.toString().toStdString());
            if (!refusal.empty()) {
                form_.session().dialogs.inform(refusal);
                return false;
            }
        }
        const bool written = RecordTableModel::setData(index, value, role);
        if (role == Qt::EditRole && index.column() == form_.spec().codeColumn && recno != 0 && codeCommitted)
            codeCommitted(recno);
        return written;
    }
    std::function<void(std::uint32_t)> codeCommitted;

private:
    MasterForm& form_;
};

} // namespace

MasterFormView::MasterFormView(std::unique_ptr<MasterForm> form, Session& session)
    : session_(session), form_(std::move(form))
{
    form_->setListener(this);
    build();
}

MasterFormView::~MasterFormView()
{
    // The form lets go of this view while the view is still whole, so nothing calls changed()
    // during its destruction.
    form_->setListener(nullptr);
}

// build() appends the mark column after the spec's own, so its model index equals their count: 4
// for the site form. Moving the header section to the left edge changes only what is seen, not
// this index.
int MasterFormView::deletionMarkColumn() const
{
    return static_cast<int>(form_->spec().columns.size());
}

int MasterFormView::keyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Enter;
    case Qt::Key_Escape: return key::Esc;
    case Qt::Key_Delete: return key::Del;
    case Qt::Key_Insert: return key::Ins;
    case Qt::Key_F2: return key::F2;
    case Qt::Key_F3: return key::F3;
    case Qt::Key_F4: return key::F4;
    case Qt::Key_F5: return key::F5;
    case Qt::Key_F6: return key::F6;
    // 0 stands for a key without a code; eventFilter() lets it go on to the widget.
    default: return 0;
    }
}

void MasterFormView::build()
{
    const MasterFormSpec& spec = form_->spec();
    // CustomizeWindowHint turns off the default title bar buttons, and no close button is asked
    // for here: closing is left to the form.
    Qt::WindowFlags flags = Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (spec.maximisable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromStdString(spec.caption));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    QFont titleFont = label1_->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    label1_->setFont(titleFont);
    // QLabel has no double-click signal, so eventFilter() picks the event up.
    label1_->installEventFilter(this);
    top->addWidget(label1_, 1);
    if (spec.codeSearch) {
        top->addWidget(new QLabel(QString::fromStdString(spec.codeSearch->label), this));
        text1_ = new QLineEdit(this);
        text1_->setObjectName("Text1");
        text1_->setToolTip(QString::fromStdString(spec.codeSearch->tooltip));
        // The mask's length is also the limit on the text: "9999" lets in four characters.
        text1_->setMaxLength(static_cast<int>(spec.codeSearch->mask.size()));
        text1_->setValidator(ui::maskValidator(spec.codeSearch->mask, 0, text1_));
        top->addWidget(text1_);
        if (!spec.codeSearch->hint.empty())
            top->addWidget(new QLabel(QString::fromStdString(spec.codeSearch->hint), this));
        const auto search = [this] {
            const std::string typed = text1_->text().toStdString();
            // The text is captured by value, so the search keeps what was typed even if the form's
            // work changes the box.
            run("Text1.LostFocus", [this, typed] { form_->codeSearch(typed); });
        };
        // returnPressed comes on Enter alone; editingFinished also comes when the box loses the
        // focus.
        if (spec.codeSearch->onEnter)
            connect(text1_, &QLineEdit::returnPressed, this, search);
        else
            connect(text1_, &QLineEdit::editingFinished, this, search);
    }
    if (spec.nameSearch) {
        top->addWidget(new QLabel(QString::fromStdString(spec.nameSearch->label), this));
        text2_ = new QLineEdit(this);
        text2_->setObjectName("Text2");
        text2_->setToolTip(QString::fromStdString(spec.nameSearch->tooltip));
        // An empty mask has length 0, and as a limit that would let nothing be typed, so the box
        // is left without limit and validator.
        if (!spec.nameSearch->mask.empty()) {
            text2_->setMaxLength(static_cast<int>(spec.nameSearch->mask.size()));
            text2_->setValidator(ui::maskValidator(spec.nameSearch->mask, 0, text2_));
        }
        top->addWidget(text2_);
        if (!spec.nameSearch->hint.empty())
            top->addWidget(new QLabel(QString::fromStdString(spec.nameSearch->hint), this));
        const auto search = [this] {
            const std::string typed = text2_->text().toStdString();
            run("Text2.KeyPress", [this, typed] { form_->nameSearch(typed); });
        };
        if (spec.nameSearch->onEnter)
            connect(text2_, &QLineEdit::returnPressed, this, search);
        else
            connect(text2_, &QLineEdit::editingFinished, this, search);
    }
    command1_ = new QPushButton(this);
    command1_->setObjectName("Command1");
    command1_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    command1_->setToolTip(QString::fromStdString(spec.chooseTooltip));
    connect(command1_, &QPushButton::clicked, this, [this] {
        // A code still in its editor is written and checked before the choice.
        grid1_->endEdit();
        checkCommittedCode();
        if (!form_->closed())
            run("Command1.Click", [this] { form_->choose(); });
    });
    top->addWidget(command1_);
    layout->addLayout(top);

    std::vector<ui::Column> columns;
    for (const MasterColumn& c : spec.columns) {
        ui::Column column;
        column.caption = c.caption;
        column.field = c.field;
        column.width = c.width;
        column.mask = c.mask;
        // Whether a cell can be edited depends on the mode and is decided in MasterModel::flags(),
        // so no column is locked here.
        column.readOnly = false;
        columns.push_back(std::move(column));
    }
    columns.push_back(ui::deleteMarkColumn());

    model_ = new MasterModel(std::move(columns), *form_, this);
    model_->setCurrentRowStyle(ui::CellStyle{});
    model_->setCellStyle([this](const dbf::Record&, int row, int column, bool current) {
        ui::CellStyle style;
        style.foreground = colour(kBlack);
        const bool editing = form_->editing();
        // A row colour from rowBack() wins over the column colours. Without one, only columns
        // below colourColumns are coloured: with 4, indexes 0 to 3, which leaves out the site
        // form's mark column at 4.
        if (const auto back = rowBack(editing, model_->recnoAt(row) == session_.g.NOW_RECNO && form_->hasCurrentRow()))
            style.background = colour(*back);
        else if (column < form_->spec().colourColumns) {
            const ColumnLook look = columnLook(editing, column);
            style.background = colour(current && column == currentColumn() ? look.cell : look.column);
        }
        return style;
    });
    model_->setWriteFailureHandler([this](const std::exception& error) {
        const std::string what = error.what();
        // Thrown again inside run() so that form_->handle() gets the failure together with its
        // statement name. Only the message is carried over; the exception's own type is not.
        run("Grid1.Valid", [what] { throw std::runtime_error(what); });
    });
    model_->showArea(session_.areas, spec.area.number);
    // The number is only noted here, in the middle of the model's write. The check follows when
    // the editor closes, the cursor moves or the choose button is clicked. The cast holds because
    // model_ was created above as a MasterModel.
    static_cast<MasterModel*>(model_)->codeCommitted = [this](std::uint32_t recno) { committedCode_ = recno; };

    ui::GridOptions options;
    grid1_ = new ui::RecordGrid(model_, options, this);
    grid1_->setObjectName("Grid1");
    grid1_->setToolTip(kMasterGridTooltip);
    grid1_->setEditMask(spec.codeColumn, spec.columns[static_cast<std::size_t>(spec.codeColumn)].mask);
    // Each cell editor's keys reach the form first.
    connect(grid1_, &ui::RecordGrid::editorOpened, this, [this](QWidget* widget, int, int column) {
        auto* editor = qobject_cast<QLineEdit*>(widget);
        if (!editor)
            return;
        editor->installEventFilter(this);
        editor_ = editor;
        // Queued, so the text is selected once control is back in the event loop and the editor
        // has been set up.
        if (form_->selectsCellText(column + 1))
            QMetaObject::invokeMethod(editor, &QLineEdit::selectAll, Qt::QueuedConnection);
        connect(editor, &QObject::destroyed, this, [this, editor] {
            // A new editor may already be open when an old one is destroyed; its pointer must not
            // be cleared by the old one's signal.
            if (editor_ == editor)
                editor_ = nullptr;
        });
    });
    grid1_->installEventFilter(this);
    grid1_->setColumnHidden(deletionMarkColumn(), true);
    // The delete marks stand at the left edge, in sight when the deleted view shows them.
    grid1_->horizontalHeader()->moveSection(deletionMarkColumn(), 0);
    grid1_->widenToShowMasks();
    layout->addWidget(grid1_, 1);

    connect(grid1_, &ui::RecordGrid::currentRowChanged, this, [this](int row) {
        const std::uint32_t recno = model_->recnoAt(row);
        // While the grid follows the form, the table's row is what counts: a re-read that
        // keeps the grid on its old record does not take the table back there.
        if (placing_) {
            const dbf::WorkArea* area = form_->table();
            if (!area || area->eof() || area->recno() != recno)
                return;
        }
        run("Grid1.AfterRowColChange", [this, recno] { form_->rowChanged(recno); });
    });
    connect(grid1_, &ui::RecordGrid::currentCellChanged, this, &MasterFormView::cellMoved);
    // An edit of the code cell ended without the cursor leaving it (Enter, another control
    // taking the focus): its code is checked now, before that control acts.
    connect(grid1_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { checkCommittedCode(); });
    connect(grid1_, &ui::RecordGrid::headerClicked, this,
            [this](int column) { run("Header.Click", [this, column] { form_->headerClicked(column); }); });
    connect(grid1_, &ui::RecordGrid::cellRightClicked, this, [this](int row, int column) {
        run("Column.RightClick", [this, row, column] { form_->cellRightClicked(model_->recnoAt(row), column + 1); });
    });
    connect(grid1_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!form_->deletedView() || index.column() != deletionMarkColumn())
            return;
        // Record number and mark are read before run(), since the form's change can reload the
        // model and make the index stale. A click reverses the mark: a deleted row is restored,
        // another is deleted.
        const std::uint32_t recno = model_->recnoAt(index.row());
        const bool deleted = model_->recordAt(index.row()).deleted();
        run("Grid1.DeleteMark", [this, recno, deleted] { form_->setRowDeleted(recno, !deleted); });
    });
}

void MasterFormView::run(const char* statement, const std::function<void()>& action)
{
    // Qt can still deliver signals while the window is going away, such as a search box losing the
    // focus; a closed form must not act on them.
    if (form_->closed())
        return;
    form_->handle(statement, action);
}

bool MasterFormView::openScreen()
{
    if (!form_->open())
        return false;
    grid1_->setFocus();
    return true;
}

int MasterFormView::currentColumn() const
{
    const QModelIndex at = grid1_->currentIndex();
    // Column 0 stands in when no cell is current, so a key pressed in an empty grid reaches the
    // form as column 1.
    return at.isValid() ? at.column() : 0;
}

void MasterFormView::followTable()
{
    // The guard keeps the grid's signals from being taken for a user's move. It restores the
    // former value rather than false, so a call nested in another guarded step does not lift that
    // step's guard.
    const QScopedValueRollback placing(placing_, true);
    const dbf::WorkArea* area = form_->table();
    if (!area || area->eof()) {
        model_->setCurrentRow(-1);
        return;
    }
    model_->followAreaCursor();
}

void MasterFormView::place(int row, int column)
{
    const QScopedValueRollback placing(placing_, true);
    grid1_->selectionModel()->setCurrentIndex(model_->index(row, column),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Noted here as well as in cellMoved(), because setting an index that is already current sends
    // no signal, though a reload may have put another record there.
    lastRecno_ = model_->recnoAt(row);
    lastColumn_ = column;
}

// The user moved the cursor: the cell left is checked standing on its row, the cell reached
// is entered, and the cursor ends where the user put it (in select mode in its code cell),
// whatever the form's checks showed meanwhile. Moves that the form makes set off nothing.
void MasterFormView::cellMoved(int row, int column)
{
    // The cell left is read before the new one is stored over it. The new one is stored even for
    // moves the form makes, so that the next user move starts from the right cell.
    const int left = lastColumn_;
    const std::uint32_t leftRecno = lastRecno_;
    const std::uint32_t recno = model_->recnoAt(row);
    lastColumn_ = column;
    lastRecno_ = recno;
    grid1_->viewport()->update();
    // Records are compared, not row numbers: a record that a reload merely shifts to another row
    // has not been left.
    if (placing_ || moving_ || (left == column && leftRecno == recno))
        return;
    // Leaving the cell runs the check below, so the noted code is cleared; otherwise the closing
    // editor would have it checked a second time.
    committedCode_ = 0;
    {
        const QScopedValueRollback moving(moving_, true);
        if (leftRecno != 0)
            run("Column.LostFocus", [this, left, leftRecno] {
                // cellLeft() is given no record number, so the form is first put back on the row
                // being left; the grid already stands on the new one.
                form_->rowChanged(leftRecno);
                form_->cellLeft(left + 1);
            });
        if (form_->closed())
            return;
        run("Column.GotFocus", [this, recno, column] {
            form_->rowChanged(recno);
            form_->cellEntered(column + 1);
        });
    }
    if (form_->closed())
        return;
    // The check may have reordered or reloaded the rows, so the target is looked up by record. If
    // the user went to row 7 and that record now stands at row 6, the cursor is placed on 6.
    const int target = model_->rowOf(recno);
    if (target < 0) { // the row went in the check: the cursor stays where the form put it
        followTable();
        return;
    }
    const int targetColumn = form_->editing() ? column : form_->spec().codeColumn;
    if (grid1_->currentIndex() != model_->index(target, targetColumn))
        place(target, targetColumn);
    // Entering the cell may have moved the form's row, so the row the user chose is reported once
    // more at the end.
    run("Grid1.AfterRowColChange", [this, recno] { form_->rowChanged(recno); });
}

void MasterFormView::checkCommittedCode()
{
    // Emptied as it is read, so each noted code is checked at most once: the choose button calls
    // endEdit() and then this method, and the closing editor may already have called it. During a
    // check in progress the number is dropped, not kept for later.
    const std::uint32_t recno = std::exchange(committedCode_, 0);
    if (recno == 0 || moving_ || form_->closed())
        return;
    const QScopedValueRollback moving(moving_, true);
    const int column = form_->spec().codeColumn;
    run("Column.Valid", [this, recno, column] {
        form_->rowChanged(recno);
        form_->cellLeft(column + 1);
    });
    if (form_->closed())
        return;
    // The cursor goes back to the code cell of the checked record, wherever its row now is; if the
    // record is no longer shown, the cursor is left alone.
    if (const int row = model_->rowOf(recno); row >= 0)
        place(row, column);
}

void MasterFormView::showMode()
{
    // The triggers say which user actions open an editor, while MasterModel::flags() says whether
    // a cell may be edited at all. The repaint is needed because the cell colours depend on the
    // mode.
    grid1_->setEditTriggers(form_->editing() ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                   QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                                             : QAbstractItemView::NoEditTriggers);
    grid1_->viewport()->update();
}

void MasterFormView::changed(MasterChange change)
{
    switch (change) {
    case MasterChange::Title: label1_->setText(QString::fromStdString(form_->title())); break;
    case MasterChange::Mode: showMode(); break;
    case MasterChange::Rows: {
        // A reload can shift the grid's current row, and without the guard that would count as a
        // user's move and set off the cell checks.
        const QScopedValueRollback placing(placing_, true);
        model_->reload();
        break;
    }
    case MasterChange::CurrentRow: followTable(); break;
    case MasterChange::SortMark: model_->markSortColumn(form_->sortColumn(), ui::SortMark::HeaderOnly); break;
    case MasterChange::DeletedView:
        grid1_->setColumnHidden(deletionMarkColumn(), !form_->deletedView());
        break;
    case MasterChange::CellText:
        // An open editor holds its own copy of the text, so it is set separately from the reload
        // of the model.
        if (editor_)
            editor_->setText(QString::fromStdString(form_->cellText()));
        model_->reload();
        break;
    case MasterChange::FocusChoose: command1_->setFocus(); break;
    case MasterChange::FocusGrid: {
        // The grid would make its first row current on taking the focus: with no row found
        // it stays without one.
        {
            const QScopedValueRollback placing(placing_, true);
            grid1_->setFocus();
        }
        followTable();
        break;
    }
    case MasterChange::FocusCodeSearch:
        // The box exists only when the spec has a code search; otherwise the request does nothing.
        if (text1_)
            text1_->setFocus();
        break;
    case MasterChange::FocusNameSearch:
        if (text2_)
            text2_->setFocus();
        break;
    case MasterChange::FocusNameCell: {
        // The row the form has made current (a new row): its name cell takes what is typed.
        const dbf::WorkArea* area = form_->table();
        // With the table at its end there is no record to look up, and the grid's own current row
        // is used.
        const int row = area && !area->eof() ? model_->rowOf(area->recno()) : model_->currentRow();
        if (row >= 0) {
            const QModelIndex at = model_->index(row, form_->spec().nameColumn);
            grid1_->setFocus();
            place(row, at.column());
            // Qt opens the editor only if flags() allows editing, so the form must already be in
            // edit mode here.
            grid1_->edit(at);
        }
        break;
    }
    case MasterChange::Closed:
        // Set before close(), which calls closeEvent() at once and would be refused without it.
        closing_ = true;
        close();
        break;
    }
}

bool MasterFormView::cellKey(int code, int modifiers, const QString& editorText, bool inEditor)
{
    const int column = currentColumn();
    // The form gets the cell's text before the key, so the key routine sees what stands in an open
    // editor even though it is not yet written. Without an editor it is the displayed text, and
    // without a current row an empty one.
    const std::string text =
        inEditor ? editorText.toStdString()
                 : (model_->currentRow() >= 0 ? model_->displayText(model_->currentRow(), column) : std::string());
    run("Text.KeyPress", [this, code, modifiers, column, text] {
        form_->setCellText(column + 1, text);
        form_->keyPress(code, modifiers, column + 1);
    });
    // Enter goes on to the cell (the edit ends); the routines' other keys are theirs.
    return code != key::Enter;
}

bool MasterFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label1_ && event->type() == QEvent::MouseButtonDblClick) {
        run("Label1.DblClick", [this] { form_->titleDoubleClicked(); });
        return true;
    }
    const bool inEditor = editor_ && watched == editor_;
    if ((watched == grid1_ || inEditor) && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int code = keyCode(keyEvent->key());
        if (code == key::Esc) {
            run("KeyPress 27", [this] { form_->escape(); });
            return true;
        }
        if (code != 0) {
            const QString text = inEditor ? editor_->text() : QString();
            // Only Shift is passed on: Shift+F2 arrives with 1, Ctrl+F2 with 0.
            const int modifiers = keyEvent->modifiers() & Qt::ShiftModifier ? 1 : 0;
            return cellKey(code, modifiers, text, inEditor);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MasterFormView::keyPressEvent(QKeyEvent* event)
{
    // Reached by an Esc that did not pass through eventFilter(), for instance one that a search
    // box leaves unused.
    if (keyCode(event->key()) == key::Esc) {
        run("KeyPress 27", [this] { form_->escape(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void MasterFormView::closeEvent(QCloseEvent* event)
{
    // A close asked for by the window system, such as Alt+F4, is ignored. The window goes only
    // after the form has reported Closed, so the form's own closing is not bypassed.
    if (closing_)
        event->accept();
    else
        event->ignore();
}

} // namespace core
