// The program's start-up and shut-down: environment, configuration, the share connection,
// the day files and work areas, then the status console. Every step announces itself in the
// main window's caption; a step that fails shows the error dialog, whose Yes goes on with the
// next step and whose No closes everything and ends the program.
#pragma once

#include "core/startup/share_connection.h"
#include "core/startup/start_steps.h"

#include <functional>
#include <string>

namespace core {

class Session;

// What start-up asks of the main window.
class StartupWindow {
public:
    virtual ~StartupWindow() = default;
    virtual void setCaption(const std::string& utf8) = 0;
    virtual void setMenuBarVisible(bool visible) = 0;
    virtual void setSize(int width, int height) = 0;
};

enum class StartupOutcome {
    Running,     // the console is open: run the event loop, then shutDown()
    Ended,       // ended in the connection phase (Abort / test-dialog Yes): nothing to shut down
    Abandoned,   // the error dialog's No: every table closed, no unmapping
};

class Startup {
public:
    Startup(Session& session, StartupWindow& window);

    // Runs start-up up to opening the console, which `openConsole` does (under the caption
    // "레미콘 출하현황 시스템").
    StartupOutcome run(const std::function<void()>& openConsole);

    // After the event loop: closes every table and, where this run mapped the share drive,
    // unmaps it.
    void shutDown();

    // The error dialog for a failure at the event boundary (timers, buttons), with the same
    // answers: true to go on; false when the user chose to end (everything is closed then).
    bool handleFailure(const std::exception& error, const std::string& statement, const std::string& module,
                       int line);

    const ConnectionResult& connection() const { return connection_; }

private:
    bool onStepError(const StepFailure& failure);
    void abandon();

    Session& session_;
    StartupWindow& window_;
    ConnectionResult connection_;
};

} // namespace core
