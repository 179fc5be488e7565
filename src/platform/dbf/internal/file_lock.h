// Byte-range locks of one opening of a table file.
//
// The locks are open-file-description locks (fcntl F_OFD_SETLK): they belong to the opening,
// not to the process, so one file opened twice in one process (two work areas) behaves as two
// openings, and closing one descriptor never drops the locks of another. The locked bytes lie
// far beyond any table's data, where no reader looks:
//
//   kOpenByte             every opening holds a read lock on it, an exclusive one a write lock
//   kHeaderByte           the header lock: appends, memo allocation, numbering by callers
//   kRecordBase + recno   the lock of record recno (1 .. 2^32 - 1)
//   kLatchBase + recno    the latch of record recno: a writer holds it for writing across
//                         the one write of the record's bytes, a reader for reading across
//                         the read of a block of records, so that no reader ever meets a
//                         record half written. Record locks are held as long as a caller
//                         likes; latches only for one system call.
//
// A child made by fork() shares its parent's descriptors and so its locks: a child that works
// on a table opens it itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>

namespace dbf::detail {

inline constexpr std::int64_t kOpenByte = std::int64_t{0x4000'0000'0000'0000};
inline constexpr std::int64_t kHeaderByte = kOpenByte + 1;
inline constexpr std::int64_t kRecordBase = kOpenByte + std::int64_t{0x1'0000'0000};
inline constexpr std::int64_t kLatchBase = kRecordBase + std::int64_t{0x1'0000'0000};

enum class LockKind { Read, Write };

// One attempt: false when another opening holds a conflicting lock on `offset`.
// Any other failure (no lock support on the file system) throws Error(FileInUse).
bool tryLock(int fd, std::int64_t offset, LockKind kind);
void unlock(int fd, std::int64_t offset);

// The latches of records first .. first + count - 1 (see above), taken with retries as the
// policy says; false when another opening held them all the while.
class RecordLatch {
public:
    RecordLatch(int retries, std::chrono::microseconds wait) : retries_(retries), wait_(wait) {}

    bool lock(int fd, std::uint32_t first, std::uint32_t count, LockKind kind) const;
    void unlock(int fd, std::uint32_t first, std::uint32_t count) const;

private:
    int retries_;
    std::chrono::microseconds wait_;
};

// The write locks one opening holds, counted so that a lock taken again inside a locked
// section (an append under a caller's header lock) is released only by the outermost guard.
class HeldLocks {
public:
    HeldLocks(int retries, std::chrono::microseconds wait) : retries_(retries), wait_(wait) {}

    void setFd(int fd) { fd_ = fd; }
    // Takes the write lock on `offset`, retrying as the policy says; false when it stayed taken.
    bool acquire(std::int64_t offset);
    void release(std::int64_t offset);
    // Takes every held lock again on a new descriptor of the same table (after a pack).
    // The caller holds the table exclusively, so nothing can stand in the way.
    void moveTo(int fd);

private:
    int fd_ = -1;
    int retries_;
    std::chrono::microseconds wait_;
    std::map<std::int64_t, int> held_;
};

} // namespace dbf::detail
