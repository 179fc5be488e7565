// Temporary files left by killed runs: a station removes its own when it starts, and leaves
// alone those of running processes and of other machines.
#include "core/console/console_fixture.h"
#include "core/startup/leftover_files.h"
#include "platform/files/durable_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace core::testing {
namespace {

// A process of this machine that has ended.
std::string endedProcessTag()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string own = files::temporaryOwnerTag();
    return own.substr(0, own.rfind('-') + 1) + std::to_string(child);
}

using LeftoverFiles = ConsoleTest;

TEST_F(LeftoverFiles, AStationRemovesTheTemporaryFilesItsKilledRunsLeft)
{
    const std::string ended = endedProcessTag();
    const std::string running = files::temporaryOwnerTag();
    const struct {
        std::filesystem::path file;
        bool removed;
    } cases[] = {
        {share / "VONTA" / (".~CHUL.$$$." + ended + ".k3j4h5g6f7"), true},
        {share / "VONTA" / "YEDBF" / (".~YE090305.DBF." + ended + ".a1b2c3d4e5"), true},
        {share / "VONTA" / "SODBF" / (".~SO090305.DBF." + ended + ".a1b2c3d4e5"), true},
        {station / (".~SONG_PRT.JNL." + ended + ".a1b2c3d4e5"), true},
        {station / ".~SONG_PRT.JNL.a1b2c3d4e5", true}, // an earlier version's, in the station's own folder
        {station / "SODBF" / (".~SONG_PRT.DBF." + ended + ".a1b2c3d4e5"), true},
        {share / "VONTA" / ".~CHUL.$$$.a1b2c3d4e5", false},                   // untagged on the share: whose is unknown
        {share / "VONTA" / (".~CHUL.$$$." + running + ".a1b2c3d4e5"), false}, // being written
        {share / "VONTA" / "YEDBF" / (".~YE090305.DBF.otherpc-" + std::to_string(::getpid()) + ".zz"), false},
        {share / "VONTA" / "YEDBF" / ("YE090305.DBF." + ended), false}, // no temporary name
    };
    for (const auto& c : cases)
        std::ofstream(c.file) << "half";

    EXPECT_EQ(removeLeftoverTemporaryFiles(*session), 6);
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(c.file), !c.removed) << c.file;
}

} // namespace
} // namespace core::testing
