// Splitting a command given in a settings file into its argument vector. Nothing is expanded:
// no variables, wildcards, redirections or shell quoting beyond the double quote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace files {

// Arguments are separated by blanks and tabs. Double quotes group text with blanks into one
// argument and may stand inside a word (a"b c"d is "ab cd"); "" makes an empty argument; inside
// quotes, "" stands for one literal quote. Every other byte, backslash included, is taken as it
// is. An unclosed quote throws IniError.
std::vector<std::string> splitArguments(std::string_view line);

} // namespace files
