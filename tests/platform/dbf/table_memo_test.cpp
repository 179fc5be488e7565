// Memo texts in .DBT and .FPT files: where they go, how they are found, and what a change does.
#include "table_fixture.h"

namespace dbf {
namespace {

using testing::TableFolder;

// The two memo layouts in numbers. A DBT text is closed by two 0x1A bytes, hence an overhead of 2
// in blocks of 512. An FPT text is preceded by a type and a length of four bytes each, hence 8 in
// blocks of 64.
struct MemoCase {
    HeaderType type;
    const char* memoName;
    std::size_t blockSize;
    std::size_t overhead;   // bytes a memo takes beyond its text within its blocks
};

// Gives each test a new table with one memo field, opened for writing. The helpers read the files'
// raw bytes instead of asking the table, so the checks see what is really on disk and not what the
// Table object remembers.
class TableMemo : public TableFolder, public ::testing::WithParamInterface<MemoCase> {
protected:
    void SetUp() override
    {
        TableFolder::SetUp();
        Table::create(file("MEMO.DBF"), {C("KEY", 4), M("NOTE")}, GetParam().type);
        table = Table::open(file("MEMO.DBF"));
    }

    std::uint32_t blockOf(std::uint32_t recno) const
    {
        const std::string b = bytesOf(file("MEMO.DBF"));
        // Bytes 8 and 10 of the header hold the header's length and the record's length. Within
        // the record, 1 skips the delete mark and 4 skips KEY, which leads to the memo field.
        const std::size_t at = le16(b, 8) + (recno - 1) * le16(b, 10) + 1 + 4;
        // The later type stores the block as a four-byte binary number, the others as ten
        // characters of digits. Ten blanks mean no memo, given as 0 to match the binary form.
        if (isLaterType(GetParam().type))
            return le32(b, at);
        const std::string digits = b.substr(at, 10);
        return digits == std::string(10, ' ') ? 0 : static_cast<std::uint32_t>(std::stoul(digits));
    }
    std::string memoBytes() const { return bytesOf(file(GetParam().memoName)); }
    std::uint32_t nextFree() const
    {
        const std::string m = memoBytes();
        // Both kinds keep the next free block in the first four bytes, but DBT writes the low byte
        // first and FPT the high byte first.
        return GetParam().type == HeaderType::PlainMemo ? le32(m, 0) : be32(m, 0);
    }
    // The text at a block as the file holds it.
    std::string storedAt(std::uint32_t block) const
    {
        const std::string m = memoBytes();
        const std::size_t at = block * GetParam().blockSize;
        // DBT stores no length, so the text runs up to the first pair of 0x1A bytes after its
        // start.
        if (GetParam().type == HeaderType::PlainMemo)
            return m.substr(at, m.find("\x1A\x1A", at) - at);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this function has to
        // return a string.
        EXPECT_EQ(be32(m, at), 1u) << "type 1 = text";
        return m.substr(at + 8, be32(m, at + 4));
    }
    std::uint32_t appendWith(const std::string& note)
    {
        Record r(table->structure());
        r.setText("KEY", "k");
        r.setText("NOTE", note);
        return table->append(r);
    }

    std::unique_ptr<Table> table;
};

TEST_P(TableMemo, TextsOfEverySizeGoToBlocksAndComeBack)
{
    const MemoCase c = GetParam();
    const std::uint32_t first = nextFree();
    const std::string shortText = text::utf8ToCp949("레미콘 메모");
    // 510 bytes for DBT and 56 for FPT: one more would need a second block.
    const std::string exactBlock(c.blockSize - c.overhead, 'x');
    std::string several;
    for (int i = 0; i < 300; ++i)
        several += text::utf8ToCp949("가나다") + std::to_string(i);

    appendWith(shortText);
    EXPECT_EQ(blockOf(1), first);
    EXPECT_EQ(nextFree(), first + 1);
    appendWith(exactBlock);
    EXPECT_EQ(blockOf(2), first + 1);
    EXPECT_EQ(nextFree(), first + 2) << "a text that fills a block exactly takes one block";
    appendWith(several);
    // Division rounded up. The text has 2590 bytes (300 times 6, plus 790 digits), which makes 6
    // blocks of 512 for DBT and 41 blocks of 64 for FPT.
    const std::size_t blocks = (several.size() + c.overhead + c.blockSize - 1) / c.blockSize;
    EXPECT_EQ(nextFree(), first + 2 + blocks);
    appendWith("");
    EXPECT_EQ(blockOf(4), 0u) << "an empty text has no block";
    // Block numbers count from the start of the file, header included, so the next free block
    // times the block size is the file's length. This also shows that the last block is filled up
    // to its end.
    EXPECT_EQ(memoBytes().size(), (first + 2 + blocks) * c.blockSize) << "whole blocks";

    EXPECT_EQ(storedAt(blockOf(1)), shortText);
    EXPECT_EQ(storedAt(blockOf(3)), several);
    // A second, read-only table finds the texts through the files alone.
    const auto reader = Table::open(file("MEMO.DBF"), OpenMode::ReadOnly);
    EXPECT_EQ(reader->read(1).text("NOTE"), shortText);
    EXPECT_EQ(reader->read(2).text("NOTE"), exactBlock);
    EXPECT_EQ(reader->read(3).text("NOTE"), several);
    EXPECT_EQ(reader->read(4).text("NOTE"), "");
}

TEST_P(TableMemo, AChangedTextGoesToFreshBlocksAndTheOldOneStaysWholeUntilPack)
{
    const MemoCase c = GetParam();
    // Five bytes short of filling two blocks, so the shorter text written below would easily fit
    // in the same place. That makes the move to fresh blocks a rule and not a matter of room.
    const std::string twoBlocks(2 * c.blockSize - c.overhead - 5, 'a');
    appendWith(twoBlocks);
    appendWith("neighbour");
    const std::uint32_t block = blockOf(1);
    const std::uint32_t next = nextFree();

    // A reader that read record 1 before the change still finds its text whole.
    table->update(1, [](Record& r) { r.setText("NOTE", "shrunk"); });
    EXPECT_EQ(blockOf(1), next) << "even a shorter text goes to fresh blocks";
    EXPECT_EQ(storedAt(block), twoBlocks) << "the old text is not overwritten";
    EXPECT_EQ(storedAt(blockOf(1)), "shrunk");

    // Three blocks' worth of text plus the overhead needs four blocks. Written in place, it would
    // run over the neighbour.
    const std::string grown(3 * c.blockSize, 'c');
    table->update(1, [&](Record& r) { r.setText("NOTE", grown); });
    EXPECT_GT(blockOf(1), next);
    EXPECT_EQ(storedAt(blockOf(2)), "neighbour") << "the neighbour is untouched";

    table->update(1, [](Record& r) { r.setText("NOTE", ""); });
    EXPECT_EQ(blockOf(1), 0u);

    const auto other = Table::open(file("MEMO.DBF"));
    EXPECT_EQ(other->read(1).text("NOTE"), "");
    EXPECT_EQ(other->read(2).text("NOTE"), "neighbour");
}

TEST_P(TableMemo, PackGivesBackTheSpaceOfTextsSwitchingBetweenLongAndShort)
{
    const MemoCase c = GetParam();
    appendWith("start");
    appendWith("neighbour");
    const std::string longText(2000, 'A');
    // Even rounds write the long text and odd rounds the short one, so each round is a real change
    // and takes new blocks. The last round, 49, leaves the 100 B's.
    for (int i = 0; i < 50; ++i)
        table->update(1, [&](Record& r) { r.setText("NOTE", i % 2 ? std::string(100, 'B') : longText); });
    const std::size_t grown = memoBytes().size();
    EXPECT_GT(grown, 50 * 100u);

    // The writing table is closed first, so that the exclusive open has the files to itself.
    table.reset();
    const auto exclusive = Table::open(file("MEMO.DBF"), OpenMode::Exclusive);
    exclusive->pack();
    // Rounded up again: 102 bytes fit in one DBT block, while 108 take two FPT blocks. With the
    // neighbour's block the packed file has 1536 or 704 bytes.
    const std::size_t blocksOfLast = (100 + c.overhead + c.blockSize - 1) / c.blockSize;
    const std::size_t blocksOfNeighbour = 1;
    EXPECT_EQ(memoBytes().size(), 512 + (blocksOfLast + blocksOfNeighbour) * c.blockSize) << "512: the header";
    EXPECT_EQ(exclusive->read(1).text("NOTE"), std::string(100, 'B'));
    EXPECT_EQ(exclusive->read(2).text("NOTE"), "neighbour");
}

// The next free block of a damaged header (or one a killed writer never moved) lies inside
// used space, or (damage) beyond the end of the file: a writing open mends the first, and the
// next text goes to the end of the file, overwrites nothing and leaves no hole.
TEST_P(TableMemo, ANextFreeBlockInsideUsedSpaceOrBeyondTheEndIsTakenAsTheEndOfTheFile)
{
    const MemoCase c = GetParam();
    // Takes four blocks because of the overhead, and "second" takes one. With DBT the texts start
    // at block 1 and end is block 6; with FPT they start at block 8 and end is block 13.
    appendWith(std::string(3 * c.blockSize, 'x'));
    appendWith("second");
    const std::size_t end = memoBytes().size();
    const auto endBlock = static_cast<std::uint32_t>(end / c.blockSize);
    for (const std::uint32_t stated :
         {0u, 1u, 8u, blockOf(2), endBlock + 1, endBlock + 1000, 0x10000000u, 0xFFFFFFF0u}) {
        // Read again in each round, because the round before has added a text. end keeps its value
        // from before the loop.
        std::string m = memoBytes();
        if (GetParam().type == HeaderType::PlainMemo) {
            // DBT takes the low byte first and FPT the high byte first: 8 becomes 08 00 00 00 here
            // and 00 00 00 08 in the other branch.
            for (int i = 0; i < 4; ++i)
                m[static_cast<std::size_t>(i)] = static_cast<char>((stated >> (8 * i)) & 0xFF);
        } else {
            for (int i = 0; i < 4; ++i)
                m[static_cast<std::size_t>(i)] = static_cast<char>((stated >> (24 - 8 * i)) & 0xFF);
        }
        putBytes(file(GetParam().memoName), m);
        // A new open is needed for the altered header to be read.
        table = Table::open(file("MEMO.DBF"));
        if (stated * c.blockSize < end) {
            EXPECT_EQ(std::size_t{nextFree()} * c.blockSize, memoBytes().size()) << "a writing open mends the header";
        }
        // The text must land at or after end wherever the header points. Landing lower would
        // overwrite one of the two texts checked below.
        const std::uint32_t added = appendWith("added " + std::to_string(stated));
        EXPECT_GE(std::size_t{blockOf(added)} * c.blockSize, end) << "stated " << stated;
        EXPECT_EQ(table->read(1).text("NOTE"), std::string(3 * c.blockSize, 'x')) << "stated " << stated;
        EXPECT_EQ(table->read(2).text("NOTE"), "second") << "stated " << stated;
        EXPECT_EQ(nextFree() * c.blockSize, memoBytes().size()) << "the header is mended";
        // Eight rounds add one block each, far below 64. A writer that believed endBlock + 1000
        // would leave a hole and fail here.
        EXPECT_LT(memoBytes().size(), end + 64 * c.blockSize) << "stated " << stated;
    }
}

TEST_P(TableMemo, ARecordWrittenElsewhereGetsItsOwnCopyOfTheText)
{
    appendWith("original");
    const Record first = table->read(1);
    // first carries the reference to record 1's block. Storing it as it stands would make both
    // records point at one text, so the append has to write a copy.
    const std::uint32_t copy = table->append(first);
    EXPECT_NE(blockOf(copy), blockOf(1)) << "two records never share a block";
    table->update(copy, [](Record& r) { r.setText("NOTE", "changed"); });
    EXPECT_EQ(table->read(1).text("NOTE"), "original");

    table->write(1, table->read(copy));   // a whole record over another one
    EXPECT_NE(blockOf(1), blockOf(copy));
    table->update(1, [](Record& r) { r.setText("NOTE", "again"); });
    EXPECT_EQ(table->read(copy).text("NOTE"), "changed");
    EXPECT_EQ(table->read(1).text("NOTE"), "again");
}

// A second creator of the same table (another station a moment later) is refused before it
// touches the memo file the first one is already writing notes into.
TEST_P(TableMemo, ACreatorThatFindsTheTableLeavesItsMemoFileAlone)
{
    appendWith("first station's note");
    const std::string memoBefore = memoBytes();
    try {
        Table::create(file("MEMO.DBF"), {C("KEY", 4), M("NOTE")}, GetParam().type);
        FAIL() << "a second create succeeded";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::FileExists);
    }
    // Refusing is not enough: a create that emptied the memo file before noticing the table would
    // destroy the note and still report FileExists.
    EXPECT_EQ(memoBytes(), memoBefore);
    EXPECT_EQ(table->read(1).text("NOTE"), "first station's note");
}

// A record of another table points into that table's memo file; its block number may happen to
// be the one the record it overwrites holds here, and its text must still be what is written.
TEST_P(TableMemo, ARecordOfAnotherTableBringsItsTextEvenWhereTheBlockNumbersAgree)
{
    Table::create(file("OTHER.DBF"), {C("KEY", 4), M("NOTE")}, GetParam().type);
    const auto other = Table::open(file("OTHER.DBF"));
    Record r(other->structure());
    r.setText("NOTE", "from the other table");
    other->append(r);
    appendWith("here");
    appendWith("here too");
    // The precondition of this test: both memo fields hold the same bytes although they refer to
    // different files. Comparing those bytes alone would take the memo as unchanged and keep
    // "here".
    ASSERT_EQ(other->read(1).fieldBytes(1), table->read(1).fieldBytes(1)) << "the first block of each memo file";

    table->write(1, other->read(1));
    // The same through update(), where the whole record is replaced inside the callback instead of
    // being passed to write().
    table->update(2, [&](Record& mine) { mine = other->read(1); });
    EXPECT_EQ(table->read(1).text("NOTE"), "from the other table");
    EXPECT_EQ(table->read(2).text("NOTE"), "from the other table");
    EXPECT_NE(blockOf(1), blockOf(2)) << "two records never share a block";
    const auto reader = Table::open(file("MEMO.DBF"), OpenMode::ReadOnly);
    EXPECT_EQ(reader->read(1).text("NOTE"), "from the other table");
}

TEST_P(TableMemo, AnUntouchedMemoKeepsItsBlockWhenOtherFieldsChange)
{
    appendWith("keep me");
    const std::uint32_t block = blockOf(1);
    const std::uint32_t next = nextFree();
    // The counterpart of a changed text: when the memo is not touched, no new block is taken, so
    // edits of other fields and delete marks do not make the memo file grow.
    table->update(1, [](Record& r) { r.setText("KEY", "new"); });
    table->setDeleted(1, true);
    EXPECT_EQ(blockOf(1), block);
    EXPECT_EQ(nextFree(), next);
    EXPECT_EQ(table->read(1).text("NOTE"), "keep me");
    EXPECT_TRUE(table->isDeleted(1));
}

// FPT is listed twice because the memo file has the same form in both cases, while the table
// stores the block number as digits in one and in binary in the other.
INSTANTIATE_TEST_SUITE_P(MemoFiles, TableMemo,
                         ::testing::Values(MemoCase{HeaderType::PlainMemo, "MEMO.DBT", 512, 2},
                                           MemoCase{HeaderType::MemoFpt, "MEMO.FPT", 64, 8},
                                           MemoCase{HeaderType::Later, "MEMO.FPT", 64, 8}),
                         [](const auto& param) {
                             // Test names have to be unique and made of letters, digits or
                             // underscores, so the file names with their dots cannot serve.
                             return std::string(param.param.type == HeaderType::PlainMemo ? "Dbt"
                                                : param.param.type == HeaderType::MemoFpt ? "Fpt"
                                                                                         : "FptLater");
                         });

using TableMemoFile = TableFolder;

TEST_F(TableMemoFile, ADbtTextCannotHoldTheEndMarkAndNothingIsWritten)
{
    Table::create(file("d.dbf"), {M("NOTE")}, HeaderType::PlainMemo);
    const auto table = Table::open(file("d.dbf"));
    Record r(table->structure());
    // The literal is split because \x1Ab would be read as one hexadecimal escape. A single 0x1A is
    // already refused, although the end mark consists of two.
    r.setText("NOTE", std::string("a\x1A" "b"));
    // Both files are compared, since a refusal after a partial write could leave a record without
    // its text or a text without its record.
    const std::string before = bytesOf(file("d.dbf")) + bytesOf(file("d.dbt"));
    expectError(ErrorCode::InvalidValue, [&] { table->append(r); });
    EXPECT_EQ(bytesOf(file("d.dbf")) + bytesOf(file("d.dbt")), before);
}

TEST_F(TableMemoFile, AnFptBlockSizeOfAnotherWriterIsHonoured)
{
    Table::create(file("f.dbf"), {M("NOTE")}, HeaderType::MemoFpt);
    // A memo file made with 512-byte blocks: the first free block is 1.
    std::string m(512, '\0');
    // Bytes 0 to 3 are the next free block, high byte first, so this states block 1, right after
    // the 512-byte header.
    m[3] = 1;
    // Bytes 6 and 7 are the block size, high byte first: 0x0200 = 512.
    m[6] = 0x02;
    // Replaces the memo file that create() made. It has to happen before the open, which is when
    // the table learns the block size.
    putBytes(file("f.fpt"), m);
    const auto table = Table::open(file("f.dbf"));
    Record r(table->structure());
    r.setText("NOTE", "big blocks");
    table->append(r);
    const std::string after = bytesOf(file("f.fpt"));
    // The header and one block of 512. With blocks of 64 the file would have a different length
    // and the text would not start at 512 + 8.
    EXPECT_EQ(after.size(), 1024u);
    EXPECT_EQ(be32(after, 0), 2u);
    EXPECT_EQ(after.substr(512 + 8, 10), "big blocks");
    EXPECT_EQ(Table::open(file("f.dbf"))->read(1).text("NOTE"), "big blocks");
}

} // namespace
} // namespace dbf
