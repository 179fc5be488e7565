// The customer form over 10,000 customers: opened as a picker with a LOOK_CODE (its orders
// built, positioned on the first code containing it), and a prefix search by code and by name.
// The controller's part, without widgets. Goal: each under 30 ms.
#include "started_sample.h"

#include "core/masters/customer_form.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"
#include "platform/ui/screen_host.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kCustomers = 10000;

// A sample installation with kCustomers customers, started up. Removed at exit.
class Plant {
public:
    Plant() : sample_("remicon-masters-bench", options(), port_)
    {
        if (sample_.session().areas.at(core::area::kCustomers.number).recordCount() < kCustomers)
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
    static sample::Options options()
    {
        sample::Options o;
        o.customers = kCustomers;
        return o;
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
    Plant plant;
    const std::string look = lateCode(plant.session());
    for (auto _ : state) {
        auto form = plant.openPicker(look);
        benchmark::DoNotOptimize(form->table()->recno());
    }
}
BENCHMARK(BM_CustomerPickerOpen)->Unit(benchmark::kMillisecond);

void BM_CustomerPrefixSearch(benchmark::State& state)
{
    Plant plant;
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
}
BENCHMARK(BM_CustomerPrefixSearch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
