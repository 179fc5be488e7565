// The file calls that change what is on the disk, behind one seam: tests make the n-th of them
// fail as a full disk, a failing disk or a short write would, or end the process right there
// as a kill would. Without a plan every call goes straight to the system.
//
// The calls keep the system's conventions (-1 and errno on failure), so callers handle a
// planned fault exactly as a real one.
#pragma once

#include <cstddef>
#include <sys/types.h>

namespace files::io {

ssize_t pwrite(int fd, const void* buffer, std::size_t size, off_t offset);
int fsync(int fd);
int ftruncate(int fd, off_t size);
int rename(const char* from, const char* to);
int link(const char* from, const char* to);
// rename() that fails with EEXIST instead of replacing `to`.
int renameNoReplace(const char* from, const char* to);

enum class Fault {
    DiskFull,     // the step fails with ENOSPC, and so does every later write that would
                  // lengthen its file (overwriting bytes in place still works, as on a full disk)
    IoError,      // the step fails with EIO; later steps go through
    ShortWrite,   // a write stores half its bytes and returns that; then the disk is full
    Kill,         // the process ends (exit status 137) before the step: for a forked child
    KillMidWrite, // a write stores half its bytes and the process ends (exit status 137), as a
                  // kill inside a write can; another step ends it as Kill does
};

// While a plan lives, the steps above are counted from 1 and step `failing` meets `fault`
// (failing = 0: only counted). One plan at a time, in the thread that makes it.
class FaultPlan {
public:
    FaultPlan(int failing, Fault fault);
    ~FaultPlan();
    FaultPlan(const FaultPlan&) = delete;
    FaultPlan& operator=(const FaultPlan&) = delete;

    // The steps met so far, the failing one included.
    int steps() const;
    // Whether the failing step was reached.
    bool struck() const;
};

} // namespace files::io
