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

    // The table as a reader that reads to the end mark rather than the count sees it: a copy
    // whose count is the number of records before the first end mark (or the end of the file).
    static std::unique_ptr<Table> readToTheEndMark(const std::filesystem::path& path,
                                                   const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        for (const char* ext : {".DBT", ".FPT"}) {
            std::filesystem::path memo = path;
            memo.replace_extension(ext);
            if (std::filesystem::exists(memo))
                std::filesystem::copy_file(memo, folder / memo.filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        }
        std::string b = bytesOf(path);
        const std::size_t headerLength = le16(b, 8);
        const std::size_t recordLength = le16(b, 10);
        std::uint32_t records = 0;
        for (std::size_t at = headerLength; at < b.size() && b[at] != '\x1A'; at += recordLength)
            ++records;
        putLe32(b, 4, records);
        putBytes(folder / path.filename(), b);
        return Table::open(folder / path.filename(), OpenMode::ReadOnly);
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

// A writer that dies before each write of an append in turn (memo text, memo header, record,
// its first byte, autoincrement values, date and count), or inside it with half its bytes
// written: the table holds its two records, or a third that is whole with its memo; a reader
// to the end mark sees the same or the new record whole, never a cut one; and the next append
// goes on after the counted records.
TEST_P(TornRecords, AWriterKilledAtEachWriteOfAnAppendLeavesNoCutRecordForAnyReader)
{
    int steps = 0;
    const std::filesystem::path pristine = file("PRISTINE");
    std::filesystem::create_directories(pristine);
    for (const auto& entry : std::filesystem::directory_iterator(root()))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), pristine / entry.path().filename());
    const auto restore = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(pristine))
            std::filesystem::copy_file(entry.path(), root() / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    };
    {
        const auto t = Table::open(path);
        Record r(t->structure());
        put(r, kB);
        files::io::FaultPlan counting(0, files::io::Fault::Kill);
        t->append(r);
        steps = counting.steps();
    }
    restore();
    ASSERT_GE(steps, 2);
    for (const bool midWrite : {false, true}) {
        const files::io::Fault fault = midWrite ? files::io::Fault::KillMidWrite : files::io::Fault::Kill;
        bool sawOld = false, sawNew = false;
        for (int kill = 1; kill <= steps + 1; ++kill) {
            const pid_t child = ::fork();
            if (child == 0) {
                const auto t = Table::open(path);
                Record r(t->structure());
                put(r, kB);
                files::io::FaultPlan plan(kill, fault);
                t->append(r);
                ::_exit(0);
            }
            const int rc = exitCode(child);
            EXPECT_TRUE(rc == 137 || (kill == steps + 1 && rc == 0)) << kill << ": " << rc;
            const std::string where = std::string(midWrite ? "kill inside step " : "kill before step ")
                + std::to_string(kill) + " of " + std::to_string(steps);

            auto t = Table::open(path);
            const std::uint32_t counted = t->recordCount();
            ASSERT_TRUE(counted == 2 || counted == 3) << where;
            EXPECT_TRUE(is(t->read(1), kA) && is(t->read(2), kA)) << where;
            if (counted == 3) {
                EXPECT_TRUE(is(t->read(3), kB)) << where;
            }
            sawOld = sawOld || counted == 2;
            sawNew = sawNew || counted == 3;

            const auto asRead =
                readToTheEndMark(path, file("asread" + std::to_string(midWrite) + "-" + std::to_string(kill)));
            ASSERT_GE(asRead->recordCount(), counted) << where;
            ASSERT_LE(asRead->recordCount(), counted + 1) << where;
            for (std::uint32_t recno = 1; recno <= asRead->recordCount(); ++recno) {
                const Record r = asRead->read(recno);
                EXPECT_TRUE(recno <= 2 ? is(r, kA) : is(r, kB)) << where << ": record " << recno << " is cut";
            }

            Record next(t->structure());
            put(next, kA);
            EXPECT_EQ(t->append(next), counted + 1) << where;
            t.reset();
            const auto after = Table::open(path, OpenMode::ReadOnly);
            EXPECT_TRUE(is(after->read(counted + 1), kA)) << where;
            EXPECT_EQ(readToTheEndMark(path, file("after" + std::to_string(midWrite) + "-" + std::to_string(kill)))
                          ->recordCount(),
                      counted + 1)
                << where;
            restore();
        }
        EXPECT_TRUE(sawOld);
        EXPECT_TRUE(sawNew);
    }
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
