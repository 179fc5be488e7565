/*
 * Turns SIGTERM and SIGHUP into an ordinary call made from the event loop. The handler writes one
 * byte to a pipe, a socket notifier on the read end wakes the loop, and the object then runs its
 * callback once. The pipe ends are shared by the whole process, so one such object may live at a
 * time.
 */
#include "termination_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace app {
namespace {

int pipeEnds[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP};

extern "C" void onTerminationSignal(int)
{
    // write() may change errno, and the interrupted code may be about to read it.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> endProgram, QObject* parent)
    : QObject(parent), endProgram_(std::move(endProgram))
{
    // Non-blocking on both ends: a full pipe cannot hang the handler, and the draining loop in
    // arrived() ends once the pipe is empty.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("신호를 받을 파이프를 만들지 못했습니다.");
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::arrived);

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // The handlers go first, so that no signal can write to a closed descriptor.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    delete notifier_;
    for (int& end : pipeEnds) {
        ::close(end);
        end = -1;
    }
}

void TerminationSignals::arrived()
{
    char bytes[16];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {}
    // Later signals are drained but do not run the callback again.
    if (ended_)
        return;
    ended_ = true;
    endWhenRunning();
}

// A signal during start-up waits for the event loop, which would not see an earlier ending.
void TerminationSignals::endWhenRunning()
{
    if (QThread::currentThread()->loopLevel() == 0) {
        QTimer::singleShot(0, this, &TerminationSignals::endWhenRunning);
        return;
    }
    if (endProgram_)
        endProgram_();
}

void endEventLoops() { QApplication::exit(0); }

} // namespace app
