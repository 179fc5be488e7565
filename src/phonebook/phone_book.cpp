/*
 * Owns the tables, the dial box and the page objects, and carries what they share: the active
 * page, the count line, the focus request and the change callback. The constructor only wires
 * these together; open() must run before the pages are used, because it creates them. Pages call
 * back into this object to switch page or report a change, and the view hears of it through
 * changed().
 */
#include "phone_book.h"

#include "platform/text/cp949.h"

namespace phonebook {

const char* pageCaption(Page page)
{
    switch (page) {
    case Page::Entries: return "전체자료";
    case Page::Settings: return "환경설정";
    case Page::CallLog: return "통화기록";
    case Page::SearchAndLists: return "자료찾기/코드관리";
    case Page::ManualDial: break;
    }
    return "수동걸기";
}

// `paths` is copied into its member first and moved into the tables afterwards. The dial box is
// given the member `ports_`, since the parameter has been moved from by then.
PhoneBook::PhoneBook(files::PathResolver paths, ModemPorts ports, PhoneBookServices services)
    : paths_(paths),
      ports_(std::move(ports)),
      services_(services),
      tables_(std::move(paths)),
      dialBox_(services.port, ports_, services.clock, services.notices, services.dialogs)
{
    // The log area is looked up at each call, as the tables are not open yet here.
    dialBox_.setCallLog([this] { return tables_.areas().find(kCallLog); });
    dialBox_.onChange([this] { changed(); });
    dialBox_.onCloseWindow([this] { requestClose(); });
}

PhoneBook::~PhoneBook()
{
    // An exception leaving a destructor would end the program.
    try {
        close();
    } catch (...) {
        // The window is going; nothing is left to report to.
    }
}

void PhoneBook::open()
{
    // The tables come first because the settings page is built on their record. The pages must
    // exist before activatePage(), which asks the settings for a sound.
    tables_.open();
    tables_.applySettings(TableSettings{});
    settings_ = std::make_unique<SettingsPage>(tables_.settingsRecord(), services_.sounds,
                                               [this](const std::string& path) { return fileOf(path); });
    entries_ = std::make_unique<EntriesPage>(*this);
    callLog_ = std::make_unique<CallLogPage>(*this);
    manualDial_ = std::make_unique<ManualDialPage>(*this);
    lists_ = std::make_unique<ListEditor>(*this);
    manualDial_->load();
    picker_.hide();
    entriesCaption_ = pageCaption(Page::Entries);
    activatePage(Page::Entries);
}

void PhoneBook::close()
{
    // Also covers a window never opened, where `settings_` is still null and the end sound below
    // could not be looked up.
    if (!tables_.isOpen())
        return;
    tables_.switchNearSeekOff();
    dialBox_.closePort();
    services_.sounds.play(fileOf(settings_->soundFile(SoundRow::End)));
    tables_.close();
}

void PhoneBook::requestClose()
{
    if (closeRequest_)
        closeRequest_();
}

void PhoneBook::changed()
{
    if (changed_)
        changed_();
}

void PhoneBook::activatePage(Page page)
{
    page_ = page;
    services_.sounds.play(fileOf(settings_->soundFile(SoundRow::Page)));
    switch (page) {
    case Page::Entries:
        currentTable_ = kEntries;
        // Qualified because the member countLine() hides the free function of that name.
        countLine_ = phonebook::countLine(tables_.entries().recordCount());
        focus_ = Focus::EntriesGrid;
        break;
    case Page::Settings:
        currentTable_ = kSettings;
        countLine_.clear();
        break;
    case Page::CallLog:
        currentTable_ = kCallLog;
        countLine_ = phonebook::countLine(tables_.callLog().recordCount());
        focus_ = Focus::CallLogGrid;
        break;
    case Page::SearchAndLists:
        currentTable_ = kEntries;
        countLine_ = phonebook::countLine(tables_.entries().recordCount());
        break;
    case Page::ManualDial:
        // `currentTable_` keeps the table of the page before.
        countLine_.clear();
        break;
    }
    changed();
}

CallParty PhoneBook::currentParty()
{
    dbf::WorkArea& entries = tables_.entries();
    return {entries.trimmed("name"), entries.trimmed("company"), entries.number("pagervms").toInt() == 1};
}

std::filesystem::path PhoneBook::fileOf(const std::string& utf8Path) const
{
    if (utf8Path.empty())
        return {};
    // A backslash anywhere or a colon in second place marks a Windows path: "C:/end.wav" is
    // resolved, "sounds/end.wav" is used unchanged.
    const bool windows = utf8Path.find('\\') != std::string::npos ||
                         (utf8Path.size() >= 2 && utf8Path[1] == ':');
    return windows ? paths_.resolve(utf8Path) : std::filesystem::path(utf8Path);
}

} // namespace phonebook
