// Page 3 "통화기록": the call log grid and its three buttons.
#pragma once

#include "view_support.h"

#include <QWidget>

namespace ui {
class RecordGrid;
class RecordTableModel;
} // namespace ui

namespace phonebook {

class PhoneBook;

class CallLogPageView final : public QWidget {
    Q_OBJECT
public:
    CallLogPageView(PhoneBook& book, Run run, QWidget* parent = nullptr);
    // Binds the grid to the call log again (after a pack) and reloads it.
    void refresh();
    void focusGrid();
    ui::RecordGrid* grid() const { return grid_; }

private:
    PhoneBook& book_;
    Run run_;
    ui::RecordTableModel* model_ = nullptr;
    ui::RecordGrid* grid_ = nullptr;
};

} // namespace phonebook
