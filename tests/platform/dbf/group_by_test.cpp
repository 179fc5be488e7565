/*
 * Runs groupBy over a fixed table of six loads and compares the rows it makes with figures worked
 * out by hand. loads() builds a fresh table on each call, a test fills in a Grouping, and rowsOf()
 * turns the result into plain Row values so that whole tables can be compared in one check. The
 * tests cover key order, delete-marked records, conditions, a work area as the source, refused
 * groupings and sums with conditions of their own. The expected figures depend on the values and
 * the order of the records in loads(), so a change there has to be carried through the tests.
 */
#include "platform/dbf/group_by.h"

#include "platform/dbf/error.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"
#include "platform/text/bytes.h"

#include <gtest/gtest.h>

namespace dbf {
namespace {

using text::Decimal;

// Loads of a day: plant unit, customer, truck, volume, kind; record 4 delete-marked.
std::unique_ptr<MemTable> loads()
{
    auto t = std::make_unique<MemTable>(
        std::vector<FieldDef>{N("UNIT", 1), C("SAHO", 8), C("CNO", 4), N("LUBE", 6, 1), N("CHEK", 1)}, "loads");
    const struct {
        int unit;
        const char* saho;
        const char* cno;
        const char* lube;
        int chek;
        bool deleted;
    } rows[] = {
        {2, "나건설", "0102", "6.0", 0, false}, {1, "가건설", "0101", "5.5", 0, false},
        {2, "나건설", "0103", "4.0", 2, false}, {1, "가건설", "0101", "9.0", 0, true},
        {1, "가건설", "0104", "3.0", 1, false}, {1, "다건설", "0101", "2.5", 0, false},
    };
    for (const auto& r : rows) {
        Record record(t->structure());
        record.setNumber("UNIT", r.unit);
        record.setText("SAHO", text::utf8ToCp949(r.saho));
        record.setText("CNO", r.cno);
        record.setNumber("LUBE", *Decimal::parse(r.lube));
        record.setNumber("CHEK", r.chek);
        record.setDeleted(r.deleted);
        // Append order gives the record numbers 1 to 6, and with them which record counts as the
        // first or last of its group.
        t->append(record);
    }
    return t;
}

struct Row {
    std::string key1, key2, last;
    std::string sum;
    int count;
    // Compares all five members, so EXPECT_EQ can take two vectors of rows as they are.
    friend bool operator==(const Row&, const Row&) = default;
};

std::string shown(const Record& r, int field)
{
    // A character field is filled with blanks to its width: 가건설 takes 6 bytes of SAHO's 8, so
    // without the trim it would not equal the expected text.
    return text::cp949ToUtf8(text::trim(std::string(r.fieldBytes(field))));
}

// key1, key2 and last read as their trimmed bytes in UTF-8, the sum as its digits.
std::vector<Row> rowsOf(const MemTable& result, bool twoKeys)
{
    std::vector<Row> out;
    for (std::uint32_t i = 1; i <= result.recordCount(); ++i) {
        const Record r = result.read(i);
        // f walks the result's fields from left to right: the keys, the one last field, the sum,
        // the count. A grouping with first fields or a second sum does not fit this layout.
        int f = 0;
        Row row;
        row.key1 = shown(r, f++);
        if (twoKeys)
            row.key2 = shown(r, f++);
        row.last = shown(r, f++);
        row.sum = r.number(f++).toString();
        row.count = static_cast<int>(r.number(f).toInt());
        out.push_back(row);
    }
    return out;
}

TEST(GroupBy, OneRowPerKeyInKeyOrderWithSumsCountsAndTheLastRecordsFields)
{
    const auto source = loads();
    Grouping byUnitAndCustomer;
    byUnitAndCustomer.keys = {"UNIT", "SAHO"};
    byUnitAndCustomer.last = {"CNO"};
    byUnitAndCustomer.sums = {{"LUBE", "TOTAL", 8, 1, {}}};
    byUnitAndCustomer.countAs = "CNT";
    const auto result = groupBy(*source, byUnitAndCustomer, true, "result");
    EXPECT_EQ(result->name(), "result");
    EXPECT_EQ(result->structure()->field(0).type, FieldType::Numeric); // a key keeps its definition
    // Group (1, 가건설) is made of records 2 and 5: 5.5 + 3.0 = 8.5, and its CNO is that of record 5.
    // Record 4 would have added 9.0 but is delete-marked, and the third argument true leaves it
    // out.
    EXPECT_EQ(rowsOf(*result, true),
              (std::vector<Row>{{"1", "가건설", "0104", "8.5", 2},
                                {"1", "다건설", "0101", "2.5", 1},
                                {"2", "나건설", "0103", "10.0", 2}}));

    // The delete-marked record counts when asked; a condition leaves records out.
    Grouping byTruck;
    byTruck.keys = {"CNO"};
    byTruck.last = {"SAHO"};
    byTruck.sums = {{"LUBE", "TOTAL", 8, 1, {}}};
    byTruck.countAs = "CNT";
    // With false, record 4 joins truck 0101: 5.5 + 9.0 + 2.5 = 17.0 over three records. The last
    // of them is record 6, hence 다건설.
    EXPECT_EQ(rowsOf(*groupBy(*source, byTruck, false), false),
              (std::vector<Row>{{"0101", "", "다건설", "17.0", 3},
                                {"0102", "", "나건설", "6.0", 1},
                                {"0103", "", "나건설", "4.0", 1},
                                {"0104", "", "가건설", "3.0", 1}}));
    byTruck.where = [](const Record& r) { return r.number("CHEK") == Decimal(0); };
    // Trucks 0103 and 0104 have just one load apiece, with CHEK 2 and 1, so no record of theirs
    // passes and they get no row at all rather than a row of zeros.
    EXPECT_EQ(rowsOf(*groupBy(*source, byTruck, true), false),
              (std::vector<Row>{{"0101", "", "다건설", "8.0", 2}, {"0102", "", "나건설", "6.0", 1}}));
}

TEST(GroupBy, OverAWorkAreaFollowsItsDeletedSwitchAndLeavesItsCursor)
{
    bool hideDeleted = true;
    WorkArea area(5, "LOADS", loads(), &hideDeleted);
    area.go(3);
    Grouping byTruck;
    byTruck.keys = {"CNO"};
    byTruck.countAs = "CNT";
    // Row 1 is truck 0101, the lowest key: records 2 and 6, with the delete-marked record 4
    // hidden.
    EXPECT_EQ(groupBy(area, byTruck)->read(1).number("CNT"), Decimal(2));
    // The area was given the address of this switch, so flipping it reaches the next groupBy
    // without reopening anything.
    hideDeleted = false;
    EXPECT_EQ(groupBy(area, byTruck)->read(1).number("CNT"), Decimal(3));
    EXPECT_EQ(area.recno(), 3u);
    Grouping all; // no keys: one group
    all.countAs = "CNT";
    const auto total = groupBy(*loads(), all, true);
    ASSERT_EQ(total->recordCount(), 1u);
    EXPECT_EQ(total->read(1).number("CNT"), Decimal(5));
}

TEST(GroupBy, RefusesWhatCannotBeGroupedAndMakesNothing)
{
    const auto source = loads();
    // The members of Grouping are filled by position here, so reordering them changes what these
    // cases test. In the last case a sum of width 3 with one decimal holds at most 9.9, while unit
    // 2 adds up to 6.0 + 4.0 = 10.0.
    const struct {
        Grouping grouping;
        ErrorCode code;
    } cases[] = {
        {Grouping{{"TRUCK"}, {}, {}, "", 5, {}, {}}, ErrorCode::FieldNotFound},
        {Grouping{{"CNO"}, {"NAME"}, {}, "", 5, {}, {}}, ErrorCode::FieldNotFound},
        {Grouping{{"CNO"}, {}, {}, "", 5, {}, {"NAME"}}, ErrorCode::FieldNotFound},
        {Grouping{{"CNO"}, {}, {{"SAHO", "TOTAL", 8, 0, {}}}, "", 5, {}, {}}, ErrorCode::WrongType},
        {Grouping{{"UNIT"}, {}, {{"LUBE", "TOTAL", 3, 1, {}}}, "", 5, {}, {}}, ErrorCode::NumericOverflow},
    };
    for (const auto& c : cases) {
        try {
            groupBy(*source, c.grouping, true);
            ADD_FAILURE() << "grouped";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), c.code) << e.what();
        }
    }
}

TEST(GroupBy, TakesFieldsOfTheFirstRecordAndSumsOrCountsOnlyTheRecordsASumAsksFor)
{
    const auto source = loads();
    Grouping byCustomer;
    byCustomer.keys = {"SAHO"};
    byCustomer.first = {"CNO"};
    byCustomer.last = {"UNIT"};
    const auto valid = [](const Record& r) { return r.number("CHEK") == Decimal(0); };
    // The condition belongs to one sum and does not remove records from the group. For 가건설, record
    // 5 has CHEK 1: it is missing from VALID (5.5) and NVALID (1) but is still counted in ALL (2).
    byCustomer.sums = {{"LUBE", "VALID", 8, 1, valid}, {"", "NVALID", 4, 0, valid}, {"", "ALL", 4, 0, {}}};
    const auto result = groupBy(*source, byCustomer, true);
    ASSERT_EQ(result->recordCount(), 3u);
    const struct {
        const char* saho;
        const char* firstTruck;
        int lastUnit;
        const char* valid;
        int validCount, all;
    } expected[] = {
        {"가건설", "0101", 1, "5.5", 1, 2}, {"나건설", "0102", 2, "6.0", 1, 2}, {"다건설", "0101", 1, "2.5", 1, 1}};
    for (std::uint32_t i = 1; i <= 3; ++i) {
        const Record r = result->read(i);
        const auto& e = expected[i - 1];
        EXPECT_EQ(shown(r, 0), e.saho);
        EXPECT_EQ(shown(r, 1), e.firstTruck) << "first, after the keys";
        EXPECT_EQ(r.number(2), Decimal(e.lastUnit)) << "then the last";
        EXPECT_EQ(r.number("VALID").toString(), e.valid);
        EXPECT_EQ(r.number("NVALID"), Decimal(e.validCount));
        EXPECT_EQ(r.number("ALL"), Decimal(e.all));
    }

    // No keys and no record that counts: no row.
    Grouping none;
    none.sums = {{"LUBE", "TOTAL", 8, 1, {}}};
    // Without keys a single total row might be expected, but a group comes into being with its
    // first accepted record, so nothing accepted means an empty table.
    none.where = [](const Record&) { return false; };
    EXPECT_EQ(groupBy(*source, none, true)->recordCount(), 0u);
}

} // namespace
} // namespace dbf
