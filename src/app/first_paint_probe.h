// For the start-up benchmark: with REMICON_QUIT_AT_FIRST_PAINT set, the end of the watched
// window's first paint prints "first paint <wall clock in ns>" and ends the event loop without
// asking any window (the program then shuts down as after a confirmed quit).
#pragma once

#include <QObject>

class QWidget;

namespace app {

class FirstPaintProbe final : public QObject {
public:
    // Watches `window` when the environment asks for it; otherwise does nothing.
    static void watchIfAsked(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    bool reported_ = false;
};

} // namespace app
