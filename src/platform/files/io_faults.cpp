/*
 * Passes each call through nextStep(), which counts it against the one global plan and returns a
 * verdict, before the real system call is made. Only pwrite can carry out half a step; the other
 * calls turn such a verdict into a failure or an exit through failOrGo(). A FaultPlan fills the
 * plan when made and clears it when destroyed, and without one nothing is counted.
 */
#include "platform/files/io_faults.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files::io {
namespace {

struct Plan {
    bool active = false;
    int failing = 0;
    Fault fault = Fault::IoError;
    int steps = 0;
    bool struck = false;
    bool diskFull = false;
};

Plan plan;

enum class Verdict { Go, Fail, Short, KillHalf };

[[noreturn]] void die()
{
    // _Exit flushes no stdio buffers and runs no destructors, so output is flushed by hand, while
    // temporary files stay behind as after a kill.
    std::fflush(nullptr);
    std::_Exit(137);
}

// Counts one step and says what becomes of it; sets errno for a failing one. `lengthens`:
// a write that needs new space.
Verdict nextStep(bool lengthens = false)
{
    if (!plan.active)
        return Verdict::Go;
    ++plan.steps;
    if (plan.steps != plan.failing) {
        if (plan.diskFull && lengthens) {
            errno = ENOSPC;
            return Verdict::Fail;
        }
        return Verdict::Go;
    }
    plan.struck = true;
    switch (plan.fault) {
    case Fault::Kill: die();
    case Fault::KillMidWrite: return Verdict::KillHalf;
    case Fault::DiskFull:
        plan.diskFull = true;
        errno = ENOSPC;
        return Verdict::Fail;
    case Fault::IoError:
        errno = EIO;
        return Verdict::Fail;
    case Fault::ShortWrite:
        plan.diskFull = true;
        return Verdict::Short;
    }
    return Verdict::Go;
}

// Steps other than writes meet a short write as a full disk.
int failOrGo(Verdict v)
{
    if (v == Verdict::KillHalf)
        die();
    if (v == Verdict::Short)
        errno = ENOSPC;
    return v == Verdict::Go ? 0 : -1;
}

bool lengthens(int fd, std::size_t size, off_t offset)
{
    if (!plan.active || !plan.diskFull)
        return false;
    struct stat st {};
    // In a file of 100 bytes, 10 bytes at offset 90 end at 100 and need no space; at offset 95
    // they end at 105 and do. A failed fstat counts as lengthening.
    return ::fstat(fd, &st) != 0 || offset + static_cast<off_t>(size) > st.st_size;
}

} // namespace

ssize_t pwrite(int fd, const void* buffer, std::size_t size, off_t offset)
{
    switch (nextStep(lengthens(fd, size, offset))) {
    case Verdict::Go:
        return ::pwrite(fd, buffer, size, offset);
    case Verdict::Fail:
        return -1;
    case Verdict::Short:
        // Half of one byte is 0, and a zero count would give a looping caller neither progress nor
        // an errno.
        if (size < 2) {
            errno = ENOSPC;
            return -1;
        }
        return ::pwrite(fd, buffer, size / 2, offset);
    case Verdict::KillHalf:
        if (::pwrite(fd, buffer, size / 2, offset) < 0) {
            // ended all the same
        }
        die();
    }
    return -1;
}

int fsync(int fd)
{
    if (failOrGo(nextStep()) != 0)
        return -1;
    return ::fsync(fd);
}

int ftruncate(int fd, off_t size)
{
    if (failOrGo(nextStep()) != 0)
        return -1;
    return ::ftruncate(fd, size);
}

int rename(const char* from, const char* to)
{
    if (failOrGo(nextStep()) != 0)
        return -1;
    return ::rename(from, to);
}

int link(const char* from, const char* to)
{
    if (failOrGo(nextStep()) != 0)
        return -1;
    return ::link(from, to);
}

int renameNoReplace(const char* from, const char* to)
{
    // Counts as a step of its own, so placing a file that falls back here from link() uses two.
    if (failOrGo(nextStep()) != 0)
        return -1;
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

FaultPlan::FaultPlan(int failing, Fault fault)
{
    // Starts afresh, so that no count or disk-full state carries over from an earlier plan.
    plan = Plan{};
    plan.active = true;
    plan.failing = failing;
    plan.fault = fault;
}

FaultPlan::~FaultPlan() { plan = Plan{}; }

int FaultPlan::steps() const { return plan.steps; }
bool FaultPlan::struck() const { return plan.struck; }

} // namespace files::io
