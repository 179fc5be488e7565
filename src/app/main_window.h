// The program's main window: 1024 x 768, start-up's captions in its title, the screens inside.
#pragma once

#include "core/startup/startup.h"

#include <QMainWindow>

#include <string>

class QMdiArea;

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

    // Opens the main screen `formName` through `host` (which opens its screens in the screen
    // area). A confirmed quit closes it, gives the menu bar back and ends the event loop.
    // Returns its widget, or nullptr when the program has no such screen (the host said so) or
    // a failure while it opened was answered with "end the program".
    QWidget* openMainScreen(ui::QtScreenHost& host, const std::string& formName);

protected:
    // The main window's own close box asks the main screen's quit question; before it is open
    // (during start-up) it does nothing.
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* screens_;
    ui::QtScreenHost* host_ = nullptr;
    bool ending_ = false;
};

} // namespace app
