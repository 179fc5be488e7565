// The grid-width aid `grid_width`: Ctrl+P in a grid's first column records the widths of its
// columns in REPORT1.DOC in the station folder, one assignment a line, and shows them.
#pragma once

#include "platform/ui/dialogs.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

inline constexpr const char* kGridWidthFile = "REPORT1.DOC";
// The longest line of the file, its CR included.
inline constexpr std::size_t kGridWidthLineBytes = 37;

struct GridWidthRecord {
    std::string file;      // REPORT1.DOC's bytes
    std::string message;   // the message box's text
};

// For each column k (from 1) of width w: the file line " <form>.Grid<g>.Column<k>.Width=" + w
// right-aligned in 4 + " " + CR, at most 37 bytes with its CR; the message line k right-aligned
// in 2 + " : " + w right-aligned in 4 + CR. A width of more than 4 digits shows as "****".
GridWidthRecord gridWidthRecord(const std::vector<int>& widths, std::string_view gridNumber, std::string_view form);

// Writes REPORT1.DOC in `folder` anew (whole or not at all) and shows the message with an OK
// button. Throws files::FileError when the file cannot be written; nothing is shown then.
void grid_width(const std::vector<int>& widths, std::string_view gridNumber, std::string_view form,
                const std::filesystem::path& folder, Dialogs& dialogs);

} // namespace ui
