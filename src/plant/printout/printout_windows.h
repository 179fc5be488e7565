// The windows a plant-unit routine opens and waits on: the plain-text editor window over a text
// file and an editable browse of a table. The Qt views implement them (views/); tests and the
// script mode use their own.
#pragma once

#include "platform/dbf/work_area.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace plant {

// A column of a browse: the field shown and its heading.
struct BrowseColumn {
    std::string field;
    std::string heading; // UTF-8
};

struct BrowseOptions {
    std::string title;                 // UTF-8
    std::vector<BrowseColumn> columns; // empty: every field, headed by its name
    bool appendAndDelete = true;       // false: the rows can be edited, not added or deleted
};

class PrintoutWindows {
public:
    virtual ~PrintoutWindows() = default;
    // The text file in the editor window, where it may be changed and saved (bytes of the
    // Korean code page, line ends and form feeds kept); returns when the window is closed.
    virtual void editTextFile(const std::filesystem::path& file, const std::string& title) = 0;
    // An editable browse of the table in `area`, cells written through the area when left;
    // returns when the window is closed (Esc or its close box).
    virtual void browseTable(dbf::WorkArea& area, const BrowseOptions& options) = 0;
};

// Opens nothing and returns at once: the script mode and tests that do not look at windows.
class NoPrintoutWindows final : public PrintoutWindows {
public:
    void editTextFile(const std::filesystem::path&, const std::string&) override {}
    void browseTable(dbf::WorkArea&, const BrowseOptions&) override {}
};

// Records what was opened, and runs `onBrowse` / `onEdit` (when set) in its place, so a test
// can type into the table or change the file as the operator would.
class RecordingPrintoutWindows final : public PrintoutWindows {
public:
    void editTextFile(const std::filesystem::path& file, const std::string& title) override
    {
        edited.push_back({file, title});
        if (onEdit)
            onEdit(file);
    }
    void browseTable(dbf::WorkArea& area, const BrowseOptions& options) override
    {
        browsed.push_back(options);
        if (onBrowse)
            onBrowse(area);
    }
    struct Edited {
        std::filesystem::path file;
        std::string title;
    };
    std::vector<Edited> edited;
    std::vector<BrowseOptions> browsed;
    std::function<void(const std::filesystem::path&)> onEdit;
    std::function<void(dbf::WorkArea&)> onBrowse;
};

} // namespace plant
