/*
 * Cuts a text into lines with their exact line ends, and joins edited lines by borrowing the ends
 * of the earlier split. Splitting fills two vectors in step, so one index means the same line in
 * both. Joining matches new lines with old from both ends, and a line with nothing to borrow gets
 * the commonest ending.
 */
#include "platform/text/text_lines.h"

#include <map>

namespace text {

TextLines splitTextLines(std::string_view bytes)
{
    TextLines out;
    std::string line;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\n') {
            out.lines.push_back(std::move(line));
            out.endings.emplace_back("\n");
            line.clear();
            ++i;
        } else if (c == '\r') {
            std::size_t j = i;
            while (j < bytes.size() && bytes[j] == '\r')
                ++j;
            if (j < bytes.size() && bytes[j] == '\n') {
                out.lines.push_back(std::move(line));
                out.endings.emplace_back(bytes.substr(i, j + 1 - i));
                i = j + 1;
            } else {
                // No LF follows the run, so one CR ends the line and the next is read afresh:
                // "a\r\rb" gives "a", "" and "b".
                out.lines.push_back(std::move(line));
                out.endings.emplace_back("\r");
                ++i;
            }
            line.clear();
        } else {
            line += c;
            ++i;
        }
    }
    // "a\n" gives one line, not two, and an empty text gives none.
    if (!line.empty()) {
        out.lines.push_back(std::move(line));
        out.endings.emplace_back();
    }
    return out;
}

namespace {

// On a tie the first ending in byte order wins, since a later one must have a higher count: one LF
// and one CR LF give LF.
std::string commonEnding(const TextLines& original)
{
    std::map<std::string, int> counts;
    for (const std::string& e : original.endings)
        if (!e.empty())
            ++counts[e];
    std::string best = "\r\n";
    int most = 0;
    for (const auto& [ending, count] : counts)
        if (count > most) {
            best = ending;
            most = count;
        }
    return best;
}

} // namespace

std::string joinTextLines(const std::vector<std::string>& lines, const TextLines& original)
{
    // Without this, a single empty line joined against an empty original would come out as CR LF.
    if (lines.empty() || (lines.size() == 1 && lines[0].empty() && original.lines.empty()))
        return {};
    const std::string common = commonEnding(original);
    const std::vector<std::string>& before = original.lines;
    // The lines the edit left alone at the start and at the end keep their own endings; the
    // changed lines between take the endings of the lines they replace, in order.
    std::size_t head = 0;
    while (head < lines.size() && head < before.size() && lines[head] == before[head])
        ++head;
    std::size_t tail = 0;
    // Leaving out the head keeps a line from being matched twice, as when "a", "a" becomes "a".
    while (tail < lines.size() - head && tail < before.size() - head
           && lines[lines.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    // With a, b, c edited to a, x, y, c, head and tail are 1: x takes b's ending, y the common one
    // and c its own.
    auto endingOf = [&](std::size_t i) -> std::string {
        std::size_t from = i;
        if (i >= lines.size() - tail)
            from = before.size() - (lines.size() - i);
        else if (i >= head && i - head >= before.size() - tail - head)
            return common;
        if (from >= original.endings.size())
            return common;
        const std::string& e = original.endings[from];
        const bool lastOfOriginal = from + 1 == original.endings.size();
        return e.empty() && !lastOfOriginal ? common : e;
    };
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        const bool last = i + 1 == lines.size();
        if (last && !original.endings.empty() && original.endings.back().empty())
            break; // the text ended without a line end, and still does
        const std::string e = endingOf(i);
        // The original's unended last line may now have lines after it: "a" edited to a, b gives
        // "a\r\nb".
        out += last || !e.empty() ? e : common;
    }
    return out;
}

} // namespace text
