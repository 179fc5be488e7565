// The program's command line, read before anything needs a display: what to do, on which
// station folder, and the texts of --help and --version.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace ui {
class Dialogs;
}
#include <string>
#include <vector>

namespace app {

enum class Action {
    Run,       // the station's main screen
    PhoneBook, // --phonebook
    Clock,     // --clock
    Script,    // --script FILE, without a window
    Help,      // --help
    Version,   // --version
    Refused,   // a bad command line: `error` says why
};

struct CommandLine {
    Action action = Action::Run;
    std::filesystem::path station; // absolute; the working folder when not given
    std::filesystem::path script;
    std::string error; // Korean, for the error output
};

// Exit statuses of the program besides the main screen's own.
inline constexpr int kExitFailed = 1; // no display, a station folder that cannot be used
inline constexpr int kExitUsage = 2;  // a command line that was refused

CommandLine parseCommandLine(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder);

std::string helpText();
std::string versionText();

// Why the station folder cannot be used (Korean, naming it), or empty when it can be read.
std::string stationFolderProblem(const std::filesystem::path& station);

// A station folder that cannot be used: named on `errors` and, when there are `dialogs` (a
// window system), in a box. The program's exit status.
int refuseStationFolder(const std::string& problem, std::ostream& errors, ui::Dialogs* dialogs);

// Whether a display seems to be there for the windows (a Qt platform named in
// QT_QPA_PLATFORM, or DISPLAY or WAYLAND_DISPLAY set).
bool hasDisplay();

} // namespace app
