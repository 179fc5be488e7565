// What the two truck views' windows share: the load list (bold, coloured like the master-data
// forms, the cursor kept in its first column), the boxes, the quit picture button, and the
// window without a close box.
#pragma once

#include "platform/ui/qt/record_grid.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {

class Session;

namespace truck_view {

QLabel* label(const char* utf8, QWidget* parent, int x, int y, int w, int h = 20);
QLabel* title(const char* utf8, QWidget* parent, int x, int y, int w);
QLineEdit* displayBox(QWidget* parent, int x, int y, int w, Qt::Alignment align = Qt::AlignLeft);
ui::Column column(const char* caption, const char* field, int width, const char* mask, ui::Align align);

// The list "Grid1": rows RGB(40,148,255), the current row RGB(240,208,48), the first column's
// back RGB(192,220,192); every header and cell bold. A row change calls `rowChanged` with the
// record number of the load and puts the cursor back into the first column.
ui::RecordGrid* loadGrid(std::vector<ui::Column> columns, QWidget* parent,
                         std::function<void(std::uint32_t recno)> rowChanged);

// The picture button (bmpico\quit.ico of the station folder, else the style's close icon).
QPushButton* quitButton(Session& session, QWidget* parent);

// The window's frame: caption "차량관리", no close box; `onTop` keeps it over the others.
// Called once the host has shown it (in a sub-window or on its own).
void frameWindow(QWidget* view, bool onTop);

} // namespace truck_view
} // namespace core
