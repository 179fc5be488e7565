/*
 * Builds dialogs around a RecordGrid: an editable one over a work area and a read-only one over a
 * record source. Both derive column widths from fields and captions, put a RecordTableModel under
 * the dialog and share the last step, which adds the close button and sizes the window. The model
 * keeps pointers to the area or source, so these must outlive the window. The make functions leave
 * showing the dialog to the caller, while the browse functions run it modally.
 */
#include "platform/ui/qt/table_browse_window.h"

#include "platform/ui/qt/qt_dialogs.h"
#include "platform/ui/qt/record_grid.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

bool isNumber(dbf::FieldType type)
{
    using dbf::FieldType;
    return type == FieldType::Numeric || type == FieldType::Float || type == FieldType::Integer ||
           type == FieldType::Currency || type == FieldType::Double;
}

// Wide enough for the caption and for the field's bytes (a byte is about one digit).
int columnWidth(const dbf::FieldDef& field, const QFontMetrics& metrics)
{
    // Dates and memos get a fixed number of characters, since their stored width does not tell how
    // long the shown text is.
    const int shown = field.type == dbf::FieldType::Date ? 10 : field.type == dbf::FieldType::Memo ? 4 : field.width;
    const int chars = std::max(shown, static_cast<int>(field.name.size()));
    // With digits 7 pixels wide, a field of width 8 named by 5 letters gets 8 * 7 + 12 = 68
    // pixels. The limits keep tiny fields usable and stop a long text field from filling the
    // window.
    return std::clamp(chars * metrics.horizontalAdvance(QLatin1Char('0')) + 12, 40, 400);
}

// The grid above a "닫기" button, the window as wide as its columns (within 320 to 1000).
QDialog* finishBrowseWindow(QDialog* window, RecordGrid* grid, int height)
{
    auto* buttons = new QDialogButtonBox(window);
    buttons->addButton(QStringLiteral("닫기"), QDialogButtonBox::RejectRole);
    // reject() closes the dialog, and WA_DeleteOnClose, set by both callers, then deletes it.
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(grid);
    layout->addWidget(buttons);

    // Needs the grid's final column widths, so it runs after the grid is built. A header of 20 and
    // columns of 68 and 82 add up to 210, which is raised to 320.
    int width = grid->verticalHeader()->width() + 40;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        width += grid->columnWidth(c);
    window->resize(std::clamp(width, 320, 1000), height);
    return window;
}

} // namespace

QDialog* makeTableBrowseWindow(dbf::WorkArea& area, const QString& title, QWidget* parent,
                               WriteFailureHandler onWriteFailure)
{
    std::vector<BrowseField> fields;
    // NullFlags columns are left out; the other fields use their own name as caption.
    for (const dbf::FieldDef& field : area.structure().fields())
        if (field.type != dbf::FieldType::NullFlags)
            fields.push_back({field.name, field.name});
    return makeTableBrowseWindow(area, title, fields, parent, std::move(onWriteFailure));
}

QDialog* makeTableBrowseWindow(dbf::WorkArea& area, const QString& title, const std::vector<BrowseField>& fields,
                               QWidget* parent, WriteFailureHandler onWriteFailure)
{
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("TableBrowseWindow"));
    window->setWindowTitle(title);
    window->setSizeGripEnabled(true);

    const QFontMetrics metrics(window->font());
    const dbf::Structure& structure = area.structure();
    std::vector<Column> columns;
    for (const BrowseField& shown : fields) {
        const int index = structure.indexOf(shown.field);
        // A field the table does not have is left out without an error, so one list can serve
        // tables that differ.
        if (index < 0)
            continue;
        const dbf::FieldDef& field = structure.field(index);
        Column c;
        c.caption = shown.caption;
        c.field = field.name;
        // The wider of data and caption wins, so a long caption over a narrow field is not cut
        // off.
        c.width = std::max(columnWidth(field, metrics),
                           metrics.horizontalAdvance(QString::fromStdString(shown.caption)) + 16);
        c.align = isNumber(field.type) ? Align::Right : Align::Left;
        c.readOnly = false;
        columns.push_back(std::move(c));
    }
    // The window is the parent of model and grid, so both go when it is deleted.
    auto* model = new RecordTableModel(std::move(columns), window);
    model->setWorkArea(&area);
    if (!onWriteFailure) {
        // Capturing the window is sound because the handler is kept by the model, which the window
        // owns.
        onWriteFailure = [window](const std::exception& error) {
            QtDialogs dialogs;
            dialogs.setParentWindow(window);
            dialogs.inform(std::string("저장하지 못했습니다.\r") + error.what(), {}, Icon::Exclamation);
        };
    }
    model->setWriteFailureHandler(std::move(onWriteFailure));

    GridOptions options;
    options.horizontalScrollBar = true;
    options.resizable = true;
    auto* grid = new RecordGrid(model, options, window);
    QObject::connect(grid, &RecordGrid::currentRowChanged, window, [model, &area](int row) {
        // recnoAt() gives 0 when no row is current, and the area's cursor then stays where it is.
        if (const std::uint32_t recno = model->recnoAt(row))
            area.go(recno);
    });
    // Opens on the area's record. At the end of the area, or when the record is not among the
    // rows, rowOf()'s -1 is raised to 0 and the first row is taken; an empty table ends up with no
    // current row.
    model->setCurrentRow(area.eof() ? 0 : std::max(model->rowOf(area.recno()), 0));

    return finishBrowseWindow(window, grid, 480);
}

void browseTable(dbf::WorkArea& area, QWidget* parent, const QString& title, WriteFailureHandler onWriteFailure)
{
    QDialog* window = makeTableBrowseWindow(area, title, parent, std::move(onWriteFailure));
    // exec() deletes a dialog that has WA_DeleteOnClose before it returns, so `window` must not be
    // used after this.
    window->exec();
}

QDialog* makeReadOnlyBrowseWindow(const dbf::RecordSource& source, const QString& title, std::vector<Column> columns,
                                  QWidget* parent)
{
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setSizeGripEnabled(true);

    const QFontMetrics metrics(window->font());
    const dbf::Structure& structure = *source.structure();
    for (Column& c : columns) {
        c.readOnly = true;
        const int captionWidth = metrics.horizontalAdvance(QString::fromStdString(c.caption)) + 16;
        // Columns without a field, or with one the source does not have, get -1 and a default
        // width of 40.
        const int index = c.field.empty() ? -1 : structure.indexOf(c.field);
        const int fieldWidth = index < 0 ? 40 : columnWidth(structure.field(index), metrics);
        // A mask decides the width in place of the field: 12 characters at 7 pixels give 12 * 7 +
        // 12 = 96. The caption is still the lower limit.
        c.width = std::max(captionWidth, c.mask.empty() ? fieldWidth
                                                          : static_cast<int>(c.mask.size()) *
                                                                    metrics.horizontalAdvance(QLatin1Char('0')) +
                                                                12);
        // Numeric fields go to the right whatever the caller asked for; other columns keep their
        // alignment.
        if (index >= 0 && isNumber(structure.field(index).type))
            c.align = Align::Right;
    }
    auto* model = new RecordTableModel(std::move(columns), window);
    model->setSource(&source);

    GridOptions options;
    options.horizontalScrollBar = true;
    options.resizable = true;
    auto* grid = new RecordGrid(model, options, window);
    // Keeps the grid from opening an editor at all, on top of the read-only columns and a model
    // without a work area.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    return finishBrowseWindow(window, grid, 360);
}

void browseReadOnly(const dbf::RecordSource& source, const QString& title, std::vector<Column> columns,
                    QWidget* parent)
{
    makeReadOnlyBrowseWindow(source, title, std::move(columns), parent)->exec();
}

} // namespace ui
