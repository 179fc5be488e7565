// Plant unit 2's data reading, second choice: the old panel text file of the date copied from
// the shipping office's share into the station's folder, its lines trimmed into a copy of their
// own, which is shown and offered to the printer.
#pragma once

#include "plant/printout/printout_windows.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace text {
class Date;
} // namespace text

namespace plant {

// The old panel text file on the share, its local copy and the trimmed copy of `date`.
std::string sharePanelText(const core::Session& session, const text::Date& date);
inline constexpr const char* kLocalPanelTextFolder = "C:\\VURUZO\\chul_sup\\pdata\\";
inline constexpr const char* kTrimmedPanelTextFolder = "C:\\VURUZO\\chul_sup\\data\\";
std::string localPanelText(const text::Date& date);
std::string trimmedPanelText(const text::Date& date);

// The status boxes' byte counters: " 총  :" / "현재 :", the count right-aligned in ten places,
// "바이트".
std::string totalBytesText(std::uintmax_t bytes);
std::string currentBytesText(std::uintmax_t bytes);

// One line of the local copy as the trimmed copy holds it, without its line end: with no
// marker file and "//" anywhere in it, its first 8 bytes dropped.
std::string trimmedLine(std::string_view line, bool markerPresent);

// The trimmed copy's bytes of `bytes`: a CR dropped, an LF ends a line, each line trimmed and
// ended by CR LF; a last line without LF is written too. `stop` is asked after every byte
// (after `progress` with the position after it) and ends the reading at once, keeping the
// lines finished so far.
std::string trimmedText(std::string_view bytes, bool markerPresent,
                        const std::function<void(std::uintmax_t)>& progress = {},
                        const std::function<bool()>& stop = {});

struct PanelTextWatch {
    std::function<void(std::uintmax_t)> size;     // the local copy's size, once it is open
    std::function<void(std::uintmax_t)> progress; // the position after each byte read
    std::function<bool()> stop;                   // true: Esc waits, stop reading
};

// `dateText` is the date box's text (yyyy.mm.dd); START_DATE takes it. Today, a date that is
// none and a question answered No end it with nothing written; the trimmed copy is written
// whole under a temporary name and put in place, then shown and offered to the printer. False
// when it ended before the trimmed copy was shown. File failures throw.
bool copyOldPanelText(core::Session& session, const std::string& dateText, PrintoutWindows& windows,
                      const PanelTextWatch& watch = {});

} // namespace plant
