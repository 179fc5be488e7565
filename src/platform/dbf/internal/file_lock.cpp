/*
 * Takes and drops byte-range locks through one non-blocking fcntl helper, so waiting is done by
 * the retry loops here. RecordLatch locks a run of latch bytes briefly and keeps no record of
 * them; HeldLocks counts its write locks per offset and touches the file at the first acquire and
 * the last release.
 */
#include "platform/dbf/internal/file_lock.h"

#include "platform/dbf/error.h"
#include "platform/dbf/internal/posix_io.h"

#include <cerrno>
#include <fcntl.h>
#include <thread>

namespace dbf::detail {

namespace {

int setLock(int fd, std::int64_t offset, short type, std::int64_t length = 1)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(offset);
    lock.l_len = static_cast<off_t>(length);
    lock.l_pid = 0;   // required by F_OFD_*
    int rc;
    do {
        // A signal can interrupt the call before it decides, so EINTR means trying again, not a
        // conflict.
        rc = ::fcntl(fd, F_OFD_SETLK, &lock);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

} // namespace

bool tryLock(int fd, std::int64_t offset, LockKind kind)
{
    const int error = setLock(fd, offset, kind == LockKind::Write ? F_WRLCK : F_RDLCK);
    if (error == 0)
        return true;
    // POSIX lets a conflicting lock be reported with either of these two codes.
    if (error == EAGAIN || error == EACCES)
        return false;
    throw Error(ErrorCode::FileInUse, withErrno("파일 잠금", error));
}

void unlock(int fd, std::int64_t offset)
{
    setLock(fd, offset, F_UNLCK);
}

bool RecordLatch::lock(int fd, std::uint32_t first, std::uint32_t count, LockKind kind) const
{
    const short type = kind == LockKind::Write ? F_WRLCK : F_RDLCK;
    // A latch is held for one system call: spin a little before sleeping.
    for (int attempt = 0;; ++attempt) {
        const int error = setLock(fd, kLatchBase + first, type, count);
        if (error == 0)
            return true;
        if (error != EAGAIN && error != EACCES)
            throw Error(ErrorCode::FileInUse, withErrno("레코드 잠금", error));
        // The first 100 failures yield and the next retries_ sleep. With retries_ 5 that is 106
        // attempts and 5 sleeps before giving up.
        if (attempt >= retries_ + 100)
            return false;
        if (attempt < 100)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(wait_);
    }
}

void RecordLatch::unlock(int fd, std::uint32_t first, std::uint32_t count) const
{
    setLock(fd, kLatchBase + first, F_UNLCK, count);
}

bool HeldLocks::acquire(std::int64_t offset)
{
    auto it = held_.find(offset);
    if (it != held_.end()) {
        // This opening already has the lock, so counting is enough. Locking again would succeed as
        // well, but the first release would then drop the lock for the outer holder.
        ++it->second;
        return true;
    }
    for (int attempt = 0;; ++attempt) {
        if (tryLock(fd_, offset, LockKind::Write)) {
            held_[offset] = 1;
            return true;
        }
        // With retries_ 3 there are four attempts and three sleeps; 0 means a single attempt.
        if (attempt >= retries_)
            return false;
        std::this_thread::sleep_for(wait_);
    }
}

void HeldLocks::release(std::int64_t offset)
{
    auto it = held_.find(offset);
    // Releasing an offset that is not held does nothing, so the count cannot go below zero.
    if (it == held_.end())
        return;
    if (--it->second == 0) {
        unlock(fd_, offset);
        held_.erase(it);
    }
}

void HeldLocks::moveTo(int fd)
{
    fd_ = fd;
    // The counts in held_ stay as they are, so guards taken before the move still release in the
    // right number.
    for (const auto& entry : held_)
        tryLock(fd_, entry.first, LockKind::Write);
}

} // namespace dbf::detail
