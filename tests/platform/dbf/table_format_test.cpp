// What a table file holds, byte for byte, for each header type, and what reading it gives back.
#include "table_fixture.h"

#include <cmath>

namespace dbf {
namespace {

using testing::TableFolder;

// Tables are created from a field list, their raw bytes are compared with offsets worked out by
// hand, and then they are opened again to see that the reader agrees with the bytes. The
// TableFormat tests run once for each header type, with a field list that grows with what the type
// can hold. The TableCreate tests cover single rules of creation: name encoding, refusal and
// replacement, memo file naming, autoincrement and file identity. Writers are mostly kept in an
// inner scope, so that the raw bytes are read after they have closed.
std::vector<FieldDef> fieldsFor(HeaderType type)
{
    std::vector<FieldDef> fields{C("NAME", 20), N("YE", 7, 2), F("FL", 10, 3), D("DAY"), L("OK")};
    // A memo field is added only where the type has a memo file, since create refuses one in a
    // plain table with InvalidValue.
    if (hasMemoFile(type))
        fields.push_back(M("NOTE"));
    if (isLaterType(type)) {
        fields.push_back(I("CNT"));
        fields.push_back(Y("PRICE"));
        fields.push_back(T("STAMP"));
        fields.push_back(B("RATIO"));
    }
    return fields;
}

class TableFormat : public TableFolder, public ::testing::WithParamInterface<HeaderType> {};

TEST_P(TableFormat, CreatesTheHeaderByteForByte)
{
    const HeaderType type = GetParam();
    const auto path = file("GER.DBF");
    const auto fields = fieldsFor(type);
    Table::create(path, fields, type);

    const std::string b = bytesOf(path);
    const bool later = isLaterType(type);
    const std::size_t n = fields.size();
    // The header is 32 bytes, 32 more for each field, one end byte and, in the later types, 263
    // extra bytes. Five fields in a plain table give 32 + 160 + 1 = 193; ten fields in a later
    // type give 32 + 320 + 1 + 263 = 616.
    const std::size_t headerLength = 32 + 32 * n + 1 + (later ? 263 : 0);
    // The one byte beyond the header is the end-of-file mark of a table without records. This
    // check is fatal because the lines below index into the string without a range check.
    ASSERT_EQ(b.size(), headerLength + 1);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), static_cast<unsigned char>(type));
    const text::Date today = text::Date::today();
    // The year is one byte counted from 1900, so 2009 is stored as 109.
    EXPECT_EQ(static_cast<unsigned char>(b[1]), today.year() - 1900);
    EXPECT_EQ(b[2], today.month());
    EXPECT_EQ(b[3], today.day());
    EXPECT_EQ(le32(b, 4), 0u);
    EXPECT_EQ(le16(b, 8), headerLength);
    const Structure structure(fields, type);
    EXPECT_EQ(le16(b, 10), structure.recordLength());
    EXPECT_EQ(static_cast<unsigned char>(b[29]), 0x79);
    for (std::size_t i = 0; i < n; ++i) {
        // A field descriptor is 32 bytes: the name in bytes 0 to 10, the type letter at 11, the
        // offset at 12, the width at 16 and the decimals at 17.
        const std::string d = b.substr(32 + 32 * i, 32);
        const FieldDef& f = structure.field(static_cast<int>(i));
        // The name is padded with zeros to 11 bytes. These names are ASCII, so their length in
        // memory is also their length in the file.
        EXPECT_EQ(d.substr(0, 11), f.name + std::string(11 - f.name.size(), '\0'));
        EXPECT_EQ(d[11], static_cast<char>(f.type));
        // Only the later types store where the field starts in the record; the others leave these
        // four bytes zero.
        EXPECT_EQ(le32(d, 12), later ? static_cast<std::uint32_t>(structure.offset(static_cast<int>(i))) : 0u);
        EXPECT_EQ(static_cast<unsigned char>(d[16]), f.width);
        EXPECT_EQ(static_cast<unsigned char>(d[17]), f.decimals);
    }
    // 0x0D closes the descriptor list, directly after the last one.
    EXPECT_EQ(b[32 + 32 * n], '\x0D');
    if (later) {
        EXPECT_EQ(b.substr(33 + 32 * n, 263), std::string(263, '\0'));
    }
    EXPECT_EQ(b.back(), '\x1A');

    // From here on the same facts are read through the table itself, so that writer and reader
    // can't drift apart unnoticed.
    const auto table = Table::open(path);
    EXPECT_EQ(table->headerType(), type);
    EXPECT_EQ(table->codePage(), 0x79);
    EXPECT_EQ(table->lastUpdate(), today);
    EXPECT_EQ(table->recordCount(), 0u);
    EXPECT_EQ(table->name(), "GER");
    EXPECT_EQ(table->structure()->fields(), structure.fields());
    if (structure.hasMemo()) {
        const auto memo = file(usesFpt(type) ? "GER.FPT" : "GER.DBT");
        EXPECT_EQ(table->memoPath(), memo);
        const std::string m = bytesOf(memo);
        // A new memo file is just its 512-byte header, with no text blocks yet.
        ASSERT_EQ(m.size(), 512u);
        if (usesFpt(type)) {
            // The .FPT header is big-endian: the next free block comes first and the block size is
            // at byte 6, where 00 40 means 64. The header fills blocks 0 to 7, so the first free
            // one is 8.
            EXPECT_EQ(be32(m, 0), 8u);   // 512 / 64
            EXPECT_EQ(m.substr(6, 2), std::string("\x00\x40", 2));
        } else {
            // A .DBT header is little-endian and takes one whole 512-byte block, block 0, so the
            // first text goes to block 1.
            EXPECT_EQ(le32(m, 0), 1u);
        }
    } else {
        EXPECT_TRUE(table->memoPath().empty());
    }
}

TEST_P(TableFormat, EveryFieldTypeRoundTripsThroughTheFile)
{
    const HeaderType type = GetParam();
    const auto path = file("ger.dbf");
    Table::create(path, fieldsFor(type), type);
    const std::string name = text::utf8ToCp949("레미콘");
    // The expected record bytes below build on this conversion: three Korean characters become six
    // bytes.
    ASSERT_EQ(name, "\xB7\xB9\xB9\xCC\xC4\xDC");
    const text::Date day(2009, 3, 5);
    {
        const auto table = Table::open(path);
        Record r(table->structure());
        r.setText("NAME", name);
        // One decimal more than the field keeps. The value is rounded, not cut: -12.345 is stored
        // as -12.35.
        r.setNumber("YE", *text::Decimal::parse("-12.345"));
        r.setNumber("FL", *text::Decimal::parse("3.25"));
        r.setDate("DAY", day);
        r.setLogical("OK", true);
        if (hasMemoFile(type))
            r.setText("NOTE", text::utf8ToCp949("출하 메모"));
        if (isLaterType(type)) {
            r.setNumber("CNT", text::Decimal(-70000));
            r.setNumber("PRICE", *text::Decimal::parse("1234.5678"));
            r.setValue("STAMP", Value(DateTime{day, 3600 * 1000 + 7}));
            // 0.125 is exact in binary, so it can be compared with EXPECT_EQ after the round trip.
            r.setValue("RATIO", Value(0.125));
        }
        // Record numbers start at 1, and both ways of appending return the new number.
        EXPECT_EQ(table->append(r), 1u);
        EXPECT_EQ(table->appendBlank(), 2u);
    }

    const std::string b = bytesOf(path);
    // The lengths come from the file's own header, so the record is cut out just as another
    // program would find it.
    const std::size_t headerLength = le16(b, 8);
    const std::size_t recordLength = le16(b, 10);
    ASSERT_EQ(b.size(), headerLength + 2 * recordLength + 1);
    EXPECT_EQ(le32(b, 4), 2u);
    EXPECT_EQ(b.back(), '\x1A');
    EXPECT_EQ(static_cast<unsigned char>(b[0]), static_cast<unsigned char>(type)) << "header type kept";
    const std::string rec = b.substr(headerLength, recordLength);
    // The first byte is the deletion mark, a space for a live record. Then come the name padded
    // from 6 to 20 bytes, the numbers right-aligned in 7 and 10, the date as year, month and day,
    // and T for true: 47 bytes in all. Memo and binary fields follow and are checked through the
    // reader instead.
    EXPECT_EQ(rec.substr(0, 1 + 20 + 7 + 10 + 8 + 1), " " + name + std::string(14, ' ') + " -12.35" + "     3.250" + "20090305" + "T");

    const auto table = Table::open(path, OpenMode::ReadOnly);
    ASSERT_EQ(table->recordCount(), 2u);
    const Record r = table->read(1);
    EXPECT_FALSE(r.deleted());
    EXPECT_EQ(r.trimmed("NAME"), name);
    EXPECT_EQ(r.number("YE"), *text::Decimal::parse("-12.35"));
    EXPECT_EQ(r.number("FL"), *text::Decimal::parse("3.25"));
    EXPECT_EQ(r.date("DAY"), day);
    EXPECT_TRUE(r.logical("OK"));
    if (hasMemoFile(type)) {
        EXPECT_EQ(r.text("NOTE"), text::utf8ToCp949("출하 메모"));
    }
    if (isLaterType(type)) {
        EXPECT_EQ(r.number("CNT"), text::Decimal(-70000));
        EXPECT_EQ(r.number("PRICE"), *text::Decimal::parse("1234.5678"));
        EXPECT_EQ(std::get<DateTime>(r.value("STAMP")), (DateTime{day, 3600 * 1000 + 7}));
        EXPECT_EQ(std::get<double>(r.value("RATIO")), 0.125);
    }
    // An appended blank record must read back as empty values and not raise an error, even for the
    // date and the memo.
    const Record blank = table->read(2);
    EXPECT_TRUE(blank.isBlank("NAME"));
    EXPECT_TRUE(blank.date("DAY").isBlank());
    if (hasMemoFile(type)) {
        EXPECT_EQ(blank.text("NOTE"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(HeaderTypes, TableFormat,
                         ::testing::Values(HeaderType::Plain, HeaderType::PlainMemo, HeaderType::MemoFpt,
                                           HeaderType::Later, HeaderType::LaterAuto),
                         [](const auto& param) {
                             // Eight characters are enough for the x, two hex digits and the
                             // closing zero. The name must differ for each type, because the test
                             // framework refuses duplicates.
                             char name[8];
                             std::snprintf(name, sizeof name, "x%02X", static_cast<unsigned>(param.param));
                             return std::string(name);
                         });

using TableCreate = TableFolder;

TEST_F(TableCreate, KoreanFieldNamesAreStoredInCodePage949)
{
    const auto path = file("k.dbf");
    Table::create(path, {C("레미콘", 10), N("수량", 5)});
    const std::string b = bytesOf(path);
    // The length is given explicitly because the expected string contains zeros: six bytes of name
    // and five of padding.
    EXPECT_EQ(b.substr(32, 11), std::string("\xB7\xB9\xB9\xCC\xC4\xDC\0\0\0\0\0", 11));
    const auto table = Table::open(path);
    EXPECT_EQ(table->structure()->field(0).name, "레미콘");
    // A field is looked up by the same text it was created with, not by its stored bytes, and the
    // index counts from 0.
    EXPECT_EQ(table->structure()->indexOf("수량"), 1);
}

TEST_F(TableCreate, RefusesAnExistingFileUnlessAskedToReplaceIt)
{
    const auto path = file("t.dbf");
    Table::create(path, {C("A", 5)});
    {
        const auto table = Table::open(path);
        // The record makes the old table differ from a newly created one, so an overwrite would
        // show in the byte comparison.
        table->appendBlank();
    }
    const std::string before = bytesOf(path);
    expectError(ErrorCode::FileExists, [&] { Table::create(path, {C("B", 3)}); });
    EXPECT_EQ(bytesOf(path), before);

    Table::create(path, {C("B", 3)}, HeaderType::Plain, CreateMode::Replace);
    const auto table = Table::open(path);
    // Replace starts afresh: the old record is gone along with the old fields.
    EXPECT_EQ(table->recordCount(), 0u);
    EXPECT_EQ(table->structure()->field(0).name, "B");
    for (const auto& entry : std::filesystem::directory_iterator(root()))
        EXPECT_EQ(entry.path().filename(), "t.dbf") << "no scratch file left behind";
}

TEST_F(TableCreate, ABadFieldListWritesNothing)
{
    const auto path = file("bad.dbf");
    // Three refusals: a width of zero, two names that differ only in case, and a memo field in a
    // header type without a memo file.
    expectError(ErrorCode::InvalidValue, [&] { Table::create(path, {C("A", 0)}); });
    expectError(ErrorCode::InvalidValue, [&] { Table::create(path, {C("A", 5), C("a", 5)}); });
    expectError(ErrorCode::InvalidValue, [&] { Table::create(path, {M("NOTE")}, HeaderType::Plain); });
    // The fields must be checked before any file is created, or an empty or half-written table
    // would remain.
    EXPECT_TRUE(std::filesystem::is_empty(root()));
}

TEST_F(TableCreate, TheMemoFileFollowsTheCaseOfTheTableExtension)
{
    Table::create(file("UP.DBF"), {M("NOTE")}, HeaderType::MemoFpt);
    Table::create(file("low.dbf"), {M("NOTE")}, HeaderType::PlainMemo);
    EXPECT_TRUE(std::filesystem::exists(file("UP.FPT")));
    EXPECT_TRUE(std::filesystem::exists(file("low.dbt")));
    // Files copied from other computers: the memo file is found whatever its case.
    std::filesystem::rename(file("low.dbt"), file("LOW.DBT"));
    const auto table = Table::open(file("low.dbf"));
    EXPECT_EQ(table->memoPath(), file("LOW.DBT"));
}

TEST_F(TableCreate, AutoincrementFieldsNumberAppendsAndKeepTheNextValueInTheHeader)
{
    const auto path = file("auto.dbf");
    Table::create(path, {FieldDef{"ID", FieldType::Integer, 4, 0, FlagAutoIncrement}, C("NAME", 4)},
                  HeaderType::LaterAuto);
    std::string b = bytesOf(path);
    // The first descriptor starts at byte 32. Within it, byte 18 holds the flags, bytes 19 to 22
    // the next value and byte 23 the step.
    EXPECT_EQ(le32(b, 32 + 19), 1u);
    EXPECT_EQ(b[32 + 23], 1);
    {
        const auto one = Table::open(path);
        const auto two = Table::open(path);
        // Both tables are open before the first append. The second one still gets 2, so the next
        // value must come from the file at append time and not from what was read on opening.
        EXPECT_EQ(one->read(one->append(Record(one->structure()))).number("ID"), text::Decimal(1));
        EXPECT_EQ(two->read(two->appendBlank()).number("ID"), text::Decimal(2));
    }
    b = bytesOf(path);
    // After handing out 1 and 2 the header holds 3, the value for the next append.
    EXPECT_EQ(le32(b, 32 + 19), 3u);
    EXPECT_EQ(static_cast<unsigned char>(b[32 + 18]), FlagAutoIncrement);
}

TEST_F(TableCreate, IdentityIsTheOpenFileAndNamesItsTwoOpenings)
{
    const auto path = file("same.dbf");
    Table::create(path, {C("A", 1)});
    Table::create(file("other.dbf"), {C("A", 1)});
    const auto one = Table::open(path);
    // The extra "." makes the path text differ while the file stays the same, so identity can't be
    // a comparison of paths.
    const auto two = Table::open(file(".") / "same.dbf");
    const auto other = Table::open(file("other.dbf"));
    EXPECT_EQ(one->identity(), two->identity());
    EXPECT_NE(one->identity(), other->identity());
    EXPECT_EQ(two->name(), "same");
}

} // namespace
} // namespace dbf
