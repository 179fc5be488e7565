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

TEST(RecordValues, UnreadableStoredValuesReadAsBlank)
{
    Record r(laterStructure());
    r.setFieldBytes(2, "        ");   // blanks in a binary date-time
    EXPECT_TRUE(r.date(2).isBlank());
    r.setFieldBytes(3, "  *****");     // an overflow written by an old program
    EXPECT_TRUE(r.number(3).isZero());
}

} // namespace
