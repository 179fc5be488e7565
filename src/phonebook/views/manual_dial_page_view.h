// Page 5 "수동걸기": the keypad and the three speed-dial groups with their editors.
#pragma once

#include "view_support.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace phonebook {

class PhoneBook;

class ManualDialPageView final : public QWidget {
    Q_OBJECT
public:
    ManualDialPageView(PhoneBook& book, Run run, QWidget* parent = nullptr);
    void refresh();
    // Groups run from 1 to 3 and buttons from 1 to 12; these accessors do not check the range.
    QPushButton* speedButton(int group, int button) const { return buttons_[group - 1][button - 1]; }
    QLabel* groupLabel(int group) const { return labels_[group - 1]; }
    QLineEdit* display() const { return display_; }
    QLineEdit* nameBox(int group) const { return nameBoxes_[group - 1]; }
    QComboBox* nameCombo(int group) const { return nameCombos_[group - 1]; }
    QComboBox* groupChooser() const { return chooser_; }
    QPushButton* key(char c) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PhoneBook& book_;
    Run run_;
    QLineEdit* display_ = nullptr;
    // Null until the constructor fills them, so an event that reaches eventFilter() before then
    // matches no button.
    QPushButton* buttons_[3][12] = {};
    QLabel* labels_[3] = {};
    QLineEdit* nameBoxes_[3] = {};
    QComboBox* nameCombos_[3] = {};
    QComboBox* chooser_ = nullptr;
    QWidget* groups_[3] = {};
    // Set while refresh() runs, so that a name box losing the focus as it is hidden is not taken
    // for a finished edit.
    bool refreshing_ = false;
};

} // namespace phonebook
