// The status console's 30-second refresh over a day of 100 schedule entries and 500 slips:
// the queues re-read, the totals, the trips per truck rebuilt and the console redrawn (no
// widgets: the controller's part, which runs on the event loop).
#include "sample_installation.h"

#include "core/session/session.h"
#include "core/startup/startup.h"
#include "core/console/status_console.h"
#include "core/startup/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/ui/screen_host.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 100;
constexpr int kSlips = 500;

class NoWindow final : public core::StartupWindow {
public:
    void setCaption(const std::string&) override {}
    void setMenuBarVisible(bool) override {}
    void setSize(int, int) override {}
};

class NoTools final : public core::ConsoleTools {
public:
    void browseTable(dbf::WorkArea&, const std::string&) override {}
    std::optional<fs::path> chooseTableFile() override { return std::nullopt; }
    void showTableStructure(const dbf::Structure&, const std::string&) override {}
    void endProgram() override {}
};

// A sample installation whose today has kSlips slips and kEntries schedule entries, started up,
// with the console open on it. Removed at exit.
class Day {
public:
    Day()
    {
        std::string pattern = (fs::temp_directory_path() / "remicon-console-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern;
        sample::Options options;
        options.dir = dir_ / "sample";
        options.today = clock_.today();
        options.loads = kSlips;
        options.withToday = true;
        sample::makeInstallation(options);
        fillSchedule(options.dir / "share" / "VONTA" / "YEDBF" / "YE090305.DBF");

        session_ = std::make_unique<core::Session>(files::PathResolver::fromStationIni(options.dir / "station"),
                                                   core::Services{dialogs_, clock_, mapper_, port_, reports_});
        startup_ = std::make_unique<core::Startup>(*session_, window_);
        if (startup_->run([](const std::string&) {}) != core::StartupOutcome::Running)
            std::abort();
        console_ = std::make_unique<core::StatusConsole>(*session_, screens_, tools_);
        if (!console_->open())
            std::abort();
        session_->g.EXT_CNT = 0;   // the link is steady: the refresh runs every step
    }
    ~Day()
    {
        console_.reset();
        startup_->shutDown();
        fs::remove_all(dir_);
    }

    core::StatusConsole& console() { return *console_; }
    core::Session& session() { return *session_; }

private:
    // The sample day's entries copied until the schedule holds kEntries.
    static void fillSchedule(const fs::path& file)
    {
        auto table = dbf::Table::open(file);
        const std::uint32_t made = table->recordCount();
        for (std::uint32_t n = made + 1; n <= kEntries; ++n) {
            dbf::Record entry = table->read((n - 1) % made + 1);
            entry.setNumber("CODE", static_cast<int>(n % 100));
            table->append(entry);
        }
    }

    fs::path dir_;
    os::FakeClock clock_{text::Date(2009, 3, 5)};
    ui::ScriptedDialogs dialogs_;
    os::FakeShareMapper mapper_;
    print::RecordingRawPort port_;
    print::RecordingReportEngine reports_;
    ui::RecordingScreenHost screens_;
    NoWindow window_;
    NoTools tools_;
    std::unique_ptr<core::Session> session_;
    std::unique_ptr<core::Startup> startup_;
    std::unique_ptr<core::StatusConsole> console_;
};

void BM_ConsoleRefresh(benchmark::State& state)
{
    Day day;
    dbf::WorkAreas& areas = day.session().areas;
    if (areas.at(core::area::kSchedule.number).recordCount() != kEntries ||
        areas.at(core::area::kSlips.number).recordCount() != kSlips)
        std::abort();
    for (auto _ : state) {
        if (!day.console().refresh())
            std::abort();
        benchmark::DoNotOptimize(day.console().totals());
    }
    state.counters["trucks"] = static_cast<double>(day.console().trips().rows().size());
}
BENCHMARK(BM_ConsoleRefresh)->Unit(benchmark::kMillisecond);

// The 2-second link check while the shipping office's program is off: the flag and the root
// marker looked up through the drive map.
void BM_LinkCheck(benchmark::State& state)
{
    Day day;
    for (auto _ : state)
        day.console().linkCheck();
}
BENCHMARK(BM_LinkCheck)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
