// Both kinds of installation start as main() starts them: the main window at its size, the
// installation's console maximised in it without a close box, and a quit through the main
// window's close box ends the program.
#include "scenario_fixture.h"

#include "core/console/views/status_console_view.h"
#include "core/shipping/views/shipping_console_view.h"

#include <QMdiSubWindow>
#include <QMenuBar>

namespace {

using scenarios::Station;

class Starting : public scenarios::ScenarioTest, public ::testing::WithParamInterface<Station> {};

TEST_P(Starting, TheConsoleOpensMaximisedAndTheCloseBoxQuits)
{
    start(GetParam());
    const std::string console = GetParam() == Station::Status ? "mave" : "chul";
    if (GetParam() == Station::Status)
        EXPECT_NE(screen<core::StatusConsoleView>(console), nullptr);
    else
        EXPECT_NE(screen<core::ShippingConsoleView>(console), nullptr);

    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(mainWindow().size(), QSize(1024, 768));
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("레미콘 출하현황 시스템"));
    EXPECT_FALSE(mainWindow().menuBar()->isVisible());
    QMdiSubWindow* frame = frameOf(console);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialogs.shown().empty());

    // The main window's close box asks the console's quit question; Yes ends the program.
    dialogs.script({ui::Answer::Yes});
    mainWindow().close();
    settle();
    EXPECT_EQ(mainScreen(), nullptr);
    EXPECT_TRUE(mainWindow().menuBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothKinds, Starting, ::testing::Values(Station::Status, Station::ShippingOffice),
                         [](const ::testing::TestParamInfo<Station>& station) {
                             return station.param == Station::Status ? "StatusStation" : "ShippingOffice";
                         });

} // namespace
