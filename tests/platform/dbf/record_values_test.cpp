// Reading values that other programs may have written: out-of-range numbers and dates.
#include "platform/dbf/error.h"
#include "platform/dbf/record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

using namespace dbf;

StructurePtr laterStructure()
{
    return std::make_shared<Structure>(std::vector<FieldDef>{B("RATIO"), Y("PRICE"), T("STAMP"), N("LUBE", 7, 2)},
                                       HeaderType::Later);
}

template <typename T>
void poke(Record& r, int field, T value)
{
    std::string raw(sizeof value, '\0');
    std::memcpy(raw.data(), &value, sizeof value);
    r.setFieldBytes(field, raw);
}

// Numbers as other writers store them, read back: leading zeros are no value digits, the
// widest N fields and every Y value read exactly, exponent forms read as their value, fraction
// digits beyond 18 are rounded off, and what no Decimal holds is an engine error, never a
// silent zero.
TEST(RecordValues, StoredNumbersReadExactlyOrAsAnOverflow)
{
    struct Case {
        FieldDef field;
        std::string stored;
        const char* shown;   // the value's text; nullptr: Error(NumericOverflow)
    };
    const auto y = [](std::int64_t units) {
        std::string raw(8, '\0');
        std::memcpy(raw.data(), &units, 8);
        return raw;
    };
    const auto b = [](double value) {
        std::string raw(8, '\0');
        std::memcpy(raw.data(), &value, 8);
        return raw;
    };
    const Case cases[] = {
        {F("RATE", 20, 18), "0.123456789012345678", "0.123456789012345678"},
        {N("QTY", 20, 2), "00000000000000012.50", "12.50"},
        {F("RATE", 20, 18), ".0000000000000000005", "0.000000000000000001"}, // rounded off
        {N("QTY", 20, 0), "-0000000000000000007", "-7"},
        {N("QTY", 20, 0), " 1234567890123456789", "1234567890123456789"},
        {N("QTY", 20, 0), "99999999999999999999", "99999999999999999999"},
        {N("QTY", 20, 1), "123456789012345678.9", "123456789012345678.9"},
        {N("QTY", 20, 1), "-1234567890123456789", "-1234567890123456789"},
        {N("QTY", 20, 0), "+9999999999999999999", "9999999999999999999"},
        {F("RATE", 20, 18), ".123456789012345678", "0.123456789012345678"},
        {N("QTY", 19, 0), "1234567890123456789", "1234567890123456789"},
        // stray bytes end the number; no digits read as 0
        {N("QTY", 8, 2), "  12*34", "12"},
        {N("QTY", 8, 2), "  1.2.3", "1.2"},
        {N("QTY", 8, 2), "    -", "0"},
        {N("QTY", 8, 2), "  -.", "0"},
        {N("QTY", 8, 2), "  -0.50", "-0.50"},
        // exponent forms
        {N("EXP", 20, 15), "             1.0E+01", "10"},
        {F("EXP", 20, 5), "            1.5E+03", "1500"},
        {F("EXP", 20, 5), "           -2.5e-2", "-0.025"},
        {F("EXP", 20, 5), "             7E0", "7"},
        {N("EXP", 20, 0), "1E+25", "10000000000000000000000000"},
        {N("EXP", 20, 0), "1E+200", nullptr},
        // Y over its whole range, B beyond what a Decimal holds
        {Y("PRICE"), y(std::numeric_limits<std::int64_t>::max()), "922337203685477.5807"},
        {Y("PRICE"), y(-std::numeric_limits<std::int64_t>::max()), "-922337203685477.5807"},
        {Y("PRICE"), y(std::numeric_limits<std::int64_t>::min()), "-922337203685477.5808"},
        {B("RATIO"), b(1e300), nullptr},
        {B("RATIO"), b(-1e300), nullptr},
    };
    for (const Case& c : cases) {
        Record r(std::make_shared<Structure>(std::vector<FieldDef>{c.field}, HeaderType::Later));
        std::string stored = c.stored;
        if (stored.size() < static_cast<std::size_t>(c.field.width))
            stored.insert(0, static_cast<std::size_t>(c.field.width) - stored.size(), ' ');
        r.setFieldBytes(0, stored);
        try {
            const text::Decimal read = r.number(0);
            if (c.shown)
                EXPECT_EQ(read.toString(), c.shown) << c.stored;
            else
                ADD_FAILURE() << c.stored << " read as " << read.toString();
        } catch (const Error& e) {
            EXPECT_EQ(c.shown, nullptr) << c.stored << ": " << e.what();
            EXPECT_EQ(e.code(), ErrorCode::NumericOverflow) << c.stored;
        }
    }
}

// What is read is written back the same; a value the field cannot hold is the engine's error
// (Error(NumericOverflow), NaN Error(InvalidValue)) and leaves the record as it was.
TEST(RecordValues, SettersStoreWideValuesExactlyAndRefuseWhatTheFieldCannotHold)
{
    const auto structure = std::make_shared<Structure>(
        std::vector<FieldDef>{N("WIDE", 20, 0), N("SMALL", 12, 5), Y("PRICE"), N("FRAC", 20, 1)}, HeaderType::Later);
    Record r(structure);
    Record source(structure);
    source.setFieldBytes(0, "99999999999999999999");
    r.setNumber(0, source.number(0));
    EXPECT_EQ(r.fieldBytes(0), "99999999999999999999");
    source.setFieldBytes(3, "123456789012345678.9");
    r.setNumber(3, source.number(3));
    EXPECT_EQ(r.fieldBytes(3), "123456789012345678.9");
    r.setValue(3, source.value(3));
    EXPECT_EQ(r.fieldBytes(3), "123456789012345678.9");
    r.setNumber(2, text::Decimal::fromWideMantissa(-9'223'372'036'854'775'807, 4));
    EXPECT_EQ(r.number(2).toString(), "-922337203685477.5807");
    r.setNumber(2, *text::Decimal::parse("123456789012345.5"));
    EXPECT_EQ(r.number(2).toString(), "123456789012345.5000");

    struct Refused {
        int field;
        Value value;
        ErrorCode code;
    };
    const Refused refused[] = {
        {1, 1e300, ErrorCode::NumericOverflow},
        {1, 1e20, ErrorCode::NumericOverflow},
        {1, std::numeric_limits<double>::quiet_NaN(), ErrorCode::InvalidValue},
        {1, std::numeric_limits<double>::infinity(), ErrorCode::NumericOverflow},
        {1, -1e300, ErrorCode::NumericOverflow},
        {1, *text::Decimal::parse("1234567.5"), ErrorCode::NumericOverflow},
        {2, *text::Decimal::parse("922337203685478"), ErrorCode::NumericOverflow},
        {3, source.number(0), ErrorCode::NumericOverflow},   // 20 digits and a point in 20
    };
    for (const Refused& c : refused) {
        const std::string before = r.bytes();
        try {
            r.setValue(c.field, c.value);
            ADD_FAILURE() << "field " << c.field << " took the value";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), c.code) << e.what();
        }
        EXPECT_EQ(r.bytes(), before);
    }
}

TEST(RecordValues, UnreadableStoredValuesReadAsBlank)
{
    Record r(laterStructure());
    r.setFieldBytes(2, "        ");   // blanks in a binary date-time
    EXPECT_TRUE(r.date(2).isBlank());
    r.setFieldBytes(3, "  *****");     // an overflow written by an old program
    EXPECT_TRUE(r.number(3).isZero());
}

} // namespace

namespace {

// A record viewing bytes held elsewhere reads them as they are; copies, moves and changes own
// a copy and never write to the bytes viewed.
TEST(RecordView, ReadsTheBytesViewedAndChangesOnlyItsOwnCopy)
{
    const auto s = std::make_shared<Structure>(std::vector<FieldDef>{N("NO", 4), C("NAME", 6)}, HeaderType::Plain);
    std::string block = "    7KIM   " + std::string("*  12LEE   ");
    Record r(s);
    r.view(block.data());
    EXPECT_TRUE(r.isView());
    EXPECT_EQ(r.number("NO").toInt(), 7);
    EXPECT_FALSE(r.deleted());
    block[4] = '8';
    EXPECT_EQ(r.number("NO").toInt(), 8) << "a view reads the bytes as they are now";

    const Record copy = r;
    Record other(s);
    other.view(block.data());
    const Record moved = std::move(other);
    block[4] = '9';
    EXPECT_EQ(copy.number("NO").toInt(), 8);
    EXPECT_FALSE(copy.isView());
    EXPECT_EQ(moved.number("NO").toInt(), 8);

    r.view(block.data() + 11);
    EXPECT_TRUE(r.deleted());
    EXPECT_EQ(r.trimmed("NAME"), "LEE");
    r.setText("NAME", "PARK");
    EXPECT_FALSE(r.isView());
    EXPECT_EQ(r.bytes(), "*  12PARK  ");
    EXPECT_EQ(block, "    9KIM   *  12LEE   ") << "the viewed bytes are untouched";

    Record assigned(s);
    r.view(block.data());
    assigned = std::move(r);
    block[4] = '1';
    EXPECT_EQ(assigned.number("NO").toInt(), 9) << "a moved view owns its bytes";
}

} // namespace
