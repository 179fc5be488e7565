// A small INI reader for station.ini: "[section]" headers, "key=value" lines, whole-line
// comments starting with ';' or '#'.
//
// Section and key names are matched ignoring ASCII case. Names and values are trimmed of
// blanks and tabs; a value is the raw text after the first '=' (quotes are kept, so that a
// command line can be split later by splitArguments). Keys before the first header belong to
// the section "". A key given twice keeps its last value. A line that is none of the above is
// an error naming its line number: a typing mistake in a settings file should not pass unseen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

class IniFile {
public:
    // A missing file reads as an empty one; an unreadable file or a bad line throws IniError.
    static IniFile load(const std::filesystem::path& file);
    // `sourceName` names the text in error messages.
    static IniFile parse(std::string_view text, std::string_view sourceName = "설정 파일");

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // The keys of a section as first spelled, in file order; empty for a missing section.
    std::vector<std::string> keys(std::string_view section) const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    const Section* findSection(std::string_view name) const;
    Section& sectionFor(std::string_view name);

    std::vector<Section> sections_;
};

} // namespace files
