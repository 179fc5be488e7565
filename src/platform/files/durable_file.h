// A file written whole or not at all. Its bytes go to a temporary name beside the target
// (".~NAME.random"), are synced, and take the target's name in one step: only while the name
// is still free, or replacing what is there. Then the folder is synced, so that the new name
// survives a power cut as well as the bytes do. Until then the target is untouched; a file
// dropped before it is placed takes its temporary name with it.
#pragma once

#include <filesystem>
#include <string_view>
#include <sys/types.h>

namespace files {

enum class Placing { OnlyIfFree, Replacing };

class DurableFile {
public:
    // Creates the temporary file with `mode` (less the umask); throws FileError.
    explicit DurableFile(std::filesystem::path target, mode_t mode = 0666);
    ~DurableFile();
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    const std::filesystem::path& target() const { return target_; }
    // The file as it is being written, for writers that open it themselves (a table).
    const std::filesystem::path& temporaryPath() const { return temporary_; }

    // Adds bytes at the end of what this object wrote; throws FileError.
    void write(std::string_view bytes);
    // Syncs the file, gives it the target's name and syncs the folder; throws FileError and
    // leaves the target as it was. OnlyIfFree returns false, changing nothing, when the target
    // exists, even when another process makes it at the same moment.
    bool place(Placing placing);

private:
    void discard() noexcept;

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    off_t written_ = 0;
    bool placed_ = false;
};

// Makes new names and renames in `folder` durable. A folder that cannot be synced (some
// network file systems) is left to its server.
void syncFolder(const std::filesystem::path& folder);

} // namespace files
