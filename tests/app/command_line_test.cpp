// The command line as the program reads it before anything needs a display.
#include "app/command_line.h"

#include "../platform/files/temp_folder.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using app::Action;

struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::string station; // relative to the working folder; for refusals: a part of the error
    // Empty means that no script path is expected.
    std::string script;
};

TEST(CommandLine, ReadsEachFormAndRefusesWhatItDoesNotKnow)
{
    const fs::path here = "/plant/office";
    // When an option is repeated the last value counts, so "a" then "b" gives b. Two modes
    // together are refused, as "--clock --phonebook" shows, but help and version override:
    // "--clock --version" gives Version. An option with an empty value, "--station=", gets the
    // same refusal as one with no value at all.
    const std::vector<Case> cases = {
        {{}, Action::Run, ".", ""},
        {{"--station", "sample/station"}, Action::Run, "sample/station", ""},
        {{"--station=sample/chul/"}, Action::Run, "sample/chul", ""},
        {{"-s", "/srv/station"}, Action::Run, "/srv/station", ""},
        {{"--station", "a", "--station", "b"}, Action::Run, "b", ""},
        {{"--station", "chul", "--script", "day.txt"}, Action::Script, "chul", "day.txt"},
        {{"--script=/tmp/day.txt"}, Action::Script, ".", "/tmp/day.txt"},
        {{"--phonebook", "--station", "st"}, Action::PhoneBook, "st", ""},
        {{"--clock"}, Action::Clock, ".", ""},
        {{"--help"}, Action::Help, ".", ""},
        {{"-h", "--station", "x"}, Action::Help, "x", ""},
        {{"--clock", "--version"}, Action::Version, ".", ""},
        {{"-v"}, Action::Version, ".", ""},
        // Refused, with what the error output names.
        {{"stray"}, Action::Refused, "알 수 없는 인수입니다: stray", ""},
        {{"--station", "st", "extra"}, Action::Refused, "알 수 없는 인수입니다: extra", ""},
        {{"--frobnicate"}, Action::Refused, "알 수 없는 옵션입니다: --frobnicate", ""},
        {{"-x"}, Action::Refused, "알 수 없는 옵션입니다: -x", ""},
        {{"--station"}, Action::Refused, "--station 뒤에 설치 폴더가 필요합니다.", ""},
        {{"--station="}, Action::Refused, "--station 뒤에 설치 폴더가 필요합니다.", ""},
        {{"--script"}, Action::Refused, "--script 뒤에 스크립트 화일이 필요합니다.", ""},
        {{"--clock", "--phonebook"}, Action::Refused, "하나만", ""},
        {{"--stationery"}, Action::Refused, "알 수 없는 옵션입니다: --stationery", ""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments)
            shown += a + " ";
        SCOPED_TRACE(shown);
        const app::CommandLine line = app::parseCommandLine(c.arguments, here);
        // A wrong action ends the whole test here, because the checks that follow depend on which
        // action was read.
        ASSERT_EQ(line.action, c.action);
        // A refusal is judged by its message alone, which must also point to "remicon --help"; its
        // paths are not compared.
        if (c.action == Action::Refused) {
            EXPECT_NE(line.error.find(c.station), std::string::npos) << line.error;
            EXPECT_NE(line.error.find("remicon --help"), std::string::npos);
            continue;
        }
        // Joining an absolute path replaces the working folder, so "/srv/station" stays as it is.
        // For "." the normal form is "/plant/office/", whose file name is empty; taking the parent
        // drops the slash and leaves "/plant/office", the form the parser must return.
        fs::path station = (here / c.station).lexically_normal();
        if (!station.has_filename())
            station = station.parent_path();
        EXPECT_EQ(line.station, station);
        EXPECT_EQ(line.script, c.script.empty() ? fs::path() : here / c.script);
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionIsTheProjects)
{
    const std::string help = app::helpText();
    for (const char* option : {"--station", "--script", "--phonebook", "--clock", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_NE(help.find("전화번호부"), std::string::npos);
    EXPECT_NE(help.find("아날로그 시계"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(app::versionText().rfind("remicon ", 0), 0u);
    EXPECT_EQ(app::versionText().back(), '\n');
}

class StationFolder : public files::testing::TempFolderTest {};

TEST_F(StationFolder, ProblemsNameTheFolder)
{
    const fs::path missing = root() / "nowhere";
    const fs::path file = root() / "config.lis";
    const fs::path loop = root() / "loop";
    {
        // The temporary stream closes at the end of the statement, so the file exists before the
        // checks.
        std::ofstream(file) << "x";
    }
    // The link points to itself and can never be resolved. That is neither a missing folder nor a
    // plain file, so it reaches the third message.
    fs::create_symlink(loop, loop);

    EXPECT_EQ(app::stationFolderProblem(root()), "");
    EXPECT_EQ(app::stationFolderProblem(missing), "설치 폴더가 없습니다: " + missing.string());
    // A path that runs through a regular file counts as missing; only the file itself is reported
    // as not being a folder.
    EXPECT_EQ(app::stationFolderProblem(file / "sub"), "설치 폴더가 없습니다: " + (file / "sub").string());
    EXPECT_EQ(app::stationFolderProblem(file), "설치 폴더가 폴더가 아닙니다: " + file.string());
    EXPECT_EQ(app::stationFolderProblem(loop), "설치 폴더를 읽을 수 없습니다: " + loop.string());
}

TEST(StationFolderRefused, NamedOnTheErrorOutputAndInABoxWhenThereIsAWindowSystem)
{
    const std::string problem = "설치 폴더가 없습니다: /nonexistent";
    for (const bool windows : {false, true}) {
        SCOPED_TRACE(windows);
        std::ostringstream errors;
        ui::ScriptedDialogs dialogs;
        // A null pointer stands for having no window system. The error stream gets the message in
        // both rounds, the box only in the second.
        EXPECT_EQ(app::refuseStationFolder(problem, errors, windows ? &dialogs : nullptr), app::kExitFailed);
        EXPECT_EQ(errors.str(), problem + "\n");
        // Must be an ASSERT, since the text check below indexes the first dialog.
        ASSERT_EQ(dialogs.shown().size(), windows ? 1u : 0u);
        if (windows) {
            EXPECT_EQ(dialogs.shown()[0].text, problem);
        }
    }
}

} // namespace
