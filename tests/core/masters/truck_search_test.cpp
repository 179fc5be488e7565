/*
 * Checks how a truck is found by the end of its number or the beginning of its driver's name.
 * addTruckOrders gives the area its two sort orders, and the searches then return the first match
 * in number or driver order, not in record order. A hit makes that truck current and a miss leaves
 * the area at end of file, so the tests read the result from the area itself.
 */
#include "core/masters/truck_search.h"

#include "core/records/master_layouts.h"
#include "platform/dbf/mem_table.h"
#include "platform/dbf/work_areas.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace core {
namespace {

class TruckSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto table = std::make_unique<dbf::MemTable>(truckLayout(), "CARNO");
        // Record order differs from number order on purpose.
        const std::vector<std::pair<const char*, const char*>> trucks = {
            {"7312", "박기사"}, {"0412", "김철수"}, {"1200", "이영희"}, {"5512", "김영수"},
            {"9%12", "퍼센트"}, {"0099", "최기사"},
        };
        for (const auto& t : trucks) {
            dbf::Record r(table->structure());
            r.setText("CNO", t.first);
            r.setText("NAME", text::utf8ToCp949(t.second));
            table->append(r);
        }
        area = &areas.open(5, std::move(table), "IM_CAR");
        // The orders are added after the rows are in place and before any search.
        addTruckOrders(*area);
    }

    // Number of the current truck, which is how a search reports what it found.
    std::string number() const { return area->trimmed("CNO"); }

    dbf::WorkAreas areas;
    dbf::WorkArea* area = nullptr;
};

TEST_F(TruckSearch, NumberEndFindsTheFirstInNumberOrder)
{
    ASSERT_TRUE(findTruckByNumberEnd(*area, "12"));
    EXPECT_EQ(number(), "0412");   // before 5512 and 7312; 1200 only begins with 12
    // Blanks on both sides are dropped, so this searches for 312 and only 7312 ends so.
    ASSERT_TRUE(findTruckByNumberEnd(*area, " 312 "));
    EXPECT_EQ(number(), "7312");
    ASSERT_TRUE(findTruckByNumberEnd(*area, "1200"));
    EXPECT_EQ(number(), "1200");
}

// Blanks reduce to an empty text, which every number ends with, so the lowest number wins although
// it is the last record.
TEST_F(TruckSearch, EmptyTextFindsTheFirstTruck)
{
    ASSERT_TRUE(findTruckByNumberEnd(*area, "   "));
    EXPECT_EQ(number(), "0099");
}

TEST_F(TruckSearch, MissLeavesNoCurrentTruck)
{
    EXPECT_FALSE(findTruckByNumberEnd(*area, "77"));
    EXPECT_TRUE(area->eof());
}

// Read as wildcards, %12 would find 0412 first and _2 would fit several numbers. Taken literally,
// the first finds only 9%12 and the second nothing.
TEST_F(TruckSearch, TypedTextIsDataNotAPattern)
{
    ASSERT_TRUE(findTruckByNumberEnd(*area, "%12"));
    EXPECT_EQ(number(), "9%12");
    EXPECT_FALSE(findTruckByNumberEnd(*area, "_2"));
}

// Two drivers begin with 김. Name order puts 5512 first, although 0412 comes earlier both by number
// and by record.
TEST_F(TruckSearch, DriverBeginsWithInDriverOrder)
{
    ASSERT_TRUE(findDriver(*area, text::utf8ToCp949("김")));
    EXPECT_EQ(number(), "5512");   // 김영수 before 김철수
    ASSERT_TRUE(findDriver(*area, text::utf8ToCp949("이영")));
    EXPECT_EQ(number(), "1200");
    EXPECT_FALSE(findDriver(*area, text::utf8ToCp949("정")));
}

// SetUp has already added the two orders, so a second call must leave the count at 2.
TEST_F(TruckSearch, OrdersAreAddedOnce)
{
    addTruckOrders(*area);
    EXPECT_EQ(area->orders().size(), 2u);
}

} // namespace
} // namespace core
