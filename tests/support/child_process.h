// A child process for tests of several processes on one table or station (fork: the child
// opens its own tables, as the engine's locks require).
#pragma once

#include <cstdio>
#include <exception>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Runs `body` in a child process, which exits 0 when it returns and 1 when it throws.
inline pid_t spawn(const std::function<void()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        int rc = 0;
        try {
            body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child %d: %s\n", static_cast<int>(::getpid()), e.what());
            rc = 1;
        } catch (...) {
            rc = 1;
        }
        ::_exit(rc);
    }
    return pid;
}

// The child's exit status; -1 when it did not exit (a signal).
inline int exitCode(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace testsupport
