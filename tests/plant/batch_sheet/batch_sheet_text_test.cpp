// The computed batch sheet's bytes: the page headings with their notice, the batch, moisture,
// load summary and load error lines at their columns, the paging by lines per page and start
// page, refused loads, and the daily report block.
#include "plant/batch_sheet/batch_sheet_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plant::testing {
namespace {

using text::Decimal;

// Dereferences the parse result unchecked, so the text must be a valid number.
Decimal d(const char* text) { return *Decimal::parse(text); }

// A line built by columns (1 = first character): each text is placed to end at its column.
class Row {
public:
    // Appends one text so that its last character stands at the given column, with spaces filling
    // the gap. Calls must go from left to right. With "BATCH" already ending at 6, "DATE" at 15
    // gets five spaces and fills 12 to 15. Empty text only pads the line out to its column.
    Row& at(std::size_t lastColumn, std::string_view text)
    {
        // The length test comes first because the subtraction is unsigned and would wrap for a
        // text longer than its column. The second test refuses an overlap but lets a text touch
        // the one before it. A misfit fails the test and leaves the line unchanged, so the byte
        // comparison that follows fails too.
        if (text.size() > lastColumn || lastColumn - text.size() < line_.size()) {
            ADD_FAILURE() << "\"" << text << "\" does not fit before column " << lastColumn;
            return *this;
        }
        line_.resize(lastColumn - text.size(), ' ');
        line_ += text;
        return *this;
    }
    std::string str() const { return line_; }

private:
    std::string line_;
};

// Material values given in the sheet's column order S1 S2 S3 G1 G2 C1 C2 W1 W2 A1 A2 A3 A4, with
// G3, G4, G5 and C3 (weighed, never printed) set to `unprinted`.
MaterialValues printed(const std::vector<const char*>& columns, const char* unprinted = "0")
{
    // Maps each sheet column to its index in MaterialValues: S1 is column 0 but index 5, G1 is
    // column 3 but index 0. Indexes 2, 3, 4 and 10 are absent because those materials have no
    // column. At most 13 values may be passed.
    static const std::size_t order[] = {5, 6, 7, 0, 1, 8, 9, 11, 12, 13, 14, 15, 16};
    MaterialValues v;
    for (Decimal& value : v)
        value = d(unprinted);
    // A shorter list leaves the remaining columns at the unprinted value.
    for (std::size_t k = 0; k < columns.size(); ++k)
        v[order[k]] = d(columns[k]);
    return v;
}

const std::string kCrLf = "\r\n";
// Spelled as byte escapes, so the expected bytes do not depend on how this source file is encoded.
const std::string kNoticeLine =
    " \xa1\xd8 \xb0\xe8\xbb\xea\xb0\xaa \xc3\xe2\xb7\xc2 (\xb0\xe8\xb7\xae \xb1\xe2\xb7\xcf \xbe\xc6\xb4\xd4)";

std::string heading()
{
    // One space and 130 signs make 131 characters, the column where the A4 heading ends.
    const std::string rule = " " + std::string(130, '=');
    const std::string columns = Row()
                                    .at(6, "BATCH")
                                    .at(15, "DATE")
                                    .at(24, "TRUCK")
                                    .at(28, "I.D")
                                    .at(33, "CODE")
                                    .at(38, "NO.")
                                    .at(43, "M3")
                                    .at(52, "TIME")
                                    .at(59, "S1")
                                    .at(65, "S2")
                                    .at(71, "S3")
                                    .at(77, "G1")
                                    .at(83, "G2")
                                    .at(89, "C1")
                                    .at(95, "C2")
                                    .at(101, "W1")
                                    .at(107, "W2")
                                    .at(113, "A1")
                                    .at(119, "A2")
                                    .at(125, "A3")
                                    .at(131, "A4")
                                    .str();
    // The lower rule ends in two carriage returns and a line feed, unlike the three lines above
    // it, and the comparison is byte for byte.
    return kNoticeLine + kCrLf + rule + kCrLf + columns + kCrLf + rule + "\r\r\n";
}

// One batch of 3.00 m3 at 08:00:20, the moistures S1 4.0, S2 3.5, S3 0, G1 1.0, G2 12.25.
Batch firstBatch()
{
    Batch b;
    b.size = d("3.00");
    b.time = 8 * 3600 + 20;
    // The unprinted materials get 150 rather than 0, so one that slipped into a column would show
    // up in the bytes.
    b.weights =
        printed({"2535", "360", "0", "2997", "0", "990", "61.5", "357", "153", "14.85", "1.20", "4.50", "0.30"}, "150");
    return b;
}

// A batch of 2.50 m3 at 08:01:07, 47 seconds after the first. The size "2.5" and the A2 weight "1"
// have fewer decimals than the sheet shows, so they check that the output pads them to 2.50 and
// 1.00.
Batch secondBatch()
{
    Batch b;
    b.size = d("2.5");
    b.time = 8 * 3600 + 67;
    b.weights = printed({"2110", "300", "0", "2500", "0", "825", "51.3", "298", "128", "12.38", "1", "3.75", "0.25"});
    return b;
}

SheetLoad oneBatchLoad()
{
    SheetLoad load;
    load.batchNumber = 7;
    load.date = text::Date(2009, 3, 5);
    load.truck = "1234";
    load.mixType = "25-24.0-15";
    load.mixNumber = 24;
    load.moistures = {d("4.0"), d("3.5"), d("0"), d("1.0"), d("12.25")};
    load.batches = {firstBatch()};
    load.actualSums = firstBatch().weights;
    load.setSums = printed(
        {"2530", "360", "0", "3000", "0", "990", "61.5", "357.5", "153", "14.85", "1.20", "4.5", "0.29"}, "150");
    load.m3 = d("3.00");
    return load;
}

// The sums are the two batches added by hand, for example S1 2535 + 2110 = 4645 and A1 14.85 +
// 12.38 = 27.23. They must be changed together with the batches, as nothing here derives them. The
// spaces around the truck number check that it is printed trimmed.
SheetLoad twoBatchLoad()
{
    SheetLoad load = oneBatchLoad();
    load.batchNumber = 8;
    load.truck = "  77 ";
    load.batches = {firstBatch(), secondBatch()};
    load.actualSums = printed(
        {"4645", "660", "0", "5497", "0", "1815", "112.8", "655", "281", "27.23", "2.20", "8.25", "0.55"}, "150");
    load.setSums = printed(
        {"4640", "660", "0", "5500", "0", "1815", "112.75", "655.5", "281", "27.23", "2.2", "8.25", "0.55"}, "150");
    load.m3 = d("5.50");
    return load;
}

// The time is given as hours and minutes, since the sheet drops the seconds of a batch. Weights
// end at columns 59, 65 and so on up to 131, under their headings.
std::string batchLine(const char* size, const char* time, const std::vector<const char*>& weights)
{
    Row row;
    row.at(43, size).at(52, time);
    std::size_t column = 59;
    for (const char* w : weights) {
        row.at(column, w);
        column += 6;
    }
    return row.str() + kCrLf;
}

// The five moistures stand under S1, S2, S3, G1 and G2 with one decimal; 12.25 becomes 12.3, half
// rounded away from zero.
std::string moistureLine()
{
    return Row().at(51, "MOISTURE(%)").at(59, "4.0").at(65, "3.5").at(71, "0.0").at(77, "1.0").at(83, "12.3").str()
        + kCrLf;
}

// Date, mix type and mix number are fixed to those of oneBatchLoad(), so only loads built from it
// can be compared with this line.
std::string summaryLine(const char* number, const char* truck, const char* m3, const std::vector<const char*>& sums)
{
    Row row;
    row.at(6, number).at(18, "2009-03-05").at(22, truck).at(33, "25-24.0-15").at(37, "24").at(43, m3);
    std::size_t column = 59;
    for (const char* s : sums) {
        row.at(column, s);
        column += 6;
    }
    return row.str() + kCrLf;
}

// The load error line's pieces end at these columns when no admixture piece is widened.
std::string errorLine(const std::vector<const char*>& pieces)
{
    // The pieces follow the weight columns as far as A1 at 113, then come every 5 columns instead
    // of 6, so A4 ends at 128 and not under its heading at 131.
    static const std::size_t ends[] = {59, 65, 71, 77, 83, 89, 95, 101, 107, 113, 118, 123, 128};
    Row row;
    row.at(51, "ERROR   (%)");
    for (std::size_t k = 0; k < pieces.size(); ++k)
        row.at(ends[k], pieces[k]);
    return row.str() + "\r\r\n";
}

// The pieces of the expected sheets, by letter.
const std::map<char, std::string>& pieces()
{
    // Lower case s and r are the summary and error lines of the two-batch load, capital S and R
    // those of the one-batch load. E is an empty line, H the heading, F a form feed on its own
    // line, 1 and 2 the batch lines and M the moisture line.
    static const std::map<char, std::string> p = {
        {'E', kCrLf},
        {'H', heading()},
        {'F', "\f\r\n"},
        {'1',
         batchLine("3.00", "08:00",
                   {"2535", "360", "0", "2997", "0", "990", "61.5", "357", "153", "14.85", "1.20", "4.50", "0.30"})},
        {'2',
         batchLine("2.50", "08:01",
                   {"2110", "300", "0", "2500", "0", "825", "51.3", "298", "128", "12.38", "1.00", "3.75", "0.25"})},
        {'M', moistureLine()},
        {'S',
         summaryLine("7", "1234", "3.00",
                     {"2535", "360", "0", "2997", "0", "990", "61.5", "357", "153", "14.85", "1.20", "4.50", "0.30"})},
        {'R', errorLine({"0.2", "0.0", "0.0", "-0.1", "0.0", "0.0", "0.0", "-0.1", "0.0", "0.0", "0.0", "0.0", "3.4"})},
        {'s',
         summaryLine(
             "8", "77", "5.50",
             {"4645", "660", "0", "5497", "0", "1815", "112.8", "655", "281", "27.23", "2.20", "8.25", "0.55"})},
        {'r', errorLine({"0.1", "0.0", "0.0", "-0.1", "0.0", "0.0", "0.0", "-0.1", "0.0", "0.0", "0.0", "0.0", "0.0"})},
        // " ※ 배합이 없습니다"
        {'X', std::string(" \xa1\xd8 \xb9\xe8\xc7\xd5\xc0\xcc \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9") + kCrLf},
    };
    return p;
}

// Writes a whole sheet as a word: "H1MSR" is a heading, a batch, its moistures, the summary and
// the errors. A letter without a piece throws from at() instead of being skipped.
std::string assemble(std::string_view letters)
{
    std::string out;
    for (char c : letters)
        out += pieces().at(c);
    return out;
}

// Where two byte strings part, with the lines around it, for a readable failure.
std::string firstDifference(const std::string& actual, const std::string& expected)
{
    // Stops at the first unequal byte or at the end of the shorter string, so the index never
    // exceeds either length and both substr calls below stay in range.
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    if (i == actual.size() && i == expected.size())
        return "equal";
    const std::size_t from = i < 40 ? 0 : i - 40;
    return "byte " + std::to_string(i) + "\n actual:   [" + actual.substr(from, 80) + "]\n expected: ["
        + expected.substr(from, 80) + "]";
}

TEST(BatchSheetTextTest, PagingByLinesPerPageAndStartPage)
{
    // 'L' a load of one batch, 'T' a load of two batches, 'X' a refused load.
    struct Case {
        const char* name;
        int linesPerPage, startPage;
        const char* steps;
        const char* expected;
    };
    // Two empty lines precede the heading of page 1 alone: the first page when starting at 1, the
    // second when starting at 0, none when starting at 2. The page is checked before a batch, not
    // within its lines. With 6 lines, the four heading lines, a batch and its moistures fill the
    // page and the second batch moves on; with 7 it still goes in, and the moisture, summary and
    // error lines run past the limit.
    const Case cases[] = {
        {"start page 1: one load of one batch", 50, 1, "L", "EEH1MSR"},
        {"start page 0: the second page begins with two empty lines", 8, 0, "LL", "H1MSRFEEH1MSR"},
        {"start page 1: only the first page does", 8, 1, "LL", "EEH1MSRFH1MSR"},
        {"start page 2: no page does", 8, 2, "LL", "H1MSRFH1MSR"},
        {"lines per page 0: a form feed and a heading before every batch", 0, 3, "TL", "FH1MFH2MsrFH1MSR"},
        {"a page full within a load breaks before its next batch", 6, 2, "T", "H1MFH2Msr"},
        {"a page may run past its lines by the summary and error lines", 7, 2, "TL", "H1M2MsrFH1MSR"},
        {"a refused load first stands under the heading", 50, 2, "XL", "HX1MSR"},
        {"a refused load in the middle", 50, 1, "LXT", "EEH1MSRX1M2Msr"},
        {"a refused load at a full page opens the next one", 9, 2, "LX", "H1MSRFHX"},
        {"a refused load counts as a line", 10, 2, "LXL", "H1MSRXFH1MSR"},
    };
    for (const Case& c : cases) {
        // A new sheet for each case, because the line count and page number carry over from one
        // added load to the next.
        BatchSheetText sheet(c.linesPerPage, c.startPage);
        for (const char* step = c.steps; *step != '\0'; ++step) {
            if (*step == 'L')
                sheet.addLoad(oneBatchLoad());
            else if (*step == 'T')
                sheet.addLoad(twoBatchLoad());
            else
                sheet.addRefusedLoad("배합이 없습니다");
        }
        const std::string expected = assemble(c.expected);
        EXPECT_EQ(sheet.bytes(), expected) << c.name << ": " << firstDifference(sheet.bytes(), expected);
    }
}

TEST(BatchSheetTextTest, LoadErrorLinePieces)
{
    // Only the sums differ from the one-batch load; the tail is the line from column 56 on.
    struct Case {
        const char* name;
        std::vector<const char*> actual, set;
        const char* tail;
    };
    // The same sums as oneBatchLoad(), repeated so that each case below can be read against them;
    // a change there has to be made here as well.
    const std::vector<const char*> base = {"2535", "360", "0",     "2997", "0",    "990", "61.5",
                                           "357",  "153", "14.85", "1.20", "4.50", "0.30"};
    const std::vector<const char*> baseSet = {"2530",  "360", "0",     "3000", "0",   "990", "61.5",
                                              "357.5", "153", "14.85", "1.20", "4.5", "0.29"};
    // Errors are taken against the set sum. In the rounding case S1 is 2469 of 2000, or 123.45:
    // there is no room for a decimal, so it prints 123, where rounding first to 123.5 would give
    // 124. G2 at 10900 percent becomes asterisks, and C1 at 0.15 becomes 0.2. An admixture weighed
    // as 0 takes one more column, which shifts all pieces after it.
    const Case cases[] = {
        {"an admixture summing to 0 widens its piece and moves the rest right",
         {"2535", "360", "0", "2997", "0", "990", "61.5", "357", "153", "0", "1.20", "4.50", "0.30"},
         baseSet,
         " 0.2   0.0   0.0  -0.1   0.0   0.0   0.0  -0.1   0.0    0.0  0.0  0.0  3.4"},
        {"every admixture summing to 0",
         {"2535", "360", "0", "2997", "0", "990", "61.5", "357", "153", "0", "0", "0", "0"},
         baseSet,
         " 0.2   0.0   0.0  -0.1   0.0   0.0   0.0  -0.1   0.0    0.0   0.0   0.0   0.0"},
        {"a material summing to 0 against a set sum prints 0.0, not -100",
         {"2535", "360", "0", "2997", "0", "0", "61.5", "357", "153", "14.85", "1.20", "4.50", "0.30"},
         baseSet,
         " 0.2   0.0   0.0  -0.1   0.0   0.0   0.0  -0.1   0.0   0.0  0.0  0.0  3.4"},
        {"half away from zero, and one rounding of the exact quotient when a decimal does not fit",
         {"4469", "1001", "999", "15", "1100", "1001.5", "61.5", "357", "153", "14.85", "1.20", "4.50", "0.30"},
         {"2000", "1000", "1000", "10", "10", "1000", "61.5", "357.5", "153", "14.85", "1.20", "4.5", "0.29"},
         " 123   0.1  -0.1  50.0  ****   0.2   0.0  -0.1   0.0   0.0  0.0  0.0  3.4"},
        {"a weight without a set sum does not fit its piece",
         {"2535", "360", "0", "2997", "0", "990", "61.5", "357", "153", "14.85", "1.20", "4.50", "0.30"},
         {"2530", "360", "0", "3000", "0", "990", "61.5", "357.5", "153", "14.85", "0", "4.5", "0.29"},
         " 0.2   0.0   0.0  -0.1   0.0   0.0   0.0  -0.1   0.0   0.0 ****  0.0  3.4"},
    };
    for (const Case& c : cases) {
        SheetLoad load = oneBatchLoad();
        // Both sums give the unprinted materials the same 150, so they add no difference of their
        // own.
        load.actualSums = printed(c.actual, "150");
        load.setSums = printed(c.set, "150");
        BatchSheetText sheet(50, 2);
        sheet.addLoad(load);
        const std::string& bytes = sheet.bytes();
        // The search starts four bytes from the end to pass over the line's own ending and find
        // that of the summary line; two bytes further the error line begins.
        const std::string last = bytes.substr(bytes.rfind("\r\n", bytes.size() - 4) + 2);
        EXPECT_EQ(last, std::string(40, ' ') + "ERROR   (%)    " + c.tail + "\r\r\n") << c.name;
    }

    // The base pieces at their columns, as the paging test's sheets print them.
    BatchSheetText sheet(50, 2);
    SheetLoad load = oneBatchLoad();
    load.actualSums = printed(base, "150");
    load.setSums = printed(baseSet, "150");
    sheet.addLoad(load);
    EXPECT_EQ(sheet.bytes(), assemble("H1MSR"));
}

TEST(BatchSheetTextTest, SummaryLineFields)
{
    struct Case {
        long batchNumber;
        const char* truck;
        const char* number;     // columns 3-6
        const char* shownTruck; // columns 19-22
    };
    // A batch number has four columns, so 10000 turns into asterisks, while a longer truck number
    // is cut to its last four characters: 123456 shows as 3456. An empty truck leaves its columns
    // blank.
    const Case cases[] = {
        {0, "1234", "0", "1234"},
        {9999, " 12 ", "9999", "12"},
        {10000, "123456", "****", "3456"},
        {7, "", "7", ""},
    };
    for (const Case& c : cases) {
        SheetLoad load = oneBatchLoad();
        load.batchNumber = c.batchNumber;
        load.truck = c.truck;
        BatchSheetText sheet(50, 2);
        sheet.addLoad(load);
        const std::string expected = summaryLine(
            c.number, c.shownTruck, "3.00",
            {"2535", "360", "0", "2997", "0", "990", "61.5", "357", "153", "14.85", "1.20", "4.50", "0.30"});
        // The moisture line before and the error line after pin the summary line at both ends, so
        // extra characters on either side would not pass.
        EXPECT_NE(sheet.bytes().find(assemble("M") + expected + pieces().at('R')), std::string::npos)
            << "batch number " << c.batchNumber << ", truck [" << c.truck << "]\n"
            << sheet.bytes();
    }
}

// Totals chosen so that each rounding shows. The unprinted materials differ, 88 set and 99
// weighed, so a leaked one would also appear as an error of 11.
SheetDayTotals dayTotals()
{
    SheetDayTotals t;
    t.setTotals =
        printed({"7000", "1000", "0", "4", "7.3", "990", "61.5", "357.5", "153", "14.85", "4", "4.5", "0.30"}, "88");
    t.weighedTotals =
        printed({"7005", "999", "0", "7", "7", "0", "61.5", "357", "153", "14.85", "4.05", "4.50", "0.29"}, "99");
    t.m3 = d("123.5");
    t.lastBatchTime = 8 * 3600 + 60 + 7;
    return t;
}

// Figures placed to end at the TITLE labels' columns 22, 30, ..., 118.
std::string reportLine(const char* title, const std::vector<const char*>& figures)
{
    Row row;
    // The title is padded to 12 characters and closed by the bar at column 13. It must not be
    // longer than 12, since the unsigned subtraction would wrap.
    row.at(13, std::string(title) + std::string(12 - std::string_view(title).size(), ' ') + "|");
    std::size_t column = 22;
    for (const char* f : figures) {
        row.at(column, f);
        column += 8;
    }
    return row.str();
}

// Adds the report to a sheet without loads, which shows that the block opens with its own form
// feed whatever came before. The line endings vary within the block and are part of the expected
// bytes.
TEST(BatchSheetTextTest, DailyReportBlock)
{
    BatchSheetText sheet(50, 1);
    sheet.addDailyReport(text::Date(2009, 3, 5), dayTotals());

    Row titles;
    titles.at(6, "TITLE").at(13, "|");
    std::size_t column = 22;
    for (const char* label : {"S1", "S2", "S3", "G1", "G2", "C1", "C2", "W1", "W2", "A1", "A2", "A3", "A4"}) {
        titles.at(column, label);
        column += 8;
    }
    const std::string doubleRule(132, '=');
    // Unlike the load error line, the percentages divide by the weighed total: G1 is 3 of 7, G2 is
    // -0.3 of 7. The kilogram figures are rounded half away from zero instead of cut, so W1 357.5
    // prints as 358 and its -0.5 as -1, while G2 -0.3 prints as 0 without a sign.
    const std::string expected = "\f\r\r" + std::string(57, ' ') + "DAILY REPORT\r\n"
        + Row().at(70, std::string(14, '=')).at(110, "2009-03-05").at(120, "08:01:07").str() + kCrLf + doubleRule + "\n"
        + titles.str() + "\n" + std::string(132, '-') + "\n"
        + reportLine(" SETTING",
                     {"7000", "1000", "0", "4", "7", "990", "61.5", "358", "153", "14.85", "4.00", "4.50", "0.30"})
        + kCrLf
        + reportLine(" WEIGHT",
                     {"7005", "999", "0", "7", "7", "0", "61.5", "357", "153", "14.85", "4.05", "4.50", "0.29"})
        + kCrLf
        + reportLine(" ERROR (Kg)",
                     {"5", "-1", "0", "3", "0", "-990", "0.0", "-1", "0", "0.00", "0.05", "0.00", "-0.01"})
        + kCrLf
        // Cut toward zero: 42.857 is 42.85, -4.2857 is -4.28; a weighed total of 0 is 0.00.
        + reportLine(" ERROR (%)",
                     {"0.07", "-0.10", "0.00", "42.85", "-4.28", "0.00", "0.00", "-0.14", "0.00", "0.00", "1.23",
                      "0.00", "-3.44"})
        + kCrLf + reportLine(" M3", {"123.50"}) + kCrLf + doubleRule + "\n";
    EXPECT_EQ(sheet.bytes(), expected) << firstDifference(sheet.bytes(), expected);
}

TEST(BatchSheetTextTest, DailyReportTimeStamp)
{
    struct Case {
        long seconds;
        const char* stamp;
    };
    // Hours run on past midnight instead of starting again at 0: 25 hours and 5 seconds is stamped
    // 25:00:05.
    const Case cases[] = {{0, "00:00:00"}, {8 * 3600 + 59 * 60 + 59, "08:59:59"}, {25 * 3600 + 5, "25:00:05"}};
    for (const Case& c : cases) {
        SheetDayTotals totals = dayTotals();
        totals.lastBatchTime = c.seconds;
        BatchSheetText sheet(50, 1);
        sheet.addDailyReport(text::Date(2009, 3, 5), totals);
        const std::string& bytes = sheet.bytes();
        // The block's first carriage return and line feed pair ends the DAILY REPORT line, so this
        // is where the stamp line starts. The date begins 100 characters in, and the 22 compared
        // are the date, two spaces, the time and the line ending.
        const std::size_t second = bytes.find("\r\n") + 2;
        EXPECT_EQ(bytes.substr(second + 100, 22), std::string("2009-03-05  ") + c.stamp + "\r\n") << c.seconds;
    }
}

} // namespace
} // namespace plant::testing
