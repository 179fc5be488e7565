// The trips per truck (myResult2): which slips count, the driver name, the order, and the
// header sort that keeps the current row.
#include "core/records/day_file_layouts.h"
#include "core/console/truck_trips.h"
#include "platform/dbf/mem_table.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using core::TripColumn;
using core::TruckTrips;
using text::utf8ToCp949;

struct Slip {
    const char* truck;
    const char* driver;   // UTF-8
    int chek;
    bool markedDeleted = false;
};

std::unique_ptr<dbf::MemTable> slipsOf(const std::vector<Slip>& slips)
{
    auto table = std::make_unique<dbf::MemTable>(core::slipLayout(), "SO090305");
    dbf::Record r(table->structure());
    for (const Slip& s : slips) {
        r.setText("CNO", s.truck);
        r.setText("NAME", utf8ToCp949(s.driver));
        r.setNumber("CHEK", s.chek);
        r.setDeleted(s.markedDeleted);
        table->append(r);
    }
    return table;
}

// A row as the result stores it: the code and the name padded to the slip layout's widths.
TruckTrips::Row expected(const char* truck, const char* driverUtf8, int trips)
{
    std::string name = utf8ToCp949(driverUtf8);
    name.resize(10, ' ');
    std::string code(truck);
    code.resize(4, ' ');
    return {code, name, trips};
}

std::vector<Slip> aDay()
{
    return {
        {"0303", "박기사", 0},
        {"0101", "김기사", 0},
        {"0101", "김철수", 1},      // deleted: does not count
        {"0202", "이기사", 0},
        {"0101", "최기사", 5},      // a return load counts
        {"0404", "정기사", 1},      // only a deleted slip: no row
        {"0202", "강기사", 2},      // reissued counts
        {"0303", "한기사", 1},      // the last slip of 0303 is deleted: its name is not taken
    };
}

TEST(TruckTrips, CountsEverySlipButTheDeletedOnesInTruckOrder)
{
    const auto slips = slipsOf(aDay());
    TruckTrips trips;
    trips.rebuild(*slips, true);
    const std::vector<TruckTrips::Row> want = {
        expected("0101", "최기사", 2),   // three slips, one deleted, one return load
        expected("0202", "강기사", 2),
        expected("0303", "박기사", 1),
    };
    EXPECT_EQ(trips.rows(), want);
    EXPECT_EQ(trips.sortColumn(), -1);
    ASSERT_TRUE(trips.current());
    EXPECT_EQ(trips.current()->truck, "0101");
}

TEST(TruckTrips, DeleteMarkedRecordsAreLeftOutWhileHidden)
{
    const auto slips = slipsOf({{"0101", "김기사", 0}, {"0101", "이기사", 0, true}});
    TruckTrips trips;
    trips.rebuild(*slips, true);
    EXPECT_EQ(trips.rows(), std::vector<TruckTrips::Row>{expected("0101", "김기사", 1)});
    trips.rebuild(*slips, false);
    EXPECT_EQ(trips.rows(), std::vector<TruckTrips::Row>{expected("0101", "이기사", 2)});
}

TEST(TruckTrips, AnEmptyDayHasNoRows)
{
    const auto slips = slipsOf({});
    TruckTrips trips;
    trips.rebuild(*slips, true);
    EXPECT_TRUE(trips.rows().empty());
    EXPECT_FALSE(trips.current());
}

TEST(TruckTrips, SortByDriverKeepsTheCurrentRowAndRebuildGoesBackToTruckOrder)
{
    const auto slips = slipsOf({{"0101", "하기사", 0}, {"0202", "가기사", 0}, {"0303", "나기사", 0}});
    TruckTrips trips;
    trips.rebuild(*slips, true);
    trips.area().go(3);   // truck 0303
    ASSERT_EQ(trips.current()->truck, "0303");

    ASSERT_TRUE(trips.sortBy(TripColumn::Driver));
    EXPECT_EQ(trips.sortColumn(), 1);
    EXPECT_EQ(trips.current()->truck, "0303");
    EXPECT_EQ(trips.area().recno(), 3u);
    const std::vector<TruckTrips::Row> byName = {
        expected("0202", "가기사", 1), expected("0303", "나기사", 1), expected("0101", "하기사", 1)};
    EXPECT_EQ(trips.rows(), byName);
    // The cursor walks the new order from where it stands.
    trips.area().skip(1);
    EXPECT_EQ(trips.current()->truck, "0101");

    ASSERT_TRUE(trips.sortBy(TripColumn::Truck));
    EXPECT_EQ(trips.sortColumn(), 0);
    EXPECT_EQ(trips.rows().front().truck, "0101");

    EXPECT_FALSE(trips.sortBy(TripColumn::Trips));
    EXPECT_EQ(trips.sortColumn(), 0);

    trips.sortBy(TripColumn::Driver);
    trips.rebuild(*slips, true);
    EXPECT_EQ(trips.sortColumn(), -1);
    EXPECT_EQ(trips.rows().front().truck, "0101");
    EXPECT_EQ(trips.rows().back().truck, "0303");
}

} // namespace
