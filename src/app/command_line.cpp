/*
 * Turns the arguments into one CommandLine value and checks the station folder it names, without
 * creating any Qt object. Parsing gathers flags in a single pass and picks the action only at the
 * end, so the order of options does not matter, and any bad argument ends it at once with
 * Action::Refused. The folder check hands back a text instead of throwing; an empty text means the
 * folder can be used, and any other goes to refuseStationFolder, which reports it and supplies the
 * exit status.
 */
#include "command_line.h"

#include "platform/ui/dialogs.h"

#include <cstdlib>
#include <ostream>
#include <system_error>

#include <unistd.h>

#ifndef REMICON_VERSION
#error "REMICON_VERSION is set by CMake from the project's version"
#endif

namespace app {
namespace {

namespace fs = std::filesystem;

bool startsWith(const std::string& text, const std::string& prefix)
{
    // compare() clips the range to the text's length, so a text shorter than the prefix simply
    // compares unequal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Only `action` and `error` are filled in; station and script stay empty, so a caller must look at
// the action before it uses either path.
CommandLine refused(std::string why)
{
    CommandLine line;
    line.action = Action::Refused;
    line.error = std::move(why) + "\n도움말: remicon --help";
    return line;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments, const fs::path& workingFolder)
{
    CommandLine line;
    fs::path station = workingFolder;
    bool phoneBook = false, clock = false, script = false, help = false, version = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // An option that takes a value: "--name VALUE" or "--name=VALUE" (and "-s VALUE").
        const auto valueOf = [&](const std::string& name, const std::string& shortName, std::string& value) {
            if (arg == name || (!shortName.empty() && arg == shortName)) {
                if (i + 1 >= arguments.size())
                    return false;
                // `i` is captured by reference, so taking the value also makes the loop skip it.
                // The next argument is taken whatever it looks like: "--station --clock" names a
                // folder called "--clock".
                value = arguments[++i];
                return true;
            }
            // Callers get here only after matching "name=", so the value starts one past the name:
            // for "--station=/srv/a" that is substr(10), "/srv/a". Nothing after the sign gives an
            // empty value, which the callers refuse.
            value = arg.substr(name.size() + 1);
            return true;
        };
        std::string value;
        if (arg == "--station" || arg == "-s" || startsWith(arg, "--station=")) {
            if (!valueOf("--station", "-s", value) || value.empty())
                return refused("--station 뒤에 설치 폴더가 필요합니다.");
            // With working folder /home/u, "a" becomes /home/u/a, while an absolute "/srv/a"
            // replaces the working folder altogether. A repeated option overwrites the earlier
            // one.
            station = workingFolder / value;
        } else if (arg == "--script" || startsWith(arg, "--script=")) {
            if (!valueOf("--script", "", value) || value.empty())
                return refused("--script 뒤에 스크립트 화일이 필요합니다.");
            // Relative to the working folder, not to the station folder, even when --station is
            // given as well.
            line.script = workingFolder / value;
            script = true;
        } else if (arg == "--phonebook") {
            phoneBook = true;
        } else if (arg == "--clock") {
            clock = true;
        } else if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version" || arg == "-v") {
            version = true;
        } else if (startsWith(arg, "-") && arg != "-") {
            return refused("알 수 없는 옵션입니다: " + arg);
        } else {
            return refused("알 수 없는 인수입니다: " + arg);
        }
    }
    // Counts the modes given; repeating the same one still counts as 1. This comes before the help
    // test, so "--phonebook --clock --help" is refused.
    if (static_cast<int>(phoneBook) + static_cast<int>(clock) + static_cast<int>(script) > 1)
        return refused("--script, --phonebook, --clock 중 하나만 주십시오.");

    line.station = fs::absolute(station).lexically_normal();
    // "/srv/a/" has no file name and becomes "/srv/a". The root "/" has no relative part and is
    // left as it is.
    if (line.station.has_relative_path() && !line.station.has_filename())
        line.station = line.station.parent_path(); // "dir/" names the folder itself
    // The order is the precedence: help wins over version, and both win over the modes.
    if (help)
        line.action = Action::Help;
    else if (version)
        line.action = Action::Version;
    else if (script)
        line.action = Action::Script;
    else if (phoneBook)
        line.action = Action::PhoneBook;
    else if (clock)
        line.action = Action::Clock;
    return line;
}

std::string helpText()
{
    return "사용법: remicon [--station DIR] [--script FILE | --phonebook | --clock]\n"
           "레미콘 출하현황 시스템: 설치 폴더(station.ini, config.lis가 있는 곳)의 주 화면을 엽니다.\n"
           "\n"
           "  -s, --station DIR  설치 폴더 (주지 않으면 지금 폴더)\n"
           "  --script FILE      출하실 설치에서 FILE의 단계를 창 없이 실행합니다\n"
           "  --phonebook        전화번호부만 엽니다\n"
           "  --clock            아날로그 시계 두 크기를 보입니다\n"
           "  -h, --help         이 도움말을 보입니다\n"
           "  -v, --version      판 번호를 보입니다\n"
           "\n"
           "끝 상태: 0 정상, 1 실행하지 못함 (화면 없음, 설치 폴더, 실패한 단계), 2 잘못된 명령줄 또는 스크립트\n";
}

std::string versionText() { return std::string("remicon ") + REMICON_VERSION + "\n"; }

std::string stationFolderProblem(const fs::path& station)
{
    std::error_code error;
    const fs::file_status status = fs::status(station, error);
    // Tested before `error`, because status() may set the error code for a missing path too; the
    // other way round, a missing folder would be reported as unreadable.
    if (status.type() == fs::file_type::not_found)
        return "설치 폴더가 없습니다: " + station.string();
    if (error)
        return "설치 폴더를 읽을 수 없습니다: " + station.string();
    if (!fs::is_directory(status))
        return "설치 폴더가 폴더가 아닙니다: " + station.string();
    // Reading lists the folder and execute permission enters it. The iterator is built only to try
    // opening the folder: the comma expression drops it and tests the error code it set. An empty
    // folder passes.
    if (::access(station.c_str(), R_OK | X_OK) != 0 || (fs::directory_iterator(station, error), error))
        return "설치 폴더를 읽을 수 없습니다: " + station.string();
    return {};
}

int refuseStationFolder(const std::string& problem, std::ostream& errors, ui::Dialogs* dialogs)
{
    // The text is written and flushed before the box is asked for, so it is on the error output
    // whatever becomes of the box.
    errors << problem << '\n';
    errors.flush();
    if (dialogs != nullptr)
        dialogs->inform(problem);
    return kExitFailed;
}

bool hasDisplay()
{
    // A variable that is set but empty counts as not set.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace app
