// The phone-book window `zgotel`: the title, the quit button, the count line, the five pages,
// the dial box and the number picker, over the PhoneBook controller.
#pragma once

#include "view_support.h"

#include "phonebook/phone_book.h"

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

namespace serial {
class QtSerialPort;
}

namespace phonebook {

class CallLogPageView;
class EntriesPageView;
class ManualDialPageView;
class QtNotices;
class QtSounds;
class SearchListsPageView;
class SettingsPageView;

class PhoneBookWindow final : public QWidget {
    Q_OBJECT
public:
    // `failed` shows the error dialog for a failure; false means "end the program".
    using FailureHandler = std::function<bool(const std::exception& error, const char* statement)>;

    PhoneBookWindow(const std::filesystem::path& station, ui::Dialogs& dialogs, const os::Clock& clock,
                    FailureHandler failed, QWidget* parent = nullptr);
    ~PhoneBookWindow() override;

    // Opens the tables and shows page 1; throws (nothing shown) when a table cannot be opened.
    void open();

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

    std::unique_ptr<serial::QtSerialPort> port_;
    std::unique_ptr<QtNotices> notices_;
    std::unique_ptr<QtSounds> sounds_;
    std::unique_ptr<PhoneBook> book_;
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

// Makes and opens the phone-book window as a top-level window of its own, centred, deleted
// when it closes. A failure to open goes to `failed` and gives nullptr.
QWidget* openPhoneBook(const std::filesystem::path& station, ui::Dialogs& dialogs, const os::Clock& clock,
                       PhoneBookWindow::FailureHandler failed);

} // namespace phonebook
