// The queue advance: rows and their issued flags move up one row from the current row.
#include "queue_fixture.h"

#include "core/queue/queue_advance.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

class QueueAdvance : public QueueTest {
protected:
    // Rows 1 to 6 hold trucks "1" to "6"; `flags` are the issued flags of rows 1 to 6.
    void fill(int unit, const std::string& flags)
    {
        for (int row = 1; row <= 6; ++row) {
            setLoad(unit, row, 1, std::to_string(row).c_str(), "6.00", "1005",
                    {{"SAHO", k("거래처") + std::to_string(row)}, {"TOT_YE", std::to_string(row * 10)}});
            plantUnitState(session->g, unit).issued[static_cast<std::size_t>(row - 1)] = flags[static_cast<std::size_t>(row - 1)] == '1';
        }
    }
    std::string trucks(int unit)
    {
        std::string all;
        for (int row = 1; row <= 6; ++row)
            all += truckOf(unit, row);
        return all;
    }
    std::string flags(int unit)
    {
        std::string all;
        for (bool f : plantUnitState(session->g, unit).issued)
            all += f ? '1' : '0';
        return all;
    }
};

TEST_F(QueueAdvance, MovesRowsAndFlagsUpFromTheCurrentRow)
{
    struct Case {
        int unit, from;
        const char* flagsBefore;
        const char* trucksAfter;
        const char* flagsAfter;
    };
    const Case cases[] = {
        // Row 5 and flag 5 keep their values until the console writes that row again.
        {1, 1, "100000", "234556", "000000"},
        {1, 1, "010010", "234556", "100110"}, // a flagged row arrives in row 1 flagged
        {1, 1, "000011", "234556", "000111"}, // row 6 untouched
        {2, 1, "110000", "234556", "100000"},
        {1, 3, "111110", "124556", "111110"},
        {1, 4, "000100", "123556", "000000"},
        {1, 5, "000011", "123456", "000011"}, // from row 5 or below nothing moves
        {2, 6, "000001", "123456", "000001"},
        {1, 0, "100000", "123456", "100000"}, // an unset current row moves nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unit " + std::to_string(c.unit) + " from " + std::to_string(c.from) + " flags " + c.flagsBefore);
        fill(c.unit, c.flagsBefore);
        plantUnitState(session->g, c.unit).currentRow = c.from;
        c.unit == 1 ? up_data(*session) : up2_data(*session);
        EXPECT_EQ(trucks(c.unit), c.trucksAfter);
        EXPECT_EQ(flags(c.unit), c.flagsAfter);
        if (c.from >= 1 && c.from <= 6) {
            EXPECT_EQ(area(plantUnit(c.unit).queue).recno(), static_cast<std::uint32_t>(c.from));
        }
    }
}

TEST_F(QueueAdvance, CopiesEveryFieldOfTheRowBelow)
{
    fill(1, "000000");
    setRow(1, 2, {{"MOLTAL", "3"}, {"M_BCODE", "1-001"}, {"MOLLUBE", "1.50"}, {"TYPE", "25-240-15WRA"}});
    const dbf::Record before = area(area::kQueue1).source().read(2);
    session->g.ip_pos = 1;
    up_data(*session);
    area(area::kQueue1).refresh();
    EXPECT_EQ(area(area::kQueue1).source().read(1).bytes(), before.bytes());
    // The other unit's queue is not touched.
    EXPECT_EQ(truckOf(2, 1), "");
}

} // namespace
} // namespace core::testing
