/*
 * Opens the file in binary mode, streams its whole buffer into a string and throws when it cannot
 * be opened.
 */
#include "platform/files/file_bytes.h"

#include "platform/files/errors.h"

#include <fstream>
#include <sstream>

namespace files {

std::string readFileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw FileError("파일을 읽을 수 없습니다: " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace files
