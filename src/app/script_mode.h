// remicon --station DIR --script FILE: the shipping office's routines without a window. The
// station starts as it always does, the shipping-office console opens without a view, the
// script's steps run one by one and the status line is printed after each; then the station
// shuts down. Messages that would be boxes go to the error output, answered with the way out.
#pragma once

#include <filesystem>

namespace app {

// True when the command line asks for a script (--script FILE or --script=FILE).
bool asksForScript(int argc, char** argv);

// The script mode's command line (--station DIR --script FILE) and its run, without a display.
// 0 when every step ran; 1 when start-up or a step failed, or a step's value was refused (nothing
// of that step written, no later step run); 2 when the script was refused
// (unreadable, a bad line, or a station that is not the shipping office's).
int runScriptMode(int argc, char** argv);
int runScript(const std::filesystem::path& station, const std::filesystem::path& script);
// runScript() under a window-system application on the offscreen platform, which a report
// step's PDF needs.
int runScriptOffscreen(int& argc, char** argv, const std::filesystem::path& station,
                       const std::filesystem::path& script);

} // namespace app
