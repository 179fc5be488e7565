/*
 * Lays out the batch list by fixed byte columns and gathers it, page by page, into one byte
 * string. The free functions build single lines without their CR; BatchListText adds line ends,
 * page breaks and headings and counts the lines. A record goes through startRecord first, which
 * may close the page, and then appends its lines. The set values added last are kept, since the
 * actual and error lines need them. The day total bypasses the page count, so it has to come last.
 */
#include "plant/panel_import/batch_list_text.h"

#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"

#include <cstdio>

namespace plant {

namespace {

using text::Decimal;

// The percentages end here: 143 + 4 x 5 - 1 = 162, and for the five moistures 138 + 5 x 5 - 1 =
// 162.
constexpr std::size_t kLineWidth = 162;
// The last weight starts at 132 and takes 6 bytes, so it ends at 137.
constexpr std::size_t kDayTotalWidth = 137;

// Indices into PanelWeights.
enum Weight : std::size_t { S1, S2, S3, G1, G2, C1, C2, C3, W1, W2, AD1, AD2, AD3, AD4 };

// Columns count code page bytes, where a Korean syllable takes two and not the three of UTF-8, so
// text has to be converted before it is placed.
std::string k(std::string_view utf8) { return text::utf8ToCp949(utf8); }

std::string n(const Decimal& value, int width, int decimals = 0) { return text::str(value, width, decimals); }

// `bytes` at the byte columns from `first` on (counted from 1).
void put(std::string& line, std::size_t first, std::string_view bytes)
{
    // Growing first keeps replace from getting a start past the end, which would throw. Six bytes
    // put at 34 fill columns 34 to 39, over whatever stood there.
    if (line.size() < first - 1 + bytes.size())
        line.resize(first - 1 + bytes.size(), ' ');
    line.replace(first - 1, bytes.size(), bytes);
}

// Percentages side by side, each N(5,1), from `first`.
template <std::size_t N>
void putPercents(std::string& line, std::size_t first, const std::array<Decimal, N>& values)
{
    // From 143, four values start at 143, 148, 153 and 158.
    for (std::size_t i = 0; i < N; ++i)
        put(line, first + 5 * i, n(values[i], 5, 1));
}

// The bytes of `s` from `start` (from 0), at most `length`, never half a Korean character.
std::string part(const std::string& s, std::size_t start, std::size_t length)
{
    // A start past the end gives an empty text, so short input leaves a gap instead of throwing.
    if (start >= s.size())
        return {};
    return text::rtrim(text::substrBytes(s, start, std::min(length, s.size() - start)));
}

std::string last(const std::string& s, std::size_t length)
{
    return s.size() <= length ? s : part(s, s.size() - length, length);
}

// "1234567" gives "4567", and "12" is padded to "  12".
std::string truckText(const std::string& cno) { return text::padLeft(last(text::trim(cno), 4), 4); }

// "25 240 15" gives "25-240-15".
std::string mixTypeText(const std::string& type)
{
    const std::string t = text::trim(type);
    return text::fitBytes(part(t, 0, 2) + "-" + part(t, 3, 3) + "-" + last(t, 2), 9);
}

// "0930" gives "09:30".
std::string timeText(const std::string& time)
{
    const std::string t = text::trim(time);
    return text::fitBytes(part(t, 0, 2) + ":" + last(t, 2), 5);
}

} // namespace

std::string panelErrorText(const Decimal& actual, const Decimal& set)
{
    // Tested before the set weight, so nothing weighed against a set 500 prints as no error and
    // not as -100 %.
    if (actual.isZero())
        return " 0.00";
    const Decimal difference = actual - set;
    const std::string sign = difference.isNegative() ? "-" : " ";
    // Keeps a zero divisor from the division below.
    if (set.isZero())
        return sign + "****";
    // The sign has a place of its own, so the number is formatted without one: 985 against 1000
    // gives 15 x 100 / 1000 = 1.5, printed "-1.50"; 1020 gives " 2.00".
    const Decimal magnitude = difference.isNegative() ? -difference : difference;
    return sign + n(Decimal::divide(magnitude * Decimal(100), set, 12), 4, 2);
}

std::string batchListTitleLine() { return std::string(77, ' ') + "BATCH LIST" + std::string(66, ' ') + "\t "; }

std::string batchListDateLine(const text::Date& workDate, int page)
{
    char year[8], month[4], day[4];
    std::snprintf(year, sizeof year, "%04d", workDate.year());
    std::snprintf(month, sizeof month, "%02d", workDate.month());
    std::snprintf(day, sizeof day, "%02d", workDate.day());
    return "  " + std::string(year) + k("년 ") + month + k("월 ") + day + k("일") + std::string(128, ' ')
        + "Page: " + n(Decimal(page), 7);
}

std::string batchListRuleLine() { return " " + std::string(162, '='); }

std::string batchListColumnHeadingLine()
{
    return k(
        " BNO 차번호   규 격     SNO    M3     TIME      S1     S2     S3     G1     G2     C1    C2      F     W1 "
        "   W2    A1     A2    A3    A4  MOS1 MOS2 MOS3 MOG1 MOG2");
}

// The label takes 11 code page bytes after the 132 blanks, so S1G1 stands at 144 to 147, over the
// last four places of the value put at 143.
std::string batchListRetainedHeadingLine() { return std::string(132, ' ') + k("잔류율(％) S1G1 S1G2 S2G1 S2G2"); }

std::string batchListPassingHeadingLine() { return std::string(132, ' ') + k("통과율(％) G1S1 G1S2 G2S1 G2S2"); }

std::string batchListSetLine(const PanelSetValues& set)
{
    const PanelWeights& w = set.weights;
    std::string line(kLineWidth, ' ');
    put(line, 34, k("설정치"));
    // A material ends in the same column on the set, actual, error and day total lines, whatever
    // the width: S1 ends at 50 from 47 + 4 - 1, 45 + 6 - 1, 46 + 5 - 1 and 44 + 7 - 1. A changed
    // start or width has to keep that end.
    put(line, 47, n(w[S1], 4));
    put(line, 54, n(w[S2], 4));
    put(line, 61, n(Decimal(0), 4)); // sand 3 is not printed
    put(line, 68, n(w[G1], 4));
    put(line, 75, n(w[G2], 4));
    put(line, 82, n(w[C1], 4));
    put(line, 88, n(w[C2], 5, 1));
    put(line, 95, n(w[C3], 5, 1));
    put(line, 100, n(w[W1], 6));
    put(line, 106, n(w[W2], 6));
    put(line, 114, n(w[AD1], 5, 2));
    put(line, 121, n(w[AD2], 5, 2));
    put(line, 127, n(w[AD3], 5, 2));
    put(line, 133, n(w[AD4], 5, 2));
    putPercents(line, 138, set.moistures);
    return line;
}

std::string batchListActualLine(const PanelActualValues& actual, const PanelSetValues& set)
{
    const PanelWeights& w = actual.weights;
    std::string line(kLineWidth, ' ');
    put(line, 2, n(actual.bno, 4));
    put(line, 8, truckText(actual.cno));
    put(line, 14, mixTypeText(actual.type));
    put(line, 24, n(actual.sno, 4));
    put(line, 29, n(actual.m3, 6, 2));
    put(line, 38, timeText(actual.time));
    put(line, 45, n(w[S1], 6));
    put(line, 52, n(w[S2], 6));
    put(line, 59, n(w[S3], 6));
    put(line, 66, n(w[G1], 6));
    put(line, 73, n(w[G2], 6));
    put(line, 80, n(w[C1], 6));
    put(line, 87, n(w[C2], 6, 1));
    put(line, 94, n(w[C3], 6, 1));
    put(line, 100, n(w[W1], 6));
    put(line, 106, n(w[W2], 6));
    put(line, 113, n(w[AD1], 6, 2));
    put(line, 120, n(w[AD2], 6, 2));
    put(line, 126, n(w[AD3], 6, 2));
    put(line, 132, n(w[AD4], 6, 2));
    // The grading values are the set record's; they are split over this line and the error line to
    // match the two heading lines.
    putPercents(line, 143, set.retained);
    return line;
}

std::string batchListErrorLine(const PanelActualValues& actual, const PanelSetValues& set)
{
    static constexpr std::pair<Weight, std::size_t> kColumns[] = {
        {S1, 46},  {S2, 53},  {G1, 67},   {G2, 74},   {C1, 81},   {C2, 88},   {C3, 95},
        {W1, 101}, {W2, 107}, {AD1, 114}, {AD2, 121}, {AD3, 127}, {AD4, 133},
    };
    std::string line(kLineWidth, ' ');
    put(line, 34, k("오차율  (％)"));
    // The table leaves S3 out; its columns get a fixed text below.
    for (const auto& [weight, first] : kColumns)
        put(line, first, panelErrorText(actual.weights[weight], set.weights[weight]));
    put(line, 60, " 0.00"); // sand 3
    putPercents(line, 143, set.passing);
    return line;
}

std::string batchListDayTotalLine(const Decimal& m3, const PanelWeights& w)
{
    std::string line(kDayTotalWidth, ' ');
    put(line, 1, " D.TOTAL");
    // Ends at 34 like the batch's own volume, with three more places for the sum.
    put(line, 26, n(m3, 9, 2));
    put(line, 44, n(w[S1], 7));
    put(line, 51, n(w[S2], 7));
    put(line, 58, n(w[S3], 7));
    put(line, 65, n(w[G1], 7));
    put(line, 72, n(w[G2], 7));
    put(line, 79, n(w[C1], 7));
    put(line, 86, n(w[C2], 7, 1));
    put(line, 93, n(w[C3], 7, 1));
    put(line, 100, n(w[W1], 6));
    put(line, 106, n(w[W2], 6));
    put(line, 112, n(w[AD1], 7, 2));
    put(line, 119, n(w[AD2], 7, 2));
    put(line, 126, n(w[AD3], 6, 2));
    put(line, 132, n(w[AD4], 6, 2));
    return line;
}

BatchListText::BatchListText(const text::Date& workDate, long linesPerPage)
    : date_(workDate), linesPerPage_(linesPerPage)
{
}

void BatchListText::line(const std::string& bytes)
{
    bytes_ += bytes;
    bytes_ += '\r';
    ++line_;
}

void BatchListText::startRecord()
{
    // Asked before a record and not within it, so a page may run over: at 60 lines per page, the
    // set line of batch 18 brings the first page to 59, its actual record to 61, and batch 19
    // opens the next page.
    if (line_ >= linesPerPage_) {
        bytes_ += "\f\r\n";
        line_ = 0;
    }
    if (line_ != 0)
        return;
    // page_ goes up below, so title and date stand on the first page alone: 7 heading lines there,
    // 5 on later pages.
    if (page_ == 1) {
        line(batchListTitleLine());
        line(batchListDateLine(date_, page_));
    }
    line(batchListRuleLine());
    line(batchListColumnHeadingLine());
    line(batchListRetainedHeadingLine());
    line(batchListPassingHeadingLine());
    line(batchListRuleLine());
    ++page_;
}

void BatchListText::addSet(const PanelSetValues& set)
{
    startRecord();
    // Kept across a page break, so an actual record that lands on the next page is still compared
    // with its own set.
    set_ = set;
    line(batchListSetLine(set));
}

// Prints nothing, yet can cause the page break: when the set line has reached the limit, the
// headings come here and the actual line follows them.
void BatchListText::addUnread() { startRecord(); }

void BatchListText::addActual(const PanelActualValues& actual)
{
    startRecord();
    // The error line is followed by an empty line; the two count as two.
    bytes_ += batchListActualLine(actual, set_) + "\r" + batchListErrorLine(actual, set_) + "\r\r";
    line_ += 2;
}

void BatchListText::addDayTotal(const Decimal& m3, const PanelWeights& weights)
{
    // Written without startRecord and without counting, so it opens no new page; the form feed
    // ends the list.
    bytes_ += "\r\r" + batchListDayTotalLine(m3, weights) + "\r\f";
}

} // namespace plant
