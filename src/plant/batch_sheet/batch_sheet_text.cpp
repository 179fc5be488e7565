/*
 * Builds the batch sheet as one growing byte string: addLoad and addRefusedLoad append paged
 * lines, addDailyReport appends the closing block, and bytes() hands out the result. Paged text
 * goes through line(), which keeps the count that pageBeforeLine() compares with the page limit
 * before a batch line or a refused load. The daily report writes to the string directly and leaves
 * that count alone, so it belongs after the last load. Weights are picked through kPrinted, which
 * starts with sand although the value arrays start with gravel.
 */
#include "plant/batch_sheet/batch_sheet_text.h"

#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"

#include <cstddef>

namespace plant {

namespace {

using text::Decimal;

constexpr const char* kCrLf = "\r\n";
// The doubled CR closes the second heading rule, counted as one line, and a load's error line,
// counted as two.
constexpr const char* kCrCrLf = "\r\r\n";

// Material indices in the order G1..G5 S1..S3 C1..C3 W1 W2 A1..A4.
constexpr std::size_t G1 = 0, G2 = 1, S1 = 5, S2 = 6, S3 = 7, C1 = 8, C2 = 9, W1 = 11, W2 = 12, A1 = 13, A2 = 14,
                      A3 = 15, A4 = 16;

// The thirteen printed materials, in the sheet's column order.
constexpr std::array<std::size_t, 13> kPrinted = {S1, S2, S3, G1, G2, C1, C2, W1, W2, A1, A2, A3, A4};

// The S1 title ends in column 59 and each later material six columns further on. That is the grid
// of printedWeights: 53 characters stand before the weights, then come fields of six. A width
// changed there has to change here too.
constexpr const char* kColumnHeading =
    " BATCH     DATE    TRUCK I.D CODE  NO.   M3     TIME     S1    S2    S3    G1    G2    C1    C2    W1    W2"
    "    A1    A2    A3    A4";
constexpr const char* kReportTitles =
    " TITLE      |       S1      S2      S3      G1      G2      C1      C2      W1      W2"
    "      A1      A2      A3      A4";

std::string blanks(std::size_t n) { return std::string(n, ' '); }

Decimal magnitude(const Decimal& d) { return d.isNegative() ? -d : d; }

std::string dashedDate(const text::Date& date)
{
    // Relies on ymd() giving eight characters, yyyymmdd, which the three cuts turn into
    // yyyy-mm-dd.
    const std::string ymd = date.ymd();
    return ymd.substr(0, 4) + "-" + ymd.substr(4, 2) + "-" + ymd.substr(6, 2);
}

// Decimals a printed weight shows: C2 one, the admixtures two, the rest none.
int printedDecimals(std::size_t material) { return material >= A1 ? 2 : material == C2 ? 1 : 0; }

std::string printedWeights(const MaterialValues& weights)
{
    std::string out;
    for (std::size_t material : kPrinted)
        out += text::str(weights[material], 6, printedDecimals(material));
    return out;
}

// num / den as N(width, decimals), rounded once from the exact quotient at the decimals that fit.
std::string ratioField(const Decimal& num, const Decimal& den, int width, int decimals)
{
    // Each pass divides the original operands again, so dropping a decimal never rounds an already
    // rounded value. At width 4, -12300 / 1000 gives -12.3, five characters, so the next pass
    // takes -12. If no pass fits, or the division raises DecimalError, stars fill the field.
    try {
        for (int d = decimals; d >= 0; --d) {
            const Decimal q = Decimal::divide(num, den, d);
            if (q.toString().size() <= static_cast<std::size_t>(width))
                return text::str(q, width, d);
        }
    } catch (const text::DecimalError&) {
    }
    return std::string(static_cast<std::size_t>(width), '*');
}

// The whole part of num / den, cut toward zero, exactly.
Decimal truncatedQuotient(const Decimal& num, const Decimal& den)
{
    // The division rounds, so its result can lie one too far from zero: 7 / 4 comes back as 2, 2 *
    // 4 exceeds 7, and q steps back to 1. Comparing magnitudes brings -7 / 4 to -1 in the same
    // way.
    Decimal q = Decimal::divide(num, den, 0);
    if (magnitude(q * den) > magnitude(num))
        q -= q.isNegative() ? Decimal(-1) : Decimal(1);
    return q;
}

} // namespace

BatchSheetText::BatchSheetText(int linesPerPage, int startPage) : linesPerPage_(linesPerPage), page_(startPage) {}

void BatchSheetText::line(const std::string& text, const char* ending, int counted)
{
    bytes_ += text;
    bytes_ += ending;
    line_ += counted;
}

void BatchSheetText::pageBeforeLine()
{
    if (line_ >= linesPerPage_) {
        bytes_ += "\f\r\n";
        line_ = 0;
    }
    if (line_ != 0)
        return;
    // page_ is not printed; it only decides on these two blank lines, so a start page above 1
    // leaves them out. The heading thus counts six lines on page 1 and four on other pages.
    if (page_ == 1) {
        line({}, kCrLf, 1);
        line({}, kCrLf, 1);
    }
    const std::string rule = " " + std::string(130, '=');
    line(" " + text::utf8ToCp949(kComputedSheetNotice), kCrLf, 1);
    line(rule, kCrLf, 1);
    line(kColumnHeading, kCrLf, 1);
    line(rule, kCrCrLf, 1);
    ++page_;
}

void BatchSheetText::addLoad(const SheetLoad& load)
{
    std::string moisture = blanks(40) + "MOISTURE(%)" + blanks(3);
    for (std::size_t i = 0; i < load.moistures.size(); ++i)
        moisture += (i == 0 ? "" : " ") + text::str(load.moistures[i], 5, 1);

    for (const Batch& batch : load.batches) {
        // Asked before each batch line only, so the moisture, summary and error lines stay with
        // what precedes them even when they pass linesPerPage_. A batch counts two lines, the end
        // of a load three.
        pageBeforeLine();
        line(blanks(37) + text::str(batch.size, 6, 2) + blanks(4) + batchTimeText(batch.time) + " "
                 + printedWeights(batch.weights),
             kCrLf, 1);
        line(moisture, kCrLf, 1);
    }

    // Trimmed before the cut, so that padding does not use up any of the four characters kept.
    std::string truck = text::trim(load.truck);
    if (truck.size() > 4)
        truck = truck.substr(truck.size() - 4);
    // The parts before the weights are 2+4+2+10+4+1+10+4+6+10 = 53 characters wide, which puts the
    // sums under the batch weights.
    line(blanks(2) + text::str(Decimal(load.batchNumber), 4) + blanks(2) + dashedDate(load.date)
             + text::padLeft(truck, 4) + " " + text::padRight(load.mixType, 10) + text::str(Decimal(load.mixNumber), 4)
             + text::str(load.m3, 6, 2) + blanks(10) + printedWeights(load.actualSums),
         kCrLf, 1);

    std::string error = blanks(40) + "ERROR   (%)" + blanks(4);
    for (std::size_t k = 0; k < kPrinted.size(); ++k) {
        const std::size_t material = kPrinted[k];
        const bool admixture = material >= A1;
        if (k > 0)
            error += material > A1 ? " " : "  ";
        const Decimal& actual = load.actualSums[material];
        const Decimal& set = load.setSums[material];
        // With nothing weighed the error is shown as zero whatever the set sum is, and no division
        // takes place.
        if (actual.isZero())
            error += admixture ? "  0.0" : " 0.0";
        else
            error += ratioField((actual - set) * Decimal(100), set, 4, 1);
    }
    line(error, kCrCrLf, 2);
}

void BatchSheetText::addRefusedLoad(const std::string& reasonUtf8)
{
    pageBeforeLine();
    line(" " + text::utf8ToCp949("※ " + reasonUtf8), kCrLf, 1);
}

void BatchSheetText::addDailyReport(const text::Date& date, const SheetDayTotals& totals)
{
    const long seconds = totals.lastBatchTime % 60;
    const std::string stamp =
        batchTimeText(totals.lastBatchTime) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
    const std::string doubleRule(132, '=');

    bytes_ += "\f\r\r" + blanks(57) + "DAILY REPORT" + kCrLf;
    bytes_ += blanks(56) + std::string(14, '=') + blanks(30) + dashedDate(date) + blanks(2) + stamp + kCrLf;
    bytes_ += doubleRule + "\n";
    bytes_ += std::string(kReportTitles) + "\n";
    bytes_ += std::string(132, '-') + "\n";

    const MaterialValues& set = totals.setTotals;
    const MaterialValues& weighed = totals.weighedTotals;
    auto n = [](const Decimal& v, int w, int d = 0) { return text::str(v, w, d); };

    // In all four material rows the first value ends in column 22 and each later one eight columns
    // on. Blanks and field width share those eight differently, so a change to one must be
    // balanced in the other.
    std::string setting = " SETTING    |" + n(set[S1], 9);
    for (std::size_t material : {S2, S3, G1, G2, C1})
        setting += " " + n(set[material], 7);
    setting += " " + n(set[C2], 7, 1) + " " + n(set[W1], 7) + blanks(2) + n(set[W2], 6);
    for (std::size_t material : {A1, A2, A3})
        setting += " " + n(set[material], 7, 2);
    setting += blanks(2) + n(set[A4], 6, 2);
    bytes_ += setting + kCrLf;

    std::string weight = " WEIGHT     |" + blanks(2) + n(weighed[S1], 7);
    for (std::size_t material : {S2, S3, G1, G2, C1})
        weight += " " + n(weighed[material], 7);
    weight += " " + n(weighed[C2], 7, 1) + blanks(2) + n(weighed[W1], 6) + blanks(2) + n(weighed[W2], 6);
    for (std::size_t material : {A1, A2, A3, A4})
        weight += " " + n(weighed[material], 7, 2);
    bytes_ += weight + kCrLf;

    std::string kg = " ERROR (Kg) |" + blanks(2);
    std::string percent = " ERROR (%)  |" + blanks(4);
    for (std::size_t k = 0; k < kPrinted.size(); ++k) {
        const std::size_t material = kPrinted[k];
        const Decimal difference = weighed[material] - set[material];
        kg += (k == 0 ? "" : " ") + n(difference, 7, printedDecimals(material));

        std::string piece = " 0.00";
        if (!weighed[material].isZero()) {
            try {
                // The share is taken of the weighed amount, whereas a load's error line divides by
                // the set sum. Scaling by 10000 before the cut keeps two decimals: 1010 weighed
                // against 1000 set gives 100000 / 1010, cut to 99, printed as 0.99.
                const Decimal cut = truncatedQuotient(difference * Decimal(10000), weighed[material]);
                piece = n(Decimal::divide(cut, Decimal(100), 2), 5, 2);
            } catch (const text::DecimalError&) {
                piece = "*****";
            }
        }
        percent += (k == 0 ? "" : blanks(3)) + piece;
    }
    bytes_ += kg + kCrLf;
    bytes_ += percent + kCrLf;
    bytes_ += " M3         |" + n(totals.m3, 9, 2) + kCrLf;
    bytes_ += doubleRule + "\n";
}

} // namespace plant
