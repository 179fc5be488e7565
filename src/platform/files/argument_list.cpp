/*
 * Splits a command line at blanks and tabs into arguments, where double quotes keep blanks inside
 * an argument and a doubled quote within them stands for one: a"b c"d gives ab cd.
 */
#include "platform/files/argument_list.h"

#include "platform/files/errors.h"

namespace files {

std::vector<std::string> splitArguments(std::string_view line)
{
    std::vector<std::string> arguments;
    std::string current;
    // Kept apart from `current`, so that "" yields an empty argument while a run of blanks yields
    // none.
    bool inWord = false;
    bool quoted = false;

    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"')
                current += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                current += line[++i];
            else
                quoted = false;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                arguments.push_back(std::move(current));
            // A moved-from string has no guaranteed content, so it is emptied before reuse.
            current.clear();
            inWord = false;
        } else {
            inWord = true;
            if (c == '"')
                quoted = true;
            else
                current += c;
        }
    }
    if (quoted)
        throw IniError("따옴표가 닫히지 않았습니다: " + std::string(line));
    if (inWord)
        arguments.push_back(std::move(current));
    return arguments;
}

} // namespace files
