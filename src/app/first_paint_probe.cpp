#include "first_paint_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace app {

void FirstPaintProbe::watchIfAsked(QWidget* window)
{
    if (window == nullptr || std::getenv("REMICON_QUIT_AT_FIRST_PAINT") == nullptr)
        return;
    window->installEventFilter(new FirstPaintProbe(window));
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !reported_) {
        reported_ = true;
        // The window and its children paint and flush in the one pass that this event is
        // part of; a zero timer runs when the event loop is back, after that pass.
        QTimer::singleShot(0, qApp, [] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("first paint %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            // exit(), not quit(): quit() asks every window to close first, and the main window
            // answers with the console's quit question.
            QApplication::exit(0);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
