// A status console on an installation whose start-up has run: today's schedule in area 10,
// today's slips in area 4, the queues and masters open. Drive G is the share, and so is C, so
// that a station on "C:" finds the same files. The view's side is recorded.
#pragma once

#include "core/console/status_console.h"
#include "core/installation_fixture.h"
#include "core/records/master_layouts.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "platform/ui/screen_host.h"

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace core::testing {

class FakeTools final : public ConsoleTools {
public:
    void browseTable(dbf::WorkArea& area, const std::string& title) override
    {
        browsed.push_back(title);
        workDuringBrowse = work ? *work : -1;
        if (onBrowse)
            onBrowse(area);
    }
    std::optional<std::filesystem::path> chooseTableFile() override
    {
        ++choices;
        return chosen;
    }
    void showTableStructure(const dbf::Structure& structure, const std::string& title) override
    {
        structures.push_back(title);
        structureFields = structure.fieldCount();
    }
    void endProgram() override { ++ended; }

    const int* work = nullptr;   // Globals::work, to see it while a browse is open
    std::function<void(dbf::WorkArea&)> onBrowse;
    std::optional<std::filesystem::path> chosen;
    std::vector<std::string> browsed, structures;
    int workDuringBrowse = -1;
    int structureFields = 0;
    int choices = 0;
    int ended = 0;
};

// Hears the console and its schedule grid.
class RecordingListener final : public ConsoleListener, public ScheduleListener {
public:
    using Change = std::variant<ConsoleChange, ScheduleChange>;
    void changed(ConsoleChange change) override { ++count[change]; }
    void changed(ScheduleChange change) override { ++count[change]; }
    int of(Change change) const
    {
        const auto it = count.find(change);
        return it == count.end() ? 0 : it->second;
    }
    std::map<Change, int> count;
};

// A screen host that has none of the screens yet.
class EmptyScreenHost final : public ui::ScreenHost {
public:
    bool open(const std::string& screen, const std::string& opener) override
    {
        asked.push_back({screen, opener});
        return false;
    }
    bool isOpen(const std::string&) const override { return false; }
    bool isOpenAs(const std::string&) const override { return false; }
    bool setEnabled(const std::string&, bool) override { return false; }
    std::vector<ui::RecordingScreenHost::Opened> asked;
};

class ConsoleTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        writeSettingsTable();
        session = makeSession({{'C', share}});
        const Run run = runDbfFile(*session);
        ASSERT_TRUE(run.completed);
        ASSERT_TRUE(run.failures.empty()) << run.failures.front().what;
        tools.work = &session->g.work;
    }

    // Opens the console (after the test has laid out its day).
    StatusConsole& openConsole(ui::ScreenHost* host = nullptr)
    {
        opened = std::make_unique<StatusConsole>(*session, host ? *host : screens, tools);
        opened->setListener(&listener);
        opened->scheduleGrid().setListener(&listener);
        EXPECT_TRUE(opened->open());
        listener.count.clear();
        return *opened;
    }

    void writeSettingsTable()
    {
        std::filesystem::create_directories(station / "madbf");
        const auto file = station / "madbf" / "etc.dbf";
        dbf::Table::create(file, settingsRecordLayout());
        auto table = dbf::Table::open(file);
        dbf::Record r(table->structure());
        r.setText("name_tel", text::utf8ToCp949("배차실 2번"));
        r.setText("yejung", "Y");
        r.setText("com_name", "CHULHA");
        r.setText("prt_ini", "DOS");
        table->append(r);
    }

    dbf::WorkArea& area(const area::Slot& slot) { return session->areas.at(slot.number); }

    // Appends a schedule entry to today's schedule in area 10.
    void addEntry(const char* ye, const char* ch, int nuge, bool deleted = false)
    {
        dbf::WorkArea& schedule = area(area::kSchedule);
        dbf::Record r(schedule.source().structure());
        r.setNumber("CODE", static_cast<int>(schedule.recordCount()) + 1);
        r.setNumber("YE", *text::Decimal::parse(ye));
        r.setNumber("CH", *text::Decimal::parse(ch));
        r.setNumber("NUGE", nuge);
        r.setDeleted(deleted);
        schedule.append(r);
    }

    // Appends a slip to today's slips in area 4.
    void addSlip(const char* truck, const char* driverUtf8, int chek)
    {
        dbf::WorkArea& slips = area(area::kSlips);
        dbf::Record r(slips.source().structure());
        r.setText("CNO", truck);
        r.setText("NAME", text::utf8ToCp949(driverUtf8));
        r.setNumber("CHEK", chek);
        r.setNumber("LUBE", 6);
        slips.append(r);
    }

    // The shipping office's running flag and the share's root marker.
    std::filesystem::path runningFlag() const { return share / "VONTA" / "CHUL.$$$"; }
    std::filesystem::path rootMarker() const { return share / "ws1.bat"; }
    void setFile(const std::filesystem::path& file, bool present)
    {
        if (present)
            std::ofstream(file) << "";
        else
            std::filesystem::remove(file);
    }

    std::unique_ptr<Session> session;
    FakeTools tools;
    RecordingListener listener;
    ui::RecordingScreenHost screens;
    std::unique_ptr<StatusConsole> opened;
};

} // namespace core::testing
