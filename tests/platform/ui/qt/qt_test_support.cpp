#include "qt_test_support.h"

#include <QApplication>

namespace ui::testing {

void runDeferredDeletes()
{
    // A delete can ask for another (a sub-window follows its screen): a few rounds.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace ui::testing
