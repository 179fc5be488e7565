/*
 * Checks the in-memory table through the same record operations a file table offers: read, write,
 * append, update, pack and zap, with record numbers starting at 1. Records go in and out as
 * copies, and a refused or failed change must leave the table as it was. The last test saves a
 * table to disk and reads it back through Table, which ties the memory form to the file form. Most
 * tables come from memTable(), with a CODE and a NAME field and a delete mark per row.
 */
#include "platform/dbf/mem_table.h"

#include "platform/dbf/error.h"
#include "platform/dbf/table.h"

#include "cursor_fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace dbf {
namespace {

using testing::memTable;
using testing::TempDir;

TEST(MemTable, ReadsWritesAndAppendsInMemory)
{
    auto table = memTable({{"1", "A"}, {"2", "B", true}});
    EXPECT_EQ(table->recordCount(), 2u);
    EXPECT_EQ(table->read(1).trimmed("NAME"), "A");
    EXPECT_FALSE(table->isDeleted(1));
    EXPECT_TRUE(table->isDeleted(2));

    // This copy comes from the undeleted record 1, so writing it over record 2 replaces the delete
    // mark along with the text.
    Record r = table->read(1);
    r.setText("NAME", "AA");
    table->write(2, r);
    EXPECT_EQ(table->read(2).trimmed("NAME"), "AA");
    EXPECT_FALSE(table->isDeleted(2));

    EXPECT_EQ(table->append(r), 3u);
    r.setText("NAME", "changed after");
    EXPECT_EQ(table->read(3).trimmed("NAME"), "AA");   // stored a copy

    // With three records, 0 and 4 are the nearest numbers outside the valid range 1 to 3.
    for (std::uint32_t bad : {0u, 4u}) {
        // The unary plus turns each lambda into a plain function pointer; without it the list
        // would hold four different types and not compile.
        for (auto access : {+[](MemTable& t, std::uint32_t n) { t.read(n); },
                            +[](MemTable& t, std::uint32_t n) { t.isDeleted(n); },
                            +[](MemTable& t, std::uint32_t n) { t.write(n, t.read(1)); },
                            +[](MemTable& t, std::uint32_t n) { t.update(n, [](Record&) {}); }}) {
            // Caught by hand because EXPECT_THROW would check the type but not the error code.
            try {
                access(*table, bad);
                FAIL() << bad;
            } catch (const Error& e) {
                EXPECT_EQ(e.code(), ErrorCode::RecordOutOfRange);
            }
        }
    }
}

TEST(MemTable, AnUpdateThatThrowsLeavesTheRecordAsItWas)
{
    auto table = memTable({{"1", "A"}});
    const std::string before = table->read(1).bytes();
    // Both the text and the delete mark are changed before the throw, so a half-applied update
    // would show in the byte comparison below.
    EXPECT_THROW(table->update(1,
                               [](Record& r) {
                                   r.setText("NAME", "HALF");
                                   r.setDeleted(true);
                                   throw std::runtime_error("stop");
                               }),
                 std::runtime_error);
    EXPECT_EQ(table->read(1).bytes(), before);

    // update() returns the record as stored after the change; fields the callback does not touch,
    // here NAME, keep their values.
    const Record after = table->update(1, [](Record& r) { r.setNumber("CODE", 7); });
    EXPECT_EQ(after.number("CODE"), text::Decimal(7));
    EXPECT_EQ(table->read(1).number("CODE"), text::Decimal(7));
    EXPECT_EQ(table->read(1).trimmed("NAME"), "A");
}

TEST(MemTable, TakesRecordsOfAnEqualStructureOnlyRefusingOthers)
{
    auto table = memTable({});
    // Same fields but a separate Structure object, so acceptance has to rest on equal content and
    // not on the pointer. The stored record then refers to the table's own structure.
    auto twin = std::make_shared<const Structure>(testing::rowFields());
    const Record fromTwin = testing::rowRecord(twin, {"5", "TWIN"});
    EXPECT_EQ(table->append(fromTwin), 1u);
    EXPECT_EQ(table->read(1).structurePtr(), table->structure());
    EXPECT_EQ(table->read(1).trimmed("NAME"), "TWIN");

    // CODE is missing here, so the record is refused and the count stays at 1.
    auto other = std::make_shared<const Structure>(std::vector<FieldDef>{C("NAME", 10)});
    EXPECT_THROW(table->append(Record(other)), Error);
    EXPECT_EQ(table->recordCount(), 1u);
}

TEST(MemTable, ZapAndPack)
{
    auto table = memTable({{"1", "A", true}, {"2", "B"}, {"3", "C", true}, {"4", "D"}});
    // Packing drops the marked records 1 and 3 and renumbers the rest: B moves from 2 to 1 and D
    // from 4 to 2.
    table->pack();
    ASSERT_EQ(table->recordCount(), 2u);
    EXPECT_EQ(table->read(1).trimmed("NAME"), "B");
    EXPECT_EQ(table->read(2).trimmed("NAME"), "D");
    table->zap();
    EXPECT_EQ(table->recordCount(), 0u);
}

TEST(MemTable, EachTableIsItsOwnIdentity)
{
    auto a = memTable({});
    auto b = memTable({});
    // rfind() with position 0 tests for a prefix. Both tables have the same name and fields, so
    // the identity cannot be built from those alone.
    EXPECT_EQ(a->identity().rfind("mem:", 0), 0u);
    EXPECT_NE(a->identity(), b->identity());
    EXPECT_EQ(a->identity(), a->identity());
    EXPECT_EQ(a->name(), "rows");
    EXPECT_TRUE(a->isExclusive());
}

TEST(MemTable, HeaderTypeFollowsTheFields)
{
    EXPECT_EQ(MemTable(std::vector<FieldDef>{C("A", 1)}).structure()->headerType(), HeaderType::Plain);
    EXPECT_EQ(MemTable(std::vector<FieldDef>{C("A", 1), M("NOTE")}).structure()->headerType(), HeaderType::PlainMemo);
    // The integer field decides the type: even with a memo field beside it the result is Later,
    // not PlainMemo.
    EXPECT_EQ(MemTable(std::vector<FieldDef>{I("N"), M("NOTE")}).structure()->headerType(), HeaderType::Later);
}

TEST(MemTable, SaveAsWritesATableFileWithMemos)
{
    TempDir dir;
    MemTable result(std::vector<FieldDef>{C("SAHO", 20), N("YE", 7, 2), D("DAY"), M("NOTE")}, "result");
    const std::string saho = text::utf8ToCp949("(주)대한레미콘");
    const std::string note = text::utf8ToCp949("오전 타설\r\n두 번째 줄");
    {
        Record r(result.structure());
        r.setText("SAHO", saho);
        r.setNumber("YE", *text::Decimal::parse("12.5"));
        r.setDate("DAY", text::Date(2009, 3, 5));
        r.setText("NOTE", note);
        result.append(r);
        // The same record object is reused, so the second record differs from the first in its
        // empty note and delete mark.
        r.setText("NOTE", "");
        r.setDeleted(true);
        result.append(r);
    }
    const auto path = dir / "RESULT.DBF";
    {
        // The inner block closes the stream, so the old content is on disk before saveAs()
        // replaces it.
        std::ofstream old(path);   // an older result is replaced
        old << "not a table";
    }
    result.saveAs(path);

    auto table = Table::open(path, OpenMode::ReadOnly);
    EXPECT_EQ(table->headerType(), HeaderType::PlainMemo);
    ASSERT_EQ(table->recordCount(), 2u);
    const Record first = table->read(1);
    EXPECT_EQ(first.trimmed("SAHO"), saho);
    // Stored with two decimals in N(7,2), 12.5 comes back equal to 12.50.
    EXPECT_EQ(first.number("YE"), *text::Decimal::parse("12.50"));
    EXPECT_EQ(first.date("DAY"), text::Date(2009, 3, 5));
    EXPECT_EQ(first.text("NOTE"), note);
    EXPECT_FALSE(first.deleted());
    // Deleted records are saved too, with their mark, and not dropped as pack() would do.
    EXPECT_TRUE(table->read(2).deleted());
    EXPECT_EQ(table->read(2).text("NOTE"), "");
}

} // namespace
} // namespace dbf
