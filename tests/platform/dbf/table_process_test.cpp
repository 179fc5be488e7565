// Several processes on one table: concurrent appends and updates, and a writer killed mid-way.
#include "support/child_process.h"
#include "table_fixture.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dbf {
namespace {

using testsupport::exitCode;
using testsupport::spawn;

// What record `seq` of writer `who` holds, so that a torn or mixed record shows.
std::string padOf(int who, int seq) { return std::string(1, static_cast<char>('A' + who)) + std::to_string(seq * 7919 % 100000) + std::string(30, static_cast<char>('a' + seq % 26)); }
// Repeats a piece naming writer and number one to nine times, so notes vary in length and belong
// to exactly one record. For writer 1 and number 10 the piece appears twice, as 10 % 9 is 1.
std::string noteOf(int who, int seq)
{
    std::string note;
    for (int i = 0; i <= seq % 9; ++i)
        note += text::utf8ToCp949("메모") + std::to_string(who) + "-" + std::to_string(seq) + ";";
    return note;
}

// Shares one memo table between processes. Each record's pad and note can be computed from its WHO
// and SEQ, so any process can judge a record by itself, without knowing what the others have
// written.
class TableProcesses : public testing::TableFolder {
protected:
    void SetUp() override
    {
        TableFolder::SetUp();
        path = file("MULTI.DBF");
        // The pad is at most 1 + 5 + 30 = 36 characters, so the 40 of PAD cut nothing and the
        // comparison in wellFormed is exact.
        Table::create(path, {N("WHO", 2), N("SEQ", 6), C("PAD", 40), M("NOTE")}, HeaderType::PlainMemo);
    }

    static void appendRecord(Table& t, int who, int seq)
    {
        Record r(t.structure());
        r.setNumber("WHO", text::Decimal(who));
        r.setNumber("SEQ", text::Decimal(seq));
        r.setText("PAD", padOf(who, seq));
        r.setText("NOTE", noteOf(who, seq));
        t.append(r);
    }

    // Whether a record is one some writer wrote whole; gives its writer and number.
    static bool wellFormed(const Record& r, int& who, int& seq)
    {
        // WHO and SEQ are taken from the record first and the expected texts derived from them.
        // Both are set even when the result is false.
        who = static_cast<int>(r.number("WHO").toInt());
        seq = static_cast<int>(r.number("SEQ").toInt());
        return !r.deleted() && r.trimmed("PAD") == padOf(who, seq) && r.text("NOTE") == noteOf(who, seq);
    }

    std::filesystem::path path;
};

TEST_F(TableProcesses, ConcurrentAppendsEachLandOnceAndWhole)
{
    constexpr int kWriters = 4;
    constexpr int kEach = 150;
    std::vector<pid_t> children;
    for (int who = 0; who < kWriters; ++who)
        children.push_back(spawn([&, who] {
            // Each child makes its own opening, so four separate openings compete for the end of
            // the table.
            const auto t = Table::open(path);
            for (int seq = 0; seq < kEach; ++seq)
                appendRecord(*t, who, seq);
        }));
    for (pid_t child : children)
        EXPECT_EQ(exitCode(child), 0);

    const auto t = Table::open(path, OpenMode::ReadOnly);
    ASSERT_EQ(t->recordCount(), static_cast<std::uint32_t>(kWriters * kEach));
    std::map<std::pair<int, int>, int> seen;
    std::map<int, int> lastSeq;
    for (std::uint32_t i = 1; i <= t->recordCount(); ++i) {
        int who = 0, seq = 0;
        ASSERT_TRUE(wellFormed(t->read(i), who, seq)) << "record " << i;
        ++seen[{who, seq}];
        // A writer's first record has nothing to be compared with; without this test, number 0
        // would be held against a default of 0 and fail.
        if (lastSeq.count(who)) {
            EXPECT_GT(seq, lastSeq[who]) << "one writer's records keep their order";
        }
        lastSeq[who] = seq;
    }
    // 600 different pairs, together with a count of one for each, rule out both lost and doubled
    // records.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kWriters * kEach));
    for (const auto& [key, times] : seen)
        EXPECT_EQ(times, 1);
    const std::string b = bytesOf(path);
    // Checks that no gaps or leftovers lie between or after the records. A record is 1 + 2 + 6 +
    // 40 + 10 = 59 bytes, so 35401 bytes follow the header.
    EXPECT_EQ(b.size(), le16(b, 8) + std::size_t{kWriters * kEach} * le16(b, 10) + 1);
}

TEST_F(TableProcesses, ConcurrentUpdatesOfOneRecordLoseNoChange)
{
    {
        const auto t = Table::open(path);
        t->appendBlank();
    }
    constexpr int kWriters = 4;
    constexpr int kEach = 100;
    std::vector<pid_t> children;
    for (int who = 0; who < kWriters; ++who)
        children.push_back(spawn([&] {
            const auto t = Table::open(path);
            // The new values are computed inside the callback from the record it is handed.
            // Reading the record before the call would let two writers start from the same number
            // and lose one of the additions.
            for (int i = 0; i < kEach; ++i)
                t->update(1, [](Record& r) {
                    r.setNumber("SEQ", r.number("SEQ") + text::Decimal(1));
                    r.setText("NOTE", r.text("NOTE") + "+");
                });
        }));
    for (pid_t child : children)
        EXPECT_EQ(exitCode(child), 0);
    const auto t = Table::open(path);
    EXPECT_EQ(t->read(1).number("SEQ"), text::Decimal(kWriters * kEach));
    // The number and the memo grow together, so a change lost in just one of the two files is
    // noticed as well.
    EXPECT_EQ(t->read(1).text("NOTE"), std::string(kWriters * kEach, '+'));
}

TEST_F(TableProcesses, AWriterKilledMidWayLeavesEveryCompletedRecord)
{
    const pid_t writer = spawn([&] {
        const auto t = Table::open(path);
        // The loop has no end of its own; the writer stops when the parent kills it.
        for (int seq = 0;; ++seq)
            appendRecord(*t, 1, seq);
    });

    // Meanwhile a reader never meets a torn record.
    {
        const auto reader = Table::open(path, OpenMode::ReadOnly);
        int status = 0;
        while (reader->recordCount() < 300) {
            // A result of 0 means the child is still running. Without this check, a writer that
            // had failed early would leave the loop waiting for 300 records forever.
            ASSERT_EQ(::waitpid(writer, &status, WNOHANG), 0) << "the writer stopped by itself";
            reader->refresh();
            // Looks at the newest record, the one most likely to be caught half written.
            if (const std::uint32_t n = reader->recordCount()) {
                int who = 0, seq = 0;
                ASSERT_TRUE(wellFormed(reader->read(n), who, seq)) << "record " << n;
                // There is one writer and it counts from 0, so record n must hold number n - 1.
                ASSERT_EQ(seq, static_cast<int>(n) - 1);
            }
        }
    }
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);

    // The killed writer had no chance to tidy up or release locks, yet the table has to open and
    // take an append.
    const auto t = Table::open(path);
    const std::uint32_t count = t->recordCount();
    ASSERT_GE(count, 300u);
    for (std::uint32_t i = 1; i <= count; ++i) {
        int who = 0, seq = 0;
        ASSERT_TRUE(wellFormed(t->read(i), who, seq)) << "record " << i;
        ASSERT_EQ(seq, static_cast<int>(i) - 1);
    }
    appendRecord(*t, 2, 0);
    EXPECT_EQ(t->recordCount(), count + 1);
    int who = 0, seq = 0;
    // Reads through a fresh opening, so the appended record and its memo come from the files and
    // not from what t remembers.
    EXPECT_TRUE(wellFormed(Table::open(path)->read(count + 1), who, seq));
    EXPECT_EQ(who, 2);
}

} // namespace
} // namespace dbf
