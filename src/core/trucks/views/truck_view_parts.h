// What the two truck views' windows share: the title, the load list (bold, coloured like the
// master-data forms, the cursor kept in its first column), the total with the quit picture
// button, the window without a close box, and Esc closing it.
#pragma once

#include "platform/ui/qt/record_grid.h"
#include "platform/ui/screen.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {

class Session;

namespace truck_view {

QLabel* title(const char* utf8, QWidget* parent, int x, int y, int w);

// The list "Grid1": rows RGB(40,148,255), the current row RGB(240,208,48), the first column's
// back RGB(192,220,192); every header and cell bold. A row change calls `rowChanged` with the
// record number of the load, as the handler "Grid1.AfterRowColChange" of `screen`, and puts
// the cursor back into the first column.
ui::RecordGrid* loadGrid(std::vector<ui::Column> columns, QWidget* parent, ui::Screen& screen,
                         std::function<void(std::uint32_t recno)> rowChanged);

// The row under the list: "총합계:", the total box "Text8" (x + 60, y), "m3", and the picture
// button "Command1" (bmpico\quit.ico of the station folder, else the style's close icon)
// that closes `window`.
struct TotalRow {
    QLineEdit* total;
    QPushButton* quit;
};
TotalRow totalRow(Session& session, QWidget* window, int x, int y);

// The window's frame: caption "차량관리", no close box; `onTop` keeps it over the others.
// Called once the host has shown it (in a sub-window or on its own).
void frameWindow(QWidget* view, bool onTop);

// True when `event` is Esc, which closes `window`.
bool closedByEsc(QWidget* window, QKeyEvent* event);

} // namespace truck_view
} // namespace core
