// What the screen host asks of a screen's window beyond being a widget.
#pragma once

#include <functional>

namespace ui {

// A window whose screen has opening steps: the host runs them once the window is shown.
class ScreenWindow {
public:
    virtual ~ScreenWindow() = default;
    // False: the screen did not open (a failure answered with "end the program"); the host
    // takes the window away again.
    virtual bool openScreen() = 0;
};

// A screen that can be the program's main screen (the status console, the shipping-office
// console): it has no close box, answers the main window's close box with its own quit
// question, and ends the program when a quit is confirmed.
class MainScreen : public ScreenWindow {
public:
    // The main window's close box: the screen's quit question (nothing while it is disabled
    // by a screen it opened).
    virtual void quitAsked() = 0;
    // What a confirmed quit does once the screen has stopped.
    virtual void setEndProgram(std::function<void()> endProgram) = 0;
    // The screen lets itself be closed from now on.
    virtual void allowClose() = 0;
};

} // namespace ui
