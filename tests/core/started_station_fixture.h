// A sample installation made for the test (5 March 2009, by default with today's schedule and
// slips) and a session started on one of its stations as the program starts it; the test
// opens the main screen that start-up names. Start-up is shut down after the test's own
// TearDown has taken its screens away.
#pragma once

#include "sample_installation.h"
#include "support/no_startup_window.h"

#include "core/session/session.h"
#include "core/startup/startup.h"
#include "platform/files/temp_folder.h"
#include "platform/os/clock.h"
#include "platform/os/share_mapper.h"
#include "platform/print/raw_port.h"
#include "platform/print/report_engine.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace core::testing {

class StartedStationTest : public files::testing::TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        options.dir = root() / "sample";
        options.today = clock.today();
        options.withToday = true;
        share = options.dir / "share";
        station = options.dir / "station";
    }
    void TearDown() override
    {
        if (startup)
            startup->shutDown();
        TempFolderTest::TearDown();
    }

    // The installation as `options` say (changed before).
    void makeSample() { sample::makeInstallation(options); }
    // The session on the sample's station folder `folder` ("station", "chul"), asking through
    // `sessionDialogs`.
    void makeSession(const std::string& folder = "station")
    {
        session = std::make_unique<Session>(files::PathResolver::fromStationIni(options.dir / folder),
                                            Services{*sessionDialogs, clock, mapper, port, reports});
    }
    // Start-up over the session; `openMain` opens the main screen it names. Fails the test
    // unless start-up reaches the main screen.
    void runStartup(const Startup::OpenMainScreen& openMain)
    {
        startup = std::make_unique<Startup>(*session, window);
        ASSERT_EQ(startup->run(openMain), StartupOutcome::Running);
    }
    // The sample made, a session on `folder`, start-up run: the main screen opened by
    // `openMain` and no message shown on the way.
    void start(const std::string& folder, const Startup::OpenMainScreen& openMain)
    {
        makeSample();
        makeSession(folder);
        ASSERT_NO_FATAL_FAILURE(runStartup(openMain));
        ASSERT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
    }

    sample::Options options;
    os::FakeClock clock{text::Date(2009, 3, 5), {10, 7, 9}};
    ui::ScriptedDialogs dialogs;
    ui::Dialogs* sessionDialogs = &dialogs;
    os::FakeShareMapper mapper;
    print::RecordingRawPort port;
    print::RecordingReportEngine reports;
    testsupport::NoStartupWindow window;
    std::filesystem::path share, station;
    std::unique_ptr<Session> session;
    std::unique_ptr<Startup> startup;
};

} // namespace core::testing
