/*
 * Checks the operations that move data between tables by field name: copying one record's fields
 * into another, appending a whole source to a target, and creating an empty table file from a
 * source's structure. Most tests start from the same three in-memory records, one of them marked
 * deleted, and copy them into narrower or differently typed fields to pin down how values are cut
 * and converted. Others go through real files in a temporary folder, closing or refreshing a table
 * before checking what it holds. The refusal tests check both the error code and that the target
 * was left alone.
 */
#include "platform/dbf/table_ops.h"

#include "platform/dbf/error.h"
#include "platform/dbf/table.h"

#include "cursor_fixtures.h"

#include <gtest/gtest.h>

namespace dbf {
namespace {

using testing::TempDir;
using text::Decimal;

// Puts the field list in the shared, constant form that a Record is built from, so a test can make
// a record without any table behind it.
StructurePtr structureOf(std::vector<FieldDef> fields, HeaderType type = HeaderType::Plain)
{
    return std::make_shared<const Structure>(std::move(fields), type);
}

// A slip-like source: code, customer name, volume, day, done flag.
MemTable slips()
{
    MemTable t(std::vector<FieldDef>{N("CODE", 5), C("SAHO", 12), N("YE", 7, 2), D("DAY"), L("DONE")}, "slips");
    const auto add = [&](int code, const char* saho, const char* ye, bool deleted) {
        Record r(t.structure());
        r.setNumber("CODE", code);
        r.setText("SAHO", text::utf8ToCp949(saho));
        r.setNumber("YE", *Decimal::parse(ye));
        // The code doubles as the day of the month and decides the done flag, so a new record
        // needs a code that is a valid day in March; code 3 gives 2009-03-03 and done.
        r.setDate("DAY", text::Date(2009, 3, code));
        r.setLogical("DONE", code % 2 == 1);
        r.setDeleted(deleted);
        t.append(r);
    };
    add(1, "대한건설", "6.00", false);
    add(2, "KIM", "-1.25", true);
    // Ten Korean letters take 20 bytes in CP949, but SAHO is 12 wide, so the source itself keeps
    // just the first six letters. Later tests compare against that cut value, not this literal.
    add(3, "현대산업개발주식회사", "12.50", false);
    return t;
}

TEST(CopyFieldsByName, CopiesSharedFieldsConvertingKinds)
{
    MemTable source = slips();
    // Record numbers start at 1, so this is the record with code 3, not a fourth one.
    const Record from = source.read(3);
    // CODE as text, SAHO cut to 7 bytes, YE narrower decimals, no DAY, an extra field.
    Record to(structureOf({C("code", 6), C("SAHO", 7), N("YE", 6, 1), C("EXTRA", 3), C("DAY", 8)}));
    // EXTRA has no counterpart in the source; it is filled beforehand to show that the copy leaves
    // unmatched target fields alone instead of blanking them.
    to.setText("EXTRA", "KEP");
    copyFieldsByName(from, to);
    // The target spells the field "code" and the source "CODE", so this also shows that names
    // match regardless of case.
    EXPECT_EQ(to.trimmed("CODE"), "3");
    // Seven bytes would split the fourth Korean letter: three letters are kept.
    EXPECT_EQ(to.text("SAHO"), text::utf8ToCp949("현대산") + " ");
    EXPECT_EQ(to.number("YE"), *Decimal::parse("12.5"));
    EXPECT_EQ(to.text("EXTRA"), "KEP");   // `from` lacks it
    // A date becomes eight digits, year first, which exactly fills the C(8) field.
    EXPECT_EQ(to.text("DAY"), "20090303");
}

TEST(CopyFieldsByName, IdenticalFieldsCopyTheirBytes)
{
    MemTable source = slips();
    const Record from = source.read(1);
    Record to(source.structure());
    copyFieldsByName(from, to);
    // The first byte of a record is its deletion mark, not field data, so the comparison starts at
    // the second byte.
    EXPECT_EQ(to.bytes().substr(1), from.bytes().substr(1));
}

TEST(CopyFieldsByName, MemoTextsAreCopiedAsText)
{
    auto withMemo = structureOf({C("NAME", 5), M("NOTE")}, HeaderType::PlainMemo);
    Record from(withMemo);
    from.setText("NOTE", "memo text");
    // The two header types store memo pointers differently, so a pointer copied byte for byte
    // would mean nothing here; the text itself has to travel.
    Record toMemo(structureOf({M("NOTE")}, HeaderType::Later));
    copyFieldsByName(from, toMemo);
    EXPECT_EQ(toMemo.text("NOTE"), "memo text");
    // The dirty flag marks field 0, NOTE, as holding text that has still to be written to a memo
    // file.
    EXPECT_TRUE(toMemo.memoDirty(0));
    Record toText(structureOf({C("NOTE", 4)}));
    copyFieldsByName(from, toText);
    // A character field takes as much of the memo as fits: four of its nine bytes.
    EXPECT_EQ(toText.text("NOTE"), "memo");
}

TEST(AppendFrom, AppendsByFieldNameSkippingDeletedWhenAsked)
{
    MemTable source = slips();
    MemTable target(std::vector<FieldDef>{C("SAHO", 4), C("YE", 8), N("CODE", 3)}, "target");

    // Deleted records are skipped by default, so codes 1 and 3 arrive and KIM does not.
    EXPECT_EQ(appendFrom(target, source), 2u);
    ASSERT_EQ(target.recordCount(), 2u);
    // Four bytes hold two Korean letters.
    EXPECT_EQ(target.read(1).text("SAHO"), text::utf8ToCp949("대한"));
    EXPECT_EQ(target.read(2).trimmed("YE"), "12.50");
    EXPECT_EQ(target.read(2).number("CODE"), Decimal(3));

    // With false as the third argument deleted records come too. The three land as records 3 to 5,
    // which puts KIM at number 4.
    EXPECT_EQ(appendFrom(target, source, false), 3u);
    EXPECT_EQ(target.recordCount(), 5u);
    EXPECT_TRUE(target.read(4).deleted());   // a copied record keeps its mark
    EXPECT_EQ(target.read(4).trimmed("SAHO"), "KIM");

    // The filter is given the source record: it reads DONE, which the target does not have. Codes
    // 1 and 3 pass and become records 6 and 7.
    EXPECT_EQ(appendFrom(target, source, false, [](const Record& r) { return r.logical("DONE"); }), 2u);
    EXPECT_EQ(target.recordCount(), 7u);
    EXPECT_EQ(target.read(7).number("CODE"), Decimal(3));
}

TEST(AppendFrom, AValueThatDoesNotFitWritesNothing)
{
    MemTable source = slips();
    MemTable target(std::vector<FieldDef>{N("YE", 4, 2)}, "target");   // 12.50 needs five places
    try {
        appendFrom(target, source);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::NumericOverflow);
    }
    // The first record's 6.00 fits in four places, so a count of zero shows that one bad value
    // stops the whole append, including records that come before it.
    EXPECT_EQ(target.recordCount(), 0u);
}

TEST(AppendFrom, IntoATableFile)
{
    TempDir dir;
    const auto path = dir / "SONG_PRT.DBF";
    Table::create(path, {C("SAHO", 20), N("CODE", 5)});
    auto table = Table::open(path, OpenMode::Exclusive);
    MemTable source = slips();
    EXPECT_EQ(appendFrom(*table, source), 2u);
    // Closes the exclusive opening; while it lives, the read-only opening below would be refused.
    table.reset();

    auto reread = Table::open(path, OpenMode::ReadOnly);
    ASSERT_EQ(reread->recordCount(), 2u);
    EXPECT_EQ(reread->read(2).trimmed("SAHO"), text::utf8ToCp949("현대산업개발"));   // as the source's C(12) held it
    EXPECT_EQ(reread->read(2).number("CODE"), Decimal(3));
}

TEST(CopyStructure, CopiesAllOrTheNamedFieldsInTheirOrder)
{
    TempDir dir;
    MemTable source(std::vector<FieldDef>{N("CODE", 5), C("SAHO", 30), M("NOTE"), D("DAY")}, "src");
    // Gives the source a record, so that the zero counts below prove that just the structure is
    // copied.
    source.append(Record(source.structure()));

    copyStructure(source, dir / "ALL.DBF");
    auto all = Table::open(dir / "ALL.DBF", OpenMode::ReadOnly);
    EXPECT_EQ(all->structure()->fields(), source.structure()->fields());
    EXPECT_EQ(all->headerType(), HeaderType::PlainMemo);
    EXPECT_EQ(all->recordCount(), 0u);

    // The names choose the fields and their order, matched regardless of case, while the
    // definitions, including the spelling "DAY", come from the source.
    copyStructure(source, dir / "SOME.DBF", {"day", "CODE"});
    auto some = Table::open(dir / "SOME.DBF", OpenMode::ReadOnly);
    EXPECT_EQ(some->structure()->fields(), (std::vector<FieldDef>{D("DAY"), N("CODE", 5)}));
    // Neither chosen field is a memo, yet the header type stays that of the source.
    EXPECT_EQ(some->headerType(), HeaderType::PlainMemo);
    EXPECT_EQ(some->recordCount(), 0u);

    try {
        // The first name is valid and the second is not, so the missing file below shows that one
        // unknown name leaves nothing behind on disk.
        copyStructure(source, dir / "BAD.DBF", {"CODE", "NOPE"});
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::FieldNotFound);
        EXPECT_EQ(e.detail(), "NOPE");
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "BAD.DBF"));
}

TEST(CopyStructure, RefusesTheSourcesOwnFile)
{
    TempDir dir;
    const auto path = dir / "GER.DBF";
    Table::create(path, {C("NAME", 10)});
    auto table = Table::open(path, OpenMode::Shared);
    Record r(table->structure());
    r.setText("NAME", "KEEP");
    table->append(r);
    try {
        copyStructure(*table, path);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::CopyOntoItself);
    }
    // Makes the opening look at the file again, so that the checks below do not rest on what it
    // remembered from before the refused copy.
    table->refresh();
    EXPECT_EQ(table->recordCount(), 1u);
    EXPECT_EQ(table->read(1).trimmed("NAME"), "KEEP");
}

} // namespace
} // namespace dbf
