// Finding and reading a layout by the name the system gives it: "print\SONG10" is the file
// print/SONG10.json of the station folder, matched case-insensitively like every path.
#pragma once

#include "platform/print/layout.h"
#include "platform/print/report_values.h"

#include <filesystem>
#include <string_view>

namespace files {
class PathResolver;
} // namespace files

namespace print {

// The file of `layoutName` (UTF-8; ".json" is added unless the name ends with it).
// A name the resolver refuses throws print::Error.
std::filesystem::path layoutFile(const files::PathResolver& resolver, std::string_view layoutName);

// Reads and parses the layout; a missing, unreadable, oversized or malformed file throws
// print::Error naming the layout. A value element may name only one of `valueNames`.
Layout loadLayout(const files::PathResolver& resolver, std::string_view layoutName, const ValueNames& valueNames);

} // namespace print
