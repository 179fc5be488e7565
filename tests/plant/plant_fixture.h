// A sample installation made for the test and a session on its station, without start-up:
// the plant-unit screens need only the station's folder, the session's areas and its services.
#pragma once

#include "sample_installation.h"

#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "platform/files/temp_folder.h"
#include "platform/os/clock.h"
#include "platform/os/share_mapper.h"
#include "platform/print/raw_port.h"
#include "platform/print/report_engine.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace plant::testing {

class PlantTest : public files::testing::TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        options.dir = root() / "sample";
        options.today = clock.today();
        sample::makeInstallation(options);
        station = options.dir / "station";
        session = std::make_unique<core::Session>(files::PathResolver::fromStationIni(station),
                                                  core::Services{dialogs, clock, mapper, port, reports});
        // As the period review's unit buttons leave them.
        session->g.START_DATE = clock.today().addDays(-1).dotted();
        host.openAs = {core::kMainScreenReferenceName, core::kPeriodReviewReferenceName,
                       core::kPlantSettingsReferenceName};
    }
    void TearDown() override
    {
        session.reset();
        TempFolderTest::TearDown();
    }

    sample::Options options;
    os::FakeClock clock{text::Date(2009, 3, 5), {10, 7, 9}};
    ui::ScriptedDialogs dialogs;
    os::FakeShareMapper mapper;
    print::RecordingRawPort port;
    print::RecordingReportEngine reports;
    ui::RecordingScreenHost host;
    std::filesystem::path station;
    std::unique_ptr<core::Session> session;
};

} // namespace plant::testing
