// Damaged files: each is refused with the right error and left exactly as it was.
#include "table_fixture.h"

#include <functional>
#include <random>

namespace dbf {
namespace {

// The bytes of a table and its memo file, to be damaged.
struct Files {
    // Plain copies of the file contents, so damage is done in memory and lay() writes the result.
    std::string table;
    std::string memo;
    // When set, lay() writes no memo file at all, which differs from writing an empty one.
    bool memoGone = false;
};

// One row of the damage table: how to spoil a good pair of files, and the error that opening it,
// or reading record 1, must give in return.
struct Damage {
    const char* name;
    bool later;                          // start from the 0x30 table (else the 0x83 one)
    std::function<void(Files&)> apply;
    ErrorCode code;
    bool onRead = false;                 // the table opens; reading record 1 fails
};

// Overwrites two bytes in place, low byte first. The string must already reach past at + 1.
void putLe16(std::string& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}
void putLe32(std::string& b, std::size_t at, std::uint32_t v)
{
    // Low byte first: the value 4 becomes 04 00 00 00.
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
// High byte first, used for the length inside the later memo file: 100000 becomes 00 01 86 A0.
void putBe32(std::string& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// Classic table (0x83): NAME C(8), QTY N(5), NOTE M; header 129 bytes, records of 24 bytes.
constexpr std::size_t kHeader = 129, kRecord = 24, kNote = 1 + 8 + 5;
// Later table (0x30): NAME C(8), CNT I, STAMP T, NOTE M(4); header 424 bytes, records of 25.
constexpr std::size_t kLaterHeader = 424, kLaterRecord = 25, kLaterNote = 1 + 8 + 4 + 8;

// The helpers return functions that run later, on a copy of the good files, so they capture their
// arguments by value.
auto cutAt(std::size_t size) { return [size](Files& f) { f.table.resize(size); }; }
auto setByte(std::size_t at, char value) { return [at, value](Files& f) { f.table[at] = value; }; }
auto setLe16(std::size_t at, std::uint16_t value) { return [at, value](Files& f) { putLe16(f.table, at, value); }; }
auto setLe32(std::size_t at, std::uint32_t value) { return [at, value](Files& f) { putLe32(f.table, at, value); }; }

// Offsets in the rows follow the header: record count at 4, header length at 8, record length at
// 10. Field descriptors start at 32 and take 32 bytes each, with the type at +11, the offset at
// +12 and the width at +16. So 32 + 64 + 16 is the width of the third field, NOTE. In the later
// table CNT must start at 1 + 8 = 9, which is why an offset of 2 disagrees with the widths.
const std::vector<Damage>& damages()
{
    // Built once, on the first call, and shared from then on.
    static const std::vector<Damage> all = {
        {"empty file", false, cutAt(0), ErrorCode::NotATable},
        {"cut inside the first 32 bytes", false, cutAt(10), ErrorCode::TableCorrupt},
        {"cut one byte short of 32", false, cutAt(31), ErrorCode::TableCorrupt},
        {"cut after the first 32 bytes", false, cutAt(32), ErrorCode::TableCorrupt},
        {"cut inside a field descriptor", false, cutAt(70), ErrorCode::TableCorrupt},
        {"cut one byte short of the header", false, cutAt(kHeader - 1), ErrorCode::TableCorrupt},
        {"cut inside the last record", false, cutAt(kHeader + 2 * kRecord + 5), ErrorCode::TableCorrupt},
        {"cut before the last record", false, cutAt(kHeader + 2 * kRecord), ErrorCode::TableCorrupt},
        {"header length short of the descriptors", false, setLe16(8, kHeader - 1), ErrorCode::TableCorrupt},
        {"header length 0", false, setLe16(8, 0), ErrorCode::TableCorrupt},
        {"header length beyond the file", false, setLe16(8, 5000), ErrorCode::TableCorrupt},
        {"record length one too long", false, setLe16(10, kRecord + 1), ErrorCode::TableCorrupt},
        {"record length one too short", false, setLe16(10, kRecord - 1), ErrorCode::TableCorrupt},
        {"record length 0", false, setLe16(10, 0), ErrorCode::TableCorrupt},
        {"field width 0", false, setByte(32 + 16, 0), ErrorCode::TableCorrupt},
        {"memo field width 3", false, setByte(32 + 64 + 16, 3), ErrorCode::TableCorrupt},
        {"unknown field type", false, setByte(32 + 32 + 11, 'X'), ErrorCode::TableCorrupt},
        {"field name empty", false, [](Files& f) { f.table.replace(32, 11, 11, '\0'); }, ErrorCode::TableCorrupt},
        {"two fields of one name", false, [](Files& f) { f.table.replace(64, 11, f.table.substr(32, 11)); },
         ErrorCode::TableCorrupt},
        {"no end of the field descriptors", false, setByte(kHeader - 1, ' '), ErrorCode::TableCorrupt},
        {"header type 0x00", false, setByte(0, '\x00'), ErrorCode::NotATable},
        {"header type 0x02", false, setByte(0, '\x02'), ErrorCode::NotATable},
        {"header type 0x04", false, setByte(0, '\x04'), ErrorCode::NotATable},
        {"header type 0x8B", false, setByte(0, '\x8B'), ErrorCode::NotATable},
        {"header type 0xFB", false, setByte(0, '\xFB'), ErrorCode::NotATable},
        {"text file", false, [](Files& f) { f.table = std::string(300, 'x'); }, ErrorCode::NotATable},
        {"record count one beyond the file", false, setLe32(4, 4), ErrorCode::TableCorrupt},
        {"record count far beyond the file", false, setLe32(4, 0xFFFFFFFF), ErrorCode::TableCorrupt},
        {"memo file missing", false, [](Files& f) { f.memoGone = true; }, ErrorCode::MemoMissing},
        {"memo file cut inside its header", false, [](Files& f) { f.memo.resize(100); }, ErrorCode::MemoMissing},
        {"memo pointer beyond the memo file", false,
         [](Files& f) { f.table.replace(kHeader + kNote, 10, "     99999"); }, ErrorCode::MemoMissing, true},
        {"memo pointer not a number", false,
         [](Files& f) { f.table.replace(kHeader + kNote, 10, "   12ab   "); }, ErrorCode::TableCorrupt, true},

        {"later: no back-link area", true, setLe16(8, kLaterHeader - 263), ErrorCode::TableCorrupt},
        {"later: field offset beyond the record", true, setLe32(32 + 32 + 12, 100), ErrorCode::TableCorrupt},
        {"later: field offset disagrees with the widths", true, setLe32(32 + 32 + 12, 2), ErrorCode::TableCorrupt},
        {"later: integer field width 5", true, setByte(32 + 32 + 16, 5), ErrorCode::TableCorrupt},
        {"later: memo block size 0", true, [](Files& f) { f.memo[6] = f.memo[7] = 0; }, ErrorCode::MemoMissing},
        {"later: memo block beyond the memo file", true,
         [](Files& f) { putLe32(f.table, kLaterHeader + kLaterNote, 5000); }, ErrorCode::MemoMissing, true},
        {"later: memo block inside the memo header", true,
         [](Files& f) { putLe32(f.table, kLaterHeader + kLaterNote, 3); }, ErrorCode::MemoMissing, true},
        {"later: memo length beyond the memo file", true, [](Files& f) { putBe32(f.memo, 8 * 64 + 4, 100000); },
         ErrorCode::MemoMissing, true},
    };
    return all;
}

// Makes one good table of each kind per test; the tests damage copies of them and write these out
// as CASE files.
class TableCorrupt : public testing::TableFolder {
protected:
    void SetUp() override
    {
        // The base set-up comes first because make() creates its files in the folder.
        TableFolder::SetUp();
        good = make("GOOD.DBF", {C("NAME", 8), N("QTY", 5), M("NOTE")}, HeaderType::PlainMemo, "GOOD.DBT");
        goodLater = make("LATER.DBF", {C("NAME", 8), I("CNT"), T("STAMP"), M("NOTE")}, HeaderType::Later, "LATER.FPT");
        // The damage rows compute their offsets from these constants. If the real layout differed,
        // they would hit other bytes than their names say, so the set-up stops here.
        ASSERT_EQ(le16(good.table, 8), kHeader);
        ASSERT_EQ(le16(good.table, 10), kRecord);
        ASSERT_EQ(le16(goodLater.table, 8), kLaterHeader);
        ASSERT_EQ(le16(goodLater.table, 10), kLaterRecord);
    }

    // Creates a table with three records through the normal interface and returns the bytes of
    // both files. Fields other than NAME and NOTE, such as QTY, are left unset.
    Files make(const std::string& name, const std::vector<FieldDef>& fields, HeaderType type, const std::string& memo)
    {
        Table::create(file(name), fields, type);
        const auto t = Table::open(file(name));
        for (int i = 1; i <= 3; ++i) {
            Record r(t->structure());
            // Six bytes of Korean in code page 949 and one digit make seven, which fits C(8).
            r.setText("NAME", text::utf8ToCp949("레미콘") + std::to_string(i));
            r.setText("NOTE", "note " + std::to_string(i));
            t->append(r);
        }
        // Read while the table is still open, so the appended records must already have reached
        // the files.
        return {bytesOf(file(name)), bytesOf(file(memo))};
    }

    // Writes damaged copies as CASE.DBF and its memo file.
    void lay(const Files& files, bool later)
    {
        // The files of the previous case go first; otherwise an old memo file would still be there
        // when the case calls for a missing one.
        std::filesystem::remove(file("CASE.DBF"));
        std::filesystem::remove(memoCase(later));
        putBytes(file("CASE.DBF"), files.table);
        if (!files.memoGone)
            putBytes(memoCase(later), files.memo);
    }
    std::filesystem::path memoCase(bool later) const { return file(later ? "CASE.FPT" : "CASE.DBT"); }
    // Joins both files into one string for comparison. A missing memo file counts as "gone", so
    // creating one would show up as a change.
    std::string snapshot(bool later) const
    {
        return bytesOf(file("CASE.DBF")) + "|" +
               (std::filesystem::exists(memoCase(later)) ? bytesOf(memoCase(later)) : std::string("gone"));
    }

    // Kept undamaged: the tests copy these before changing anything.
    Files good;
    Files goodLater;
};

TEST_F(TableCorrupt, EachDamageIsRefusedWithItsErrorAndNothingIsWritten)
{
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        // A fresh copy for each row, so one damage does not carry over into the next.
        Files files = damage.later ? goodLater : good;
        damage.apply(files);
        lay(files, damage.later);
        // Taken before the first open and compared after both modes have run, so a write by either
        // one is noticed.
        const std::string before = snapshot(damage.later);
        for (OpenMode mode : {OpenMode::Shared, OpenMode::ReadOnly}) {
            if (damage.onRead) {
                // Here the table itself must open. The damage concerns the note of record 1, so
                // record 2 must still give its own note.
                const auto table = Table::open(file("CASE.DBF"), mode);
                const std::string text = expectError(damage.code, [&] { table->read(1); });
                // Position 0 makes this a prefix test: the message has to begin with the text for
                // its error code.
                EXPECT_EQ(text.rfind(errorText(damage.code), 0), 0u) << "a Korean text first: " << text;
                EXPECT_EQ(table->read(2).text("NOTE"), "note 2") << "other records still read";
            } else {
                const std::string text = expectError(damage.code, [&] { Table::open(file("CASE.DBF"), mode); });
                EXPECT_EQ(text.rfind(errorText(damage.code), 0), 0u) << "a Korean text first: " << text;
            }
        }
        EXPECT_EQ(snapshot(damage.later), before);
    }
}

TEST_F(TableCorrupt, BytesBeyondTheCountedRecordsAreAKilledAppendersAndTheNextAppendOverwritesThem)
{
    Files files = good;
    files.table.pop_back();   // the end mark
    // Adds two records' worth of bytes and seven more, 55 in all, while the count in the header
    // still says 3.
    files.table += std::string(kRecord * 2 + 7, '#');
    lay(files, false);
    const auto t = Table::open(file("CASE.DBF"));
    ASSERT_EQ(t->recordCount(), 3u);
    EXPECT_EQ(t->read(3).text("NOTE"), "note 3");
    Record r(t->structure());
    r.setText("NAME", "fourth");
    // The new record becomes number 4 although bytes already follow record 3: the count decides
    // where it goes, not the file length.
    EXPECT_EQ(t->append(r), 4u);
    const std::string b = bytesOf(file("CASE.DBF"));
    EXPECT_EQ(le32(b, 4), 4u);
    // Record 4 starts at 129 + 3 * 24 = 201. Its 24 bytes must be followed directly by the end
    // mark, where there was filler before.
    EXPECT_EQ(b.substr(kHeader + 3 * kRecord, kRecord + 1), r.bytes() + "\x1A");
    // Opened anew, so the record is read by a table object that did not write it.
    const auto again = Table::open(file("CASE.DBF"));
    EXPECT_EQ(again->read(4).trimmed("NAME"), "fourth");
}

TEST_F(TableCorrupt, ANoteWithoutItsEndMarkReadsToTheEndOfTheDbt)
{
    Files files = good;
    // The last match is the note of record 3. Cutting six characters after its start ends the file
    // right behind the text.
    const std::size_t last = files.memo.rfind("note 3");
    files.memo.resize(last + 6);
    lay(files, false);
    EXPECT_EQ(Table::open(file("CASE.DBF"))->read(3).text("NOTE"), "note 3");
}

// Random damage to the header, the records and the memo file: opening and reading either work
// or throw dbf::Error, never anything else, and never change a byte.
TEST_F(TableCorrupt, RandomDamageNeverCrashesOrWrites)
{
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(20090305);
    for (int round = 0; round < 600; ++round) {
        // Odd rounds use the later table and even rounds the classic one; one round in five
        // damages the memo file instead of the table.
        const bool later = round % 2 == 1;
        Files files = later ? goodLater : good;
        std::string& target = round % 5 == 4 ? files.memo : files.table;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            // Keeps the changes near the start, where they matter most: the header, the first
            // record and part of the second, for example bytes 0 to 168 of the classic table. The
            // file size limits the range for shorter files.
            const std::size_t span = std::min<std::size_t>(target.size(), later ? kLaterHeader + 40 : kHeader + 40);
            target[random() % span] = static_cast<char>(random() % 256);
        }
        // Some rounds also cut the file, to a length from 0 up to one byte less than it had.
        if (round % 7 == 0)
            target.resize(random() % target.size());
        lay(files, later);
        const std::string before = snapshot(later);
        try {
            const auto t = Table::open(file("CASE.DBF"));
            // A damaged count may be huge, so at most 50 records are read.
            for (std::uint32_t i = 1; i <= std::min<std::uint32_t>(t->recordCount(), 50); ++i) {
                // Caught per record, so that one unreadable record does not keep the following
                // ones from being tried. An exception of another type gets past both handlers and
                // fails the test.
                try {
                    const Record r = t->read(i);
                    // Decoding each value matters, as damage to a field or a memo pointer may
                    // surface only there.
                    for (int f = 0; f < r.structure().fieldCount(); ++f)
                        (void)r.value(f);
                } catch (const Error&) {
                }
            }
        } catch (const Error&) {
        }
        // The table has been closed by the end of the try block, so a write made on closing would
        // be caught too.
        ASSERT_EQ(snapshot(later), before) << "round " << round;
    }
}

} // namespace
} // namespace dbf
