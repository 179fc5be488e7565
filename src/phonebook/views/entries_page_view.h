// Page 1 "전체자료": the entries grid, the current entry's boxes, the jumps and the dial buttons.
#pragma once

#include "view_support.h"

#include <QWidget>

#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class RecordGrid;
class RecordTableModel;
} // namespace ui

namespace phonebook {

class PhoneBook;

class EntriesPageView final : public QWidget {
    Q_OBJECT
public:
    EntriesPageView(PhoneBook& book, Run run, QWidget* parent = nullptr);
    // Shows the current entry, the rows (the search filter applied) and the buttons' state.
    void refresh();
    void focusGrid();
    void focusPagerButton();
    ui::RecordGrid* grid() const { return grid_; }
    QPushButton* button(const std::string& caption) const;

private:
    void bindBox(QLineEdit* box, const char* field);
    void writeField(const char* field, const std::string& cp949);
    void rowChanged(int row);

    PhoneBook& book_;
    Run run_;
    ui::RecordTableModel* model_ = nullptr;
    ui::RecordGrid* grid_ = nullptr;
    std::map<std::string, QLineEdit*> boxes_;
    QCheckBox* voiceMailbox_ = nullptr;
    QPlainTextEdit* comment_ = nullptr;
    QComboBox* callBack_ = nullptr;
    QComboBox* letters_ = nullptr;
    std::map<std::string, QPushButton*> buttons_;
    QWidget* dialButtons_ = nullptr;
    bool refreshing_ = false;
};

} // namespace phonebook
