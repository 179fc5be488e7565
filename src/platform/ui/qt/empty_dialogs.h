// The two empty modal dialogs `yesno` and `form1`, which no screen opens: centred on the screen,
// movable, an empty caption, one hidden label "Label1". `yesno` has the usual window controls;
// `form1` has no control box and stays on top.
#pragma once

#include <QDialog>

namespace ui {

enum class EmptyDialog { YesNo, Form1 };

// A new dialog of `kind` (modal; the caller shows it with exec()).
QDialog* makeEmptyDialog(EmptyDialog kind, QWidget* parent = nullptr);

} // namespace ui
