/*
 * Writes files in binary mode and checks that readFileBytes returns their bytes unchanged, and
 * that a missing file raises a FileError naming its path.
 */
#include "platform/files/file_bytes.h"

#include "platform/files/errors.h"
#include "platform/files/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace files {
namespace {

using testing::TempFolderTest;

class FileBytes : public TempFolderTest {};

TEST_F(FileBytes, ReadsEveryByteAsItIs)
{
    // The explicit length carries the string past its NUL byte. The mixed line ends and the form
    // feed would show any text-mode translation.
    const std::string bytes("line\r\r\n\f\r\n\0\xB0\xA1 last", 17);
    std::ofstream(root() / "DP090304.DBF", std::ios::binary) << bytes;
    EXPECT_EQ(readFileBytes(root() / "DP090304.DBF"), bytes);
    std::ofstream(root() / "empty.txt", std::ios::binary);
    EXPECT_EQ(readFileBytes(root() / "empty.txt"), "");
}

TEST_F(FileBytes, AFileThatCannotBeReadThrowsNamingIt)
{
    const auto path = root() / "missing.txt";
    try {
        readFileBytes(path);
        ADD_FAILURE() << path;
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace files
