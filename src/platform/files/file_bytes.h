// A whole file read into memory, its bytes as they are.
#pragma once

#include <filesystem>
#include <string>

namespace files {

// Throws FileError ("파일을 읽을 수 없습니다: <file>") when the file cannot be opened or read.
std::string readFileBytes(const std::filesystem::path& file);

} // namespace files
