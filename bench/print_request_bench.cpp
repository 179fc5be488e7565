// A print request of plant unit 1 on a day of 500 slips: from the request to the slip's bytes
// on the printer port (the slip found, booked, appended, put in the print buffer, its stream
// written to REPORT.txt and sent), and the whole handler with the console's refresh calls and
// the panel schedule copy after it. After each request the slip table is cut back to its 500
// slips (untimed), so that every request meets the same day.
#include "started_sample.h"

#include "core/queue/plant_events.h"
#include "core/queue/shipping_console.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// With --benchmark_repetitions, the least of the repetitions beside their mean and median.
double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

using Clock = std::chrono::steady_clock;

constexpr int kSlips = 500;

class NoConsole final : public core::ShippingConsole {
public:
    void setStatusText(const std::string&) override {}
    void tot_yejung() override {}
    void refreshSchedule() override {}
    void refreshQueues() override {}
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
    Day() : sample_("remicon-print-bench", options(), port_, os::FakeClock(text::Date(2009, 3, 5), {10, 30, 0}))
    {
        core::Session& session = sample_.session();
        for (const core::area::Slot& buffer : {core::area::kPrintBuffer1, core::area::kPrintBuffer2})
            session.areas.openTable(buffer.number, session.resolve("SODBF\\" + std::string(buffer.alias) + ".DBF"),
                                    std::string(buffer.alias));
        session.g.prt_use = "DOS";
        session.g.bp1_on = 1;
        entries_ = static_cast<int>(session.areas.at(core::area::kSchedule.number).recordCount());
    }

    // Row 1 of unit 1 holds a load of entry `code`, not yet issued, and the plant asks to print.
    void raisePrintRequest(int n)
    {
        dbf::WorkArea& queue = sample_.session().areas.at(core::area::kQueue1.number);
        queue.go(1);
        queue.replace({{"CODE", text::Decimal(n % (entries_ - 1) + 2)},
                       {"CNO", std::string("1234")},
                       {"S_LUBE", text::Decimal(6)},
                       {"LUBE", text::Decimal(6)},
                       {"TIME", std::string("-")}});
        sample_.session().g.sj1_prt[0] = false;
        sample_.session().g.plant.PRT_FLAG = 1;
    }
    void handle() { core::prt_chk(sample_.session(), console_, 1); }

    // Takes the slips appended since the day began off the end of the slip table, as if they
    // had never been written, and lets the session see it.
    void cutSlipsBack()
    {
        dbf::WorkArea& slips = sample_.session().areas.at(core::area::kSlips.number);
        const dbf::Table* table = slips.table();
        if (!table)
            std::abort();
        const int fd = ::open(table->path().c_str(), O_RDWR | O_CLOEXEC);
        unsigned char head[12];
        if (fd < 0 || ::pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head))
            std::abort();
        const auto headerLength = static_cast<off_t>(head[8] | head[9] << 8);
        const auto recordLength = static_cast<off_t>(head[10] | head[11] << 8);
        const unsigned char count[4] = {kSlips & 0xff, (kSlips >> 8) & 0xff, 0, 0};
        const off_t end = headerLength + recordLength * kSlips;
        const char eof = 0x1A;
        if (::pwrite(fd, count, sizeof count, 4) != static_cast<ssize_t>(sizeof count) || ::ftruncate(fd, end) != 0
            || ::pwrite(fd, &eof, 1, end) != 1)
            std::abort();
        ::close(fd);
        slips.refresh();
        if (slips.recordCount() != kSlips)
            std::abort();
    }

    core::Session& session() { return sample_.session(); }
    TimedPort& port() { return port_; }

private:
    static sample::Options options()
    {
        sample::Options o;
        o.loads = kSlips;
        o.withToday = true;
        return o;
    }

    TimedPort port_;   // before the sample, which prints to it
    NoConsole console_;
    bench::StartedSample sample_;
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
    std::uint32_t slipsSeen = 0;
    for (auto _ : state) {
        day.raisePrintRequest(n++);
        const Clock::time_point start = Clock::now();
        day.handle();
        state.SetIterationTime(std::chrono::duration<double>(day.port().sentAt - start).count());
        checkIssued(day);
        slipsSeen = day.session().areas.at(core::area::kSlips.number).recordCount();
        day.cutSlipsBack();
    }
    state.counters["slips"] = static_cast<double>(slipsSeen); // after the request's own
    state.SetLabel("goal: under 5 ms");
}
BENCHMARK(BM_PrintRequestToPort)->UseManualTime()->Unit(benchmark::kMillisecond)->ComputeStatistics("min", least);

void BM_PrintRequestWholeHandler(benchmark::State& state)
{
    Day day;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        day.raisePrintRequest(n++);
        state.ResumeTiming();
        day.handle();
        state.PauseTiming();
        checkIssued(day);
        day.cutSlipsBack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrintRequestWholeHandler)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", least);

} // namespace

BENCHMARK_MAIN();
