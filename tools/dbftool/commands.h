// The commands of dbftool. Each returns the process exit status; engine errors propagate.
#pragma once

#include "platform/dbf/field.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dbftool {

// The structure as the first line of a dump: header type, code page, record count, fields.
std::string structureLine(dbf::HeaderType type, std::uint8_t codePage, std::uint32_t records,
                          const std::vector<dbf::FieldDef>& fields);

// Prints the structure and then every record, field by field, one JSON object a line.
int dump(const std::filesystem::path& file);

// Writes one of the fixture tables (see fixtures.cpp for the kinds) and prints what it
// wrote in the notation of dump, taken from the fixture's own values, not read back.
int make(const std::string& kind, const std::filesystem::path& file);

// Appends `count` records naming `worker` and the sequence numbers 0 .. count-1 to a table
// made by `make log` or `make logmemo`. `killBefore` > 0 ends the process (status 137) before
// that write to the disk, counted from the first.
int append(const std::filesystem::path& file, const std::string& worker, long count, int killBefore = 0);

// The body text of a log record: the same in dbftool and in the peer checks, so that a
// torn or mixed record shows.
std::string logBody(const std::string& worker, long seq);

} // namespace dbftool
