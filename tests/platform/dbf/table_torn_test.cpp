// What another process reads while a record changes, and what a writer killed at any write of
// an update leaves: always a record some process wrote whole, with the memo it pointed at.
#include "support/child_process.h"
#include "table_fixture.h"

#include "platform/files/io_faults.h"

#include <chrono>

namespace dbf {
namespace {

using testsupport::exitCode;
using testsupport::spawn;

// One header type with or without a memo field. The flag is separate from the type because a table
// may have a memo header type and yet no memo field.
struct TornCase {
    const char* name;
    HeaderType type;
    bool memo;
};

// The two whole states record 1 switches between.
struct State {
    int ver;
    char body;
    std::size_t noteLength;
};
// The two states differ in each field, and their notes in length as well, so a record pairing one
// state's fields with the other's memo matches neither.
constexpr State kA{11111, 'A', 2000};
constexpr State kB{22222, 'B', 100};

// Prepares a table whose record 1 is switched between the two states while record 2 stays in the
// first one, to reveal writes that stray beyond their record.
class TornRecords : public testing::TableFolder, public ::testing::WithParamInterface<TornCase> {
protected:
    void SetUp() override
    {
        TableFolder::SetUp();
        path = file("TORN.DBF");
        std::vector<FieldDef> fields{N("VER", 5), C("BODY", 200)};
        if (GetParam().memo)
            fields.push_back(M("NOTE"));
        Table::create(path, fields, GetParam().type);
        const auto t = Table::open(path);
        Record r(t->structure());
        put(r, kA);
        t->append(r);
        t->append(r);   // a neighbour in the same block
    }

    // Sets every field the table has, so a record is wholly in one state after the call. The note
    // is left out for cases without a memo field, where NOTE does not exist.
    void put(Record& r, const State& s) const
    {
        r.setNumber("VER", text::Decimal(s.ver));
        r.setText("BODY", std::string(200, s.body));
        if (GetParam().memo)
            r.setText("NOTE", std::string(s.noteLength, s.body));
    }
    // Whether the record is state `s` in every field, its memo included.
    bool is(const Record& r, const State& s) const
    {
        // The body fills its 200 bytes completely, so an exact comparison works without trimming
        // blanks.
        return r.number("VER") == text::Decimal(s.ver) && r.text("BODY") == std::string(200, s.body) &&
               (!GetParam().memo || r.text("NOTE") == std::string(s.noteLength, s.body));
    }

    std::filesystem::path path;
};

TEST_P(TornRecords, AReaderInAnotherProcessSeesOnlyWholeStates)
{
    const pid_t writer = spawn([&] {
        const auto t = Table::open(path);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
        // Starts with the second state, since the record is already in the first; an even i writes
        // kB and an odd one kA.
        for (int i = 0; std::chrono::steady_clock::now() < until; ++i)
            t->update(1, [&](Record& r) { put(r, i % 2 ? kA : kB); });
    });

    const auto t = Table::open(path, OpenMode::ReadOnly);
    long reads = 0, neither = 0, failures = 0;
    std::string example;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < until) {
        // Without a refresh the reader could keep answering from its cache and would not observe
        // the writer at all.
        t->refresh();
        try {
            const Record r = t->read(1);
            ++reads;
            // A record that matches neither state mixes old and new bytes, or has a memo that does
            // not belong to it.
            if (!is(r, kA) && !is(r, kB)) {
                ++neither;
                if (example.empty())
                    example = std::string(r.fieldBytes(0)) + " " + r.text("BODY").substr(0, 20);
            }
        } catch (const Error& e) {
            // An error while reading, such as one from a memo that cannot be followed, counts as a
            // torn state too, and is kept apart in the totals.
            ++failures;
            if (example.empty())
                example = e.what();
        }
    }
    EXPECT_EQ(exitCode(writer), 0);
    // Makes sure the reader got enough chances; zero torn records out of a handful of reads would
    // prove little.
    EXPECT_GT(reads, 100);
    EXPECT_EQ(neither, 0) << "of " << reads << " reads, e.g. " << example;
    EXPECT_EQ(failures, 0) << example;
    EXPECT_TRUE(is(t->read(2), kA)) << "the neighbour is untouched";
}

// A writer that dies before each write of an update in turn (memo text, memo header, date,
// record): the record is as it was or as it was meant to be, its memo included, and the table
// takes the next update.
TEST_P(TornRecords, AWriterKilledAtEachWriteOfAnUpdateLeavesTheOldOrTheNewRecord)
{
    int steps = 0;
    {
        const auto t = Table::open(path);
        // A plan with step 0 kills nothing and just counts the write steps of the update, so the
        // loop below follows the code if the number of writes changes.
        files::io::FaultPlan counting(0, files::io::Fault::Kill);
        t->update(1, [&](Record& r) { put(r, kB); });
        // Read before the record is put back, because the plan is still active and would count
        // those writes as well.
        steps = counting.steps();
        t->update(1, [&](Record& r) { put(r, kA); });
    }
    ASSERT_GT(steps, 0);
    bool sawOld = false, sawNew = false;
    // Goes one past the last step on purpose: in that round the plan never strikes and the child
    // finishes the update.
    for (int kill = 1; kill <= steps + 1; ++kill) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The table is opened before the plan exists, as in the counting run, so step numbers
            // refer to the update alone.
            const auto t = Table::open(path);
            files::io::FaultPlan plan(kill, files::io::Fault::Kill);
            t->update(1, [&](Record& r) { put(r, kB); });
            ::_exit(0);
        }
        const int rc = exitCode(child);
        // 137 is 128 + 9, the exit code for a process ended by SIGKILL. A normal end is accepted
        // in the extra round only.
        EXPECT_TRUE(rc == 137 || (kill == steps + 1 && rc == 0)) << "kill before step " << kill << ": " << rc;

        const auto t = Table::open(path);
        const Record r = t->read(1);
        // Evaluated through a new opening, so the record and its memo are what the dead child left
        // in the files.
        const bool old = is(r, kA), meant = is(r, kB);
        EXPECT_TRUE(old || meant) << "kill before step " << kill << " of " << steps;
        sawOld = sawOld || old;
        sawNew = sawNew || meant;
        EXPECT_TRUE(is(t->read(2), kA));
        // Puts the first state back so that the next round starts alike, and shows at the same
        // time that the dead writer does not block further updates.
        t->update(1, [&](Record& back) { put(back, kA); });
        EXPECT_TRUE(is(Table::open(path)->read(1), kA));
    }
    // Both outcomes have to turn up: a kill before the first write leaves the old record, and the
    // undisturbed last round leaves the new one. Otherwise the loop would not have covered the
    // moment of change.
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

// Plain appears without a memo, and the four other header types with and without one, which makes
// nine cases.
INSTANTIATE_TEST_SUITE_P(HeaderTypes, TornRecords,
                         ::testing::Values(TornCase{"Plain", HeaderType::Plain, false},
                                           TornCase{"PlainMemoNoMemo", HeaderType::PlainMemo, false},
                                           TornCase{"PlainMemo", HeaderType::PlainMemo, true},
                                           TornCase{"MemoFptNoMemo", HeaderType::MemoFpt, false},
                                           TornCase{"MemoFpt", HeaderType::MemoFpt, true},
                                           TornCase{"LaterNoMemo", HeaderType::Later, false},
                                           TornCase{"Later", HeaderType::Later, true},
                                           TornCase{"LaterAutoNoMemo", HeaderType::LaterAuto, false},
                                           TornCase{"LaterAuto", HeaderType::LaterAuto, true}),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace dbf
