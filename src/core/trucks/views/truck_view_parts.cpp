#include "core/trucks/views/truck_view_parts.h"

#include "core/session/session.h"
#include "core/trucks/schedule_truck_view.h"
#include "platform/files/errors.h"
#include "platform/files/flag_file.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>

namespace core::truck_view {
namespace {

const QColor kRowBack(40, 148, 255);
const QColor kCurrentRowBack(240, 208, 48);
const QColor kFirstColumnBack(192, 220, 192);

} // namespace

QLabel* label(const char* utf8, QWidget* parent, int x, int y, int w, int h)
{
    auto* l = new QLabel(QString::fromUtf8(utf8), parent);
    l->setGeometry(x, y, w, h);
    return l;
}

QLabel* title(const char* utf8, QWidget* parent, int x, int y, int w)
{
    QLabel* l = label(utf8, parent, x, y, w, 30);
    QFont big = l->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    l->setFont(big);
    return l;
}

QLineEdit* displayBox(QWidget* parent, int x, int y, int w, Qt::Alignment align)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(align | Qt::AlignVCenter);
    box->setGeometry(x, y, w, 22);
    return box;
}

ui::Column column(const char* caption, const char* field, int width, const char* mask, ui::Align align)
{
    ui::Column c;
    c.caption = caption;
    c.field = field;
    c.width = width;
    c.mask = mask;
    c.align = align;
    c.readOnly = true;
    return c;
}

ui::RecordGrid* loadGrid(std::vector<ui::Column> columns, QWidget* parent,
                         std::function<void(std::uint32_t recno)> rowChanged)
{
    auto* model = new ui::RecordTableModel(std::move(columns), parent);
    model->setRowStyle([](const dbf::Record&, int, bool) { return ui::CellStyle{{}, kRowBack, true}; });
    model->setCellStyle([](const dbf::Record&, int, int column, bool) {
        return column == 0 ? ui::CellStyle{{}, kFirstColumnBack, true} : ui::CellStyle{};
    });
    model->setCurrentRowStyle({{}, kCurrentRowBack, true});

    auto* grid = new ui::RecordGrid(model, ui::GridOptions{}, parent);
    grid->setObjectName("Grid1");
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    grid->horizontalHeader()->setFont(bold);
    QObject::connect(grid, &ui::RecordGrid::currentRowChanged, grid,
                     [grid, model, rowChanged = std::move(rowChanged)](int row) {
                         if (row < 0)
                             return;
                         rowChanged(model->recnoAt(row));
                         if (grid->currentIndex().column() != 0)
                             grid->setCurrentIndex(model->index(row, 0));
                     });
    return grid;
}

QPushButton* quitButton(Session& session, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName("Command1");
    QIcon icon;
    try {
        const auto file = session.resolve("bmpico\\quit.ico");
        if (files::flagExists(file))
            icon = QIcon(QString::fromStdString(file.string()));
    } catch (const files::PathError&) {
    }
    if (icon.isNull())
        icon = button->style()->standardIcon(QStyle::SP_DialogCloseButton);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    return button;
}

void frameWindow(QWidget* view, bool onTop)
{
    view->setWindowTitle(QString::fromUtf8(kTruckViewCaption));
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    QWidget* frame = view;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget()))
        frame = sub, flags |= Qt::SubWindow;
    else
        flags |= Qt::Window;
    const bool shown = frame->isVisible();
    frame->setWindowFlags(flags);
    if (shown)
        frame->show();
}

} // namespace core::truck_view
