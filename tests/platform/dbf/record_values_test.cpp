// Reading values that other programs may have written: out-of-range numbers and dates.
#include "platform/dbf/error.h"
#include "platform/dbf/record.h"

#include <gtest/gtest.h>

#include <cstring>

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

TEST(RecordValues, NumbersBeyondEighteenDigitsAreAnEngineError)
{
    Record r(laterStructure());
    poke(r, 0, 1e300);
    poke(r, 1, std::int64_t{9'000'000'000'000'000'000});
    for (int field : {0, 1}) {
        try {
            (void)r.number(field);
            FAIL() << "field " << field << " read without an error";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::NumericOverflow);
        }
    }
}

// Digits as other writers store them in N and F fields: leading zeros are no value digits,
// fraction digits beyond 18 are rounded off, and a whole part of more than 18 digits is an
// error, never a silent zero.
TEST(RecordValues, StoredDigitsReadAsTheirValueOrAnOverflow)
{
    struct Case {
        FieldDef field;
        const char* stored;
        const char* value;   // nullptr: Error(NumericOverflow)
    };
    const Case cases[] = {
        {F("RATE", 20, 18), "0.123456789012345678", "0.123456789012345678"},
        {N("QTY", 20, 2), "00000000000000012.50", "12.5"},
        {F("RATE", 20, 18), ".0000000000000000005", "0.000000000000000001"},
        {N("QTY", 20, 0), "-0000000000000000007", "-7"},
        {N("QTY", 20, 0), " 1234567890123456789", nullptr},
        {N("QTY", 20, 1), "123456789012345678.9", "123456789012345679"},   // fraction rounded off
        {N("QTY", 20, 1), "-1234567890123456789", nullptr},
    };
    for (const Case& c : cases) {
        Record r(std::make_shared<Structure>(std::vector<FieldDef>{c.field}));
        r.setFieldBytes(0, c.stored);
        if (c.value) {
            const text::Decimal read = r.number(0);
            EXPECT_TRUE(read == *text::Decimal::parse(c.value)) << c.stored << " read as " << read.toString();
            continue;
        }
        try {
            const text::Decimal read = r.number(0);
            ADD_FAILURE() << c.stored << " read as " << read.toString();
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::NumericOverflow) << c.stored;
        }
    }
}

// A value that the field's kind cannot hold is Error(NumericOverflow), whatever the width.
TEST(RecordValues, ValuesBeyondEighteenDigitsAreRefusedAsAnOverflow)
{
    Record r(std::make_shared<Structure>(std::vector<FieldDef>{N("WIDE", 20, 10), Y("PRICE")}, HeaderType::Later));
    const std::string before = r.bytes();
    for (int field : {0, 1}) {
        try {
            r.setNumber(field, *text::Decimal::parse("123456789012345.5"));
            ADD_FAILURE() << "field " << field << " took the value";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::NumericOverflow) << "field " << field;
        }
    }
    EXPECT_EQ(r.bytes(), before);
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
