// A printer text split into lines and put back together: each line keeps its own ending (CR LF,
// CR CR LF, LF alone or CR alone), so a text shown line by line and saved again keeps the bytes
// of every line that was not changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {

struct TextLines {
    std::vector<std::string> lines;   // without their endings
    std::vector<std::string> endings; // one per line; the last is empty when the text does not end in one
};

// A line ends at CR+ LF (the CRs and the LF are one ending), at an LF, or at a CR that no LF
// follows.
TextLines splitTextLines(std::string_view bytes);

// `lines` joined with the endings of `original`, line by line; a line beyond them takes the
// ending most of the original's lines have (CR LF when it has none), and the last line ends as
// the original's last line ended.
std::string joinTextLines(const std::vector<std::string>& lines, const TextLines& original);

} // namespace text
