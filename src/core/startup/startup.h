// The program's start-up and shut-down: environment, configuration, the share connection,
// the day files and work areas, then the main screen. Every step announces itself in the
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
    Running,     // the main screen is open: run the event loop, then shutDown()
    Ended,       // ended in the connection phase (Abort / test-dialog Yes): nothing to shut down
    Abandoned,   // the error dialog's No: every table closed, no unmapping
};

class Startup {
public:
    Startup(Session& session, StartupWindow& window);

    // Opens the main screen by its form name.
    using OpenMainScreen = std::function<void(const std::string& formName)>;

    // Runs start-up up to opening the main screen, which `openMainScreen` does under the
    // caption "레미콘 출하현황 시스템" for the form name that the installation kind gives
    // (mainScreenName: the status console "mave", or the shipping-office console "chul").
    StartupOutcome run(const OpenMainScreen& openMainScreen);

    // After the event loop: closes a shipping-office console still open (its running flag
    // goes), every table and, where this run mapped the share drive, unmaps it.
    void shutDown();

    // The error dialog, for a failed step and for a failure at the event boundary (timers,
    // buttons): true to go on (Yes); false when the user chose to end (No), and then every
    // table is closed and the menu bar is back.
    bool failed(const ui::ErrorReport& report);

    const ConnectionResult& connection() const { return connection_; }

private:
    void abandon();

    Session& session_;
    StartupWindow& window_;
    ConnectionResult connection_;
};

} // namespace core
