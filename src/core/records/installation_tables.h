// The tables of an installation, described once: which file lives where, with which layout,
// and what a new installation holds in it. Each subsystem describes its own tables as an
// InstallationPart; the sample installation maker lays out every part, the tests'
// installations the parts they need.
#pragma once

#include "platform/dbf/field.h"
#include "platform/dbf/table.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace core {

// Where a table lives: below a VONTA data folder (the share's, and the local copy's), or
// below the station folder.
enum class TableHome { Vonta, Station };

// What a new installation holds in the table.
enum class NewContent {
    Empty,      // no record
    OneBlank,   // one blank record (print buffers, charts)
    Data,       // the installation's own records (masters, queues, plant-unit settings)
    Settings,   // the station's settings record, written when the station is set up
};

struct InstallationTable {
    TableHome home;
    std::string_view path;   // below its home, '/' between folders: "MADBF/CH_IP1.DBF"
    std::vector<dbf::FieldDef> (*layout)();
    dbf::HeaderType header;
    NewContent content;
};

// One subsystem's tables, and the folders of each home it needs, those without tables too.
struct InstallationPart {
    std::string_view subsystem;
    const std::vector<InstallationTable>& (*tables)();
    const std::vector<std::string_view>& (*folders)(TableHome home);
};

// Subsystem 1's tables, share's first.
const std::vector<InstallationTable>& installationTables();

// Subsystem 1's folders of each home (station: idx, print, bmpico...).
const std::vector<std::string_view>& installationFolders(TableHome home);

// Subsystem 1's part: the two above.
const InstallationPart& coreInstallationPart();

// The table's file below `vonta` or `station`, by its home.
std::filesystem::path fileOf(const InstallationTable& table, const std::filesystem::path& vonta,
                             const std::filesystem::path& station);

} // namespace core
