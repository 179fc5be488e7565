// The charts of the daily report: the volume per mix (after the by-mix kind) and the trips
// per truck (after the by-truck kind). A chart is fed a data block: two lines, each ended by
// CR LF; line 1 a TAB and a label for every row, line 2 a TAB and its value as text, in the
// rows' order. The block is kept in the first record's memo gen1 of the chart table (GRAPH2
// for the mix chart, GRAPH1 for the truck chart), where the chart on the screen and in the
// printed report reads it.
#pragma once

#include "platform/dbf/record_source.h"
#include "platform/dbf/work_area.h"

#include <string>
#include <string_view>
#include <vector>

namespace slips {

// BHAP as stored (blanks kept) and 출하량 as 7 characters with 2 decimals.
std::string mixChartBlock(const dbf::RecordSource& byMixRows);
// CNO and 회전수 as 3 characters without decimals.
std::string truckChartBlock(const dbf::RecordSource& byTruckRows);

// Writes the block into the chart table's first record (appending it when the table is empty).
void storeChartBlock(dbf::WorkArea& chartTable, const std::string& block);
// The block the chart table holds; empty when it holds none.
std::string storedChartBlock(const dbf::WorkArea& chartTable);

// A block as the chart draws it: labels (code page 949, blanks trimmed) and values. A value
// that is no number counts 0; a block that is not two lines gives no bars.
struct ChartBars {
    std::vector<std::string> labels;
    std::vector<double> values;
};
ChartBars chartBars(std::string_view block);

} // namespace slips
