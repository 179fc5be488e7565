// The phone-book window `zgotel` ("전화번호부"): its tables in work areas of its own, five
// pages, the count line, the sounds and the dial box. Plain C++; the window in views/ draws it.
#pragma once

#include "call_log_page.h"
#include "dial_box.h"
#include "entries_page.h"
#include "list_editor.h"
#include "manual_dial_page.h"
#include "modem_ports.h"
#include "notices.h"
#include "number_picker.h"
#include "phone_book_tables.h"
#include "settings_page.h"
#include "sounds.h"

#include "platform/files/path_resolver.h"
#include "platform/os/clock.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/dialogs.h"

#include <functional>
#include <utility>
#include <memory>
#include <string>

namespace phonebook {

inline constexpr const char* kFormName = "zgotel";
inline constexpr const char* kCaption = "전화번호부";
inline constexpr const char* kTitle = "전화 번호부 관리 프로그램";

enum class Page { Entries = 0, Settings = 1, CallLog = 2, SearchAndLists = 3, ManualDial = 4 };
const char* pageCaption(Page page);   // page 1 as "전체자료"

// Where the window puts the keyboard focus after an operation.
enum class Focus { None, EntriesGrid, CallLogGrid, SearchBox, PagerButton, ListGrid };

// What the phone book needs from the program around it.
struct PhoneBookServices {
    ui::Dialogs& dialogs;
    Notices& notices;
    Sounds& sounds;
    const os::Clock& clock;
    serial::SerialPort& port;
};

class PhoneBook {
public:
    // `paths`: the station folder's resolver; `ports`: COM1 to COM5 from station.ini.
    PhoneBook(files::PathResolver paths, ModemPorts ports, PhoneBookServices services);
    ~PhoneBook();
    PhoneBook(const PhoneBook&) = delete;
    PhoneBook& operator=(const PhoneBook&) = delete;

    // Opens the tables, applies the start-up settings and activates page 1. A table that
    // cannot be opened throws with every area closed.
    void open();
    // Near seek off, the port closed, the end sound, the tables closed. Safe to call twice.
    void close();
    bool isOpen() const { return tables_.isOpen(); }

    // Runs after anything the window shows changed; the view redraws.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }
    // The window is to close (the quit button, the dial box's cancel).
    void onCloseRequest(std::function<void()> request) { closeRequest_ = std::move(request); }
    void requestClose();

    void activatePage(Page page);
    Page page() const { return page_; }
    Area currentTable() const { return currentTable_; }
    void setCurrentTable(Area table) { currentTable_ = table; }
    const std::string& countLine() const { return countLine_; }
    void setCountLine(std::string line) { countLine_ = std::move(line); }
    const std::string& entriesCaption() const { return entriesCaption_; }
    void setEntriesCaption(std::string caption) { entriesCaption_ = std::move(caption); }

    void requestFocus(Focus focus) { focus_ = focus; }
    Focus takeFocusRequest() { return std::exchange(focus_, Focus::None); }
    void changed();

    // The current entry as the call log records it.
    CallParty currentParty();

    PhoneBookTables& tables() { return tables_; }
    const PhoneBookServices& services() const { return services_; }
    const files::PathResolver& paths() const { return paths_; }
    DialBox& dialBox() { return dialBox_; }
    NumberPicker& picker() { return picker_; }
    SettingsPage& settings() { return *settings_; }
    EntriesPage& entries() { return *entries_; }
    CallLogPage& callLog() { return *callLog_; }
    ManualDialPage& manualDial() { return *manualDial_; }
    ListEditor& lists() { return *lists_; }

    // The file a stored path names: Windows paths through the resolver, others as they are.
    std::filesystem::path fileOf(const std::string& utf8Path) const;

private:
    files::PathResolver paths_;
    ModemPorts ports_;
    PhoneBookServices services_;
    PhoneBookTables tables_;
    DialBox dialBox_;
    NumberPicker picker_;
    std::unique_ptr<SettingsPage> settings_;
    std::unique_ptr<EntriesPage> entries_;
    std::unique_ptr<CallLogPage> callLog_;
    std::unique_ptr<ManualDialPage> manualDial_;
    std::unique_ptr<ListEditor> lists_;

    std::function<void()> changed_, closeRequest_;
    Page page_ = Page::Entries;
    Area currentTable_ = kEntries;
    std::string countLine_;
    std::string entriesCaption_ = "전체자료";
    Focus focus_ = Focus::None;
};

} // namespace phonebook
