// The batch list's text: the error of a material, each line at the byte columns of the Korean
// code page, and the paging of the records with their headings.
#include "plant/panel_import/batch_list_text.h"

#include "platform/text/cp949.h"

#include <gtest/gtest.h>

namespace plant::testing {
namespace {

using text::Decimal;

Decimal d(const char* text) { return Decimal::parse(text).value(); }

// A line of `width` blanks with texts placed at byte columns counted from 1.
class Columns {
public:
    explicit Columns(std::size_t width) : line_(width, ' ') {}
    Columns& at(std::size_t first, std::string_view utf8)
    {
        const std::string bytes = text::utf8ToCp949(utf8);
        EXPECT_LE(first - 1 + bytes.size(), line_.size()) << utf8;
        line_.replace(first - 1, bytes.size(), bytes);
        return *this;
    }
    const std::string& bytes() const { return line_; }

private:
    std::string line_;
};

PanelWeights weights(std::initializer_list<const char*> values)
{
    PanelWeights w{};
    std::size_t i = 0;
    for (const char* v : values)
        w[i++] = d(v);
    return w;
}

PanelSetValues setValues()
{
    PanelSetValues set;
    // S1 to AD4
    set.weights =
        weights({"700", "640", "9", "520", "480", "310", "20.5", "1.25", "165", "0", "3.1", "0.456", "0", "12.345"});
    set.moistures = {d("4.5"), d("3.75"), d("0"), d("1"), d("-0.5")};
    set.retained = {d("12.5"), d("3"), d("0"), d("100")};
    set.passing = {d("90"), d("88.44"), d("0"), d("7")};
    return set;
}

PanelActualValues actualValues()
{
    PanelActualValues actual;
    actual.bno = 12;
    actual.cno = "0012";
    actual.type = "25 240 15";
    actual.sno = 5;
    actual.m3 = d("6.00");
    actual.time = "0930";
    actual.weights =
        weights({"707", "632", "11", "520", "0", "313", "20.4", "1.2", "166", "0", "3.12", "0.5", "0", "12.3"});
    return actual;
}

TEST(BatchListErrorText, TheSignAndThePercentOfTheSetWeightInFiveCharacters)
{
    struct Case {
        const char* actual;
        const char* set;
        const char* text;
    };
    const Case cases[] = {
        {"0", "1000", " 0.00"},       // nothing weighed
        {"0", "0", " 0.00"},          //
        {"1010", "1000", " 1.00"},    //
        {"990", "1000", "-1.00"},     //
        {"1000", "1000", " 0.00"},    // on the set weight
        {"1000.05", "1000", " 0.01"}, // 0.005 rounds away from zero
        {"1123", "1000", " 12.3"},    // fewer decimals where two do not fit
        {"3000", "1000", "  200"},    //
        {"20000", "1", " ****"},      // the whole part does not fit
        {"5", "0", " ****"},          // weighed without a set weight: off every scale
        {"-5", "0", "-****"},         //
    };
    for (const Case& c : cases)
        EXPECT_EQ(panelErrorText(d(c.actual), d(c.set)), c.text) << c.actual << " / " << c.set;
}

TEST(BatchListLines, HeadingsAsTheyStand)
{
    EXPECT_EQ(batchListTitleLine(), std::string(77, ' ') + "BATCH LIST" + std::string(66, ' ') + "\t ");
    EXPECT_EQ(batchListDateLine(text::Date(2003, 5, 20), 1),
              text::utf8ToCp949("  2003년 05월 20일") + std::string(128, ' ') + "Page:       1");
    EXPECT_EQ(batchListRuleLine(), " " + std::string(162, '='));
    const std::string heading = batchListColumnHeadingLine();
    EXPECT_EQ(
        text::cp949ToUtf8(heading),
        " BNO 차번호   규 격     SNO    M3     TIME      S1     S2     S3     G1     G2     C1    C2      F     W1"
        "    W2    A1     A2    A3    A4  MOS1 MOS2 MOS3 MOG1 MOG2");
    EXPECT_EQ(heading.size(), 162u);
    EXPECT_EQ(batchListRetainedHeadingLine(),
              std::string(132, ' ') + text::utf8ToCp949("잔류율(％) S1G1 S1G2 S2G1 S2G2"));
    EXPECT_EQ(batchListPassingHeadingLine(),
              std::string(132, ' ') + text::utf8ToCp949("통과율(％) G1S1 G1S2 G2S1 G2S2"));
}

TEST(BatchListLines, SetActualAndErrorLinesAtTheirByteColumns)
{
    const PanelSetValues set = setValues();
    const PanelActualValues actual = actualValues();

    // Sand 3 is printed as 0; 1.25 and 3.75 round half away from zero.
    EXPECT_EQ(batchListSetLine(set),
              Columns(162)
                  .at(34, "설정치")
                  .at(47, " 700")
                  .at(54, " 640")
                  .at(61, "   0")
                  .at(68, " 520")
                  .at(75, " 480")
                  .at(82, " 310")
                  .at(88, " 20.5")
                  .at(95, "  1.3")
                  .at(100, "   165")
                  .at(106, "     0")
                  .at(114, " 3.10")
                  .at(121, " 0.46")
                  .at(127, " 0.00")
                  .at(133, "12.35")
                  .at(138, "  4.5  3.8  0.0  1.0 -0.5")
                  .bytes());

    EXPECT_EQ(batchListActualLine(actual, set),
              Columns(162)
                  .at(2, "  12")
                  .at(8, "0012")
                  .at(14, "25-240-15")
                  .at(24, "   5")
                  .at(29, "  6.00")
                  .at(38, "09:30")
                  .at(45, "   707")
                  .at(52, "   632")
                  .at(59, "    11")
                  .at(66, "   520")
                  .at(73, "     0")
                  .at(80, "   313")
                  .at(87, "  20.4")
                  .at(94, "   1.2")
                  .at(100, "   166")
                  .at(106, "     0")
                  .at(113, "  3.12")
                  .at(120, "  0.50")
                  .at(126, "  0.00")
                  .at(132, " 12.30")
                  .at(143, " 12.5  3.0  0.0100.0")
                  .bytes());

    // Sand 3's error is 0 whatever was weighed; the passing percentages are the set record's.
    EXPECT_EQ(batchListErrorLine(actual, set),
              Columns(162)
                  .at(34, "오차율  (％)")
                  .at(46, " 1.00")
                  .at(53, "-1.25")
                  .at(60, " 0.00")
                  .at(67, " 0.00")
                  .at(74, " 0.00")
                  .at(81, " 0.97")
                  .at(88, "-0.49")
                  .at(95, "-4.00")
                  .at(101, " 0.61")
                  .at(107, " 0.00")
                  .at(114, " 0.65")
                  .at(121, " 9.65")
                  .at(127, " 0.00")
                  .at(133, "-0.36")
                  .at(143, " 90.0 88.4  0.0  7.0")
                  .bytes());
}

TEST(BatchListLines, TheActualLinesTextsFromTheRecordsBytes)
{
    struct Case {
        const char* cno;
        const char* type;
        const char* time;
        const char* cnoBytes;  // 8-11
        const char* typeBytes; // 14-22
        const char* timeBytes; // 38-42
    };
    const Case cases[] = {
        {"  12", " 25 240 15", " 930", "  12", "25-240-15", "93:30"},  // outer blanks dropped
        {"123456", "40 300 18", "2359", "3456", "40-300-18", "23:59"}, // the truck's last four
        {"1 2", "25 24", "7", " 1 2", "25-24-24 ", "7:7  "},           // short texts as they come
        {"", "", "", "    ", "--       ", ":    "},                    // blank stays blank
    };
    for (const Case& c : cases) {
        PanelActualValues actual = actualValues();
        actual.cno = c.cno;
        actual.type = c.type;
        actual.time = c.time;
        const std::string line = batchListActualLine(actual, setValues());
        EXPECT_EQ(line.substr(7, 4), c.cnoBytes) << c.cno;
        EXPECT_EQ(line.substr(13, 9), c.typeBytes) << c.type;
        EXPECT_EQ(line.substr(37, 5), c.timeBytes) << c.time;
    }
}

TEST(BatchListLines, TheDayTotalLine)
{
    // S1 to AD4
    const PanelWeights day =
        weights({"1414", "1280.4", "0", "1040", "960", "620", "40.85", "2.5", "330", "0", "6.2", "0.95", "0", "24.6"});
    EXPECT_EQ(batchListDayTotalLine(d("12.5"), day),
              Columns(137)
                  .at(1, " D.TOTAL")
                  .at(26, "    12.50")
                  .at(44, "   1414   1280      0")
                  .at(65, "   1040    960")
                  .at(79, "    620")
                  .at(86, "   40.9    2.5")
                  .at(100, "   330     0")
                  .at(112, "   6.20   0.95")
                  .at(126, "  0.00 24.60")
                  .bytes());
}

// The records of a panel day table: record n is a set record for n % 3 == 1, unread for 2,
// actual for 0. Each set record carries its batch number in S1, each actual one in BNO.
BatchListText listOf(std::size_t records, long linesPerPage)
{
    BatchListText list(text::Date(2003, 5, 20), linesPerPage);
    for (std::size_t r = 1; r <= records; ++r) {
        const long batch = static_cast<long>((r + 2) / 3);
        if (r % 3 == 1) {
            PanelSetValues set = setValues();
            set.weights[0] = Decimal(batch);
            list.addSet(set);
        } else if (r % 3 == 2) {
            list.addUnread();
        } else {
            PanelActualValues actual = actualValues();
            actual.bno = batch;
            list.addActual(actual);
        }
    }
    return list;
}

std::string setLineOf(long batch)
{
    PanelSetValues set = setValues();
    set.weights[0] = Decimal(batch);
    return batchListSetLine(set) + "\r";
}

std::string actualLinesOf(long batch)
{
    PanelSetValues set = setValues();
    set.weights[0] = Decimal(batch);
    PanelActualValues actual = actualValues();
    actual.bno = batch;
    return batchListActualLine(actual, set) + "\r" + batchListErrorLine(actual, set) + "\r\r";
}

TEST(BatchListPages, RecordsInTheirRolesWithHeadingsWhereAPageStarts)
{
    const std::string pageHeadings = batchListRuleLine() + "\r" + batchListColumnHeadingLine() + "\r"
        + batchListRetainedHeadingLine() + "\r" + batchListPassingHeadingLine() + "\r" + batchListRuleLine() + "\r";
    const std::string firstHeadings =
        batchListTitleLine() + "\r" + batchListDateLine(text::Date(2003, 5, 20), 1) + "\r" + pageHeadings;
    const std::string pageBreak = "\f\r\n";
    struct Case {
        const char* what;
        std::size_t records;
        long linesPerPage;
        std::string bytes;
    };
    const Case cases[] = {
        // Seven records: the set lines of batches 1 to 3, the actual and error lines of 1 and 2.
        {"seven records", 7, 60,
         firstHeadings + setLineOf(1) + actualLinesOf(1) + setLineOf(2) + actualLinesOf(2) + setLineOf(3)},
        // Page length 0: a break and the headings before every record, the first one too, the
        // title and date on the first page only.
        {"page length 0", 3, 0,
         pageBreak + firstHeadings + setLineOf(1) + pageBreak + pageHeadings + pageBreak + pageHeadings
             + actualLinesOf(1)},
        // Nine lines a page: headings 7 + set 1 = 8, the unread record adds nothing, the actual
        // and error lines count 2 with their empty line: the fourth record starts page 2.
        {"later pages", 7, 9,
         firstHeadings + setLineOf(1) + actualLinesOf(1) + pageBreak + pageHeadings + setLineOf(2) + actualLinesOf(2)
             + setLineOf(3)},
        {"an empty table", 0, 60, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listOf(c.records, c.linesPerPage).bytes(), c.bytes) << c.what;
}

TEST(BatchListPages, TheDayTotalFollowsTwoEmptyLinesAndEndsWithCarriageReturnAndFormFeed)
{
    BatchListText list = listOf(0, 60);
    list.addDayTotal(Decimal(0), PanelWeights{});
    EXPECT_EQ(list.bytes(), "\r\r" + batchListDayTotalLine(Decimal(0), PanelWeights{}) + "\r\f");
}

} // namespace
} // namespace plant::testing
