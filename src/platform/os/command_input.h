// Running a program from an argument vector, without a shell, with bytes on its standard input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace os {

struct CommandOutcome {
    enum class Kind {
        Finished,      // exited; see exitStatus
        NotStarted,    // empty vector, a NUL byte in an argument, or no such program
        Killed,        // ended by a signal (signal)
        InputFailed,   // it stopped reading before it had all the bytes (then it was waited for)
    };
    Kind kind = Kind::NotStarted;
    int exitStatus = 0;
    int signal = 0;

    bool succeeded() const { return kind == Kind::Finished && exitStatus == 0; }
};

// Starts arguments[0] (looked up in PATH when it holds no slash) with its standard input on a
// pipe, writes `input` whole, closes the pipe and waits for the program. Standard output and
// error are the caller's. A program that closes its input early does not raise SIGPIPE here.
CommandOutcome runCommandWithInput(const std::vector<std::string>& arguments, std::string_view input);

// Writes `bytes` whole to `fd` (a pipe, FIFO or device), going on after interruptions and short
// writes, with SIGPIPE held back: a reader that went away gives false and errno EPIPE instead of
// ending the process. False with errno set on any failure.
bool writeAllWithoutSigpipe(int fd, std::string_view bytes);

} // namespace os
