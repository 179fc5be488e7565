// SIGTERM and SIGHUP (a logout, a shutdown, a closed terminal) end the program through its
// ordinary shut-down, as the quit button does once the console has stopped, instead of killing
// it where it stands: the running flag goes and every table is closed.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace app {

// While it lives, the two signals are caught; each runs `endProgram` once, from the event
// loop (the signal handler itself only writes a byte to a pipe). The default handling comes
// back when it is destroyed.
class TerminationSignals final : public QObject {
public:
    explicit TerminationSignals(std::function<void()> endProgram, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void arrived();
    void endWhenRunning();

    std::function<void()> endProgram_;
    QSocketNotifier* notifier_ = nullptr;
    bool ended_ = false;
};

// The program's own ending: every event loop returns (exit, not quit, which would ask the main
// window to close and so the console's quit question first).
void endEventLoops();

} // namespace app
