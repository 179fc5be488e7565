/*
 * Moves byte ranges between memory and a file at explicit offsets and turns failed system calls
 * into Error with the system's message. Fd owns a descriptor and closes it, while the free
 * functions borrow a bare number and never close it. Because offsets are passed in, reads and
 * writes do not depend on a shared file position.
 */
#include "platform/dbf/internal/posix_io.h"

#include "platform/dbf/error.h"
#include "platform/files/durable_file.h"
#include "platform/files/io_faults.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dbf::detail {

Fd& Fd::operator=(Fd&& other) noexcept
{
    // Without this test, assigning an Fd to itself would close the very descriptor it is meant to
    // keep.
    if (this != &other) {
        reset();
        fd_ = other.release();
    }
    return *this;
}

int Fd::release()
{
    const int fd = fd_;
    // The caller now has the duty to close; -1 makes this object's destructor do nothing.
    fd_ = -1;
    return fd;
}

void Fd::reset()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Clearing the number makes a second reset harmless, where closing again could hit a
    // descriptor reused elsewhere.
    fd_ = -1;
}

std::string withErrno(const std::string& text, int error)
{
    return text + " (" + std::strerror(error) + ")";
}

std::size_t readAt(int fd, void* buffer, std::size_t size, std::uint64_t offset, const std::string& what)
{
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, p + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Error(ErrorCode::TableCorrupt, withErrno(what + " 읽기 실패", errno));
        }
        // Zero means the end of the file, so asking for 16 bytes of a 10-byte file returns 10.
        // Callers needing all of them must compare the count.
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void writeAt(int fd, const void* buffer, std::size_t size, std::uint64_t offset, const std::string& what)
{
    const auto* p = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = files::io::pwrite(fd, p + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Error(ErrorCode::WriteFailed, withErrno(what, errno));
        }
        // After a short write the loop goes on behind it: 300 of 512 bytes leave 212 to write at
        // offset + 300.
        done += static_cast<std::size_t>(n);
    }
}

void truncateTo(int fd, std::uint64_t size, const std::string& what)
{
    // An interrupted call is simply repeated, since setting the same size twice does no harm.
    while (files::io::ftruncate(fd, static_cast<off_t>(size)) != 0) {
        if (errno != EINTR)
            throw Error(ErrorCode::WriteFailed, withErrno(what, errno));
    }
}

std::uint64_t fileSize(int fd, const std::string& what)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw Error(ErrorCode::TableCorrupt, withErrno(what, errno));
    return static_cast<std::uint64_t>(st.st_size);
}

void syncFile(int fd, const std::string& what)
{
    if (files::io::fsync(fd) != 0)
        throw Error(ErrorCode::WriteFailed, withErrno(what, errno));
}

void syncFolder(const std::filesystem::path& folder)
{
    files::syncFolder(folder);
}

void renameFile(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& what)
{
    if (files::io::rename(from.c_str(), to.c_str()) != 0)
        throw Error(ErrorCode::WriteFailed, withErrno(what, errno));
}

} // namespace dbf::detail
