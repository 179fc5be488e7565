// Scans and order builds over table files: records visited in place in runs of about a
// megabyte, what a visit may do meanwhile, the read latch over a run, and orders kept between
// opens of a form while the file has not changed.
#include "platform/dbf/internal/file_lock.h"
#include "platform/dbf/mem_table.h"
#include "platform/dbf/work_area.h"

#include "table_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dbf {
namespace {

namespace fs = std::filesystem;
using Recnos = std::vector<std::uint32_t>;
using text::Decimal;

// NO N(6), PAD C(240) x 4: records of 968 bytes, so that 3,000 of them span three runs.
constexpr std::uint32_t kRecords = 3000;

std::vector<FieldDef> wideFields()
{
    // NAME is ten characters wide and shorter values are filled with blanks, so later checks
    // either trim it or spell the blanks out, as in "AAAA" followed by six spaces.
    return {N("NO", 6), C("PAD1", 240), C("PAD2", 240), C("PAD3", 240), C("PAD4", 240), C("NAME", 10)};
}

// Every seventh record is delete-marked; NAME runs through a few values for an order.
bool deletedAt(std::uint32_t recno) { return recno % 7 == 0; }
// Gives thirteen values, N0 to N12, so every name is shared by some 230 records and an order on
// NAME has many equal keys.
std::string nameAt(std::uint32_t recno) { return "N" + std::to_string(recno % 13); }

class TableScan : public testing::TableFolder {
protected:
    void SetUp() override
    {
        TableFolder::SetUp();
        path_ = file("WIDE.DBF");
        Table::create(path_, wideFields());
        auto t = Table::open(path_);
        // Records are appended in sequence to a new table, so NO always equals the record number.
        // The tests rely on this to tell from a record's contents which one they were handed.
        for (std::uint32_t n = 1; n <= kRecords; ++n) {
            Record r(t->structure());
            r.setNumber("NO", Decimal(n));
            // The fill letter changes from one record to the next (1 gives b, 2 gives c), so bytes
            // taken from a neighbouring record would not compare equal.
            r.setText("PAD1", std::string(240, static_cast<char>('a' + n % 26)));
            r.setText("NAME", nameAt(n));
            r.setDeleted(deletedAt(n));
            t->append(r);
        }
    }

    // The area receives the address of hide_, not its value. The fixture owns the flag, so it
    // outlives any area created in a test body.
    WorkArea openArea() { return WorkArea(1, "W", Table::open(path_, OpenMode::Shared, quickLocks()), &hide_); }

    // The expected visits in record order. With deleted records hidden, 3,000 records leave 2,572,
    // since 428 record numbers are multiples of 7.
    static Recnos visibleUpTo(std::uint32_t last, bool hideDeleted)
    {
        Recnos all;
        for (std::uint32_t n = 1; n <= last; ++n)
            if (!hideDeleted || !deletedAt(n))
                all.push_back(n);
        return all;
    }

    fs::path path_;
    bool hide_ = true;
};

TEST_F(TableScan, VisitsEveryVisibleRecordAcrossRunsWithItsOwnBytes)
{
    for (const bool hide : {true, false}) {
        // Set before the area is opened, so that both the scan and the expected list work from the
        // same setting.
        hide_ = hide;
        WorkArea area = openArea();
        Recnos seen;
        std::vector<Record> kept;
        area.scan([&](const Record& r) {
            EXPECT_EQ(r.number("NO"), Decimal(area.recno()));
            // The visitor is handed the area's own current record, not a copy. A reference kept
            // past the visit would therefore not keep that record's contents.
            EXPECT_EQ(&r, &area.current());
            seen.push_back(area.recno());
            // Picks 1, 501, 1001, 1501, 2001 and 2501, which fall in all three runs. Record 1001
            // is a multiple of 7, so five copies are kept when deleted records are hidden and six
            // when they are not.
            if (area.recno() % 500 == 1)
                kept.push_back(r); // a copy made in the visit outlives the run it came from
        });
        EXPECT_EQ(seen, visibleUpTo(kRecords, hide)) << "hide " << hide;
        EXPECT_TRUE(area.eof());
        // A scan that found records ends at eof only. Both flags together mean that there was
        // nothing to visit, as the test on empty tables shows.
        EXPECT_FALSE(area.bof());
        ASSERT_FALSE(kept.empty());
        for (const Record& r : kept) {
            const auto n = static_cast<std::uint32_t>(r.number("NO").toInt());
            EXPECT_EQ(r.bytes(), area.source().read(n).bytes()) << n;
        }
    }
}

TEST_F(TableScan, AVisitMayWriteMoveOrChooseAnOrder)
{
    struct Case {
        const char* what;
        std::function<void(WorkArea&)> visit;
        // An empty list does not mean that no visits are expected. It marks the case whose
        // expected sequence is worked out from the order itself after the scan.
        Recnos expected;
    };
    const auto visible = [](std::uint32_t from, std::uint32_t to) {
        Recnos r;
        for (std::uint32_t n = from; n <= to; ++n)
            if (!deletedAt(n))
                r.push_back(n);
        return r;
    };
    const auto concat = [](Recnos a, const Recnos& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"writes the record it stands on",
         [](WorkArea& a) { a.replace("NAME", Value(std::string("W") + std::to_string(a.recno()))); },
         visibleUpTo(kRecords, true)},
        {"jumps ahead into the next run",
         [](WorkArea& a) {
             // The scan steps on from wherever the visit left the area. Record 1500 is therefore
             // passed over without a visit of its own, and the next one seen is 1501.
             if (a.recno() == 10)
                 a.go(1500);
         },
         concat(visible(1, 10), visible(1501, kRecords))},
        {"goes to the end",
         [](WorkArea& a) {
             // One past the last record puts the area at eof, and the scan stops there instead of
             // going back to 1201.
             if (a.recno() == 1200)
                 a.go(kRecords + 1);
         },
         visible(1, 1200)},
        {"chooses an order: the scan goes on in it",
         [](WorkArea& a) {
             // Only selects the order, which the loop below has already added. Adding an order
             // does not activate it, which is why the other cases still expect record order.
             if (a.recno() == 3)
                 a.setOrder("NAME");
         },
         {}}, // checked below
    };
    // All cases share one file, so the names written by the first case are still there for the
    // later ones. By the last case visible records are named W1, W2 and so on, while deleted ones
    // keep their N names.
    for (const Case& c : cases) {
        WorkArea area = openArea();
        area.addOrder("NAME", [](const Record& r) { return keys::field(r, "NAME"); });
        Recnos seen;
        area.scan([&](const Record&) {
            seen.push_back(area.recno());
            c.visit(area);
        });
        EXPECT_TRUE(area.eof()) << c.what;
        if (!c.expected.empty()) {
            EXPECT_EQ(seen, c.expected) << c.what;
            continue;
        }
        // 1, 2, 3 in record order, then on after record 3 in the NAME order.
        Recnos inOrder;
        // With the names left by the first case, W3 is followed by W30, W300, W3000 and then W302,
        // as 301 is deleted. Records 1 and 2 sort before W3, so they are not visited a second
        // time.
        const Order& order = *area.activeOrder();
        bool after = false;
        for (std::size_t p = 0; p < order.size(); ++p) {
            const std::uint32_t n = order.recnoAt(p);
            // An order also holds the delete-marked records, so they have to be filtered out here
            // to match what the scan shows.
            if (after && !deletedAt(n))
                inOrder.push_back(n);
            // Updated after the test above, so that record 3 itself, already visited in record
            // order, is not listed twice.
            after = after || n == 3;
        }
        EXPECT_EQ(seen, concat({1, 2, 3}, inOrder)) << c.what;
    }

    WorkArea check = openArea();
    std::uint32_t written = 0;
    // Reads through a fresh opening of the table, so the count rests on what reached the file and
    // not on anything the writing area still held.
    check.scan([&](const Record& r) { written += r.trimmed("NAME") == "W" + std::to_string(check.recno()) ? 1 : 0; });
    EXPECT_EQ(written, visibleUpTo(kRecords, true).size()) << "every write of the first case is on disk";
}

TEST_F(TableScan, EmptyAndAllDeletedTablesEndAtEofAndBof)
{
    const fs::path empty = file("EMPTY.DBF");
    Table::create(empty, wideFields());
    {
        // The inner block closes this opening before the loop starts, as the zap further down
        // needs the table to itself.
        auto t = Table::open(empty);
        Record r(t->structure());
        r.setDeleted(true);
        t->append(r);
    }
    // The order of the passes matters: first the table holds one hidden record, then none at all.
    // Both must look the same to a caller.
    for (const bool zapped : {false, true}) {
        // The area of the first pass is gone by now, and the exclusive opening ends with its own
        // statement, so the shared opening that follows finds the table free.
        if (zapped)
            Table::open(empty, OpenMode::Exclusive)->zap();
        WorkArea area(2, "E", Table::open(empty), &hide_);
        int visits = 0;
        area.scan([&](const Record&) { ++visits; });
        EXPECT_EQ(visits, 0) << "zapped " << zapped;
        EXPECT_TRUE(area.eof());
        EXPECT_TRUE(area.bof());
    }
}

TEST_F(TableScan, ARunIsReadUnderTheLatchOfItsRecords)
{
    WorkArea area = openArea();
    // Another opening is in the middle of writing record 2,500 (it holds that record's latch).
    const int writer = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    // The latch is taken through a second descriptor within the same process, so the conflict has
    // to be noticed between two openings and not merely between two processes.
    const detail::RecordLatch latch(0, std::chrono::microseconds(0));
    ASSERT_TRUE(latch.lock(writer, 2500, 1, detail::LockKind::Write));
    std::uint32_t last = 0;
    // The scan reports the conflict by throwing, after the earlier runs have been visited. A
    // little over 1,000 records fit in a run, so record 2,500 lies in the third.
    expectError(ErrorCode::RecordInUse, [&] { area.scan([&](const Record&) { last = area.recno(); }); });
    EXPECT_LT(last, 2500U) << "no record of the latched run was visited";
    EXPECT_GT(last, 1000U) << "the runs before it were";
    latch.unlock(writer, 2500, 1);
    ::close(writer);
    Recnos seen;
    // The same area scans again from the first record, so a scan broken off by an error leaves
    // nothing behind that hinders the next one.
    area.scan([&](const Record&) { seen.push_back(area.recno()); });
    EXPECT_EQ(seen, visibleUpTo(kRecords, true));
}

TEST_F(TableScan, MemoTablesAreScannedWithTheirTexts)
{
    const fs::path memo = file("NOTES.DBF");
    Table::create(memo, {N("NO", 6), M("NOTE")}, HeaderType::MemoFpt);
    {
        auto t = Table::open(memo);
        for (int n = 1; n <= 50; ++n) {
            Record r(t->structure());
            r.setNumber("NO", Decimal(n));
            r.setText("NOTE", "note " + std::to_string(n));
            t->append(r);
        }
    }
    WorkArea area(2, "N", Table::open(memo), &hide_);
    int seen = 0;
    area.scan([&](const Record& r) {
        ++seen;
        // Each text is derived from the record's own number, so a memo fetched for the wrong
        // record would show.
        EXPECT_EQ(r.text("NOTE"), "note " + r.number("NO").toString());
    });
    EXPECT_EQ(seen, 50);
}

// forEachRecord over a table file (in place, across runs), a memo table and an in-memory
// table (both read record by record) visits the same records with the same bytes.
TEST_F(TableScan, ForEachRecordVisitsWhatReadReturnsOverEverySource)
{
    const fs::path memo = file("NOTES.DBF");
    Table::create(memo, {N("NO", 6), M("NOTE")}, HeaderType::MemoFpt);
    auto notes = Table::open(memo);
    MemTable mem(wideFields());
    {
        auto wide = Table::open(path_);
        for (std::uint32_t n = 1; n <= 300; ++n) {
            Record r(notes->structure());
            r.setNumber("NO", Decimal(n));
            r.setText("NOTE", "note " + std::to_string(n));
            // Uses the same deletion rule as the wide table, whose records are copied with their
            // marks into the in-memory one. One expected list therefore serves all three sources.
            r.setDeleted(deletedAt(n));
            notes->append(r);
            mem.append(wide->read(n));
        }
    }
    auto wide = Table::open(path_, OpenMode::Shared, quickLocks());
    const struct {
        const char* name;
        const RecordSource& source;
        std::uint32_t records;
    } sources[] = {{"table", *wide, kRecords}, {"memo table", *notes, 300}, {"in memory", mem, 300}};
    for (const auto& s : sources)
        for (const bool skip : {true, false}) {
            Recnos seen;
            std::vector<Record> kept;
            forEachRecord(s.source, skip, [&](std::uint32_t recno, const Record& r) {
                EXPECT_EQ(r.number("NO"), Decimal(recno)) << s.name;
                // Also reads from the source in the middle of a visit, which must not disturb the
                // record being visited.
                EXPECT_EQ(r.bytes(), s.source.read(recno).bytes()) << s.name << " " << recno;
                seen.push_back(recno);
                if (recno % 100 == 1)
                    kept.push_back(r);
            });
            EXPECT_EQ(seen, visibleUpTo(s.records, skip)) << s.name << " skip " << skip;
            for (const Record& r : kept)
                EXPECT_EQ(r.bytes(), s.source.read(static_cast<std::uint32_t>(r.number("NO").toInt())).bytes())
                    << s.name;
        }
    Recnos none;
    forEachRecord(MemTable(wideFields()), false, [&](std::uint32_t recno, const Record&) { none.push_back(recno); });
    EXPECT_TRUE(none.empty());
}

// An order built from the records in place sorts as strings and record numbers do, however
// many key bytes are shared.
TEST_F(TableScan, OrdersSortLikeStringsThenRecordNumbers)
{
    // The explicit lengths keep the zero bytes, which a plain literal would lose. The keys differ
    // by trailing zeros, at lengths around 8 and 16 bytes, only in the last of twenty characters,
    // or in bytes above 0x7F that must sort as unsigned. Repeated keys leave the decision to the
    // record number.
    const std::vector<std::string> keys = {
        "",
        "A",
        std::string("A\0", 2),
        std::string("A\0\0\0\0\0\0\0\0", 9),
        "ABCDEFGH",
        "ABCDEFGHI",
        std::string("ABCDEFGH\0", 9),
        "ABCDEFGH",
        "ABCDEFGHIJKLMNOPQ",
        "ABCDEFGHIJKLMNOPR",
        "ABCDEFGHIJKLMNOP",
        "\xB0\xA1",
        "\xFF",
        "\x7F\xFF",
        "A",
        "",
        "ZZZZZZZZZZZZZZZZZZZZ",
        "ZZZZZZZZZZZZZZZZZZZY",
    };
    WorkArea area = openArea();
    // Record n takes key n modulo 18, so records 4, 7, 22 and 25 all get ABCDEFGH and must come
    // out in that sequence. The list is declared outside the function and has to outlive its use.
    const auto keyOf = [&keys](const Record& r) {
        return keys[static_cast<std::size_t>(r.number("NO").toInt()) % keys.size()];
    };
    const Order& order = area.addOrder("MIXED", keyOf);
    ASSERT_EQ(order.size(), kRecords);
    for (std::size_t p = 1; p < order.size(); ++p) {
        const std::string_view a = order.keyAt(p - 1);
        const std::string_view b = order.keyAt(p);
        ASSERT_TRUE(a < b || (a == b && order.recnoAt(p - 1) < order.recnoAt(p))) << "at " << p;
    }
    // positionOf must be the exact inverse of recnoAt, also within a group of equal keys.
    for (std::size_t p = 0; p < order.size(); ++p)
        ASSERT_EQ(order.positionOf(order.recnoAt(p)), p);
}

// keepOrder keeps an order while the file stands as it was when the order was built.
class KeptOrders : public TableScan {
protected:
    void SetUp() override
    {
        TableScan::SetUp();
        // The base set-up has only just written the file, and an order over so fresh a file is not
        // kept. Without this step every test here would see a rebuild.
        ageFile();
    }
    // As the masters stand during a day: last changed an hour ago.
    void ageFile() { fs::last_write_time(path_, fs::file_time_type::clock::now() - std::chrono::hours(1)); }

    KeyFunction countedKey()
    {
        // Counts key evaluations: a full build adds 3,000, one for each record including deleted
        // ones, and a kept order adds none. That makes a rebuild visible even where the result
        // would be the same.
        return [this](const Record& r) {
            ++keyCalls_;
            return keys::field(r, "NAME");
        };
    }
    int keyCalls_ = 0;
};

TEST_F(KeptOrders, KeptWhileTheFileIsUnchangedAndRebuiltAfterAChange)
{
    WorkArea area = openArea();
    const Order* first = &area.keepOrder("NAME", countedKey());
    EXPECT_EQ(keyCalls_, static_cast<int>(kRecords));
    keyCalls_ = 0;
    EXPECT_EQ(&area.keepOrder("NAME", countedKey()), first);
    area.refresh(); // a refresh of an unchanged file keeps it too
    // Order names match regardless of case, so this finds the order kept as NAME.
    EXPECT_EQ(&area.keepOrder("name", countedKey()), first);
    EXPECT_EQ(keyCalls_, 0);

    // Another station renames record 5 and the area sees it: the next opening rebuilds.
    Table::open(path_)->update(5, [](Record& r) { r.setText("NAME", "AAAA"); });
    area.refresh();
    const Order& rebuilt = area.keepOrder("NAME", countedKey());
    EXPECT_EQ(keyCalls_, static_cast<int>(kRecords));
    // AAAA sorts before every name beginning with N, so the renamed record moves to the front.
    EXPECT_EQ(rebuilt.recnoAt(0), 5U);
    EXPECT_EQ(rebuilt.keyAt(0), "AAAA      ");
}

TEST_F(KeptOrders, NotKeptWhenTheChangeIsTooRecentOrTheOrderWasReplaced)
{
    struct Case {
        const char* what;
        std::function<void(WorkArea&)> between;
    };
    const Case cases[] = {
        {"the file changed a moment ago (file times are coarse)",
         [this](WorkArea& a) {
             fs::last_write_time(path_, fs::file_time_type::clock::now());
             a.refresh();
         }},
        {"an order of the name was added anew",
         [](WorkArea& a) { a.addOrder("NAME", [](const Record&) { return std::string(); }); }},
        {"this area wrote a record",
         [](WorkArea& a) {
             a.go(1);
             a.replace("NAME", Value(std::string("B")));
         }},
        {"the file changed without a refresh of the area",
         [this](WorkArea&) { Table::open(path_)->update(9, [](Record& r) { r.setText("NAME", "C"); }); }},
    };
    for (const Case& c : cases) {
        // Every case needs a newly written and aged file, because the ones before it changed its
        // records or its time.
        SetUp();
        WorkArea area = openArea();
        area.keepOrder("NAME", countedKey());
        c.between(area);
        // Reset only after the change, since writing a record re-keys it through the counted
        // function and would add to the total.
        keyCalls_ = 0;
        area.keepOrder("NAME", countedKey());
        EXPECT_EQ(keyCalls_, static_cast<int>(kRecords)) << c.what;
        TearDown();
    }
}

// A form's orders built together in one pass: each one kept afterwards as keepOrder keeps it;
// a build that fails midway leaves every order as it was, its old key still the one it keeps
// itself current by.
TEST_F(KeptOrders, OrdersBuiltTogetherAreKeptAndAFailedBuildChangesNone)
{
    WorkArea area = openArea();
    const auto both = [this] {
        std::vector<std::pair<std::string, OrderKey>> orders;
        orders.emplace_back("NAME", countedKey());
        // This key does not go through the counter, so building both orders still counts 3,000
        // calls and not 6,000.
        orders.emplace_back("NO", OrderKey::field("NO"));
        return orders;
    };
    area.keepOrders(both());
    EXPECT_EQ(keyCalls_, static_cast<int>(kRecords));
    ASSERT_EQ(area.orders().size(), 2U);
    // These pointers are used to the end of the test, so they also require that the failed builds
    // leave the existing orders where they are.
    const Order* name = &area.orders()[0];
    const Order* number = &area.orders()[1];
    keyCalls_ = 0;
    area.keepOrders(both());
    EXPECT_EQ(keyCalls_, 0);
    EXPECT_EQ(&area.orders()[0], name);

    // Copies the record numbers out, because name points at the live order and would show any
    // change on both sides of the comparison.
    const std::vector<std::uint32_t> before = [&] {
        std::vector<std::uint32_t> recnos;
        for (std::size_t p = 0; p < name->size(); ++p)
            recnos.push_back(name->recnoAt(p));
        return recnos;
    }();
    std::vector<std::pair<std::string, OrderKey>> failing;
    // Fails at record 100, after keys for the first 99 have been made. The constant Z would upset
    // the sequence if any of that work were taken over.
    failing.emplace_back("NAME", [](const Record& r) -> std::string {
        if (r.number("NO").toInt() == 100)
            throw Error(ErrorCode::InvalidValue, "key");
        return "Z";
    });
    failing.emplace_back("NEW", OrderKey::field("NO"));
    // Has to come before the list is moved into keepOrders below.
    EXPECT_THROW(area.addOrder("NAME", failing[0].second), Error);
    // Gives the file a time other than the one the orders were built under. Otherwise they would
    // count as current, the failing key would not be called and nothing would be thrown. Two hours
    // ago is also old enough not to be a recent change.
    fs::last_write_time(path_, fs::file_time_type::clock::now() - std::chrono::hours(2));
    area.refresh();
    EXPECT_THROW(area.keepOrders(std::move(failing)), Error);
    ASSERT_EQ(area.orders().size(), 2U); // NEW not added
    for (std::size_t p = 0; p < before.size(); ++p)
        ASSERT_EQ(name->recnoAt(p), before[p]);
    EXPECT_EQ(number->size(), kRecords);
    // Still keyed on NAME: a write re-keys record 8 by its name.
    area.go(8);
    // Had the failed build left its key behind, this write would file record 8 under Z. With the
    // old key it becomes 0000 and sorts ahead of all the N names.
    area.replace("NAME", Value(std::string("0000")));
    EXPECT_EQ(name->recnoAt(0), 8U);
    EXPECT_EQ(name->keyAt(0), "0000      ");
}

} // namespace
} // namespace dbf
