// A day of one queue through the script: five trucks in rows 1 to 5 and more advances than
// loads. Each load gets one slip and is handed to the plant once; the rows the queue frees are
// blank.
#include "core/shipping/shipping_script.h"

#include "shipping_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace core::testing {
namespace {

using ShippingQueueDay = ShippingTest;

TEST_F(ShippingQueueDay, FiveLoadsAdvancedSevenTimesGiveFiveSlipsAndEachLoadGoesToThePlantOnce)
{
    std::string script = "link 1 on\n";
    for (int row = 1; row <= 5; ++row)
        script += "queue 1 " + std::to_string(row) + " CODE=1 LUBE=6 S_LUBE=6 CNO=010" + std::to_string(row) + "\n";
    for (int i = 0; i < 7; ++i)
        script += "event 1 print\nevent 1 next\ncheck\n";
    const ParsedScript parsed = parseShippingScript(script);
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].message;
    std::ostringstream out;
    ASSERT_TRUE(runShippingScript(*console, parsed.steps, out));

    area(area::kSlips).refresh();
    const dbf::RecordSource& slips = area(area::kSlips).source();
    ASSERT_EQ(slips.recordCount(), 5u);
    for (std::uint32_t recno = 1; recno <= 5; ++recno) {
        const dbf::Record slip = slips.read(recno);
        EXPECT_EQ(slip.trimmed("CNO"), "010" + std::to_string(recno));
        EXPECT_EQ(slip.number("CONO"), text::Decimal(recno));
        EXPECT_EQ(slip.number("NUGE1"), text::Decimal(recno));
    }
    area(area::kSchedule).refresh();
    const dbf::Record entry = area(area::kSchedule).source().read(1);
    EXPECT_EQ(entry.number("NUGE"), text::Decimal(5));
    EXPECT_EQ(entry.number("CH"), text::Decimal(30));

    // The loads of rows 2 to 5 are handed over as each reaches row 1, once each.
    std::map<std::string, int> handed;
    std::istringstream log(readFile(console->dataSendLog()));
    for (std::string line; std::getline(log, line);) {
        const auto at = line.find("CNO=");
        ASSERT_NE(at, std::string::npos) << line;
        ++handed[line.substr(at + 4, line.find(' ', at) - at - 4)];
    }
    EXPECT_EQ(handed, (std::map<std::string, int>{{"0102", 1}, {"0103", 1}, {"0104", 1}, {"0105", 1}}));
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(queueRow(1, row).number("CODE"), text::Decimal(0)) << "row " << row;
        EXPECT_EQ(queueText(1, row, "CNO"), "") << "row " << row;
    }
}

} // namespace
} // namespace core::testing
