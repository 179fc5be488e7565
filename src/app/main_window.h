// The program's main window: 1024 x 768, start-up's captions in its title, the screens inside.
#pragma once

#include "core/startup/start_steps.h"
#include "core/startup/startup.h"

#include <QMainWindow>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace core {
class Session;
class StatusConsoleView;
} // namespace core

namespace ui {
class QtScreenHost;
} // namespace ui

namespace app {

class MainWindow final : public QMainWindow, public core::StartupWindow {
    Q_OBJECT
public:
    MainWindow();

    void setCaption(const std::string& utf8) override;
    void setMenuBarVisible(bool visible) override;
    void setSize(int width, int height) override;

    // Where the screens open.
    QMdiArea* screenArea() const { return screens_; }

    // Opens the status console `vonta` in the screen area, without a close box, as the opener of
    // the screens it opens through `host`. Failures of its steps and handlers go to `onFailure`.
    // A confirmed quit closes it, gives the menu bar back and ends the event loop. Returns the
    // console, or nullptr when a failure while it opened was answered with "end the program".
    core::StatusConsoleView* openStatusConsole(core::Session& session, ui::QtScreenHost& host,
                                               core::StepErrorHandler onFailure);

protected:
    // The main window's own close box asks the console's quit question; before the console is
    // open (during start-up) it does nothing.
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* screens_;
    QMdiSubWindow* consoleFrame_ = nullptr;
    core::StatusConsoleView* console_ = nullptr;
    bool ending_ = false;
};

} // namespace app
