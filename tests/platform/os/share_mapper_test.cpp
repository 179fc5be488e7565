/*
 * Tests the mapping of network shares from name checks through to started processes. Values are
 * first checked, then filled into the placeholders of a command's argument list, and the list is
 * run without joining it into one shell line. Bad names throw std::invalid_argument, while a
 * command that is absent, cannot start or fails gives false. The tests use /bin/sh commands that
 * leave files behind, so what ran and with which arguments can be read afterwards.
 */
#include "platform/files/errors.h"
#include "platform/files/ini_file.h"
#include "platform/os/run_command.h"
#include "platform/os/share_mapper.h"
#include "platform/os/share_mapper_config.h"
#include "platform/os/share_mapping_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// A fresh folder for the files a spawned command leaves behind.
class ShareCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        // Two random numbers keep test processes running at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("os_tests-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        // With an error code remove_all reports failure there instead of throwing, so cleanup
        // cannot fail a test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path file(const std::string& name) const { return folder_ / name; }
    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A command that writes each argument it gets on a line of its own into `out`.
    Args recorder(const fs::path& out) const
    {
        // After sh -c and its script, the next argument becomes $0 and the later ones form "$@".
        // The output path therefore comes last here, and whatever a test appends is what gets
        // recorded.
        return {"/bin/sh", "-c", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0\"", out.string()};
    }

private:
    fs::path folder_;
};

TEST(ShareNames, DrivesAreOneLetterAndAColon)
{
    for (const char* good : {"G:", "g:", "A:", "Z:"})
        EXPECT_TRUE(os::isValidDrive(good)) << good;
    // The whole text must match, so a valid start such as G: followed by anything else is refused,
    // as are surrounding blanks.
    for (const char* bad : {"", "G", "GG:", "1:", ":", "G:;rm", "G:\\", " G:", "G: ", "\xB0\xA1:", "G;"})
        EXPECT_FALSE(os::isValidDrive(bad)) << bad;
}

TEST(ShareNames, ComputerAndShareNamesTakeLettersDigitsAndFewMarks)
{
    // Position matters for some marks: a hyphen may stand inside a name but not begin it, as -o
    // shows below, and dots may separate parts although . and .. alone are refused.
    for (const char* good : {"CHUL", "chul-pc", "PC_01", "server.plant", "C$", "D", "a.b-c_d$1"})
        EXPECT_TRUE(os::isValidShareName(good)) << good;
    const std::vector<std::string> bad{"",       "CHUL PC", " CHUL", "CHUL ",  "\"CHUL\"", "'C'",   "a/b",
                                       "a\\b",   "a;b",     "a;touch x", "$(x)", "`x`",   "a|b",   "a&b",
                                       "a>b",    "*",       "-o",    ".",     "..",      "\xC3\xA4", "a\nb",
                                       std::string("a\0b", 3)};
    for (const auto& name : bad)
        EXPECT_FALSE(os::isValidShareName(name)) << name;
}

TEST(ShareNames, RefusalNamesEveryBadValue)
{
    // An empty result means that the values are acceptable; otherwise it holds the text of the
    // refusal.
    EXPECT_FALSE(os::mappingRefusal("G:", "CHUL", "C"));
    const auto refusal = os::mappingRefusal("GG:", "CHUL", "a b");
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("드라이브 'GG:'"), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find("공유 이름 'a b'"), std::string::npos) << *refusal;
    // CHUL is a good computer name, so the refusal must not mention it beside the two bad values.
    EXPECT_EQ(refusal->find("컴퓨터 이름"), std::string::npos) << *refusal;
    EXPECT_TRUE(os::unmappingRefusal("1:"));
    EXPECT_FALSE(os::unmappingRefusal("g:"));
}

TEST(SharePlaceholders, ReplacedInsideElementsWithoutSplitting)
{
    const os::Placeholders values{"G:", "CHUL", "C$"};
    EXPECT_EQ(os::fillPlaceholders(os::windowsMapCommand(), values), (Args{"net", "use", "G:", "\\\\CHUL\\C$"}));
    EXPECT_EQ(os::fillPlaceholders(os::windowsUnmapCommand(), values), (Args{"net", "use", "G:", "/delete", "/y"}));
    // Placeholder names are case-sensitive, and unknown or unclosed ones stay as they are. Each
    // element gives exactly one element, even an empty one.
    EXPECT_EQ(os::fillPlaceholders({"{share}{share}", "x{drive}y", "{Drive}", "{other}", "{", "{drive", ""}, values),
              (Args{"C$C$", "xG:y", "{Drive}", "{other}", "{", "{drive", ""}));
    // A value that looks like a placeholder or holds blanks is not expanded again or split.
    EXPECT_EQ(os::fillPlaceholders({"//{computer}/{share}"}, {"G:", "{share}", "a b"}), (Args{"//{share}/a b"}));
}

TEST_F(ShareCommandTest, SpawnReportsExitStatusAndUnstartableCommands)
{
    // Only exit status 0 counts as success. A nonzero status, death by a signal and a program that
    // cannot be found all give false without throwing.
    EXPECT_TRUE(os::runCommand({"/bin/true"}));
    EXPECT_TRUE(os::runCommand({"true"}));   // looked up in PATH
    EXPECT_FALSE(os::runCommand({"/bin/false"}));
    EXPECT_FALSE(os::runCommand({"/bin/sh", "-c", "exit 3"}));
    EXPECT_FALSE(os::runCommand({"/bin/sh", "-c", "kill -9 $$"}));
    EXPECT_FALSE(os::runCommand({(file("no-such-program")).string()}));
    EXPECT_FALSE(os::runCommand({"remicon-no-such-program-anywhere"}));
    EXPECT_FALSE(os::runCommand({}));
    // A zero byte would end the argument early in the C strings a process is started with, so the
    // command is refused although /bin/true would succeed.
    EXPECT_FALSE(os::runCommand({"/bin/true", std::string("a\0b", 3)}));
}

TEST_F(ShareCommandTest, MapAndUnmapRunTheirCommandsWithFilledArguments)
{
    const auto mapped = file("map.txt");
    const auto unmapped = file("unmap.txt");
    Args map = recorder(mapped);
    // Appended behind the recorder's own elements, these become the recorded arguments. With G:,
    // CHUL and C$ they turn into use, G: and \\CHUL\C$, one per line in map.txt.
    map.insert(map.end(), {"use", "{drive}", "\\\\{computer}\\{share}"});
    Args unmap = recorder(unmapped);
    unmap.insert(unmap.end(), {"{drive}", "/delete", "/y"});
    os::CommandShareMapper mapper(map, unmap);

    EXPECT_TRUE(mapper.map("G:", "CHUL", "C$"));
    EXPECT_EQ(read(mapped), "use\nG:\n\\\\CHUL\\C$\n");
    EXPECT_TRUE(mapper.unmap("G:"));
    EXPECT_EQ(read(unmapped), "G:\n/delete\n/y\n");

    EXPECT_FALSE(os::CommandShareMapper({"/bin/false"}, {"/bin/false"}).map("G:", "CHUL", "C"));
    EXPECT_FALSE(os::CommandShareMapper({"remicon-no-such-program-anywhere"}, {}).map("G:", "CHUL", "C"));
    // No command configured: nothing runs and nothing was mapped.
    EXPECT_FALSE(os::CommandShareMapper({}, {}).map("G:", "CHUL", "C"));
    EXPECT_FALSE(os::CommandShareMapper({}, {}).unmap("G:"));
}

TEST_F(ShareCommandTest, BadNamesAreRefusedBeforeAnythingRuns)
{
    const auto ran = file("ran");
    // The path ran is $0 of the script, so touching it proves that the command started. The filled
    // name arrives as $1, which the script does not use.
    os::CommandShareMapper mapper({"/bin/sh", "-c", "touch \"$0\"", ran.string(), "{computer}"},
                                  {"/bin/sh", "-c", "touch \"$0\"", ran.string(), "{drive}"});
    const std::vector<std::pair<std::string, std::string>> bad{
        {"a;touch x", "C"}, {"CHUL", "$(touch x)"}, {"CHUL", "C D"}, {"\"CHUL\"", "C"}, {"../x", "C"}, {"-o", "C"}};
    for (const auto& [computer, share] : bad) {
        EXPECT_THROW(mapper.map("G:", computer, share), std::invalid_argument) << computer << " " << share;
        // Checked after each pair, so a failure shows which names let the command run.
        EXPECT_FALSE(fs::exists(ran)) << computer << " " << share;
    }
    EXPECT_THROW(mapper.map("G:;rm", "CHUL", "C"), std::invalid_argument);
    EXPECT_THROW(mapper.unmap("GG:"), std::invalid_argument);
    EXPECT_FALSE(fs::exists(ran));
    // The relative x in the bad names would appear in the working directory if a shell had
    // interpreted them.
    EXPECT_FALSE(fs::exists(fs::current_path() / "x"));

    EXPECT_TRUE(mapper.map("G:", "CHUL", "C"));   // the same command with good names runs
    EXPECT_TRUE(fs::exists(ran));
}

TEST(FakeMapper, RecordsValidCallsAndRunsAfterMap)
{
    os::FakeShareMapper fake;
    int after = 0;
    // The counter captures a local by reference, so fake must not call afterMap once this test has
    // returned.
    fake.afterMap = [&] { ++after; };
    EXPECT_TRUE(fake.map("G:", "CHUL", "C"));
    // The fake applies the same name rules as the real mapper and throws before recording, which
    // is why three calls are counted below, not four.
    EXPECT_THROW(fake.map("G:", "a;b", "C"), std::invalid_argument);
    fake.succeed = false;
    EXPECT_FALSE(fake.map("H:", "CHUL", "D"));
    // The succeed switch also decides the result of unmap, and failed calls are recorded like
    // successful ones.
    EXPECT_FALSE(fake.unmap("G:"));
    ASSERT_EQ(fake.calls.size(), 3u);
    EXPECT_EQ(fake.calls[0].what, "map");
    EXPECT_EQ(fake.calls[1].drive, "H:");
    EXPECT_EQ(fake.calls[2].what, "unmap");
    EXPECT_EQ(after, 1);   // only after the mapping that worked
}

TEST_F(ShareCommandTest, StationIniSetsTheCommands)
{
    const auto mapped = file("map.txt");
    // The blank in the script's name makes the quotes in the map line necessary; without them the
    // path would split into two arguments.
    const auto script = file("map command");
    std::ofstream(script) << "#!/bin/sh\nfor a; do printf '%s|' \"$a\"; done > \"" << mapped.string() << "\"\n";
    // The script is started directly as a program, so it needs execute permission. The stream
    // above has already closed, which matters because Linux refuses to run a file still open for
    // writing.
    fs::permissions(script, fs::perms::owner_all);
    const auto ini = files::IniFile::parse("[share]\nmap = \"" + script.string() + "\" {drive} //{computer}/{share}\nunmap=\n");
    auto mapper = os::shareMapperFromStationIni(ini);
    EXPECT_TRUE(mapper.map("g:", "CHUL", "C"));
    // The drive is passed on as typed, in lower case, and the placeholders inside
    // //{computer}/{share} are filled without splitting the argument.
    EXPECT_EQ(read(mapped), "g:|//CHUL/C|");
    EXPECT_FALSE(mapper.unmap("g:"));   // empty value: no command

#ifndef _WIN32
    // Nothing set: no command on this system.
    auto none = os::shareMapperFromStationIni(files::IniFile::parse(""));
    EXPECT_FALSE(none.map("G:", "CHUL", "C"));
#endif
    // An unclosed quote is reported while the mapper is being built, not at the first call of map.
    EXPECT_THROW(os::shareMapperFromStationIni(files::IniFile::parse("[share]\nmap = net \"use\n")), files::IniError);
}

} // namespace
