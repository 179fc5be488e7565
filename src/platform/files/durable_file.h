// A file written whole or not at all. Its bytes go to a temporary name beside the target
// (".~NAME.host-pid.random", naming the machine and process that write it), are synced, and take the target's name in
// one step: only while the name is still free, or replacing what is there. Then the folder is synced, so that the new
// name survives a power cut as well as the bytes do. Until then the target is untouched; a file dropped before it is
// placed takes its temporary name with it.
#pragma once

#include <filesystem>
#include <string>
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

// The machine and process part of this process's temporary names: "host-pid", the host name's
// ASCII letters and digits (at most 32 of them).
std::string temporaryOwnerTag();

// Removes the temporary files in `folder` (not below it) that a process of this machine left
// when it ended before placing them: their process is gone. Others' are left alone, being
// written or waiting for their own machine. With `untaggedToo`, also ".~" files without an
// owner tag (left by earlier versions; only for a folder no other station writes). Returns
// how many were removed; a folder that cannot be read removes nothing.
int removeLeftoverTemporaries(const std::filesystem::path& folder, bool untaggedToo = false);

// Makes new names and renames in `folder` durable. A folder that cannot be synced (some
// network file systems) is left to its server.
void syncFolder(const std::filesystem::path& folder);

} // namespace files
