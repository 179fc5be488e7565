// The status console's 30-second refresh over a day of 100 schedule entries and 500 slips:
// the queues re-read, the totals, the trips per truck rebuilt and the console redrawn (no
// widgets: the controller's part, which runs on the event loop).
#include "started_sample.h"

#include "core/console/status_console.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/ui/screen_host.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 100;
constexpr int kSlips = 500;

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
    Day() : sample_("remicon-console-bench", options(), port_, os::FakeClock(), fillSchedule)
    {
        console_ = std::make_unique<core::StatusConsole>(sample_.session(), sample_.screens(), tools_);
        if (!console_->open())
            std::abort();
        sample_.session().g.EXT_CNT = 0;   // the link is steady: the refresh runs every step
    }

    core::StatusConsole& console() { return *console_; }
    core::Session& session() { return sample_.session(); }

private:
    // The sample day's entries copied until the schedule holds kEntries.
    static void fillSchedule(const fs::path& sample)
    {
        auto table = dbf::Table::open(sample / "share" / "VONTA" / "YEDBF" / "YE090305.DBF");
        const std::uint32_t made = table->recordCount();
        for (std::uint32_t n = made + 1; n <= kEntries; ++n) {
            dbf::Record entry = table->read((n - 1) % made + 1);
            entry.setNumber("CODE", static_cast<int>(n % 100));
            table->append(entry);
        }
    }

    static sample::Options options()
    {
        sample::Options o;
        o.loads = kSlips;
        o.withToday = true;
        return o;
    }

    print::RecordingRawPort port_;
    NoTools tools_;
    bench::StartedSample sample_;   // outlives the console below it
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
