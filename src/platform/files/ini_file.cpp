/*
 * Parses INI text line by line into an ordered list of sections, each with an ordered list of
 * entries, and answers lookups by searching those lists in turn. load reads the whole file and
 * hands it to parse, where a malformed line throws through badLine. A repeated header continues
 * the earlier section instead of starting a second one, so a lookup can stop at the first match.
 */
#include "platform/files/ini_file.h"

#include "platform/files/ascii_case.h"
#include "platform/files/errors.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace files {
namespace {

std::string_view trim(std::string_view s)
{
    // '\r' belongs here because parse splits at '\n' alone: a file with CRLF line ends leaves one
    // on each line.
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

[[noreturn]] void badLine(std::string_view sourceName, int lineNumber, std::string_view line,
                          std::string_view why)
{
    std::ostringstream message;
    message << sourceName << " " << lineNumber << "번째 줄: " << why << ": " << line;
    throw IniError(message.str());
}

} // namespace

IniFile IniFile::load(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Tested before `ec`, which a missing file may also set. A folder of that name is not missing
    // and goes on to the error below.
    if (status.type() == std::filesystem::file_type::not_found)
        return {};
    if (ec || !std::filesystem::is_regular_file(status))
        throw IniError("설정 파일을 읽을 수 없습니다: " + file.string());

    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw IniError("설정 파일을 읽을 수 없습니다: " + file.string());
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw IniError("설정 파일을 읽을 수 없습니다: " + file.string());
    return parse(text, file.filename().string());
}

IniFile IniFile::parse(std::string_view text, std::string_view sourceName)
{
    constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
    // Left in place, the mark would be part of the first line, and a header there would no longer
    // begin with '['.
    if (text.substr(0, utf8Bom.size()) == utf8Bom)
        text.remove_prefix(utf8Bom.size());

    IniFile ini;
    // Points into `sections_`, whose elements may move when it grows. It stays usable because
    // sectionFor alone adds sections here and its result replaces the pointer at once. The section
    // "" is made first so that keys before any header have a place to go.
    Section* current = &ini.sectionFor("");
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Without a further '\n', `end` is npos: substr takes the whole rest and the next
        // statement empties `text`. The last line therefore needs no line end, and a final '\n'
        // adds no extra line.
        const std::string_view rawLine = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;

        const std::string_view line = trim(rawLine);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            // Rejects a lone "[" too, so the size minus 2 below cannot wrap around. Text after the
            // bracket, as in "[a] ; note", is an error, not a comment.
            if (line.back() != ']')
                badLine(sourceName, lineNumber, line, "구역 이름이 ']'로 끝나지 않습니다");
            const auto name = trim(line.substr(1, line.size() - 2));
            if (name.empty())
                badLine(sourceName, lineNumber, line, "구역 이름이 비어 있습니다");
            current = &ini.sectionFor(name);
            continue;
        }
        // The first '=' divides: run="a" x=1 gives the key run and the value "a" x=1. An empty
        // value is accepted, an empty key is not.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            badLine(sourceName, lineNumber, line, "'이름=값' 형식이 아닙니다");
        const auto key = trim(line.substr(0, equals));
        if (key.empty())
            badLine(sourceName, lineNumber, line, "이름이 비어 있습니다");
        const auto value = std::string(trim(line.substr(equals + 1)));

        bool replaced = false;
        // "Port=1" followed by "PORT=2" leaves one entry, in its first place, spelled Port and
        // holding 2.
        for (auto& entry : current->entries) {
            if (equalIgnoringAsciiCase(entry.key, key)) {
                entry.value = value;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            current->entries.push_back({std::string(key), value});
    }
    return ini;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    // No value at all means a missing section or key; a key written as "name=" gives an empty
    // string.
    if (const Section* found = findSection(section)) {
        for (const auto& entry : found->entries) {
            if (equalIgnoringAsciiCase(entry.key, key))
                return entry.value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> IniFile::keys(std::string_view section) const
{
    std::vector<std::string> names;
    if (const Section* found = findSection(section)) {
        for (const auto& entry : found->entries)
            names.push_back(entry.key);
    }
    return names;
}

const IniFile::Section* IniFile::findSection(std::string_view name) const
{
    // Trimmed as parse trims the names it stores, so " drives " finds "drives". value() compares
    // its key as given.
    const auto wanted = trim(name);
    for (const auto& section : sections_) {
        if (equalIgnoringAsciiCase(section.name, wanted))
            return &section;
    }
    return nullptr;
}

IniFile::Section& IniFile::sectionFor(std::string_view name)
{
    for (auto& section : sections_) {
        if (equalIgnoringAsciiCase(section.name, name))
            return section;
    }
    // Adding a section may move the others, so a reference returned earlier must not be used after
    // this.
    sections_.push_back({std::string(name), {}});
    return sections_.back();
}

} // namespace files
