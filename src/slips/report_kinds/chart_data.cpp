/*
 * Turns report rows into a two-line text block of chart labels and values, keeps that block in a
 * table, and reads it back as bars. Both lines put a tab before each cell and end with CR LF, and
 * chartBars() accepts only that shape. The stored block always lives in the first record's gen1
 * field.
 */
#include "slips/report_kinds/chart_data.h"

#include "platform/text/bytes.h"
#include "platform/text/decimal.h"

#include <charconv>

namespace slips {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string rightAligned(const text::Decimal& value, int decimals, std::size_t width)
{
    // With 2 decimals and width 7, 12.348 becomes "12.35" with two spaces before it.
    return text::padLeft(value.rounded(decimals).toString(), width);
}

template <class Label, class Value>
std::string block(const dbf::RecordSource& rows, Label label, Value value)
{
    // Rows A and B with 1 and 2 give "\tA\tB\r\n\t1\t2\r\n"; a table without rows gives just the
    // two line ends.
    std::string labels, values;
    for (std::uint32_t recno = 1; recno <= rows.recordCount(); ++recno) {
        const dbf::Record row = rows.read(recno);
        labels += '\t' + label(row);
        values += '\t' + value(row);
    }
    return labels + std::string(kLineEnd) + values + std::string(kLineEnd);
}

std::vector<std::string> cells(std::string_view line)
{
    std::vector<std::string> out;
    // A line without the leading tab has no cells, while a lone tab is one empty cell.
    if (line.empty() || line.front() != '\t')
        return out;
    line.remove_prefix(1);
    for (;;) {
        const auto tab = line.find('\t');
        out.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    return out;
}

} // namespace

std::string mixChartBlock(const dbf::RecordSource& byMixRows)
{
    return block(
        byMixRows, [](const dbf::Record& r) { return r.text("BHAP"); },
        [](const dbf::Record& r) { return rightAligned(r.number("출하량"), 2, 7); });
}

std::string truckChartBlock(const dbf::RecordSource& byTruckRows)
{
    return block(
        byTruckRows, [](const dbf::Record& r) { return r.text("CNO"); },
        [](const dbf::Record& r) { return rightAligned(r.number("회전수"), 0, 3); });
}

void storeChartBlock(dbf::WorkArea& chartTable, const std::string& block)
{
    // The first store creates the record; later ones overwrite it.
    if (chartTable.recordCount() == 0)
        chartTable.appendBlank();
    chartTable.go(1);
    chartTable.update([&block](dbf::Record& record) { record.setText("gen1", block); });
}

std::string storedChartBlock(const dbf::WorkArea& chartTable)
{
    if (chartTable.source().recordCount() == 0)
        return {};
    return chartTable.source().read(1).text("gen1");
}

ChartBars chartBars(std::string_view block)
{
    ChartBars bars;
    const auto first = block.find(kLineEnd);
    if (first == std::string_view::npos)
        return bars;
    const std::string_view rest = block.substr(first + kLineEnd.size());
    const auto second = rest.find(kLineEnd);
    // The second line end must close the block; text after it yields no bars.
    if (second == std::string_view::npos || rest.substr(second + kLineEnd.size()).size() != 0)
        return bars;
    const std::vector<std::string> labels = cells(block.substr(0, first));
    const std::vector<std::string> values = cells(rest.substr(0, second));
    // Labels and values are paired by position, so unequal counts give no bars at all.
    if (labels.size() != values.size())
        return bars;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        bars.labels.push_back(text::trim(labels[i]));
        const auto number = text::Decimal::parse(text::trim(values[i]));
        // An unreadable value becomes 0 rather than being skipped, which keeps later values under
        // their own labels.
        bars.values.push_back(number ? number->toDouble() : 0.0);
    }
    return bars;
}

} // namespace slips
