// Two openings of one table in one process, as two work areas have it: what each sees, and
// how exclusive use, record locks and the header lock keep them apart.
#include "table_fixture.h"

#include <thread>

namespace dbf {
namespace {

// Gives each test a small table without memos, which it then opens two or more times within the
// same process to see how the openings affect one another.
class TableSharing : public testing::TableFolder {
protected:
    void SetUp() override
    {
        TableFolder::SetUp();
        path = file("SHARE.DBF");
        Table::create(path, {C("NAME", 10), N("QTY", 6)});
    }

    // Builds a record on the structure of the given table, ready to be appended to it.
    static Record named(const Table& table, const std::string& name, int qty = 0)
    {
        Record r(table.structure());
        r.setText("NAME", name);
        r.setNumber("QTY", text::Decimal(qty));
        return r;
    }

    std::filesystem::path path;
};

TEST_F(TableSharing, OneOpeningSeesTheOthersAppendsAndChangesAfterRefresh)
{
    const auto a = Table::open(path);
    const auto b = Table::open(path);
    EXPECT_EQ(a->append(named(*a, "first")), 1u);
    EXPECT_EQ(b->recordCount(), 0u) << "not before a refresh";
    // countOnDisk looks at the file, while recordCount gives what this opening last learned, so
    // the two may differ until a refresh.
    EXPECT_EQ(b->countOnDisk(), 1u);

    // An append re-reads the count, so it lands after the other opening's record.
    EXPECT_EQ(b->append(named(*b, "second")), 2u);
    EXPECT_EQ(b->recordCount(), 2u);
    EXPECT_EQ(b->read(1).trimmed("NAME"), "first");

    EXPECT_EQ(a->read(1).trimmed("NAME"), "first");   // now in a's cache
    b->update(1, [](Record& r) { r.setNumber("QTY", text::Decimal(7)); });
    // This opening still has its own view, although the file holds two records by now.
    EXPECT_EQ(a->recordCount(), 1u);
    a->refresh();
    EXPECT_EQ(a->recordCount(), 2u);
    // A refresh has to drop the cached record as well as update the count; otherwise the old
    // quantity would still be read here.
    EXPECT_EQ(a->read(1).number("QTY"), text::Decimal(7));
    EXPECT_EQ(a->read(2).trimmed("NAME"), "second");
}

TEST_F(TableSharing, AnUpdateStartsFromTheRecordOnDiskNotFromTheCache)
{
    const auto a = Table::open(path);
    const auto b = Table::open(path);
    a->append(named(*a, "x", 1));
    b->refresh();
    // Puts the record into b's cache, so that the later update has an outdated copy it could
    // wrongly start from.
    EXPECT_EQ(b->read(1).number("QTY"), text::Decimal(1));
    a->update(1, [](Record& r) { r.setText("NAME", "renamed"); });
    // b changes another field without a refresh: a's change is kept.
    const Record written = b->update(1, [](Record& r) { r.setNumber("QTY", text::Decimal(2)); });
    // update returns the record as written: b's new quantity together with the name that a had
    // changed meanwhile.
    EXPECT_EQ(written.trimmed("NAME"), "renamed");
    EXPECT_EQ(b->read(1).trimmed("NAME"), "renamed") << "the cache follows this opening's own writes";
    a->refresh();
    EXPECT_EQ(a->read(1).number("QTY"), text::Decimal(2));
}

TEST_F(TableSharing, ExclusiveUseShutsOutEveryOtherOpening)
{
    {
        const auto shared = Table::open(path, OpenMode::Shared);
        // A shared and a read-only opening exist side by side; exclusive use is what neither of
        // them allows.
        const auto reader = Table::open(path, OpenMode::ReadOnly);
        expectError(ErrorCode::FileInUse, [&] { Table::open(path, OpenMode::Exclusive); });
    }
    {
        // A lone reader is enough to prevent exclusive use, even though it cannot write.
        const auto reader = Table::open(path, OpenMode::ReadOnly);
        expectError(ErrorCode::FileInUse, [&] { Table::open(path, OpenMode::Exclusive); });
    }
    const auto exclusive = Table::open(path, OpenMode::Exclusive);
    EXPECT_TRUE(exclusive->isExclusive());
    // The refusal covers a second exclusive opening too, and holds within the same process.
    for (OpenMode mode : {OpenMode::Shared, OpenMode::ReadOnly, OpenMode::Exclusive})
        expectError(ErrorCode::FileInUse, [&] { Table::open(path, mode); });
}

TEST_F(TableSharing, ALockedRecordRefusesOtherOpeningsUntilReleased)
{
    const auto a = Table::open(path);
    // The second opening is given its own lock policy, since it is the one that runs into the held
    // locks below.
    const auto b = Table::open(path, OpenMode::Shared, quickLocks());
    a->append(named(*a, "one"));
    a->append(named(*a, "two"));
    b->refresh();
    const std::string before = bytesOf(path);
    {
        Table::Lock held = a->lockRecord(1);
        // Three ways of changing the record are tried, as each of them has to respect the lock.
        expectError(ErrorCode::RecordInUse, [&] { b->update(1, [](Record& r) { r.setText("NAME", "b"); }); });
        expectError(ErrorCode::RecordInUse, [&] { b->setDeleted(1, true); });
        expectError(ErrorCode::RecordInUse, [&] { b->write(1, b->read(1)); });
        // Compared before the permitted writes below: a refused write must not have altered a
        // single byte.
        EXPECT_EQ(bytesOf(path), before);
        b->update(2, [](Record& r) { r.setText("NAME", "b2"); });   // another record is free
        a->update(1, [](Record& r) { r.setText("NAME", "a1"); });   // the holder itself may write
        expectError(ErrorCode::RecordInUse, [&] { b->lockRecord(1); });
    }
    // The lock ended with the block that held its guard, so the same update now goes through.
    b->update(1, [](Record& r) { r.setText("NAME", "b1"); });
    EXPECT_EQ(b->read(1).trimmed("NAME"), "b1");
}

TEST_F(TableSharing, TheHeaderLockHoldsAppendsOfOthersAndNestsForItsHolder)
{
    const auto a = Table::open(path);
    const auto b = Table::open(path, OpenMode::Shared, quickLocks());
    Table::Lock header = a->lockHeader();
    expectError(ErrorCode::FileInUse, [&] { b->appendBlank(); });
    EXPECT_EQ(a->appendBlank(), 1u);   // an append inside the holder's own header lock
    // The inner append took and gave back the header lock; that must not end the outer hold.
    expectError(ErrorCode::FileInUse, [&] { b->appendBlank(); });   // still held after the inner append
    Table::Lock moved = std::move(header);
    // If releasing the moved-from guard dropped the lock, the attempt in the next line would
    // succeed.
    header.release();   // a moved-from guard holds nothing
    expectError(ErrorCode::FileInUse, [&] { b->lockHeader(); });
    moved.release();
    // The number is 2 because none of the refused appends left a record behind.
    EXPECT_EQ(b->appendBlank(), 2u);
}

TEST_F(TableSharing, ALockIsWaitedForWithinThePolicy)
{
    const auto a = Table::open(path);
    const auto b = Table::open(path, OpenMode::Shared, LockPolicy{1000, std::chrono::microseconds(2000)});
    a->appendBlank();
    b->refresh();
    // Taken before the thread starts, so the update below normally meets a held lock and can
    // succeed only by waiting for it.
    Table::Lock held = a->lockRecord(1);
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        held.release();
    });
    b->update(1, [](Record& r) { r.setText("NAME", "waited"); });
    // The thread uses the guard by reference, so it has to finish before the guard goes out of
    // scope.
    releaser.join();
    EXPECT_EQ(b->read(1).trimmed("NAME"), "waited");
}

TEST_F(TableSharing, AReadOnlyOpeningWritesNothing)
{
    {
        // The record is written through an opening that ends with this block, leaving the
        // read-only opening on its own.
        const auto t = Table::open(path);
        t->append(named(*t, "kept"));
    }
    const std::string before = bytesOf(path);
    const auto r = Table::open(path, OpenMode::ReadOnly);
    // Reading works, and supplies a record of the right structure, so the refusals below are due
    // to the mode and not to the record.
    const Record rec = r->read(1);
    expectError(ErrorCode::ReadOnly, [&] { r->append(rec); });
    expectError(ErrorCode::ReadOnly, [&] { r->appendBlank(); });
    expectError(ErrorCode::ReadOnly, [&] { r->update(1, [](Record& x) { x.setText("NAME", "no"); }); });
    expectError(ErrorCode::ReadOnly, [&] { r->write(1, rec); });
    expectError(ErrorCode::ReadOnly, [&] { r->setDeleted(1, true); });
    expectError(ErrorCode::ReadOnly, [&] { r->zap(); });
    expectError(ErrorCode::ReadOnly, [&] { r->pack(); });
    // Taking a lock counts as a writer's act and is refused in the same way as the changes
    // themselves.
    expectError(ErrorCode::ReadOnly, [&] { r->lockHeader(); });
    expectError(ErrorCode::ReadOnly, [&] { r->lockRecord(1); });
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(r->mode(), OpenMode::ReadOnly);
}

TEST_F(TableSharing, WritesThatCannotBeDoneLeaveTheRecordAsItWas)
{
    const auto t = Table::open(path);
    t->append(named(*t, "same", 5));
    const std::string before = bytesOf(path);
    // The callback changes NAME and then throws. The exception reaches the caller unchanged, and
    // the half-made change is dropped because nothing is written before the callback returns.
    EXPECT_THROW(t->update(1, [](Record& r) {
        r.setText("NAME", "half");
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    // Seven digits do not fit the six places of QTY; the value is refused rather than cut.
    expectError(ErrorCode::NumericOverflow, [&] { t->update(1, [](Record& r) { r.setNumber("QTY", text::Decimal(1234567)); }); });
    // Record numbers run from 1 to the count, so with one record both 0 and 2 are out of range.
    expectError(ErrorCode::RecordOutOfRange, [&] { t->read(0); });
    expectError(ErrorCode::RecordOutOfRange, [&] { t->read(2); });
    expectError(ErrorCode::RecordOutOfRange, [&] { t->update(2, [](Record&) {}); });
    expectError(ErrorCode::RecordOutOfRange, [&] { t->isDeleted(2); });
    // Differs from the table's structure just in the width of QTY, 7 instead of 6, which is enough
    // for the record to be refused.
    const Structure other({C("NAME", 10), N("QTY", 7)});
    expectError(ErrorCode::InvalidValue, [&] { t->append(Record(std::make_shared<const Structure>(other))); });
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(t->read(1).trimmed("NAME"), "same");

    // A record of an equal structure from elsewhere is welcome.
    const Structure equal({C("NAME", 10), N("QTY", 6)});
    // This structure is a separate object with the same fields, so the check has to compare the
    // contents and not the pointer.
    Record fromElsewhere(std::make_shared<const Structure>(equal));
    fromElsewhere.setText("NAME", "equal");
    EXPECT_EQ(t->read(t->append(fromElsewhere)).trimmed("NAME"), "equal");
}

TEST_F(TableSharing, ZapAndPackNeedExclusiveUse)
{
    const auto t = Table::open(path);
    t->appendBlank();
    expectError(ErrorCode::NeedsExclusive, [&] { t->zap(); });
    expectError(ErrorCode::NeedsExclusive, [&] { t->pack(); });
    // The blank record is still on disk after both refusals.
    EXPECT_EQ(t->countOnDisk(), 1u);
}

} // namespace
} // namespace dbf
