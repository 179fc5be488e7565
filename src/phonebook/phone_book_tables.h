// The phone book's tables, opened in a set of work areas of its own: nothing the phone book
// does moves a cursor, an order or a setting of the program's shared areas.
#pragma once

#include "platform/dbf/field.h"
#include "platform/dbf/work_areas.h"
#include "platform/files/path_resolver.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace phonebook {

// Work areas of the phone book's own set.
enum Area : int {
    kEntries = 1,     // hlmphone
    kCallLog = 2,     // dxnrec
    kSettings = 3,    // dxnconf
    kOwnNumbers = 4,  // dxnphone
    kGroupNames = 5,  // gr_code
    kGroup1 = 6,      // grphone1 to grphone3: kGroup1 + group - 1
};

// Table layouts, for the sample installation and the tests.
std::vector<dbf::FieldDef> entriesLayout();     // hlmphone (with the memo `comment`)
std::vector<dbf::FieldDef> callLogLayout();     // dxnrec (`nalja` date and time)
std::vector<dbf::FieldDef> settingsLayout();    // dxnconf
std::vector<dbf::FieldDef> ownNumbersLayout();  // dxnphone
std::vector<dbf::FieldDef> groupNamesLayout();  // gr_code
std::vector<dbf::FieldDef> groupLayout();       // grphone1 to grphone3
dbf::HeaderType entriesHeaderType();
dbf::HeaderType callLogHeaderType();

// The files: hlmphone in the station folder, the others in its folder `tables`.
struct TableFile {
    Area area;
    std::string alias;       // the file name without .dbf
    std::string windowsPath; // relative to the station folder
};
const std::vector<TableFile>& tableFiles();

// What the phone book sets on its own work areas when it opens.
struct TableSettings {
    bool hideDeleted = true;
    bool nearSeek = true;         // a seek that misses stops on the next key
    bool ansiDates = true;        // dates as yyyy.mm.dd
};

class PhoneBookTables {
public:
    explicit PhoneBookTables(files::PathResolver paths);
    ~PhoneBookTables();
    PhoneBookTables(const PhoneBookTables&) = delete;
    PhoneBookTables& operator=(const PhoneBookTables&) = delete;

    // Opens every table shared with its orders; a table that cannot be opened throws and
    // leaves every area closed.
    void open();
    void close();
    bool isOpen() const { return areas_.isOpen(kEntries); }

    // What the phone book's start-up sets (hidden deleted records, near seek, dates).
    void applySettings(const TableSettings& settings);
    const TableSettings& settings() const { return settings_; }
    void switchNearSeekOff() { settings_.nearSeek = false; }

    dbf::WorkAreas& areas() { return areas_; }
    dbf::WorkArea& entries() { return areas_.at(kEntries); }
    dbf::WorkArea& callLog() { return areas_.at(kCallLog); }
    dbf::WorkArea& settingsRecord() { return areas_.at(kSettings); }
    dbf::WorkArea& ownNumbers() { return areas_.at(kOwnNumbers); }
    dbf::WorkArea& groupNames() { return areas_.at(kGroupNames); }
    dbf::WorkArea& group(int g) { return areas_.at(kGroup1 + g - 1); }   // 1 to 3

    std::filesystem::path pathOf(Area area) const;
    // Reopens one table in its area (shared or exclusive) with its orders, from its own file or
    // from `path`.
    dbf::WorkArea& reopen(Area area, dbf::OpenMode mode, const std::filesystem::path& path = {});

    // Seek in the active order of `area`: found, or with near seek on the first key after
    // `key` (eof when none follows), or eof without near seek.
    bool seek(dbf::WorkArea& area, std::string_view key);

    // A date as the phone book writes it, after the date setting.
    std::string dateText(const dbf::DateTime& when) const;

private:
    files::PathResolver paths_;
    dbf::WorkAreas areas_;
    TableSettings settings_;
};

// Makes the phone book's tables, empty but for the settings record (white background, medium
// volume, COM1) and one record per speed-dial group; the folder `tables` is made when missing.
// A table that exists already is an error (FileExists), before anything is written.
void createTables(const std::filesystem::path& stationFolder);

// Orders of the entries and the call log.
inline constexpr std::string_view kByName = "t_name";
inline constexpr std::string_view kByCompany = "t_company";

// "총 1,234 건"; the number with thousands commas, six digits at most.
std::string countLine(std::uint32_t count);

} // namespace phonebook
