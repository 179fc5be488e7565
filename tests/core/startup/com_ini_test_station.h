// A station folder and a share folder for the start-up tests: station.ini maps G to the share
// and L to the local copy, the settings table is made on demand, and the session runs on
// scripted dialogs, a fake clock and a fake mapper.
#pragma once

#include "platform/files/temp_folder.h"

#include "core/session/session.h"
#include "platform/dbf/table.h"
#include "platform/files/path_resolver.h"
#include "platform/os/clock.h"
#include "platform/os/share_mapper.h"
#include "platform/text/cp949.h"
#include "platform/ui/dialogs.h"

#include <map>
#include <memory>
#include <string>

namespace core::testing {

class StationTest : public files::testing::TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        station_ = folder("station");
        share_ = folder("share");
        local_ = folder("local");
        writeStationIni();
    }

    // station.ini with the drive mappings and `more` after them.
    void writeStationIni(const std::string& more = {})
    {
        put("station/station.ini", "[drives]\nG=" + share_.string() + "\nL=" + local_.string() + "\n" + more);
    }

    // A new session over the station folder as it now is, asking `asked` (else `dialogs`).
    Session& session(ui::Dialogs* asked = nullptr)
    {
        session_ = std::make_unique<Session>(files::PathResolver::fromStationIni(station_),
                                             Services{asked ? *asked : dialogs, clock, mapper, port, reports});
        return *session_;
    }

    // madbf\etc.dbf with one record; `values` by field name, UTF-8.
    std::filesystem::path makeSettingsTable(const std::map<std::string, std::string>& values = {})
    {
        const auto file = station_ / "madbf" / "etc.dbf";
        std::filesystem::create_directories(file.parent_path());
        dbf::Table::create(file, {dbf::C("NAME_TEL", 40), dbf::C("EDIT1", 1), dbf::C("YEJUNG", 1),
                                  dbf::C("DONG", 1), dbf::C("FDRV_NAME", 20), dbf::C("SDRV_NAME", 20),
                                  dbf::C("F_DIR", 30), dbf::C("S_DIR", 30), dbf::C("COM_NAME", 20),
                                  dbf::C("SHA_NAME", 20), dbf::C("PRT_INI", 10)},
                           dbf::HeaderType::Plain, dbf::CreateMode::Replace);
        auto table = dbf::Table::open(file);
        dbf::Record record(table->structure());
        for (const auto& [field, value] : values)
            record.setText(field, text::utf8ToCp949(value));
        table->append(record);
        return file;
    }

    const std::filesystem::path& station() const { return station_; }
    const std::filesystem::path& share() const { return share_; }
    const std::filesystem::path& local() const { return local_; }

    ui::ScriptedDialogs dialogs;
    os::FakeClock clock;
    os::FakeShareMapper mapper;
    print::RecordingRawPort port;
    print::RecordingReportEngine reports;

private:
    std::filesystem::path station_, share_, local_;
    std::unique_ptr<Session> session_;
};

} // namespace core::testing
