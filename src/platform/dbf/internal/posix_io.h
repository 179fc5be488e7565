// Thin wrappers over the POSIX file calls the table engine uses: whole reads and writes at
// an offset (retrying short transfers and EINTR), sizes, syncs and renames. Failures throw
// dbf::Error. Every call that changes the disk goes through the fault seam of files::io.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace dbf::detail {

// An owned file descriptor, closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    void reset();

private:
    int fd_ = -1;
};

// "text (system message)" for the last failed call.
std::string withErrno(const std::string& text, int error);

// Reads up to `size` bytes at `offset`; fewer only at the end of the file.
// A failing read throws Error(TableCorrupt) naming `what`.
std::size_t readAt(int fd, void* buffer, std::size_t size, std::uint64_t offset, const std::string& what);
// Writes all `size` bytes at `offset` or throws Error(WriteFailed) naming `what`.
void writeAt(int fd, const void* buffer, std::size_t size, std::uint64_t offset, const std::string& what);
void truncateTo(int fd, std::uint64_t size, const std::string& what);
std::uint64_t fileSize(int fd, const std::string& what);
void syncFile(int fd, const std::string& what);
// Makes a rename or a new name in `folder` durable; failures are ignored (not every file system can).
void syncFolder(const std::filesystem::path& folder);
// Renames `from` over `to` or throws Error(WriteFailed) naming `what`.
void renameFile(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& what);

} // namespace dbf::detail
