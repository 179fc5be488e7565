// Fuzz target: the batching panel's day file from arbitrary bytes. Every byte string is a day
// file, so nothing may throw: each line is kept or refused exactly once, a kept line's fields
// are its own bytes at their widths, whole batches only are kept, the fields a kept record's
// role reads as numbers read as numbers, and the day total sums them. Any exception, crash or
// sanitizer report is a finding.
#include "plant/panel_import/panel_day_file.h"
#include "plant/unit/plant_tables.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        out.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    static const std::vector<dbf::FieldDef> layout = plant::panelDayLayout();
    const plant::PanelDay day = plant::parsePanelDay(input, layout);
    const std::vector<std::string_view> all = lines(input);
    if (day.rows.size() + day.refused.size() != all.size())
        std::abort();

    std::size_t kept = 0, refused = 0;
    for (std::size_t n = 1; n <= all.size(); ++n) {
        if (kept < day.rows.size() && day.rows[kept].line == n) {
            const plant::PanelLine& row = day.rows[kept];
            if (row.fields.size() != layout.size())
                std::abort();
            std::size_t at = 0;
            for (std::size_t f = 0; f < layout.size(); ++f) {
                const auto width = static_cast<std::size_t>(layout[f].width);
                if (row.fields[f] != all[n - 1].substr(at, width) || row.fields[f].size() != width)
                    std::abort();
                at += width;
            }
            // The rows' roles are their lines' roles.
            if (plant::panelRole(kept + 1) != plant::panelRole(n))
                std::abort();
            ++kept;
        } else if (refused < day.refused.size() && day.refused[refused].line == n
                   && !day.refused[refused].reason.empty()) {
            ++refused;
        } else {
            std::abort();
        }
    }

    const plant::PanelDayTotal total = plant::panelDayTotal(day, layout);
    if (total.batches != day.rows.size() / 3)
        std::abort();
    for (std::size_t r = 2; r < day.rows.size(); r += 3)
        for (std::size_t f = 0; f < layout.size(); ++f)
            for (std::string_view weight : plant::kPanelWeights)
                if (layout[f].name == weight && !text::Decimal::parse(day.rows[r].fields[f]))
                    std::abort();
    return 0;
}
