// The period review over a year and a day (366 days, a schedule file and a slip file each, 300
// slips a day) loaded into its work copies with its totals, and the daily report screen opened
// on that range: the month-to-date slip table of the end month and the period and month totals
// (the period's earlier months read from their day files). Goal: each under 0.2 s.
#include "started_sample.h"

#include "core/session/work_area_map.h"
#include "platform/text/date.h"
#include "slips/daily_report/daily_report.h"
#include "slips/period_review/period_review.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr int kDays = 366;
constexpr int kSlipsADay = 300;

class Year {
public:
    Year() : sample_("remicon-period-review-bench", options(), port_) {}

    core::Session& session() { return sample_.session(); }
    ui::ScreenHost& screens() { return sample_.screens(); }

    // The six boxes of the range: the 365 days before today and today.
    std::array<std::string, 6> boxes()
    {
        const text::Date end = session().clock.today();
        const text::Date start = end.addDays(-(kDays - 1));
        const auto n = [](int v) { return std::to_string(v); };
        return {n(start.year()), n(start.month()), n(start.day()), n(end.year()), n(end.month()), n(end.day())};
    }

private:
    static sample::Options options()
    {
        sample::Options o;
        o.days = kDays - 1;
        o.loads = kSlipsADay;
        o.withToday = true;
        return o;
    }

    print::RecordingRawPort port_;
    bench::StartedSample sample_;
};

void BM_PeriodReviewYear(benchmark::State& state)
{
    Year year;
    const auto boxes = year.boxes();
    std::uint32_t slips = 0;
    for (auto _ : state) {
        slips::StatusPeriodReview review(year.session(), year.screens());
        if (!review.loadBoxes(boxes))
            std::abort();
        benchmark::DoNotOptimize(review.totals());
        slips = year.session().areas.at(core::area::kSlipWorkCopy.number).recordCount();
    }
    if (slips < static_cast<std::uint32_t>(kDays * kSlipsADay / 2))
        std::abort();
    state.counters["slips"] = static_cast<double>(slips);
}
BENCHMARK(BM_PeriodReviewYear)->Unit(benchmark::kMillisecond);

void BM_DailyReportMonthAndTotals(benchmark::State& state)
{
    Year year;
    {
        slips::StatusPeriodReview review(year.session(), year.screens());
        if (!review.loadBoxes(year.boxes()))
            std::abort();
    }
    for (auto _ : state) {
        slips::DailyReport report(year.session(), year.screens());
        if (!report.open())
            std::abort();
        benchmark::DoNotOptimize(report.boxTexts());
        report.closed();
    }
    slips::DailyReport report(year.session(), year.screens());
    if (!report.open() || report.totals().LUBE_TOTAL.isZero())
        std::abort();
    state.counters["month slips"] =
        static_cast<double>(year.session().areas.at(core::area::kMonthSlips.number).recordCount());
}
BENCHMARK(BM_DailyReportMonthAndTotals)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
