// The guard every scenario runs under: a Qt warning fails the test, a platform's missing
// feature and debug output do not.
#include "scenario_fixture.h"

#include <QtGlobal>

#include <gtest/gtest-spi.h>

namespace {

TEST(QtWarningsFail, AWarningOrCriticalFailsTheTestNamingIt)
{
    scenarios::QtWarningsFail guard;
    EXPECT_NONFATAL_FAILURE(qWarning("commitData called with an editor that does not belong to this view"),
                            "Qt warning: commitData called with an editor");
    EXPECT_NONFATAL_FAILURE(qCritical("disk gone"), "Qt critical: disk gone");
    qDebug("a debug line");
    qWarning("This plugin does not support propagateSizeHints()");
    EXPECT_EQ(scenarios::QtWarningsFail::written().size(), 2u);
}

} // namespace
