// A print request of plant unit 1 on a day of 500 slips: from the request to the slip's bytes
// on the printer port (the slip found, booked, appended, put in the print buffer, its stream
// written to REPORT.txt and sent), and the whole handler with the console's refresh calls and
// the panel schedule copy after it.
#include "sample_installation.h"

#include "core/queue/plant_events.h"
#include "core/queue/shipping_console.h"
#include "core/session/session.h"
#include "core/startup/startup.h"
#include "core/startup/work_area_map.h"
#include "platform/dbf/table.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSlips = 500;

class NoWindow final : public core::StartupWindow {
public:
    void setCaption(const std::string&) override {}
    void setMenuBarVisible(bool) override {}
    void setSize(int, int) override {}
};

class NoConsole final : public core::ShippingConsole {
public:
    void setStatusText(const std::string&) override {}
    void tot_yejung() override {}
    void redraw() override {}
    void focusUnitButton(int) override {}
    void data_send() override {}
    void key_chk(int) override {}
};

// Notes when the bytes arrive.
class TimedPort final : public print::RawPort {
public:
    void send(std::string_view bytes) override
    {
        sentAt = Clock::now();
        size = bytes.size();
    }
    Clock::time_point sentAt;
    std::size_t size = 0;
};

// A sample installation with today's 500 slips, started up as the shipping office, the print
// buffers open and the slips printed as the slip printer stream. Removed at exit.
class Day {
public:
    Day()
    {
        std::string pattern = (fs::temp_directory_path() / "remicon-print-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern;
        sample::Options options;
        options.dir = dir_ / "sample";
        options.today = clock_.today();
        options.loads = kSlips;
        options.withToday = true;
        sample::makeInstallation(options);

        session_ = std::make_unique<core::Session>(files::PathResolver::fromStationIni(options.dir / "station"),
                                                   core::Services{dialogs_, clock_, mapper_, port_, reports_});
        startup_ = std::make_unique<core::Startup>(*session_, window_);
        if (startup_->run([](const std::string&) {}) != core::StartupOutcome::Running)
            std::abort();
        for (const core::area::Slot& buffer : {core::area::kPrintBuffer1, core::area::kPrintBuffer2})
            session_->areas.openTable(buffer.number,
                                      session_->resolve("SODBF\\" + std::string(buffer.alias) + ".DBF"),
                                      std::string(buffer.alias));
        session_->g.prt_use = "DOS";
        session_->g.bp1_on = 1;
        entries_ = static_cast<int>(session_->areas.at(core::area::kSchedule.number).recordCount());
    }
    ~Day()
    {
        startup_->shutDown();
        fs::remove_all(dir_);
    }

    // Row 1 of unit 1 holds a load of entry `code`, not yet issued, and the plant asks to print.
    void raisePrintRequest(int n)
    {
        dbf::WorkArea& queue = session_->areas.at(core::area::kQueue1.number);
        queue.go(1);
        queue.replace({{"CODE", text::Decimal(n % (entries_ - 1) + 2)},
                       {"CNO", std::string("1234")},
                       {"S_LUBE", text::Decimal(6)},
                       {"LUBE", text::Decimal(6)},
                       {"TIME", std::string("-")}});
        session_->g.sj1_prt[0] = false;
        session_->g.plant.PRT_FLAG = 1;
    }
    void handle() { core::prt_chk(*session_, console_, 1); }

    core::Session& session() { return *session_; }
    TimedPort& port() { return port_; }

private:
    fs::path dir_;
    os::FakeClock clock_{text::Date(2009, 3, 5), {10, 30, 0}};
    ui::ScriptedDialogs dialogs_;
    os::FakeShareMapper mapper_;
    TimedPort port_;
    print::RecordingReportEngine reports_;
    NoWindow window_;
    NoConsole console_;
    std::unique_ptr<core::Session> session_;
    std::unique_ptr<core::Startup> startup_;
    int entries_ = 0;
};

void checkIssued(Day& day)
{
    if (day.session().g.plant.PRT_FLAG != 0 || !day.session().g.sj1_prt[0] || day.port().size == 0)
        std::abort();
}

void BM_PrintRequestToPort(benchmark::State& state)
{
    Day day;
    if (day.session().areas.at(core::area::kSlips.number).recordCount() != kSlips)
        std::abort();
    int n = 0;
    for (auto _ : state) {
        day.raisePrintRequest(n++);
        const Clock::time_point start = Clock::now();
        day.handle();
        state.SetIterationTime(std::chrono::duration<double>(day.port().sentAt - start).count());
        checkIssued(day);
    }
    state.counters["slips"] = static_cast<double>(day.session().areas.at(core::area::kSlips.number).recordCount());
}
BENCHMARK(BM_PrintRequestToPort)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PrintRequestWholeHandler(benchmark::State& state)
{
    Day day;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        day.raisePrintRequest(n++);
        state.ResumeTiming();
        day.handle();
        checkIssued(day);
    }
}
BENCHMARK(BM_PrintRequestWholeHandler)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
