// A station folder and a share folder with every table of an installation (as the sample
// installation has them), all empty but the plant-unit settings table and without the
// settings record; sessions on them with a fake clock set to 5 March 2009.
#pragma once

#include "platform/files/temp_folder.h"
#include "core/records/day_file_layouts.h"
#include "core/records/installation_tables.h"
#include "core/records/master_layouts.h"
#include "core/startup/dbf_file.h"
#include "core/session/session.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"

#include <memory>
#include <string>
#include <vector>

namespace core::testing {

class InstallationTest : public files::testing::TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        station = folder("station");
        share = folder("share");
        layOutShare(share / "VONTA");
        layOutStation();
    }

    // Templates, masters and queues below a VONTA folder, all empty.
    static void layOutShare(const std::filesystem::path& vonta) { layOut(TableHome::Vonta, vonta); }

    // The station's tables but its settings record (each test writes its own), all empty but
    // the plant-unit settings table.
    void layOutStation()
    {
        layOut(TableHome::Station, station);
        writeDataSourceNames("  1호기 자료 ", "판넬");
    }

    static void layOut(TableHome home, const std::filesystem::path& folder)
    {
        for (const std::string_view sub : installationFolders(home))
            std::filesystem::create_directories(folder / std::filesystem::path(sub));
        for (const InstallationTable& t : installationTables())
            if (t.home == home && t.content != NewContent::Settings)
                dbf::Table::create(fileOf(t, folder, folder), t.layout(), t.header);
    }

    // SUPER1\SDBF\PP with one record holding these display names (UTF-8).
    void writeDataSourceNames(const std::string& first, const std::string& second)
    {
        const auto pp = station / "SUPER1" / "SDBF" / "PP.DBF";
        dbf::Table::create(pp, plantUnitSettingsLayout(), dbf::HeaderType::Plain, dbf::CreateMode::Replace);
        auto table = dbf::Table::open(pp);
        dbf::Record record(table->structure());
        record.setText("gg_drv", text::utf8ToCp949(first));
        record.setText("hh_drv", text::utf8ToCp949(second));
        table->append(record);
    }

    std::unique_ptr<Session> makeSession(const files::PathResolver::DriveMap& extraDrives = {})
    {
        files::PathResolver::DriveMap drives = extraDrives;
        drives.emplace('G', share);
        auto session = std::make_unique<Session>(files::PathResolver(station, drives),
                                                 Services{dialogs, clock, mapper, port, reports});
        session->g.SHA_D = "G:";
        session->g.Def_dir = "";
        return session;
    }

    // Runs dbf_file, collecting the captions and every failure; the hook always goes on.
    struct Run {
        bool completed = false;
        std::vector<std::string> captions;
        struct Failure {
            int line;
            std::string caption;   // the last caption announced before the failure
            std::string what;
        };
        std::vector<Failure> failures;
    };
    static Run runDbfFile(Session& session, bool goOn = true)
    {
        Run run;
        run.completed = dbf_file(
            session, [&run](const std::string& caption) { run.captions.push_back(caption); },
            [&run, goOn](const StepFailure& failure) {
                run.failures.push_back({failure.line, run.captions.empty() ? "" : run.captions.back(),
                                        failure.error.what()});
                return goOn;
            });
        return run;
    }

    std::filesystem::path scheduleFile(const std::string& name = "YE090305.DBF") const
    {
        return share / "VONTA" / "YEDBF" / name;
    }
    std::filesystem::path slipFile(const std::string& name = "SO090305.DBF") const
    {
        return share / "VONTA" / "SODBF" / name;
    }

    std::filesystem::path station, share;
    ui::ScriptedDialogs dialogs;
    os::FakeClock clock{text::Date(2009, 3, 5)};
    os::FakeShareMapper mapper;
    print::RecordingRawPort port;
    print::RecordingReportEngine reports;
};

} // namespace core::testing
