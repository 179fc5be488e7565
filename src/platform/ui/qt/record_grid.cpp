/*
 * Joins a table view to a RecordTableModel and limits what can be typed into its cells. Cursor and
 * current row follow each other: the view's moves reach the model through setCurrentRow, the
 * model's moves and resets come back through followModel, and comparing rows stops the echo. The
 * delegate gives line editors a validator or a length limit and announces a new editor once its
 * text is set. Typed text is judged by fitsMask, which may also complete it. Further methods widen
 * columns and pass their widths to the grid-width aid.
 */
#include "platform/ui/qt/record_grid.h"

#include "platform/text/cp949.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_width.h"

#include <QHeaderView>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QValidator>

#include <algorithm>
#include <cctype>
#include <exception>

namespace ui {

namespace {

constexpr int kMarkerWidth = 14;
// Dynamic property that marks an editor for which editorOpened has already been emitted.
constexpr const char* kAnnounced = "recordGridEditorAnnounced";

// Text that fits a field of `width` bytes in code page 949 (0: any length) and, with a mask,
// takes at each place only what the mask lets there.
class CellValidator final : public QValidator {
public:
    CellValidator(std::string mask, int width, QObject* parent)
        : QValidator(parent), mask_(std::move(mask)), width_(width)
    {
    }
    State validate(QString& input, int& pos) const override
    {
        // The mask comes first because fitsMask may insert a literal; the byte count below then
        // measures the completed text.
        if (!mask_.empty() && !fitsMask(mask_, input, pos))
            return Invalid;
        const auto bytes = text::utf8ToCp949(input.toStdString()).size();
        // Invalid makes the line edit refuse the change. Intermediate is never returned, so
        // half-typed text counts as acceptable and can be committed.
        return width_ <= 0 || bytes <= static_cast<std::size_t>(width_) ? Acceptable : Invalid;
    }

private:
    std::string mask_;
    int width_;
};

bool isDigitPlace(char m) { return m == '9' || m == '#'; }

// False for a literal whatever `c` is, while every place takes a blank. fitsMask relies on this
// when it asks takes(m, ' ') to tell a literal from a place.
bool takes(char m, QChar c)
{
    if (isDigitPlace(m))
        return c.isDigit() || c == ' ';
    return m == 'X' || m == 'A' || m == 'N' || m == '!';
}

// A numeric mask ("9999.99"): its digits before and after the point, blanks around them.
bool fitsNumber(std::string_view mask, const QString& input)
{
    // Separators do not count as digits: "9,999.99" allows four before the point and two after it,
    // so "1234.56" fits and "12345" does not.
    const auto point = mask.find('.');
    const auto wholeMax = static_cast<int>(std::count_if(
        mask.begin(), mask.begin() + static_cast<std::ptrdiff_t>(std::min(point, mask.size())), isDigitPlace));
    const int decimalsMax = point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
    const QString t = input.trimmed();
    const auto dot = t.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? t : t.left(dot);
    const QString decimals = dot < 0 ? QString() : t.mid(dot + 1);
    // An empty part passes, so ".5" and "12." are accepted while the number is still being typed.
    const auto digits = [](const QString& s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
    };
    return digits(whole) && digits(decimals) && whole.size() <= wholeMax && decimals.size() <= decimalsMax
        && (dot < 0 || decimalsMax > 0);
}

} // namespace

bool fitsMask(std::string_view mask, QString& input, int& pos)
{
    // Only a mask with a point is numeric. Such text cannot be compared place by place: in "1.5"
    // the point stands second, in "9999.99" fifth. A mask like "9999" or "9-999" goes through the
    // loop below.
    const bool numeric = mask.find('.') != std::string_view::npos
        && std::all_of(mask.begin(), mask.end(), [](char m) { return isDigitPlace(m) || m == '.' || m == ','; });
    if (numeric)
        return fitsNumber(mask, input);
    for (qsizetype i = 0; i < input.size(); ++i) {
        // Inserted literals count too: "20134" under "9-999" grows to "2-0134", and its sixth
        // character is refused.
        if (i >= static_cast<qsizetype>(mask.size()))
            return false;
        const char m = mask[static_cast<std::size_t>(i)];
        const QChar c = input[i];
        if (takes(m, c) || (!isDigitPlace(m) && !takes(m, QChar(' ')) && c == QLatin1Char(m)))
            continue;
        const bool literal = !isDigitPlace(m) && !takes(m, c);
        // A literal the typist left out ("2013" for "9-999") goes in by itself.
        if (literal && i + 1 < static_cast<qsizetype>(mask.size()) && takes(mask[static_cast<std::size_t>(i) + 1], c)) {
            // The next pass tests the typed character, now one place further on. "2013" under
            // "9-999": '2' fits, '0' meets '-', the text becomes "2-013", and '0', '1' and '3' fit
            // the remaining places.
            input.insert(i, QLatin1Char(m));
            // A cursor behind the insertion moves along: after "20" it stands at 2, and at 3 once
            // the text is "2-0".
            if (pos > i)
                ++pos;
            continue;
        }
        return false;
    }
    return true;
}

QValidator* maskValidator(const std::string& mask, int byteWidth, QObject* parent)
{
    // The validator is a child of `parent` and is deleted with it.
    return new CellValidator(mask, byteWidth, parent);
}

namespace {

// Cells are drawn in the model's colours, the selected row too: the model colours the
// current row itself. Editors take no more than the field holds.
class RecordGridDelegate final : public QStyledItemDelegate {
public:
    explicit RecordGridDelegate(RecordGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_Selected;
        // The focus frame is left to editable cells, so it shows where typing can open an editor.
        if (!(index.flags() & Qt::ItemIsEditable))
            plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        const auto* model = qobject_cast<const RecordTableModel*>(index.model());
        auto* line = qobject_cast<QLineEdit*>(editor);
        const dbf::FieldDef* field = model ? model->fieldAt(index.column()) : nullptr;
        const std::string mask = grid_->editMask(index.column());
        if (line && field) {
            // A character field gets the validator even without a mask, because setMaxLength
            // counts characters and not bytes: 10 bytes hold ten Latin letters but five Hangul
            // syllables. For other types an edit mask takes precedence over the plain limit, which
            // is ten characters ("yyyy.mm.dd") for a date and the field's width for a number.
            if (field->type == dbf::FieldType::Character)
                line->setValidator(new CellValidator(mask, field->width, line));
            else if (!mask.empty())
                line->setValidator(new CellValidator(mask, field->width, line));
            else if (field->type == dbf::FieldType::Date)
                line->setMaxLength(10);
            else if (field->type == dbf::FieldType::Numeric || field->type == dbf::FieldType::Float)
                line->setMaxLength(field->width);
        }
        return editor;
    }

    // The view has made the editor its own (the delegate's key filter installed) before it
    // sets the editor's text the first time: the screen's filters go in after it, so that
    // they see each key before the delegate does.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        QStyledItemDelegate::setEditorData(editor, index);
        // The view calls setEditorData again when the cell's data changes under an open editor.
        // The mark, set before the signal goes out, keeps that from announcing the same editor
        // twice.
        if (!editor->property(kAnnounced).toBool()) {
            editor->setProperty(kAnnounced, true);
            emit grid_->editorOpened(editor, index.row(), index.column());
        }
    }

private:
    RecordGrid* grid_;
};

} // namespace

// With no field named and `readOnly` left true, the column can show the mark but not change it.
Column deleteMarkColumn()
{
    Column marks;
    marks.caption = "삭제";
    marks.width = 36;
    marks.align = Align::Center;
    marks.value = [](const dbf::Record& r) { return std::string(r.deleted() ? "*" : ""); };
    return marks;
}

RecordGrid::RecordGrid(RecordTableModel* model, GridOptions options, QWidget* parent)
    : QTableView(parent), model_(model)
{
    // The model must be set before the connections below: setModel creates the selection model
    // they attach to, and setting another model later would leave them on the old one.
    setModel(model_);
    setItemDelegate(new RecordGridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollBarPolicy(options.verticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(options.horizontalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);

    const auto resize = options.resizable ? QHeaderView::Interactive : QHeaderView::Fixed;
    QHeaderView* columns = horizontalHeader();
    columns->setSectionsClickable(true);
    columns->setHighlightSections(false);
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(resize);
    for (int c = 0; c < static_cast<int>(model_->columns().size()); ++c)
        setColumnWidth(c, model_->columns()[static_cast<std::size_t>(c)].width);

    QHeaderView* rows = verticalHeader();
    rows->setHighlightSections(false);
    // The minimum is lowered where it exceeds the wanted row height, since it could otherwise hold
    // the rows taller. It is never raised.
    rows->setMinimumSectionSize(std::min(options.rowHeight, rows->minimumSectionSize()));
    rows->setDefaultSectionSize(options.rowHeight);
    rows->setSectionResizeMode(resize);
    rows->setFixedWidth(kMarkerWidth);
    rows->setVisible(options.recordMarker);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A click below the last row or beyond the last column hits no cell and emits nothing.
        const QModelIndex index = indexAt(at);
        if (index.isValid())
            emit cellRightClicked(index.row(), index.column());
    });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit cellDoubleClicked(index.row(), index.column()); });
    connect(columns, &QHeaderView::sectionClicked, this, &RecordGrid::headerClicked);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                const int row = now.isValid() ? now.row() : -1;
                // A move within the row skips this block. The second comparison catches a model
                // that stands on another row although the view's row did not change. Moves started
                // by followModel pass here too, so the grid's signal also reports those the model
                // began.
                if (row != (before.isValid() ? before.row() : -1) || row != model_->currentRow()) {
                    // The model is updated before the signal, so that a slot already finds the new
                    // row current there.
                    model_->setCurrentRow(row);
                    emit currentRowChanged(row);
                }
                emit currentCellChanged(row, now.isValid() ? now.column() : -1);
            });
    connect(model_, &RecordTableModel::currentRowChanged, this, &RecordGrid::followModel);
    // A reset drops the view's cursor. The view's own reset slot was connected earlier, in
    // setModel, and so runs before this one puts the cursor back on the model's current row.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { followModel(model_->currentRow()); });
}

// The view's cursor goes where the model's current row is, keeping its column.
void RecordGrid::followModel(int row)
{
    const QModelIndex at = currentIndex();
    if (row < 0) {
        // Clearing also drops the current index, which sends row -1 through the currentChanged
        // handler.
        if (at.isValid())
            selectionModel()->clear();
        return;
    }
    // Already there: this ends the round trip when the view's own move set the model's row, and
    // leaves the column alone.
    if (at.isValid() && at.row() == row)
        return;
    const int column = at.isValid() ? at.column() : 0;
    selectionModel()->setCurrentIndex(model_->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RecordGrid::endEdit()
{
    if (!isEditing())
        return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        return;
    // Committing must come before closing, which gives the editor up. NoHint keeps the view from
    // opening an editor in a neighbouring cell.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

namespace {
constexpr int kCellMargin = 10; // the cell's frame and padding on both sides
}

void RecordGrid::widenToShowMasks()
{
    for (int c = 0; c < static_cast<int>(model_->columns().size()); ++c) {
        std::string sample = model_->columns()[static_cast<std::size_t>(c)].mask;
        if (sample.empty())
            continue;
        // Digit and 'X' places are measured as '0', other characters as themselves: "9-999" is
        // measured as "0-000". If that takes 35 pixels, a column of 40 grows to 45 and one of 60
        // stays.
        std::replace_if(
            sample.begin(), sample.end(), [](char m) { return isDigitPlace(m) || m == 'X'; }, '0');
        const int wanted = fontMetrics().horizontalAdvance(QString::fromStdString(sample)) + kCellMargin;
        if (columnWidth(c) < wanted)
            setColumnWidth(c, wanted);
    }
}

void RecordGrid::widenToShowRows(int column)
{
    if (column < 0 || column >= model_->columnCount())
        return;
    int wanted = fontMetrics().horizontalAdvance(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString())
        + kCellMargin;
    // All rows of the model are measured, not just those in view, so the time taken grows with
    // their number.
    for (int row = 0; row < model_->rowCount(); ++row)
        wanted = std::max(wanted,
                          fontMetrics().horizontalAdvance(QString::fromStdString(model_->displayText(row, column)))
                              + kCellMargin);
    if (columnWidth(column) < wanted)
        setColumnWidth(column, wanted);
}

std::vector<int> RecordGrid::columnWidths() const
{
    std::vector<int> widths;
    for (int c = 0; c < model_->columnCount(); ++c)
        widths.push_back(columnWidth(c));
    return widths;
}

std::string RecordGrid::gridNumber() const
{
    const std::string name = objectName().toStdString();
    if (name.rfind("Grid", 0) != 0)
        return {};
    const std::string digits = name.substr(4);
    // "Grid12" gives "12", while "Grid" and "Grid1a" give nothing. The unsigned char matters
    // because isdigit is undefined for negative values, which bytes of a non-ASCII name can be.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return {};
    return digits;
}

void RecordGrid::keyPressEvent(QKeyEvent* event)
{
    const bool ctrlP = event->key() == Qt::Key_P && (event->modifiers() & Qt::ControlModifier);
    // `dialogs` doubles as the sign that an aid was given, and recordWidths uses it unchecked.
    // Without one, or in another column, the key takes its usual way through the view.
    if (ctrlP && widthAid_.dialogs && currentIndex().isValid() && currentIndex().column() == 0) {
        recordWidths();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void RecordGrid::inputMethodEvent(QInputMethodEvent* event)
{
    // Text still being composed counts as well, so the editor opens at the first stroke of a
    // syllable and not only when it is finished.
    const bool composing = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    const QModelIndex at = currentIndex();
    // edit() returns false for a cell that cannot be edited, and the event then goes to the view
    // as usual.
    if (composing && !isEditing() && at.isValid() && (editTriggers() & AnyKeyPressed)
        && edit(at, AnyKeyPressed, event)) {
        // Opening the editor does not put the text into it, so the same event is delivered again,
        // directly to the editor, which then takes the focus for the rest of the input.
        if (QWidget* editor = indexWidget(at)) {
            QCoreApplication::sendEvent(editor, event);
            editor->setFocus();
        }
        event->accept();
        return;
    }
    QTableView::inputMethodEvent(event);
}

void RecordGrid::recordWidths()
{
    const GridWidthAid& aid = widthAid_;
    // This runs inside a key event, and Qt does not support exceptions passing through its event
    // handling, so a failed write ends here as a message.
    try {
        grid_width(columnWidths(), aid.grid, aid.form, aid.folder, *aid.dialogs);
    } catch (const std::exception& error) {
        aid.dialogs->inform(std::string("열 너비를 ") + kGridWidthFile + "에 쓸 수 없습니다.\r" + error.what(), {},
                            Icon::Stop);
    }
}

} // namespace ui
