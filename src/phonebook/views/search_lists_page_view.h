// Page 4 "자료찾기/코드관리": the search of the entries and the list editor.
#pragma once

#include "view_support.h"

#include "phonebook/list_editor.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QStackedWidget;

namespace ui {
class RecordGrid;
class RecordTableModel;
} // namespace ui

namespace phonebook {

class PhoneBook;

class SearchListsPageView final : public QWidget {
    Q_OBJECT
public:
    SearchListsPageView(PhoneBook& book, Run run, QWidget* parent = nullptr);
    void refresh();
    void focusSearchBox();
    void focusListGrid();
    // The grids let go of the tables (the window is closing).
    void detach();
    QComboBox* searchBox() const { return searchBox_; }
    QComboBox* listChooser() const { return chooser_; }
    ui::RecordGrid* listGrid() const { return grids_[static_cast<int>(list())]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditedList list() const;

    PhoneBook& book_;
    Run run_;
    QButtonGroup* fields_ = nullptr;
    QComboBox* searchBox_ = nullptr;
    QComboBox* chooser_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    ui::RecordTableModel* models_[2] = {};
    ui::RecordGrid* grids_[2] = {};
    bool refreshing_ = false;
};

} // namespace phonebook
