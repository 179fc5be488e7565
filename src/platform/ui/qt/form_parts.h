// The small pieces the screens' forms are placed from: a label, a display-only box and a
// read-only grid column of one field.
#pragma once

#include "platform/ui/qt/record_grid.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace ui {

// A label of UTF-8 text at (x, y), w by h.
QLabel* placedLabel(const char* utf8, QWidget* parent, int x, int y, int w, int h = 20);

// A read-only box that never takes the focus, 22 high.
QLineEdit* displayBox(QWidget* parent, int x, int y, int w, Qt::Alignment align = Qt::AlignLeft);

// A read-only column that shows the field `field` through `mask`.
Column readOnlyColumn(const char* caption, const char* field, int width, const char* mask, Align align);

} // namespace ui
