// The phone-book window `zgotel`: the title, the quit button, the count line, the five pages,
// the dial box and the number picker, over the PhoneBook controller.
#pragma once

#include "view_support.h"

#include "phonebook/phone_book_screen.h"

#include "platform/ui/qt/screen_window.h"

#include <QFrame>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace phonebook {

class CallLogPageView;
class EntriesPageView;
class ManualDialPageView;
class SearchListsPageView;
class SettingsPageView;

class PhoneBookWindow final : public QWidget, public ui::ScreenWindow {
    Q_OBJECT
public:
    PhoneBookWindow(std::unique_ptr<PhoneBookScreen> screen, PhoneBookContext& context);
    ~PhoneBookWindow() override;

    // Opens the tables and lays out the pages on them; false (the error dialog was shown) when
    // a table cannot be opened.
    bool openScreen() override;

    PhoneBook& book() { return *book_; }
    QTabWidget* pages() const { return pages_; }
    QLineEdit* countLine() const { return countLine_; }
    QWidget* dialBox() const { return dialBox_; }
    QWidget* picker() const { return picker_; }
    QListWidget* pickerList() const { return pickerList_; }
    EntriesPageView* entriesPage() const { return entries_; }
    SettingsPageView* settingsPage() const { return settings_; }
    CallLogPageView* callLogPage() const { return callLog_; }
    SearchListsPageView* searchPage() const { return search_; }
    ManualDialPageView* manualDialPage() const { return manualDial_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void applyFocus();
    void setBackground();
    void centre(QWidget* panel);

    void build();
    // Near seek off, the port closed, the end sound, the tables closed; the grids let go first.
    void shutDown();

    std::unique_ptr<PhoneBookScreen> screen_;
    PhoneBook* book_ = nullptr;
    Run run_;
    QTabWidget* pages_ = nullptr;
    QLineEdit* countLine_ = nullptr;
    EntriesPageView* entries_ = nullptr;
    SettingsPageView* settings_ = nullptr;
    CallLogPageView* callLog_ = nullptr;
    SearchListsPageView* search_ = nullptr;
    ManualDialPageView* manualDial_ = nullptr;
    QFrame* dialBox_ = nullptr;
    QLabel* dialNumber_ = nullptr;
    QLabel* dialCallBack_ = nullptr;
    QCheckBox* dialVms_ = nullptr;
    QRadioButton* dialModes_[3] = {};
    QPushButton* confirm_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QFrame* picker_ = nullptr;
    QListWidget* pickerList_ = nullptr;
    QTimer* dialTimer_ = nullptr;
    bool refreshing_ = false;
    bool closing_ = false;
};


} // namespace phonebook
