// The program's main window: 1024 x 768, start-up's captions in its title, the screens inside.
#pragma once

#include "core/startup.h"

#include <QMainWindow>

class QMdiArea;

namespace app {

class MainWindow final : public QMainWindow, public core::StartupWindow {
    Q_OBJECT
public:
    MainWindow();

    void setCaption(const std::string& utf8) override;
    void setMenuBarVisible(bool visible) override;
    void setSize(int width, int height) override;

    // The status console's frame; its content comes with the console itself.
    void openStatusConsole();

private:
    QMdiArea* screens_;
};

} // namespace app
