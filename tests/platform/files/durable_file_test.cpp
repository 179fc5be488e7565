// The one durable create: a file appears under its name whole or not at all, and a name that
// is taken stays with what is there.
#include "platform/files/durable_file.h"
#include "platform/files/errors.h"

#include "temp_folder.h"

namespace files {
namespace {

using DurableFileTest = testing::TempFolderTest;

TEST_F(DurableFileTest, ANewFileTakesAFreeNameWhole)
{
    const auto target = root() / "YE090305.DBF";
    DurableFile file(target);
    file.write("first ");
    file.write("second");
    EXPECT_FALSE(std::filesystem::exists(target)) << "nothing under the name before it is placed";
    EXPECT_TRUE(file.place(Placing::OnlyIfFree));
    EXPECT_EQ(read(target), "first second");
    // The whole folder is listed, since a leftover temporary file would have a different name from
    // the target.
    EXPECT_EQ(names(root()), std::set<std::string>{"YE090305.DBF"});
}

TEST_F(DurableFileTest, ATakenNameKeepsWhatIsThereUnlessReplacing)
{
    const auto target = put("FLAG.TXT", "made elsewhere");
    {
        // The block ends the refused file's life, so the listing below sees what remains after
        // both place and the destructor have run.
        DurableFile file(target);
        file.write("ours");
        EXPECT_FALSE(file.place(Placing::OnlyIfFree));
    }
    EXPECT_EQ(read(target), "made elsewhere");
    EXPECT_EQ(names(root()), std::set<std::string>{"FLAG.TXT"}) << "the temporary file goes";

    DurableFile file(target);
    file.write("ours");
    EXPECT_TRUE(file.place(Placing::Replacing));
    EXPECT_EQ(read(target), "ours");
    EXPECT_THROW(file.write("more"), FileError) << "a placed file is closed";
}

TEST_F(DurableFileTest, AFileDroppedBeforeItIsPlacedLeavesNothing)
{
    {
        DurableFile file(root() / "NEW.DBF");
        file.write("half");
        // Confirms that there is a temporary file to clean up; without it, the empty folder
        // checked below would prove nothing.
        EXPECT_TRUE(std::filesystem::exists(file.temporaryPath()));
    }
    EXPECT_TRUE(names(root()).empty());
    // The constructor itself throws when the parent folder is missing, before any write, and does
    // not create that folder.
    EXPECT_THROW(DurableFile(root() / "NOFOLDER" / "NEW.DBF"), FileError);
}

} // namespace
} // namespace files
