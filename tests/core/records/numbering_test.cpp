/*
 * Checks how the next entry code and the next slip number are found, and that appending a record
 * under that number holds up when several processes do it at once. Entries and slips treat delete
 * marks differently: a delete-marked entry still counts, a delete-marked slip does not. The
 * fixture creates an empty schedule and an empty slip file in a temporary folder, and its helpers
 * fill them before a test opens its own table. A number too big for its field raises
 * NumberingError and must leave the file's bytes unchanged. The last tests fork children that
 * append together, then expect the numbers 1 to n with no gap or repeat.
 */
#include "core/records/numbering.h"

#include "core/records/day_file_layouts.h"
#include "core/records/delivery_slip.h"
#include "core/records/schedule_entry.h"
#include "core/records/slip_status.h"

#include "platform/files/temp_folder.h"
#include "platform/dbf/work_areas.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace core {
namespace {

class Numbering : public files::testing::TempFolderTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because root() is used right after it to place the files.
        TempFolderTest::SetUp();
        schedulePath = root() / "YE090305.DBF";
        slipPath = root() / "SO090305.DBF";
        dbf::Table::create(schedulePath, scheduleLayout());
        dbf::Table::create(slipPath, slipLayout());
    }

    // Appends schedule entries with these codes, delete-marked where asked.
    void addEntries(std::initializer_list<std::pair<int, bool>> entries)
    {
        auto table = dbf::Table::open(schedulePath);
        for (auto [code, deleted] : entries) {
            dbf::Record r(table->structure());
            ScheduleEntry(r).setCode(code);
            // Marked before the append, so the record enters the file already deleted.
            r.setDeleted(deleted);
            table->append(r);
        }
    }

    // Appends slips (CONO, unit, status), delete-marked where asked.
    void addSlips(std::initializer_list<std::tuple<int, int, SlipStatus, bool>> slips)
    {
        auto table = dbf::Table::open(slipPath);
        for (auto [cono, unit, status, deleted] : slips) {
            dbf::Record r(table->structure());
            DeliverySlip s(r);
            s.setSlipNumber(cono);
            s.setKind(slipKind(unit, false));
            // The status is a field of the slip and separate from the delete mark below: a slip
            // can have status Deleted and still be an unmarked record.
            writeSlipStatus(r, status);
            r.setDeleted(deleted);
            table->append(r);
        }
    }

    // Opens the file afresh and goes by record number, so the result is in file order and includes
    // delete-marked records, whatever order or cursor a test has open.
    static std::vector<int> codes(const std::filesystem::path& path, std::string_view field)
    {
        auto table = dbf::Table::open(path);
        std::vector<int> found;
        // Record numbers start at 1, so the last one equals recordCount().
        for (std::uint32_t recno = 1; recno <= table->recordCount(); ++recno)
            found.push_back(static_cast<int>(table->read(recno).number(field).toInt()));
        return found;
    }

    std::filesystem::path schedulePath, slipPath;
};

TEST_F(Numbering, TheFirstEntryOfABlankFileIsOne)
{
    auto table = dbf::Table::open(schedulePath);
    // Asking for the next number does not use it up: the append that follows gets the same 1.
    EXPECT_EQ(nextEntryCode(*table), 1);
    const Numbered added = appendScheduleEntry(*table);
    EXPECT_EQ(added.number, 1);
    EXPECT_EQ(added.recno, 1u);
    EXPECT_EQ(codes(schedulePath, "CODE"), std::vector<int>{1});
}

// The next code is one past the highest, wherever that stands: 1, 2, deleted 5, 3 gives 6. An
// entry deleted with code 0 does not raise the highest, so 1 to 4 and 0 give 5.
TEST_F(Numbering, DeleteMarkedEntriesKeepTheirNumbers)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, bool>> entries;
        int next;
    };
    const Case cases[] = {
        {"deleted by check box, highest code", {{1, false}, {2, false}, {5, true}, {3, false}}, 6},
        {"deleted by the Del key (code 0)", {{1, false}, {2, false}, {3, false}, {4, false}, {0, true}}, 5},
        {"only deleted entries", {{7, true}}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty file, or codes left by the case before would count as well.
        std::filesystem::remove(schedulePath);
        dbf::Table::create(schedulePath, scheduleLayout());
        addEntries(c.entries);
        auto table = dbf::Table::open(schedulePath);
        EXPECT_EQ(nextEntryCode(*table), c.next);
        EXPECT_EQ(appendScheduleEntry(*table).number, c.next);
    }
}

// Station A opened the schedule and built its entry-number order; station B then appended
// entries A's order does not hold. A's next entry still counts them.
TEST_F(Numbering, WithASecondSessionAppendingBehindTheFirstsOrders)
{
    addEntries({{1, false}});
    // Two sets of work areas give each station its own opening of the file, with its own orders
    // and cursor.
    dbf::WorkAreas stationA, stationB;
    dbf::WorkArea& a = stationA.openTable(10, schedulePath, "MAVE_YEJUNG");
    // The order is built while the file holds entry 1 alone, so the two that B appends are missing
    // from it.
    a.addOrder("A_IDX", [](const dbf::Record& r) { return dbf::keys::numberField(r, "CODE"); });
    a.setOrder("A_IDX");
    dbf::WorkArea& b = stationB.openTable(10, schedulePath, "MAVE_YEJUNG");

    EXPECT_EQ(appendScheduleEntry(b).number, 2);
    EXPECT_EQ(appendScheduleEntry(b).number, 3);

    // The bottom of the stale order is entry 1 though the file has three records; numbering from
    // here would give 2 a second time.
    a.goBottom();
    EXPECT_EQ(ScheduleEntryView(a.current()).code(), 1);   // A's order shows only entry 1

    const Numbered added = appendScheduleEntry(a);
    EXPECT_EQ(added.number, 4);
    EXPECT_EQ(a.recno(), added.recno);   // the cursor stands on the new entry
    EXPECT_EQ(ScheduleEntryView(a.current()).code(), 4);
    a.goBottom();
    EXPECT_EQ(a.recno(), added.recno);   // and A's order holds it

    // B in turn has to count the entry A has just appended.
    EXPECT_EQ(appendScheduleEntry(b).number, 5);
    EXPECT_EQ(codes(schedulePath, "CODE"), (std::vector<int>{1, 2, 3, 4, 5}));
}

// CODE holds two digits, so 100 does not fit after 99. That the 99 is delete-marked makes no
// difference, as marked entries keep their numbers.
TEST_F(Numbering, AnEntryNumberPastWhatCodeHoldsWritesNothing)
{
    addEntries({{1, false}, {99, true}});
    const std::string before = read(schedulePath);
    auto table = dbf::Table::open(schedulePath);
    try {
        appendScheduleEntry(*table);
        // Reached only when nothing was thrown; FAIL then leaves the test at once.
        FAIL() << "no error";
    } catch (const NumberingError& e) {
        EXPECT_STREQ(e.what(), "예정번호가 99를 넘어 더 추가할 수 없습니다.");
    }
    EXPECT_THROW(nextEntryCode(*table), NumberingError);
    // The table is let go before the bytes are compared, so a write made as late as closing would
    // show up too.
    table.reset();
    EXPECT_EQ(read(schedulePath), before);
}

TEST_F(Numbering, TheFirstSlipOfTheDayIsOne)
{
    auto table = dbf::Table::open(slipPath);
    EXPECT_EQ(nextSlipNumber(*table), 1);
    // A blank record will do, since appendSlip puts the number in.
    EXPECT_EQ(appendSlip(*table, dbf::Record(table->structure())).number, 1);
}

TEST_F(Numbering, SlipNumbersRunAcrossBothUnitsAndEveryStatus)
{
    addSlips({{1, 1, SlipStatus::Normal, false}, {2, 1, SlipStatus::Normal, false}, {3, 1, SlipStatus::Normal, false}});
    auto table = dbf::Table::open(slipPath);
    dbf::Record unit2(table->structure());
    DeliverySlip(unit2).setKind(slipKind(2, false));
    // The slips so far are all unit 1's, yet unit 2 gets 4 and not 1: both share one run of
    // numbers.
    const Numbered issued = appendSlip(*table, unit2);
    EXPECT_EQ(issued.number, 4);
    // Read back through the returned record number, to show that the number was stored and not
    // only returned.
    EXPECT_EQ(DeliverySlipView(table->read(issued.recno)).slipNumber(), 4);
    EXPECT_EQ(DeliverySlipView(table->read(issued.recno)).kind(), "2");
}

// The number follows the last record without a delete mark: 3 and a marked 7 give 4, and with
// nothing but marked records the run starts at 1. Status Deleted or ReturnLoad sets no such mark,
// so the slip keeps its number and the next is 3.
TEST_F(Numbering, TheLastSlipCountsWhateverItsStatusButNotADeleteMark)
{
    struct Case {
        const char* what;
        std::initializer_list<std::tuple<int, int, SlipStatus, bool>> slips;
        int next;
    };
    const Case cases[] = {
        {"last slip deleted (status 1)", {{1, 1, SlipStatus::Normal, false}, {2, 2, SlipStatus::Deleted, false}}, 3},
        {"last slip a return load", {{1, 1, SlipStatus::Normal, false}, {2, 1, SlipStatus::ReturnLoad, false}}, 3},
        {"last record delete-marked", {{3, 1, SlipStatus::Normal, false}, {7, 1, SlipStatus::Normal, true}}, 4},
        {"every record delete-marked", {{5, 1, SlipStatus::Normal, true}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(slipPath);
        dbf::Table::create(slipPath, slipLayout());
        addSlips(c.slips);
        auto table = dbf::Table::open(slipPath);
        EXPECT_EQ(nextSlipNumber(*table), c.next);
    }
}

TEST_F(Numbering, ASlipNumberPastWhatConoHoldsWritesNothing)
{
    // The highest number six digits can hold; the next would need seven.
    addSlips({{999999, 1, SlipStatus::Normal, false}});
    const std::string before = read(slipPath);
    auto table = dbf::Table::open(slipPath);
    EXPECT_THROW(appendSlip(*table, dbf::Record(table->structure())), NumberingError);
    table.reset();
    EXPECT_EQ(read(slipPath), before);
}

// Several processes append at the same moment; each opens the table itself.
class NumberingAtOnce : public Numbering {
protected:
    static constexpr int kProcesses = 4;
    // Together 4 x 12 = 48 appends in one run.
    static constexpr int kEach = 12;

    // Runs `work` kEach times in each of kProcesses children released together, each child
    // on its own long-lived opening of `path`, as a station has; true when every child succeeded.
    static bool runTogether(const std::filesystem::path& path, const std::function<void(dbf::Table&)>& work)
    {
        // The pipe is a starting gate: nothing is written to it, and a child's read returns only
        // when all write ends are closed.
        int gate[2];
        if (::pipe(gate) != 0)
            return false;
        std::vector<pid_t> children;
        for (int i = 0; i < kProcesses; ++i) {
            const pid_t pid = ::fork();
            // Each child closes its own copy of the write end first; with that open, its read
            // would wait for ever.
            if (pid == 0) {
                ::close(gate[1]);
                char c;
                while (::read(gate[0], &c, 1) > 0) {
                }
                int status = 0;
                // An exception must not escape into the child's copy of the test runner, so it
                // becomes exit status 1, and _exit ends the child without running exit handlers.
                try {
                    // Opened after the fork, as a file opened before it would share one file
                    // position among the children.
                    auto table = dbf::Table::open(path);
                    for (int n = 0; n < kEach; ++n)
                        work(*table);
                } catch (...) {
                    status = 1;
                }
                ::_exit(status);
            }
            children.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]);   // releases them all at once
        bool ok = true;
        for (pid_t pid : children) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            // A child ended by a signal counts as failed too. The wait comes before this test, so
            // the remaining children are still collected after a failure.
            ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        return ok;
    }

    // The file order depends on which process got in first, so a copy is sorted. Comparing it with
    // 1 to n catches repeats, gaps and lost records together.
    static void expectOneToN(std::vector<int> numbers, int n)
    {
        std::sort(numbers.begin(), numbers.end());
        std::vector<int> expected(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            expected[static_cast<size_t>(i)] = i + 1;
        EXPECT_EQ(numbers, expected);
    }
};

TEST_F(NumberingAtOnce, EntriesAddedByManyStationsGetDifferentNumbers)
{
    addEntries({{1, false}});
    ASSERT_TRUE(runTogether(schedulePath, [](dbf::Table& table) { appendScheduleEntry(table); }));
    // The entry added above plus 48 makes 49, still within the two digits of CODE.
    expectOneToN(codes(schedulePath, "CODE"), 1 + kProcesses * kEach);
}

TEST_F(NumberingAtOnce, SlipsIssuedByBothUnitsAtOnceGetDifferentNumbers)
{
    ASSERT_TRUE(runTogether(slipPath, [](dbf::Table& table) { appendSlip(table, dbf::Record(table.structure())); }));
    // The slip file starts empty, so the numbers run from 1 to 48.
    expectOneToN(codes(slipPath, "CONO"), kProcesses * kEach);
}

} // namespace
} // namespace core
