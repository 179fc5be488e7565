// Table engine benchmarks over 100,000 delivery slips: scans summing LUBE over the valid
// slips (CHEK neither 1 nor 5), an order on SAHO, 10,000 appends, 10,000 updates, 2,000 memo
// changes, and reading the file into a buffer as the floor a scan is measured against.
#include "slip_file.h"

#include "platform/dbf/order.h"
#include "platform/dbf/table.h"
#include "platform/dbf/work_area.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// At most 999,999, because CONO is six digits wide and SlipMaker throws when a number outgrows its
// field.
constexpr std::uint32_t kSlips = 100000;
constexpr std::uint32_t kAppends = 10000;

// A temporary folder holding the slip file, made on first use and removed at exit.
class Scratch {
public:
    Scratch()
    {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string and
        // holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "remicon-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern;
        slips_ = bench::writeSlipFile(dir_ / "SO090305.DBF", kSlips);
    }
    // Also takes away APPEND.DBF, UPDATE.DBF and MEMO.DBF, which other benchmarks create in the
    // same folder.
    ~Scratch() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& dir() const { return dir_; }
    const bench::SlipFile& slips() const { return slips_; }

private:
    std::filesystem::path dir_;
    bench::SlipFile slips_;
};

// The benchmarks call this before their timed loop, so whichever runs first pays for writing the
// slip file outside its measurement.
const Scratch& scratch()
{
    static const Scratch s;
    return s;
}

// `chek` is the index of the CHEK field, not a status. The rule has to stay the same as the one
// writeSlipFile sums by, or finish() reports a wrong sum.
bool valid(const dbf::Record& r, int chek)
{
    const text::Decimal c = r.number(chek);
    return c != 1 && c != 5;
}

// Checks the last pass's sum against the total gathered while the file was written, so a scan that
// skips or misreads slips shows as an error instead of a good time. Each pass counts as all
// records and the whole file.
void finish(benchmark::State& state, const text::Decimal& sum)
{
    const bench::SlipFile& f = scratch().slips();
    if (sum != f.validLube)
        state.SkipWithError(("wrong sum " + sum.toString() + ", expected " + f.validLube.toString()).c_str());
    state.counters["lube_sum"] = sum.toDouble();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * f.records);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

// What a program's report loop does: open the table in a work area and scan it.
void BM_ScanWorkArea(benchmark::State& state)
{
    const auto& path = scratch().slips().path;
    bool hideDeleted = true;
    text::Decimal sum;
    for (auto _ : state) {
        dbf::WorkArea area(1, "SO", dbf::Table::open(path, dbf::OpenMode::ReadOnly), &hideDeleted);
        const int lube = area.structure().require("LUBE");
        const int chek = area.structure().require("CHEK");
        sum = text::Decimal();
        area.scan([&](const dbf::Record& r) {
            if (valid(r, chek))
                sum += r.number(lube);
        });
        benchmark::DoNotOptimize(sum);
    }
    finish(state, sum);
    state.SetLabel("goal: within 2x BM_ReadFloor (bench/compare.sh)");
}
BENCHMARK(BM_ScanWorkArea)->Unit(benchmark::kMillisecond);

// The same through Table::read record by record.
void BM_ScanTableRead(benchmark::State& state)
{
    const auto& path = scratch().slips().path;
    text::Decimal sum;
    for (auto _ : state) {
        const auto table = dbf::Table::open(path, dbf::OpenMode::ReadOnly);
        const int lube = table->structure()->require("LUBE");
        const int chek = table->structure()->require("CHEK");
        sum = text::Decimal();
        const std::uint32_t count = table->recordCount();
        for (std::uint32_t recno = 1; recno <= count; ++recno) {
            const dbf::Record r = table->read(recno);
            // The loop visits every record number, so deleted records are dropped here. SlipMaker
            // leaves the delete mark blank on every slip, which means slips with status 1 are
            // excluded by valid() and not by this test.
            if (!r.deleted() && valid(r, chek))
                sum += r.number(lube);
        }
        benchmark::DoNotOptimize(sum);
    }
    finish(state, sum);
}
BENCHMARK(BM_ScanTableRead)->Unit(benchmark::kMillisecond);

// The floor: read() the file into a buffer, touching nothing, in chunks of 64 KiB and of
// 1 MiB (the scan's runs); compare.sh takes the best of the two.
void BM_ReadFloor(benchmark::State& state)
{
    const auto& f = scratch().slips();
    std::vector<char> buffer(static_cast<std::size_t>(state.range(0)));
    std::uint64_t total = 0;
    for (auto _ : state) {
        const int fd = ::open(f.path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            state.SkipWithError("cannot open the slip file");
            break;
        }
        for (;;) {
            const ssize_t n = ::read(fd, buffer.data(), buffer.size());
            if (n <= 0)
                break;
            total += static_cast<std::uint64_t>(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    if (state.iterations() > 0 && total != state.iterations() * f.bytes)
        state.SkipWithError("the file was not read whole");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_ReadFloor)->Arg(64 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond);

// An order on the customer name, as the period review builds one at every open.
void BM_BuildOrderOnSaho(benchmark::State& state)
{
    // Opened once outside the loop: only making and building the order is timed.
    const auto table = dbf::Table::open(scratch().slips().path, dbf::OpenMode::ReadOnly);
    for (auto _ : state) {
        dbf::Order order("SAHO", [](const dbf::Record& r) { return dbf::keys::field(r, "SAHO"); });
        order.build(*table);
        benchmark::DoNotOptimize(order.size());
        state.PauseTiming();
        // Checked with the clock stopped. The order must hold every record, and neighbouring keys
        // may be equal: the slips share eight customer names.
        bool sorted = order.size() == table->recordCount();
        for (std::size_t i = 1; sorted && i < order.size(); ++i)
            sorted = order.keyAt(i - 1) <= order.keyAt(i);
        if (!sorted)
            state.SkipWithError("the order is incomplete or out of order");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * table->recordCount());
}
BENCHMARK(BM_BuildOrderOnSaho)->Unit(benchmark::kMillisecond);

// 10,000 slips appended one by one to a shared table, each under the header lock.
void BM_Append10k(benchmark::State& state)
{
    const auto path = scratch().dir() / "APPEND.DBF";
    std::vector<std::string> slips;
    bench::SlipMaker maker;
    for (std::uint32_t i = 0; i < kAppends; ++i)
        slips.push_back(maker.next().bytes);
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass starts from a new, empty table; if the records of the first pass stayed, the
        // second would end at 20,000 and fail the count below.
        dbf::Table::create(path, bench::slipFields(), dbf::HeaderType::Plain, dbf::CreateMode::Replace);
        auto table = dbf::Table::open(path, dbf::OpenMode::Shared);
        std::vector<dbf::Record> records;
        records.reserve(slips.size());
        // Records are built on the structure of the table just opened, before the clock resumes,
        // so only the appends are timed.
        for (const auto& bytes : slips)
            records.emplace_back(table->structure(), bytes);
        state.ResumeTiming();
        for (const auto& r : records)
            table->append(r);
        state.PauseTiming();
        if (table->countOnDisk() != kAppends)
            state.SkipWithError("the appended records are not all counted");
        // Let go before the next pass replaces the file, and with the clock stopped.
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kAppends);
}
BENCHMARK(BM_Append10k)->Unit(benchmark::kMillisecond);

// 10,000 updates of slips of a shared table, each under its record lock (what booking does).
void BM_Update10k(benchmark::State& state)
{
    const auto path = scratch().dir() / "UPDATE.DBF";
    dbf::Table::create(path, bench::slipFields(), dbf::HeaderType::Plain, dbf::CreateMode::Replace);
    auto table = dbf::Table::open(path, dbf::OpenMode::Shared);
    // Filled once before timing; all passes update the same 10,000 records.
    bench::SlipMaker maker;
    for (std::uint32_t i = 0; i < kAppends; ++i)
        table->append(dbf::Record(table->structure(), maker.next().bytes));
    const int chek = table->structure()->require("CHEK");
    int round = 0;
    for (auto _ : state) {
        ++round;
        // CHEK gets 1, 2, 3, 0, 1 and so on by pass, so a pass never stores the value the one
        // before it left.
        for (std::uint32_t recno = 1; recno <= kAppends; ++recno)
            table->update(recno, [&](dbf::Record& r) { r.setNumber(chek, text::Decimal(round % 4)); });
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kAppends);
}
BENCHMARK(BM_Update10k)->Unit(benchmark::kMillisecond);

// 2,000 changes of one record's memo text between 2,000 and 100 bytes, on a shared table.
void BM_MemoUpdate2k(benchmark::State& state)
{
    const auto path = scratch().dir() / "MEMO.DBF";
    const std::string longText(2000, 'A');
    const std::string shortText(100, 'B');
    for (auto _ : state) {
        state.PauseTiming();
        // A new table for each pass, so one pass does not inherit the memo texts of another.
        dbf::Table::create(path, {dbf::C("KEY", 8), dbf::M("NOTE")}, dbf::HeaderType::MemoFpt, dbf::CreateMode::Replace);
        auto table = dbf::Table::open(path, dbf::OpenMode::Shared);
        table->appendBlank();
        state.ResumeTiming();
        // Even steps store 2,000 bytes and odd ones 100, so the text grows and shrinks in turn:
        // step 0 is long and step 1999 leaves the short one.
        for (int i = 0; i < 2000; ++i)
            table->update(1, [&](dbf::Record& r) { r.setText("NOTE", i % 2 ? shortText : longText); });
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2000);
}
BENCHMARK(BM_MemoUpdate2k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
