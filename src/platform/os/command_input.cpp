/*
 * Both public functions share writeAll, which runs under a SigpipeHeld so that a vanished reader
 * shows up as a failed write. runCommandWithInput builds the argument vector, spawns the child on
 * a pipe, feeds it, closes the pipe and only then waits. The outcome starts as NotStarted, so the
 * early returns need not set it.
 */
#include "platform/os/command_input.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace os {
namespace {

// SIGPIPE held back while this thread writes to the pipe; one raised by our write is taken
// away again so that it never reaches the process.
class SigpipeHeld {
public:
    SigpipeHeld()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was pending beforehand is not ours, so the destructor must leave it in
        // place.
        alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~SigpipeHeld()
    {
        if (raised && !alreadyPending_) {
            const timespec now{0, 0};
            // The zero timeout takes a pending signal without waiting. This must come before the
            // old mask returns, or the signal would be delivered at that moment.
            while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

    bool raised = false;

private:
    sigset_t pipe_{};
    sigset_t previous_{};
    bool alreadyPending_ = false;
};

// Ties the spawn actions to a scope, so they are destroyed on each return path.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t actions{};
};

bool writeAll(int fd, std::string_view bytes, SigpipeHeld& held)
{
    // Interrupted and short writes go on; EPIPE notes the signal our write raised.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE)
                held.raised = true;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

CommandOutcome runCommandWithInput(const std::vector<std::string>& arguments, std::string_view input)
{
    CommandOutcome outcome;
    if (arguments.empty())
        return outcome;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments) {
        // C strings end at the first NUL, so the program would receive a shortened argument.
        if (argument.find('\0') != std::string::npos)
            return outcome;
        // The pointers borrow from `arguments`, which must stay unchanged until the spawn.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    int pipeEnds[2];
    // With O_CLOEXEC the child does not inherit the write end; if it did, it would hold its own
    // input open and not see the end. The copy made by dup2 on standard input does not carry the
    // flag.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return outcome;
    FileActions files;
    posix_spawn_file_actions_adddup2(&files.actions, pipeEnds[0], STDIN_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &files.actions, nullptr, argv.data(), environ);
    ::close(pipeEnds[0]);
    if (spawned != 0) {
        ::close(pipeEnds[1]);
        return outcome;
    }

    bool delivered = false;
    {
        // The write end is closed before waitpid, because a child reading to the end of its input
        // would otherwise wait for us while we wait for it.
        SigpipeHeld held;
        delivered = writeAll(pipeEnds[1], input, held);
        ::close(pipeEnds[1]);
    }

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return outcome;
    }
    // Checked before delivery, since a child killed while reading also makes the write fail; the
    // signal is the more telling result.
    if (WIFSIGNALED(status)) {
        outcome.kind = CommandOutcome::Kind::Killed;
        outcome.signal = WTERMSIG(status);
    } else if (!delivered) {
        outcome.kind = CommandOutcome::Kind::InputFailed;
        outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    } else {
        outcome.kind = CommandOutcome::Kind::Finished;
        outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    }
    return outcome;
}

bool writeAllWithoutSigpipe(int fd, std::string_view bytes)
{
    bool written = false;
    int error = 0;
    {
        SigpipeHeld held;
        written = writeAll(fd, bytes, held);
        // Saved inside the block, as the system calls in the destructor of `held` may change
        // errno.
        error = errno;
    }
    errno = error;
    return written;
}

} // namespace os
