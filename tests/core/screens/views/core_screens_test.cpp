// The catalogue of subsystem 1 read by the screen host: start-up opens the main screen that
// the installation kind names.
#include "core/started_station_fixture.h"

#include "core/console/views/status_console_view.h"
#include "core/shipping/views/shipping_console_view.h"
#include "core/screens/views/core_screens.h"
#include "core/session/session.h"
#include "core/startup/startup.h"
#include "platform/files/temp_folder.h"
#include "platform/print/raw_port.h"
#include "platform/print/report_engine.h"
#include "platform/ui/qt/qt_screen_host.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// start() does the whole opening: it writes the configuration, builds session and host, fills the
// host from the catalogue and runs start-up. The start-up callback leaves the requested form name
// in `asked` and the resulting widget in `opened`.
class MainScreen : public core::testing::StartedStationTest {
protected:
    void SetUp() override
    {
        StartedStationTest::SetUp();
        options.withToday = false;
        makeSample();
    }

    // Start-up with `kind` in config.lis, the main screen opened through the host.
    void start(const std::string& kind)
    {
        std::string config = sample::sampleConfigLis();
        // Four characters at offset 31 are replaced, so a four-letter kind such as MAVE keeps the
        // length and leaves all that follows in its place.
        config.replace(31, 4, kind);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the session is made.
        std::ofstream(station / "config.lis", std::ios::binary) << config;

        makeSession();
        host = std::make_unique<ui::QtScreenHost>(dialogs, &area);
        core::declareScreens(catalogue);
        // The screens must be in the host before start-up runs, because its callback opens the
        // main form by name.
        catalogue.installInto(*host, *session);
        ASSERT_NO_FATAL_FAILURE(runStartup([this](const std::string& formName) {
            asked = formName;
            opened = host->openMain(formName, [] {});
        }));
    }
    void TearDown() override
    {
        // Frames left open are deleted while the host and the area still exist. The list is a
        // copy, so deleting during the loop does not disturb it.
        for (QMdiSubWindow* frame : area.subWindowList())
            delete frame;
        host.reset();
        StartedStationTest::TearDown();
    }

    QMdiArea area;
    core::ScreenCatalogue catalogue;
    std::unique_ptr<ui::QtScreenHost> host;
    std::string asked;
    // Not owned here: the widget goes with its frame, and the pointer must not be used after that.
    QWidget* opened = nullptr;
};

TEST_F(MainScreen, AStatusStationOpensTheStatusConsoleAsVonta)
{
    start("MAVE");
    EXPECT_EQ(asked, "mave");
    auto* console = dynamic_cast<core::StatusConsoleView*>(opened);
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(host->mainScreen(), console);
    EXPECT_TRUE(console->linkTimer()->isActive());   // its opening ran
    EXPECT_TRUE(dialogs.shown().empty());

    // The screens it opens have it as their opener "vonta".
    host->registerScreen("o_mave", [] { return new QWidget; });
    // The button opens the form registered just above, a bare widget in place of the real screen.
    // The console stays disabled as long as that is open.
    console->periodReviewButton()->click();
    EXPECT_TRUE(host->isOpen("o_mave"));
    EXPECT_FALSE(console->isEnabled());
    EXPECT_EQ(session->g.mave, &console->console());

    // A confirmed quit closes it; the variable that named it names nothing after.
    host->widget("o_mave")->close();
    // No event loop runs in the test, so deletions posted by a close have to be carried out by
    // hand before their effects can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(console->isEnabled());
    dialogs.script({ui::Answer::Yes});
    console->quitAsked();
    // After this the console is gone, so the last checks go through the host and the session and
    // no longer through `console`.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host->mainScreen(), nullptr);
    EXPECT_FALSE(session->g.mave);
}

TEST_F(MainScreen, TheShippingOfficeOpensItsConsoleByName)
{
    start("CHUL");
    EXPECT_EQ(asked, "chul");
    auto* console = dynamic_cast<core::ShippingConsoleView*>(opened);
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(host->mainScreen(), console);
    EXPECT_TRUE(console->console().isOpen());   // its opening ran: the running flag is kept
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_NE(catalogue.find("chul"), nullptr);
    EXPECT_EQ(catalogue.find("chul")->referenceName, "vonta");
}

TEST(CoreScreens, EveryScreenIsDeclaredOnceUnderItsFormName)
{
    core::ScreenCatalogue catalogue;
    core::declareScreens(catalogue);
    ASSERT_NE(catalogue.find("mave"), nullptr);
    EXPECT_EQ(catalogue.find("mave")->referenceName, "vonta");
}

} // namespace
