// The plant-link data block of the first three queue rows.
#include "queue_fixture.h"

#include "core/queue/plant_link_block.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

using Row = std::array<std::string, 8>;

class PlantLinkBlock : public QueueTest {};

TEST_F(PlantLinkBlock, RowsOfTheQueueAsNumbersAndText)
{
    // BCODE "2-105" is split at the hyphen into "2" and "105", and TOT_YE "60" comes out with two
    // decimals as "60.00".
    setLoad(1, 1, 2, "123", "6.00", "1005",
            {{"BCODE", "2-105"}, {"TOT_YE", "60"}, {"SAHO", k("대한건설")}, {"HYUN", k("강남")}});
    setLoad(1, 2, 0, "77");                                       // no load: CODE 0
    // With a blank before the hyphen the series becomes "0" and the number is padded to "0007".
    setLoad(1, 3, 3, "9", "0", "1005", {{"BCODE", " -7"}});      // a load of 0 m3, blank series
    session->g.PANNO = "1";
    // Set beforehand so that the clearing of unit 2's block can be seen.
    session->g.bpdata2[0][0] = "1";

    bpdata_put(*session);

    const Row first = session->g.bpdata1[0];
    EXPECT_EQ((Row{first[0], first[1], first[2], first[3], first[4], first[5], first[6], ""}),
              (Row{"1", "2", "105", "6.00", "123", "60.00", "0", ""}));
    // The text joins fixed-width parts without separators: series, number in four digits, 6.00 as
    // "0600", truck as "0123", then both names as stored.
    EXPECT_EQ(first[7], "2" "0105" "0600" "0123" + area(area::kQueue1).source().read(1).text("SAHO") +
                            area(area::kQueue1).source().read(1).text("HYUN"));
    EXPECT_EQ(session->g.bpdata1[1], (Row{"0", "0", "0", "0", "0", "0", "0", kNoLoadText}));
    const Row third = session->g.bpdata1[2];
    EXPECT_EQ(third[0], "0") << "a load of 0 m3 is not marked";
    EXPECT_EQ(third[7].substr(0, 13), "0" "0007" "0000" "0009");
    // A call for unit 1 clears unit 2's block too.
    for (const Row& row : session->g.bpdata2)
        EXPECT_EQ(row, (Row{"0", "0", "0", "0", "0", "0", "0", kNoLoadText}));
}

TEST_F(PlantLinkBlock, AQueueOfTwoRowsGetsABlankThirdRow)
{
    dbf::WorkArea& queue = area(area::kQueue2);
    queue.goBottom();
    // Deletes from the bottom, three of five rows, leaving two visible. Deleted records still
    // count, so the appended blank makes recordCount() 6.
    for (int i = 0; i < 3; ++i) {
        queue.deleteCurrent();
        queue.goBottom();
    }
    setLoad(2, 1, 2, "2001");
    session->g.PANNO = "2";
    bpdata_put(*session, queue);
    EXPECT_EQ(queue.recordCount(), 6u) << "a blank row appended after the two rows left visible";
    EXPECT_EQ(session->g.bpdata2[0][0], "1");
    EXPECT_EQ(session->g.bpdata2[2], (Row{"0", "0", "0", "0", "0", "0", "0", kNoLoadText}));
}

} // namespace
} // namespace core::testing
