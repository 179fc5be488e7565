// Page 2 "환경설정": the controls bound to the settings record.
#pragma once

#include "view_support.h"

#include <QWidget>

// A settings page widget that keeps a reference to the caller's PhoneBook, which must outlive it,
// and lends out pointers to a few of its input controls.
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace phonebook {

class PhoneBook;

class SettingsPageView final : public QWidget {
    Q_OBJECT
public:
    SettingsPageView(PhoneBook& book, Run run, QWidget* parent = nullptr);
    void refresh();
    // Exactly 2 picks the second box; every other n gives the first.
    QLineEdit* lineBox(int n) const { return n == 2 ? line2_ : line1_; }
    QButtonGroup* outsideLine() const { return outsideLine_; }
    // The row indexes a four-entry array directly, so it must be 0 to 3.
    QLineEdit* soundBox(int row) const { return soundBoxes_[row]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PhoneBook& book_;
    Run run_;
    QButtonGroup* background_ = nullptr;
    QButtonGroup* outsideLine_ = nullptr;
    QButtonGroup* tone_ = nullptr;
    QButtonGroup* port_ = nullptr;
    QPushButton* swatch_ = nullptr;
    QLabel* picture_ = nullptr;
    QLineEdit* line1_ = nullptr;
    QLineEdit* line2_ = nullptr;
    QLineEdit* soundBoxes_[4] = {};
};

} // namespace phonebook
