/*
 * Copies files in a fresh folder and checks the target's content, the source's content and the
 * folder listing afterwards. A copy must either replace the target completely or throw CopyError
 * and leave what was there, with no temporary file in either case. Several tests use hard links
 * and symlinks to tell whether the target's name was replaced or its old content was written over.
 */
#include "platform/files/errors.h"
#include "platform/files/file_copy.h"
#include "platform/files/path_resolver.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace files {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

class FileCopyTest : public testing::TempFolderTest {
protected:
    // Expects copyFile to throw CopyError with `messagePart` in its text.
    static void expectRefused(const fs::path& from, const fs::path& to, const std::string& messagePart)
    {
        // ADD_FAILURE records the failure without throwing by default, so the handler below sees
        // only what copyFile throws. An exception of another type leaves this helper and fails the
        // test.
        try {
            copyFile(from, to);
            ADD_FAILURE() << "copied";
        } catch (const CopyError& error) {
            EXPECT_NE(std::string(error.what()).find(messagePart), std::string::npos) << error.what();
        }
    }
};

TEST_F(FileCopyTest, CopiesAndReplacesWholeContent)
{
    // 204807 bytes is not a multiple of any usual block size, so a copy in blocks must handle a
    // partial last one. The fill takes each value from 0 to 250 once per 251 bytes, so a lost or
    // shifted block shows up in the comparison.
    std::string big(200 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31 % 251);
    const auto source = put("YEDBF/YEJUNG.DBF", big);
    const auto target = root() / "YEDBF/YE090305.DBF";

    copyFile(source, target);
    EXPECT_EQ(read(target), big);

    // A longer old target leaves no tail behind.
    put("YEDBF/YE090305.DBF", big + "old tail");
    copyFile(source, target);
    EXPECT_EQ(read(target), big);

    // An empty source must still empty the target, even though there are no bytes to write.
    const auto empty = put("empty.dbf");
    copyFile(empty, target);
    EXPECT_EQ(read(target), "");

    EXPECT_EQ(names(root() / "YEDBF"), (Names{"YEJUNG.DBF", "YE090305.DBF"})) << "temporary left";
    EXPECT_EQ(read(source), big);
}

TEST_F(FileCopyTest, RefusesToCopyAFileOntoItself)
{
    const auto source = put("madbf/etc.dbf", "settings");
    fs::create_hard_link(source, root() / "madbf/etc_link.dbf");
    fs::create_symlink(source, root() / "madbf/etc_symlink.dbf");
    // Even with no drives mapped, the resolver matches names without regard to case, so it leads
    // back to the same etc.dbf.
    const PathResolver paths(root(), {});

    // Five ways to reach one file. Comparing path text would miss the hard link and the symlink,
    // whose names differ from the source's.
    const fs::path sameFile[] = {
        source,
        root() / "madbf/./etc.dbf",
        root() / "madbf/etc_link.dbf",
        root() / "madbf/etc_symlink.dbf",
        paths.resolve("MADBF\\ETC.DBF"),
    };
    for (const auto& target : sameFile) {
        SCOPED_TRACE(target.string());
        expectRefused(source, target, "같은 파일에 복사할 수 없습니다");
        expectRefused(paths.resolve("madbf\\Etc.Dbf"), target, "같은 파일에 복사할 수 없습니다");
        // Read after every attempt, because opening the target for writing before the check would
        // already have emptied the source.
        EXPECT_EQ(read(source), "settings");
    }
    EXPECT_EQ(names(root() / "madbf"), (Names{"etc.dbf", "etc_link.dbf", "etc_symlink.dbf"}));
}

TEST_F(FileCopyTest, MissingSourceLeavesTargetIntact)
{
    const auto target = put("SODBF/SO090305.DBF", "today's slips");
    const auto missing = root() / "SODBF/SONGJANG.DBF";

    expectRefused(missing, target, "복사할 파일이 없습니다: " + missing.string());
    EXPECT_EQ(read(target), "today's slips");
    EXPECT_EQ(names(root() / "SODBF"), Names{"SO090305.DBF"});
}

TEST_F(FileCopyTest, RefusesWhatIsNotAFileToFileCopy)
{
    const auto source = put("a.dbf", "a");
    folder("dir.dbf");

    expectRefused(root() / "dir.dbf", root() / "b.dbf", "파일이 아닙니다");
    expectRefused(source, root() / "dir.dbf", "폴더가 있습니다");
    expectRefused(source, root() / "nofolder/b.dbf", "폴더가 없습니다");
    EXPECT_FALSE(fs::exists(root() / "b.dbf"));
    EXPECT_FALSE(fs::exists(root() / "nofolder"));
    EXPECT_TRUE(fs::is_empty(root() / "dir.dbf"));
}

TEST_F(FileCopyTest, ReplacesASymlinkToNothingAndLeavesOtherHardLinksAlone)
{
    const auto source = put("new.dbf", "new");
    fs::create_symlink(root() / "nowhere.dbf", root() / "dangling.dbf");
    copyFile(source, root() / "dangling.dbf");
    // The link itself is replaced by a regular file. Writing through it would have created
    // nowhere.dbf instead.
    EXPECT_FALSE(fs::is_symlink(root() / "dangling.dbf"));
    EXPECT_EQ(read(root() / "dangling.dbf"), "new");
    EXPECT_FALSE(fs::exists(root() / "nowhere.dbf"));

    // The target name gets the new content; another name of the old target keeps the old one.
    const auto target = put("old.dbf", "old");
    fs::create_hard_link(target, root() / "old_link.dbf");
    copyFile(source, target);
    EXPECT_EQ(read(target), "new");
    // Both names shared one file before the copy, so the old content survives here only if the
    // copy puts a new file under the target name.
    EXPECT_EQ(read(root() / "old_link.dbf"), "old");
}

} // namespace
} // namespace files
