/*
 * Builds the widgets a truck view's window is put together from and wires their behaviour.
 * loadGrid() reports row changes through the screen's handler, totalRow() ties its button to
 * closing the window, and closedByEsc() gives the key the same effect. frameWindow() leaves out
 * the close box, so the button and Esc take its place. The widgets get a Qt parent that owns them,
 * and callers keep plain pointers.
 */
#include "core/trucks/views/truck_view_parts.h"

#include "core/screens/views/icon_folder_picture.h"
#include "core/session/session.h"
#include "core/trucks/schedule_truck_view.h"
#include "platform/ui/qt/form_parts.h"

#include <QHeaderView>
#include <QKeyEvent>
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

QLabel* title(const char* utf8, QWidget* parent, int x, int y, int w)
{
    QLabel* l = ui::placedLabel(utf8, parent, x, y, w, 30);
    QFont big = l->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    l->setFont(big);
    return l;
}

ui::RecordGrid* loadGrid(std::vector<ui::Column> columns, QWidget* parent, ui::Screen& screen,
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
    // The grid is the connection's context, so the handler goes with it; screen is held by
    // reference and must outlive the grid.
    QObject::connect(grid, &ui::RecordGrid::currentRowChanged, grid,
                     [grid, model, &screen, rowChanged = std::move(rowChanged)](int row) {
                         // A negative row means there is no current one, so there is no record to
                         // report.
                         if (row < 0)
                             return;
                         const std::uint32_t recno = model->recnoAt(row);
                         // The inner lambda holds rowChanged by reference, so it relies on
                         // handle() running it before returning.
                         screen.handle("Grid1.AfterRowColChange", [&rowChanged, recno] { rowChanged(recno); });
                         if (grid->currentIndex().column() != 0)
                             grid->setCurrentIndex(model->index(row, 0));
                     });
    return grid;
}

// The parts are laid out from x: with x = 10 the label starts at 10, the box spans 70 to 180, "m3"
// starts at 184 and the button at 220.
TotalRow totalRow(Session& session, QWidget* window, int x, int y)
{
    ui::placedLabel("총합계:", window, x, y + 1, 60);
    QLineEdit* total = ui::displayBox(window, x + 60, y, 110, Qt::AlignRight);
    total->setObjectName("Text8");
    ui::placedLabel("m3", window, x + 174, y + 1, 30);

    auto* quit = new QPushButton(window);
    quit->setObjectName("Command1");
    quit->setIcon(iconFolderPicture(session, "quit.ico", QStyle::SP_DialogCloseButton, quit));
    quit->setIconSize(QSize(32, 32));
    quit->setGeometry(x + 210, y - 4, 48, 48);
    QObject::connect(quit, &QPushButton::clicked, window, &QWidget::close);
    return {total, quit};
}

void frameWindow(QWidget* view, bool onTop)
{
    view->setWindowTitle(QString::fromUtf8(kTruckViewCaption));
    // CustomizeWindowHint drops the default title bar buttons, and only the title is asked for
    // again.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    // In an MDI area the sub-window carries the frame, so the flags go to it and not to the view.
    QWidget* frame = view;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget()))
        frame = sub, flags |= Qt::SubWindow;
    else
        flags |= Qt::Window;
    // setWindowFlags() hides the widget, so its visibility is noted first and restored afterwards.
    const bool shown = frame->isVisible();
    frame->setWindowFlags(flags);
    if (shown)
        frame->show();
}

bool closedByEsc(QWidget* window, QKeyEvent* event)
{
    // False leaves the event untouched for the caller to pass on.
    if (event->key() != Qt::Key_Escape)
        return false;
    event->accept();
    window->close();
    return true;
}

} // namespace core::truck_view
