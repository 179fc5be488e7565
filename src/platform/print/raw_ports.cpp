/*
 * Delivers finished bytes either to a device opened for the purpose or to the standard input of a
 * command. Each send stands alone: it opens or starts its target, hands over the bytes, and turns
 * a failure into a print::Error naming the device or command.
 */
#include "platform/print/raw_ports.h"

#include "platform/os/command_input.h"
#include "platform/print/error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace print {
namespace {

std::string reason(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "장치가 없습니다";
    case ENXIO:
    case ENODEV:
        return "장치가 연결되어 있지 않거나 받는 쪽이 없습니다";
    case EACCES:
    case EPERM:
    case EROFS:
        return "쓸 권한이 없습니다";
    case EBUSY:
    case EAGAIN:
        return "장치가 사용 중입니다";
    case EPIPE:
        return "받는 쪽이 중간에 닫혔습니다";
    case ENOSPC:
        return "공간이 없습니다";
    case EISDIR:
        return "장치가 아니라 폴더입니다";
    default:
        return std::strerror(error);
    }
}

// Serves the messages only. Arguments are joined without quoting, so one containing a space cannot
// be told from two.
std::string commandLine(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const auto& argument : arguments) {
        if (!line.empty())
            line += ' ';
        line += argument;
    }
    return line;
}

} // namespace

void DeviceRawPort::send(std::string_view bytes)
{
    // Non-blocking only while opening: a FIFO without a reader fails at once (ENXIO).
    const int fd = ::open(device_.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Copied at once, because building the message may itself change errno.
        const int error = errno;
        throw Error("프린터 포트 " + device_.string() + "을(를) 열 수 없습니다: " + reason(error));
    }
    // Back to blocking mode, so a slow printer makes the write wait instead of failing with
    // EAGAIN. Only that one flag is cleared.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        const int error = errno;
        ::close(fd);
        throw Error("프린터 포트 " + device_.string() + "을(를) 열 수 없습니다: " + reason(error));
    }
    const bool written = os::writeAllWithoutSigpipe(fd, bytes);
    // Saved before close, which can overwrite errno. The value matters only when the write failed.
    const int writeError = errno;
    // Closes the device whatever the write gave. A failed write is reported first, and a failed
    // close only after a complete write.
    const bool closed = ::close(fd) == 0;
    if (!written)
        throw Error("프린터 포트 " + device_.string() + "에 보내지 못했습니다: " + reason(writeError));
    if (!closed)
        throw Error("프린터 포트 " + device_.string() + "에 보내지 못했습니다: " + reason(errno));
}

void CommandRawPort::send(std::string_view bytes)
{
    const auto outcome = os::runCommandWithInput(arguments_, bytes);
    const std::string line = commandLine(arguments_);
    switch (outcome.kind) {
    case os::CommandOutcome::Kind::Finished:
        if (outcome.exitStatus == 0)
            return;
        throw Error("인쇄 명령이 실패했습니다 (끝낸 값 " + std::to_string(outcome.exitStatus) + "): " + line);
    case os::CommandOutcome::Kind::NotStarted:
        throw Error("인쇄 명령을 시작할 수 없습니다 (프로그램이 없거나 실행할 수 없습니다): " + line);
    case os::CommandOutcome::Kind::Killed:
        throw Error("인쇄 명령이 신호 " + std::to_string(outcome.signal) + "(으)로 중단되었습니다: " + line);
    // An error whatever the exit status, so a command that ends with 0 without taking all its
    // input does not count as printed.
    case os::CommandOutcome::Kind::InputFailed:
        throw Error("인쇄 명령이 보낸 내용을 다 받지 않았습니다 (끝낸 값 " + std::to_string(outcome.exitStatus) + "): " + line);
    }
}

} // namespace print
