// The customer form over 10,000 and 100,000 customers: opened as a picker with a LOOK_CODE
// (its orders in place, positioned on the first code containing it), and a prefix search by
// code and by name. The controller's part, without widgets. Goal: each under 30 ms at 100,000.
//
// The sample's files are dated an hour back, as masters stand during a working day: the form
// keeps its orders between opens while the file has not changed. BM_CustomerPickerOpenChanged
// changes the file's time before each open (untimed), so that every open builds both orders.
#include "started_sample.h"

#include "core/masters/customer_form.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"
#include "platform/ui/screen_host.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// With --benchmark_repetitions, the least of the repetitions beside their mean and median.
double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

namespace fs = std::filesystem;

// A sample installation with `customers` customers, its files an hour old, started up.
// Removed at exit.
class Plant {
public:
    explicit Plant(int customers)
        : sample_("remicon-masters-bench", options(customers), port_, os::FakeClock(), ageFiles)
    {
        if (static_cast<int>(sample_.session().areas.at(core::area::kCustomers.number).recordCount()) < customers)
            std::abort();
    }

    // A pick for the schedule, as the schedule grid's customer cell opens it.
    std::unique_ptr<core::CustomerForm> openPicker(const std::string& lookCode)
    {
        core::Globals& g = sample_.session().g;
        g.HEAD = 0;
        g.LOOK_CODE = lookCode;
        g.isEditing = false;
        auto form = std::make_unique<core::CustomerForm>(sample_.session(), sample_.screens());
        if (!form->open())
            std::abort();
        return form;
    }
    core::Session& session() { return sample_.session(); }

private:
    static sample::Options options(int customers)
    {
        sample::Options o;
        o.customers = customers;
        return o;
    }
    static void ageFiles(const fs::path& dir)
    {
        const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file())
                fs::last_write_time(entry.path(), hourAgo);
    }

    print::RecordingRawPort port_;
    bench::StartedSample sample_;
};

// A code in the second half of the master, so that the look-up walks half the table.
std::string lateCode(core::Session& session)
{
    dbf::WorkArea& customers = session.areas.at(core::area::kCustomers.number);
    customers.go(customers.recordCount() * 3 / 4);
    return customers.trimmed("GCODE").substr(2);
}

void BM_CustomerPickerOpen(benchmark::State& state)
{
    Plant plant(static_cast<int>(state.range(0)));
    const std::string look = lateCode(plant.session());
    for (auto _ : state) {
        auto form = plant.openPicker(look);
        benchmark::DoNotOptimize(form->table()->recno());
    }
    state.SetLabel("goal: under 30 ms at 100,000");
}
BENCHMARK(BM_CustomerPickerOpen)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", least);

void BM_CustomerPickerOpenChanged(benchmark::State& state)
{
    Plant plant(static_cast<int>(state.range(0)));
    const std::string look = lateCode(plant.session());
    dbf::Table* customers = plant.session().areas.at(core::area::kCustomers.number).table();
    if (!customers)
        std::abort();
    auto when = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (auto _ : state) {
        state.PauseTiming();
        when += std::chrono::seconds(1); // another station's change, as far as the file tells
        fs::last_write_time(customers->path(), when);
        state.ResumeTiming();
        auto form = plant.openPicker(look);
        benchmark::DoNotOptimize(form->table()->recno());
    }
    state.SetLabel("goal: under 30 ms at 100,000");
}
BENCHMARK(BM_CustomerPickerOpenChanged)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", least);

void BM_CustomerPrefixSearch(benchmark::State& state)
{
    Plant plant(static_cast<int>(state.range(0)));
    const std::string look = lateCode(plant.session());
    auto form = plant.openPicker(look);
    dbf::WorkArea& customers = plant.session().areas.at(core::area::kCustomers.number);
    customers.go(customers.recordCount() / 2);
    const std::string name = text::cp949ToUtf8(text::cutBytes(customers.trimmed("GERAE"), 4));
    const std::string code = look.substr(0, 3);
    for (auto _ : state) {
        form->codeSearch(code);
        form->nameSearch(name);
        benchmark::DoNotOptimize(form->table()->recno());
    }
    state.SetLabel("goal: under 30 ms");
}
BENCHMARK(BM_CustomerPrefixSearch)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", least);

} // namespace

BENCHMARK_MAIN();
