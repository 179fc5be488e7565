// The names of the program-wide values a report layout may show (element "value"), as the
// program spells them (UTF-8). The program hands them to the engine; a layout that names any
// other is refused, so nothing else of the program can be reached from a layout file.
#pragma once

#include <functional>
#include <set>
#include <string>

namespace print {

using ValueNames = std::set<std::string, std::less<>>;

} // namespace print
