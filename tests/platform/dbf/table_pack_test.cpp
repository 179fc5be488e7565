// Zap and pack: what is kept, what the files look like afterwards, and that a pack cut off at
// any point leaves a table that opens with its records and memo texts whole.
#include "support/child_process.h"
#include "table_fixture.h"

#include <set>
#include <sys/stat.h>

namespace dbf {
namespace {

// Gives each test a table of six records with a memo file, once per header type. Odd records are
// kept and even ones are deleted, so a pack should leave records 1, 3 and 5. Tests reopen the
// table in the mode they need and compare file bytes, folder contents and records before and
// after.
class TablePack : public testing::TableFolder, public ::testing::WithParamInterface<HeaderType> {
protected:
    void SetUp() override
    {
        TableFolder::SetUp();
        path = file("PACK.DBF");
        // The header type decides which kind of memo file goes with the table, so the name has to
        // follow the test parameter.
        memo = file(usesFpt(GetParam()) ? "PACK.FPT" : "PACK.DBT");
        Table::create(path, {C("KEY", 3), M("NOTE")}, GetParam());
        // This opening ends with SetUp, which leaves the tests free to open the table exclusively.
        const auto t = Table::open(path);
        for (int i = 1; i <= 6; ++i) {
            Record r(t->structure());
            r.setText("KEY", std::to_string(i));
            // Each note has its own letter and length, so a memo attached to the wrong record
            // shows at once: record 3 holds 300 times 'd'. Record 4 has no memo text at all.
            r.setText("NOTE", i == 4 ? std::string() : std::string(static_cast<std::size_t>(100 * i), static_cast<char>('a' + i)));
            r.setDeleted(i % 2 == 0);
            t->append(r);
        }
    }

    // KEY and memo text of every record, in record order.
    static std::vector<std::pair<std::string, std::string>> contents(const Table& t)
    {
        std::vector<std::pair<std::string, std::string>> rows;
        for (std::uint32_t i = 1; i <= t.recordCount(); ++i) {
            const Record r = t.read(i);
            rows.emplace_back(r.trimmed("KEY"), r.text("NOTE"));
        }
        return rows;
    }
    // What a correct pack leaves of the records made in SetUp: the odd ones, in their old order,
    // each with its own note.
    std::vector<std::pair<std::string, std::string>> kept() const
    {
        return {{"1", std::string(100, 'b')}, {"3", std::string(300, 'd')}, {"5", std::string(500, 'f')}};
    }
    // Used to show that no scratch file stays behind, and that neither the table nor its memo file
    // has gone missing.
    std::set<std::string> folderNames() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root()))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::filesystem::path path;
    std::filesystem::path memo;
};

TEST_P(TablePack, PackKeepsTheUndeletedRecordsWithTheirMemosInAFreshMemoFile)
{
    const auto memoBefore = std::filesystem::file_size(memo);
    const auto t = Table::open(path, OpenMode::Exclusive);
    const std::string identity = t->identity();
    t->pack();
    EXPECT_EQ(t->recordCount(), 3u);
    EXPECT_EQ(contents(*t), kept());
    // The memo file is rebuilt from the kept records, so the 200 and 600 bytes of the deleted
    // records 2 and 6 no longer take up room.
    EXPECT_LT(std::filesystem::file_size(memo), memoBefore);
    EXPECT_NE(t->identity(), identity) << "a new file took the name";
    EXPECT_EQ(folderNames(), (std::set<std::string>{path.filename().string(), memo.filename().string()}));

    // Still this opening's alone, and still writable through the new descriptors.
    expectError(ErrorCode::FileInUse, [&] { Table::open(path, OpenMode::ReadOnly); });
    Record r(t->structure());
    r.setText("KEY", "7");
    r.setText("NOTE", "after");
    // The number returned follows the packed count of 3, not the old count of 6.
    EXPECT_EQ(t->append(r), 4u);

    const std::string b = bytesOf(path);
    // The size must come out as the header length stored at offset 8, four records of the length
    // stored at offset 10, and one end mark. With ten-digit memo pointers a record is 1 + 3 + 10 =
    // 14 bytes, so 57 bytes follow the header.
    EXPECT_EQ(b.size(), le16(b, 8) + 4u * le16(b, 10) + 1u);
    EXPECT_EQ(le32(b, 4), 4u);
}

TEST_P(TablePack, PackKeepsThePermissionsOfTheFilesWhateverTheUmask)
{
    using std::filesystem::perms;
    // The two files get different modes, so that giving both the mode of one of them would fail
    // the test.
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write | perms::group_read | perms::group_write);
    std::filesystem::permissions(memo, perms::owner_read | perms::owner_write | perms::group_write);
    // A umask of 077 strips the group bits from newly created files. Pack writes new files, so the
    // old modes survive just when they are set explicitly. The umask belongs to the whole process
    // and is put back before the checks.
    const mode_t old = ::umask(077);
    {
        const auto t = Table::open(path, OpenMode::Exclusive);
        t->pack();
    }
    ::umask(old);
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              perms::owner_read | perms::owner_write | perms::group_read | perms::group_write);
    EXPECT_EQ(std::filesystem::status(memo).permissions(), perms::owner_read | perms::owner_write | perms::group_write);
}

TEST_P(TablePack, PackKeepsHeldLocksOnTheNewFile)
{
    const auto t = Table::open(path, OpenMode::Exclusive);
    // The lock is taken on the file that pack is about to replace, so it has to carry over to the
    // new one.
    Table::Lock header = t->lockHeader();
    t->pack();
    // An append takes the header lock itself; here it nests inside the one held since before the
    // pack.
    EXPECT_EQ(t->appendBlank(), 4u);
    header.release();
    // Appending again after the release shows that the lock was given up properly on the new file.
    EXPECT_EQ(t->appendBlank(), 5u);
}

TEST_P(TablePack, ZapLeavesTheHeaderAndAnEmptyMemoFile)
{
    // These four bytes are the header length and the record length, two bytes each. Zap has to
    // keep them while the record count drops to zero.
    const std::string header = bytesOf(path).substr(8, 4);
    const auto t = Table::open(path, OpenMode::Exclusive);
    t->zap();
    EXPECT_EQ(t->recordCount(), 0u);
    const std::string b = bytesOf(path);
    // Nothing but the header and the one-byte end mark is left.
    EXPECT_EQ(b.size(), le16(b, 8) + 1u);
    EXPECT_EQ(b.back(), '\x1A');
    EXPECT_EQ(b.substr(8, 4), header);
    EXPECT_EQ(le32(b, 4), 0u);
    // The same size is expected for DBT and FPT files: what remains is the file's leading block,
    // with no texts after it.
    EXPECT_EQ(std::filesystem::file_size(memo), 512u);
    Record r(t->structure());
    r.setText("NOTE", "fresh");
    // The first text written after a zap must get a valid place in the emptied memo file and be
    // found there again.
    t->append(r);
    EXPECT_EQ(t->read(1).text("NOTE"), "fresh");
}

TEST_P(TablePack, APackThatFailsLeavesBothFilesAsTheyWere)
{
    {
        // A kept record whose memo pointer leads beyond the memo file.
        std::string b = bytesOf(path);
        // Skips the header, four whole records, the deletion mark and the three bytes of KEY. With
        // 14-byte records that is 60 bytes past the header. Record 5 is a kept one, so pack has to
        // follow its pointer, and meets the error after records 1 and 3.
        const std::size_t at = le16(b, 8) + 4 * le16(b, 10) + 1 + 3;   // record 5, NOTE
        // Later header types hold the pointer as a four-byte number, the others as ten
        // right-aligned digits. Both replacements keep the record length unchanged.
        if (isLaterType(GetParam()))
            putLe32(b, at, 999999);
        else
            b.replace(at, 10, "    999999");
        putBytes(path, b);
    }
    const std::string table = bytesOf(path);
    const std::string memoBytes = bytesOf(memo);
    const auto t = Table::open(path, OpenMode::Exclusive);
    // The table still opens with the bad pointer in it; the error comes from the pack.
    expectError(ErrorCode::MemoMissing, [&] { t->pack(); });
    EXPECT_EQ(bytesOf(path), table);
    EXPECT_EQ(bytesOf(memo), memoBytes);
    EXPECT_EQ(folderNames(), (std::set<std::string>{path.filename().string(), memo.filename().string()}));
    // The opening that failed to pack goes on working with the six old records.
    EXPECT_EQ(t->recordCount(), 6u);
}

TEST_P(TablePack, APackCutOffBetweenItsRenamesIsFinishedByTheNextOpening)
{
    // Saved before the pack so that the old table can be put back beside the already packed memo
    // file.
    const std::string oldTable = bytesOf(path);
    {
        const auto t = Table::open(path, OpenMode::Exclusive);
        t->pack();
    }
    // The state a pack killed after renaming the memo file leaves: the new memo file under
    // its name, the new table still under its scratch name, the old table under its name.
    std::filesystem::rename(path, path.string() + ".packing");
    putBytes(path, oldTable);
    const auto t = Table::open(path);
    // Seeing the packed records shows that the opening took the table under the scratch name; the
    // old table's pointers belong to a memo file that is gone.
    EXPECT_EQ(contents(*t), kept());
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".packing"));
}

// An opening that cannot write the table cannot finish that pack: it refuses the table rather
// than read the old records against the packed memo file.
TEST_P(TablePack, APackCutOffBetweenItsRenamesIsRefusedWhereTheTableCannotBeWritten)
{
    const std::string oldTable = bytesOf(path);
    {
        const auto t = Table::open(path, OpenMode::Exclusive);
        t->pack();
    }
    std::filesystem::rename(path, path.string() + ".packing");
    putBytes(path, oldTable);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    // The check runs in a child process because giving up root cannot be undone in this one. Test
    // assertions made in the child would not reach the parent, so the outcome travels as its exit
    // code.
    const pid_t reader = testsupport::spawn([&] {
        // The group goes first: once the user id is dropped, the process may no longer change its
        // group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);   // root writes any file: read as nobody
        try {
            Table::open(path, OpenMode::ReadOnly);
        } catch (const Error& e) {
            const std::string what = e.what();
            ::_exit(e.code() == ErrorCode::ReadOnly && what.find("압축") != std::string::npos ? 0 : 2);
        }
        ::_exit(4);
    });
    EXPECT_EQ(testsupport::exitCode(reader), 0) << "2: another error, 4: opened";
    // Only the owner's write permission is added back; the interrupted state on disk is the same
    // one the reader was refused.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    const auto t = Table::open(path);   // a writable opening finishes it
    EXPECT_EQ(contents(*t), kept());
}

TEST_P(TablePack, APackCutOffBeforeItsRenamesIsUndoneByTheNextOpening)
{
    const std::string before = bytesOf(path);
    const std::string memoBefore = bytesOf(memo);
    {
        // Not while another opening has the table: only the sole opening decides.
        const auto other = Table::open(path);
        // Both scratch files are present here, which is how this state differs from the one
        // between the renames, where the memo file already has its final name. Neither is
        // complete: the table has 50 bytes and the memo file is not a memo file at all.
        putBytes(path.string() + ".packing", before.substr(0, 50));
        putBytes(memo.string() + ".packing", "half");
        const auto t = Table::open(path);
        EXPECT_TRUE(std::filesystem::exists(path.string() + ".packing"));
    }
    // Both earlier openings have ended with their block, so this one is alone and may clear the
    // scratch files away.
    const auto t = Table::open(path);
    EXPECT_EQ(t->recordCount(), 6u);
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(bytesOf(memo), memoBefore);
    EXPECT_EQ(folderNames(), (std::set<std::string>{path.filename().string(), memo.filename().string()}));
}

// One DBT case and two FPT cases, the last with the four-byte memo pointers.
INSTANTIATE_TEST_SUITE_P(MemoFiles, TablePack,
                         ::testing::Values(HeaderType::PlainMemo, HeaderType::MemoFpt, HeaderType::Later),
                         [](const auto& param) {
                             // The test framework accepts only letters, digits and underscores in
                             // these names, and each must be unique.
                             return std::string(param.param == HeaderType::PlainMemo ? "Dbt"
                                                : param.param == HeaderType::MemoFpt ? "Fpt"
                                                                                    : "FptLater");
                         });

using TablePackPlain = testing::TableFolder;

TEST_F(TablePackPlain, PackWithoutMemosAndWithNothingDeleted)
{
    const auto path = file("plain.dbf");
    Table::create(path, {C("A", 2)});
    const auto t = Table::open(path, OpenMode::Exclusive);
    for (int i = 0; i < 3000; ++i) {   // more than one block of the cache and of the pack buffer
        Record r(t->structure());
        // The field holds two characters, so the value is taken modulo 100.
        r.setText("A", std::to_string(i % 100));
        r.setDeleted(i % 3 == 0);
        t->append(r);
    }
    t->pack();
    ASSERT_EQ(t->recordCount(), 2000u);
    for (std::uint32_t i = 1; i <= 2000; ++i) {
        // Works out which i became packed record number i. Of each three records the first is
        // deleted, so pairs survive: packed 1 and 2 come from 1 and 2, packed 3 from 4, and packed
        // 2000 from 999 * 3 + 1 + 1 = 2999.
        const int original = static_cast<int>((i - 1) / 2 * 3 + (i - 1) % 2 + 1);
        ASSERT_EQ(t->read(i).trimmed("A"), std::to_string(original % 100)) << i;
    }
    // A second pack finds nothing deleted and must keep all 2000 records.
    t->pack();
    EXPECT_EQ(t->recordCount(), 2000u);
    t->zap();
    // Packing a table without any records must work too.
    t->pack();
    EXPECT_EQ(t->recordCount(), 0u);
}

} // namespace
} // namespace dbf
