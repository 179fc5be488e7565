// Flag files (a few bytes whose presence says that a screen or program is running) and marker
// files (whose presence alone counts).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace files {

// Writes `content` exactly (no line end added), replacing an older flag; the file holds either
// the old or the new content, never a part. Throws FileError.
void writeFlagFile(const std::filesystem::path& file, std::string_view content);

// True when a regular file (or a link to one) is there. A folder of that name, a link to
// nothing or a folder that cannot be read count as no file.
bool flagExists(const std::filesystem::path& file);
bool markerExists(const std::filesystem::path& file);

// Removes the flag; a missing flag is no error. Throws FileError when it stays.
void removeFlagFile(const std::filesystem::path& file);

// Keeps a flag file for its lifetime: writes it when made (throwing FileError when it cannot)
// and removes it when destroyed, without throwing.
class FlagFileGuard {
public:
    FlagFileGuard(std::filesystem::path file, std::string_view content);
    ~FlagFileGuard();

    FlagFileGuard(const FlagFileGuard&) = delete;
    FlagFileGuard& operator=(const FlagFileGuard&) = delete;

    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
};

} // namespace files
