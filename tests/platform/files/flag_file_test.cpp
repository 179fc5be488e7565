/*
 * Writes, looks for and removes flag files, which signal by being present, and checks markers,
 * which are only looked for. FlagFileGuard ties a flag to a scope: its constructor writes the file
 * or throws, and its destructor removes it. Removing a flag that is already gone is no error,
 * either directly or through the guard.
 */
#include "platform/files/errors.h"
#include "platform/files/flag_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace files {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

class FlagFileTest : public testing::TempFolderTest {};

TEST_F(FlagFileTest, WritesExactlyTheContentAndReplacesAnOlderFlag)
{
    const auto flag = root() / "CAR.$$$";
    // The old flag is longer than the new one, so an overwrite that did not shorten the file would
    // leave a tail.
    put("CAR.$$$", "an older, longer flag\r\n");
    writeFlagFile(flag, "Ye_R");
    EXPECT_EQ(read(flag), "Ye_R");
    EXPECT_TRUE(flagExists(flag));
    EXPECT_EQ(names(root()), Names{"CAR.$$$"}) << "temporary left";

    removeFlagFile(flag);
    EXPECT_FALSE(flagExists(flag));
    EXPECT_NO_THROW(removeFlagFile(flag));
}

TEST_F(FlagFileTest, WritingIntoAMissingFolderFails)
{
    EXPECT_THROW(writeFlagFile(root() / "nofolder/GER.$$$", "Ye_R"), FileError);
    EXPECT_FALSE(fs::exists(root() / "nofolder"));
}

TEST_F(FlagFileTest, GuardKeepsTheFlagWhileItLives)
{
    const auto flag = root() / "CARDISP.$$$";
    {
        FlagFileGuard guard(flag, "Ye_R");
        EXPECT_EQ(guard.path(), flag);
        EXPECT_EQ(read(flag), "Ye_R");
    }
    EXPECT_FALSE(fs::exists(flag));

    // Removed by someone else meanwhile: the guard's end is quiet.
    std::optional<FlagFileGuard> guard;
    // The optional lets the test end the guard at a chosen point, after the file has been removed
    // behind its back.
    guard.emplace(flag, "Ye_R");
    fs::remove(flag);
    EXPECT_NO_THROW(guard.reset());

    EXPECT_THROW(FlagFileGuard(root() / "nofolder/HYUN.$$$", "Ye_R"), FileError);
}

TEST_F(FlagFileTest, MarkerCountsByPresenceOfAFileAlone)
{
    EXPECT_FALSE(markerExists(root() / "config.etc"));
    put("config.etc");
    EXPECT_TRUE(markerExists(root() / "config.etc"));

    // A folder with the marker's name does not count, only a file does.
    folder("ws2.bat");
    EXPECT_FALSE(markerExists(root() / "ws2.bat"));

    const auto target = put("share/ws1.bat", "anything");
    fs::create_symlink(target, root() / "ws1.bat");
    EXPECT_TRUE(markerExists(root() / "ws1.bat"));
    // The symlink stays in place while its target goes, so the marker is judged by what the link
    // leads to.
    fs::remove(target);
    EXPECT_FALSE(markerExists(root() / "ws1.bat"));
    EXPECT_FALSE(markerExists(root() / "share/missing/ws1.bat"));
}

} // namespace
} // namespace files
