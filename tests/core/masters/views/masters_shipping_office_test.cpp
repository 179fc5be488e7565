// The mix form on the sample's shipping-office station, opened over the shipping-office
// console by the program's own host: moving row by row in select mode and in edit mode keeps
// the program running, and closing the form takes its flag file away.
#include "sample_installation.h"
#include "support/no_startup_window.h"

#include "core/masters/views/master_form_view.h"
#include "core/screens/views/core_screens.h"
#include "core/session/session.h"
#include "core/startup/startup.h"
#include "platform/files/temp_folder.h"
#include "platform/print/raw_port.h"
#include "platform/print/report_engine.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/qt/record_grid.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs the real startup sequence against a sample installation built in a temporary folder, with
// scripted dialogs, a fake clock and recording printers in place of the outside world. The
// callback given to startup opens the main screen, and that window then serves as the opener of
// the form under test. Test and form share session->g: the test sets the mode there before opening
// and reads the current record number back. TearDown removes the windows and the host before
// startup shuts down.
class MixFormInTheShippingOffice : public files::testing::TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        sample::Options options;
        options.dir = root() / "sample";
        // Same clock as the session gets, so the sample's today and the program's today are one
        // day.
        options.today = clock.today();
        options.withToday = true;
        sample::makeInstallation(options);
        station = options.dir / "chul";
        session = std::make_unique<core::Session>(files::PathResolver::fromStationIni(station),
                                                  core::Services{dialogs, clock, mapper, port, reports});
        host = std::make_unique<ui::QtScreenHost>(dialogs);
        core::declareScreens(catalogue);
        catalogue.installInto(*host, *session);
        startup = std::make_unique<core::Startup>(*session, window);
        // A failed ASSERT inside the lambda returns from the lambda only; console then stays null
        // and the check after run stops SetUp.
        const auto outcome = startup->run([this](const std::string& mainScreen) {
            ASSERT_EQ(mainScreen, "chul");
            console = host->openMain(mainScreen, [] {});
        });
        ASSERT_EQ(outcome, core::StartupOutcome::Running);
        ASSERT_TRUE(console);
        ASSERT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
        console->show();
        host->registerOpener("caller", console);
    }
    void TearDown() override
    {
        // Still open only if a failed ASSERT ended the test early.
        delete host->widget("bhap");
        delete console;
        host.reset();
        // No event loop runs here, so pending deferred deletes are carried out by hand while
        // session and startup still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Null if SetUp stopped before creating it, since TearDown runs even then.
        if (startup)
            startup->shutDown();
        TempFolderTest::TearDown();
    }

    // Members are destroyed in reverse order: startup goes before session, and both before these
    // fakes.
    ui::ScriptedDialogs dialogs;
    os::FakeClock clock{text::Date(2009, 3, 5), {10, 30, 0}};
    os::FakeShareMapper mapper;
    print::RecordingRawPort port;
    print::RecordingReportEngine reports;
    testsupport::NoStartupWindow window;
    core::ScreenCatalogue catalogue;
    std::unique_ptr<ui::QtScreenHost> host;
    fs::path station;
    std::unique_ptr<core::Session> session;
    std::unique_ptr<core::Startup> startup;
    QWidget* console = nullptr;
};

TEST_F(MixFormInTheShippingOffice, MovesRowByRowAndLeavesNoFlagFileBehind)
{
    struct Case {
        int head;
        bool editing;
        int column; // where the clerk stands
    };
    for (const Case& c : {Case{0, false, 0}, Case{10, true, 0}, Case{10, true, 1}}) {
        // Gives 0, 10 and 11, so each case has its own trace.
        SCOPED_TRACE(c.head + c.column);
        session->g.HEAD = c.head;
        session->g.LOOK_CODE.clear();
        session->g.isEditing = c.editing;
        ASSERT_TRUE(host->open("bhap", "caller"));
        auto* mixes = dynamic_cast<core::MasterFormView*>(host->widget("bhap"));
        ASSERT_TRUE(mixes);
        EXPECT_TRUE(fs::exists(station / "BAEHAP.$$$"));
        mixes->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mixes));
        // Nine Downs from row 2 end on row 11, which must exist.
        ASSERT_GT(mixes->model()->rowCount(), 12);
        QTest::mouseClick(mixes->grid()->viewport(), Qt::LeftButton, {},
                          mixes->grid()->visualRect(mixes->model()->index(2, c.column)).center());
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(mixes->grid(), Qt::Key_Down);
        EXPECT_EQ(mixes->grid()->currentIndex().row(), 11);
        EXPECT_EQ(mixes->grid()->currentIndex().column(), c.column);
        EXPECT_EQ(session->g.NOW_RECNO, mixes->model()->recnoAt(11));
        QTest::keyClick(mixes->grid(), Qt::Key_Escape);
        // Must come before the checks below and before the next case opens the same form name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(host->isOpen("bhap"));
        EXPECT_FALSE(fs::exists(station / "BAEHAP.$$$"));
        EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
    }
}

} // namespace
