/*
 * Cuts the panel's day text into fixed-width fields and sums the actual records. Three lines in a
 * row make a batch, and a line's place in its three decides its role, which of its fields must be
 * numeric and whether it counts in the totals. parsePanelDay therefore takes or refuses batches
 * whole, so that the rows keep their roles after a refusal. panelDayTotal relies on this and needs
 * the same layout that the day was parsed with.
 */
#include "plant/panel_import/panel_day_file.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace plant {

namespace {

// TIME is listed so that it gets checked, but isNumber holds it to a rule of its own.
constexpr std::array<std::string_view, 4> kActualNumbers = {"BNO", "SNO", "M3", "TIME"};
constexpr std::array<std::string_view, 13> kPercents = {"PS1",  "PS2",  "PS3",  "PG1",  "PG2",  "S1G1", "S1G2",
                                                        "S2G1", "S2G2", "G1S1", "G1S2", "G2S1", "G2S2"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An unread line has its length checked but not its content.
bool readsNumber(PanelRole role, std::string_view name)
{
    switch (role) {
    case PanelRole::Set: return among(kPanelWeights, name) || among(kPercents, name);
    case PanelRole::Actual: return among(kPanelWeights, name) || among(kActualNumbers, name);
    case PanelRole::Unread: break;
    }
    return false;
}

bool isNumber(std::string_view name, std::string_view bytes)
{
    // Digits and blanks alone: "0930" and an all-blank time pass, "09:30" is refused.
    if (name == "TIME")
        return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
    return text::Decimal::parse(bytes).has_value();
}

int layoutWidth(const std::vector<dbf::FieldDef>& layout)
{
    int width = 0;
    for (const dbf::FieldDef& field : layout)
        width += field.width;
    return width;
}

// The fields of one line, or why it does not fit.
std::optional<std::string> checkLine(std::string_view line, PanelRole role, const std::vector<dbf::FieldDef>& layout,
                                     std::vector<std::string>& fields)
{
    const auto width = static_cast<std::size_t>(layoutWidth(layout));
    // A longer line passes and its surplus bytes are ignored. The check also keeps the substr
    // calls below in range.
    if (line.size() < width)
        return "줄이 짧습니다 (" + std::to_string(line.size()) + "바이트, " + std::to_string(width) + "바이트 필요)";
    std::size_t at = 0;
    for (const dbf::FieldDef& field : layout) {
        // Fields lie back to back: widths 4 and 6 take bytes 0-3 and 4-9.
        const std::string_view bytes = line.substr(at, static_cast<std::size_t>(field.width));
        at += static_cast<std::size_t>(field.width);
        if (readsNumber(role, field.name) && !isNumber(field.name, bytes))
            return field.name + " 칸에 숫자가 아닌 글자가 있습니다";
        // Stored as read, blanks included. On a refusal fields is left partly filled, and the
        // caller drops that row.
        fields.emplace_back(bytes);
    }
    return std::nullopt;
}

// The views point into text, so its bytes have to outlive the result.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // An empty line is kept, since it counts for the line numbers and for the place in the
        // batch.
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::size_t fieldIndex(const std::vector<dbf::FieldDef>& layout, std::string_view name)
{
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (layout[i].name == name)
            return i;
    // Thrown even for a day without rows, because panelDayTotal looks its fields up first.
    throw std::invalid_argument("panel day layout without " + std::string(name));
}

} // namespace

PanelRole panelRole(std::size_t recordNumber)
{
    // Numbers count from 1: 1 is set, 2 unread, 3 actual, and 4 starts the next batch.
    switch ((recordNumber - 1) % 3) {
    case 0: return PanelRole::Set;
    case 1: return PanelRole::Unread;
    default: return PanelRole::Actual;
    }
}

PanelDay parsePanelDay(std::string_view text, const std::vector<dbf::FieldDef>& layout)
{
    PanelDay day;
    const std::vector<std::string_view> lines = splitLines(text);
    // The last batch may have one or two lines; it is taken like the others if they are good.
    for (std::size_t first = 0; first < lines.size(); first += 3) {
        // One batch: its lines go in together or not at all.
        const std::size_t last = std::min(first + 3, lines.size());
        std::vector<PanelLine> batch;
        std::vector<RefusedLine> bad;
        for (std::size_t i = first; i < last; ++i) {
            PanelLine row{i + 1, {}};
            if (auto why = checkLine(lines[i], panelRole(i + 1), layout, row.fields))
                bad.push_back({i + 1, std::move(*why)});
            else
                batch.push_back(std::move(row));
        }
        if (bad.empty()) {
            std::move(batch.begin(), batch.end(), std::back_inserter(day.rows));
            continue;
        }
        // Refusals are listed in line order, a bad line with its own reason and the others
        // pointing to the first bad one.
        for (std::size_t i = first; i < last; ++i) {
            const auto own =
                std::find_if(bad.begin(), bad.end(), [&](const RefusedLine& r) { return r.line == i + 1; });
            if (own != bad.end())
                day.refused.push_back(*own);
            else
                day.refused.push_back(
                    {i + 1, "같은 배치의 " + std::to_string(bad.front().line) + "번째 줄이 잘못되어 함께 건너뜁니다"});
        }
    }
    return day;
}

PanelDayTotal panelDayTotal(const PanelDay& day, const std::vector<dbf::FieldDef>& layout)
{
    PanelDayTotal total;
    const std::size_t m3 = fieldIndex(layout, "M3");
    std::array<std::size_t, kPanelWeights.size()> weights{};
    for (std::size_t w = 0; w < weights.size(); ++w)
        weights[w] = fieldIndex(layout, kPanelWeights[w]);
    for (std::size_t r = 0; r < day.rows.size(); ++r) {
        // The role comes from the place among the accepted rows, not from the line number kept in
        // the row.
        if (panelRole(r + 1) != PanelRole::Actual)
            continue;
        const PanelLine& row = day.rows[r];
        ++total.batches;
        // A value that does not parse counts as zero.
        total.m3 += text::Decimal::parse(row.fields[m3]).value_or(text::Decimal());
        for (std::size_t w = 0; w < weights.size(); ++w)
            total.weights[w] += text::Decimal::parse(row.fields[weights[w]]).value_or(text::Decimal());
    }
    return total;
}

} // namespace plant
