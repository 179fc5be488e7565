// The daily report's kinds on one month of slips: rows and totals as literal values, the kinds
// chosen in any order giving the same rows, an empty month, and the charts' data blocks.
#include "slips/report_kinds/chart_data.h"
#include "slips/report_kinds/kind_columns.h"
#include "slips/report_kinds/report_kinds.h"

#include "month_of_slips.h"

#include "core/records/day_file_layouts.h"
#include "core/records/master_layouts.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace slips {
namespace {

using namespace slips::month_testing;
using text::Date;
using text::Decimal;
using ReportKinds = MonthOfSlips;

// A result's rows, each field as its trimmed text in UTF-8 (numbers as their digits), joined by '|'.
std::vector<std::string> rowsOf(const dbf::MemTable& result, const std::vector<std::string>& fields)
{
    std::vector<std::string> rows;
    // Record numbers start at 1, so the loop runs up to and including the count.
    for (std::uint32_t recno = 1; recno <= result.recordCount(); ++recno) {
        const dbf::Record r = result.read(recno);
        std::string row;
        for (const std::string& field : fields) {
            if (!row.empty())
                row += '|';
            const int at = r.structure().require(field);
            // The field's type picks the conversion. Numbers keep their stored decimals, which is
            // why the expected rows say "22.50" and not "22.5".
            if (r.structure().field(at).type == dbf::FieldType::Numeric)
                row += r.number(at).toString();
            else if (r.structure().field(at).type == dbf::FieldType::Date)
                row += r.date(at).ymd();
            else
                row += text::cp949ToUtf8(text::trim(r.text(at)));
        }
        rows.push_back(row);
    }
    return rows;
}

TEST_F(ReportKinds, EachKindsRowsAndTotals)
{
    // Valid slips are those with CHEK 0 or 3; deleted slips and the return load stay out. Customer
    // 100001 has 6.00 + 5.50 + 5.00 + 6.00 = 22.50 in 4 slips, and 200001 has 7.00 + 0.00 + 3.00 =
    // 10.00 in 3.
    const KindResult byCustomer = prepareKind(1, sources());
    EXPECT_EQ(rowsOf(*byCustomer.rows, {"CODE", "SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "출하량", "차대수"}),
              (std::vector<std::string>{"1|100001|가건설|0001|가현장|25-210|25-21-15|22.50|4",
                                        "2|200001|나관급|0002|나현장|30-240|30-24-18|10.00|3"}));
    EXPECT_EQ(byCustomer.rows->structure()->field(0).name, "CODE"); // the columns in their order

    const KindResult byReceipt = prepareKind(3, sources());
    EXPECT_EQ(rowsOf(*byReceipt.rows, {"CODE", "SCODE", "LUBE", "출하량", "CNT1"}),
              (std::vector<std::string>{"1|100001|6.00|22.50|4", "2|200001|7.00|10.00|3"}));
    EXPECT_EQ(byReceipt.totals.cnt1Total, Decimal(7)); // the valid slip without a volume counts

    const KindResult byMix = prepareKind(4, sources());
    EXPECT_EQ(rowsOf(*byMix.rows, {"BCODE", "BHAP", "LUBE", "출하량"}),
              (std::vector<std::string>{"25-210|25-21-15|6.00|22.50", "30-240|30-24-18|7.00|10.00"}));

    // Rows are split by truck and driver. For 0102 the trips are 5.50 + 3.00 = 8.50, and the
    // return load of 4.00 has its own columns and joins only the overall total, 12.50 in 3 trips.
    const KindResult byTruck = prepareKind(5, sources());
    EXPECT_EQ(rowsOf(*byTruck.rows,
                     {"CNO", "NAME", "출하량", "회전수", "회차량", "회차수", "총출하량", "총_회전수", "삭제량",
                      "삭제수", "월_회전수"}),
              (std::vector<std::string>{
                  "0101|김기사|13.00|2|0.00|0|13.00|2|6.00|1|3",
                  "0101|최기사|6.00|1|0.00|0|6.00|1|0.00|0|1", // a second driver: a row of its own
                  "0102|이기사|8.50|2|4.00|1|12.50|3|0.00|0|2",
                  "0103|박기사|5.00|1|0.00|0|5.00|1|2.00|1|1", // its slip without a volume counts nowhere
              }));
    // The totals cover only the last day of the period, while the rows cover all of it: 6.00 +
    // 3.00 = 9.00 on the 20th, from 2 trips.
    EXPECT_EQ(byTruck.totals.lubeTotal, *Decimal::parse("9.00")); // the end day's valid volume
    EXPECT_EQ(byTruck.totals.trips, 2);
    // One, although two slips were deleted on the 20th: the one without a volume is not counted.
    EXPECT_EQ(byTruck.totals.deleted, 1);
    EXPECT_EQ(byTruck.totals.returned, 1);
    EXPECT_FALSE(byTruck.totals.gaTotal);

    // Slip 3 of entry 1 on two days: two rows.
    const KindResult detail = prepareKind(6, sources());
    EXPECT_EQ(rowsOf(*detail.rows, {"SCODE", "CONO", "DATE", "CNO", "NAME", "출하량"}),
              (std::vector<std::string>{"100001|1|20261210|0101|김기사|6.00", "100001|2|20261210|0102|이기사|5.50",
                                        "100001|3|20261215|0103|박기사|5.00", "100001|3|20261220|0101|최기사|6.00",
                                        "200001|1|20261215|0101|김기사|7.00", "200001|2|20261220|0103|박기사|0.00",
                                        "200001|4|20261220|0102|이기사|3.00"}));

    const KindResult plan = prepareKind(7, sources());
    // This kind has no rows, so a caller must check the pointer before using it. The planned
    // volumes give 100 + 50 + 20 = 170, of which 50 + 20 = 70 belong to codes beginning with 2.
    EXPECT_FALSE(plan.rows);
    EXPECT_EQ(plan.totals.lubeTotal, *Decimal::parse("170.00"));
    EXPECT_EQ(plan.totals.gaTotal, *Decimal::parse("70.00")); // " 2100" trimmed begins with 2
}

TEST_F(ReportKinds, TruckDaysAndAttendanceCountTheDaysOfTheMonth)
{
    std::vector<std::string> days = {"CNO", "NAME"};
    for (int d = 1; d <= 31; ++d)
        days.push_back("일" + std::to_string(d));
    std::vector<std::string> withSum = days;
    withSum.push_back("합");
    // Builds an expected row with all 31 day cells, so a count on a wrong day fails as surely as a
    // missing one.
    const auto line = [](const char* truck, const char* driver, std::initializer_list<int> on, int value) {
        std::string row = std::string(truck) + "|" + driver;
        for (int d = 1; d <= 31; ++d)
            row += "|" + std::to_string(std::find(on.begin(), on.end(), d) != on.end() ? value : 0);
        return row;
    };

    const KindResult perDay = prepareKind(8, sources());
    EXPECT_EQ(perDay.rows->name(), "c_일자별");
    // Here a truck has a single row under its first driver: the 20th counts for 0101 although the
    // second driver made that trip, whereas kind 5 splits the two.
    EXPECT_EQ(rowsOf(*perDay.rows, withSum),
              (std::vector<std::string>{line("0101", "김기사", {5, 10, 15, 20}, 1) + "|4",
                                        line("0102", "이기사", {10, 20}, 1) + "|2",
                                        line("0103", "박기사", {15}, 1) + "|1"})); // no count on the 20th: no volume

    const KindResult attendance = prepareKind(9, sources());
    EXPECT_EQ(attendance.rows->name(), "c_출결");
    // Truck, driver and 31 days make 33 fields.
    EXPECT_EQ(attendance.rows->structure()->fieldCount(), 33); // no sum
    EXPECT_EQ(rowsOf(*attendance.rows, days),
              (std::vector<std::string>{line("0101", "김기사", {5, 10, 15, 20}, 1), line("0102", "이기사", {10, 20}, 1),
                                        line("0103", "박기사", {15}, 1)}));
    // Attendance hands over the truck-day rows along with its own; the check is fatal because the
    // pointer is dereferenced next.
    ASSERT_TRUE(attendance.truckDays);
    EXPECT_EQ(attendance.truckDays->recordCount(), 3u);
}

TEST_F(ReportKinds, AKindGivesTheSameRowsWhateverWasChosenBeforeAndChangesNoTable)
{
    const std::vector<std::string> receipt = {"CODE", "출하량", "CNT1"};
    const auto first = rowsOf(*prepareKind(3, sources()).rows, receipt);
    // The results are thrown away; only side effects on the shared tables could alter the last
    // run. Kind 3 is repeated at the end to cover a run straight after itself.
    for (const int kind : {5, 4, 6, 8, 9, 7, 1, 3})
        prepareKind(kind, sources());
    EXPECT_EQ(rowsOf(*prepareKind(3, sources()).rows, receipt), first);
    EXPECT_EQ(prepareKind(3, sources()).totals.cnt1Total, Decimal(7));
    // Reads the deletion marks from the source table, below the work area that hides deleted
    // records, so a mark left behind by a kind would be seen.
    for (std::uint32_t recno = 1; recno <= monthToDate->recordCount(); ++recno)
        EXPECT_FALSE(monthToDate->source().isDeleted(recno)) << recno;
}

TEST_F(ReportKinds, EveryKindButTheTruckAndScheduleKindsGivesThePeriodsTotalsBack)
{
    // Kinds 5 and 7 are missing because they replace the totals with figures of their own, 9.00
    // and 170.00.
    for (const int kind : {1, 3, 4, 6, 8, 9}) {
        const KindResult result = prepareKind(kind, sources());
        EXPECT_EQ(result.totals.lubeTotal, *Decimal::parse("42.50")) << kind;
        EXPECT_EQ(result.totals.gaTotal, *Decimal::parse("7.00")) << kind;
    }
    // Number 2 lies inside the range but is no kind, so a check of the bounds alone would not be
    // enough.
    for (const int notAKind : {0, 2, 10})
        EXPECT_THROW(prepareKind(notAKind, sources()), std::invalid_argument);
    EXPECT_EQ(reportKind(2), nullptr);
    EXPECT_STREQ(reportKind(8)->layout, "c_일자일보");
    EXPECT_STREQ(reportKind(5)->heading, "차 량 별 출하일보");
}

TEST_F(ReportKinds, AnEmptyMonthGivesEmptyResultsAndZeroTotals)
{
    monthToDate->source().zap();
    slipCopy->source().zap();
    // The period review's one blank row in place of no slip.
    slipCopy->appendBlank();
    // Kind 7 is not in the list: its rows pointer is null and would be dereferenced here.
    for (const int kind : {1, 3, 4, 5, 6, 8, 9})
        EXPECT_EQ(prepareKind(kind, sources()).rows->recordCount(), 0u) << kind;
    const KindResult byTruck = prepareKind(5, sources());
    EXPECT_EQ(byTruck.totals.lubeTotal, Decimal());
    EXPECT_EQ(byTruck.totals.trips, 0);
    EXPECT_EQ(prepareKind(3, sources()).totals.cnt1Total, Decimal());
    // The block keeps its two lines, labels and values, even when both are empty.
    EXPECT_EQ(mixChartBlock(*prepareKind(4, sources()).rows), "\r\n\r\n");
    EXPECT_TRUE(chartBars("\r\n\r\n").labels.empty());
}

TEST_F(ReportKinds, TheChartsDataBlocksAndWhatTheChartDraws)
{
    const std::string mix = mixChartBlock(*prepareKind(4, sources()).rows);
    // Each item starts with a tab; labels keep their stored width of 12 and values are
    // right-aligned in 7 characters. Reading the block back strips the padding.
    EXPECT_EQ(mix, "\t25-21-15    \t30-24-18    \r\n\t  22.50\t  10.00\r\n"); // BHAP as stored
    const std::string trucks = truckChartBlock(*prepareKind(5, sources()).rows);
    EXPECT_EQ(trucks, "\t0101\t0101\t0102\t0103\r\n\t  2\t  1\t  2\t  1\r\n");

    const ChartBars bars = chartBars(mix);
    EXPECT_EQ(bars.labels, (std::vector<std::string>{"25-21-15", "30-24-18"}));
    EXPECT_EQ(bars.values, (std::vector<double>{22.5, 10.0}));
    // A malformed block yields no bars instead of an error. The cases are no text, a missing value
    // line, two labels with one value, no leading tabs, and text after the second line.
    for (const char* broken : {"", "\tA\r\n", "\tA\tB\r\n\t1\r\n", "A\r\n1\r\n", "\tA\r\n\t1\r\nmore"})
        EXPECT_TRUE(chartBars(broken).labels.empty()) << broken;
    // A value that is not a number does not spoil the block: its bar is drawn at 0.
    EXPECT_EQ(chartBars("\tA\r\n\tx\r\n").values, (std::vector<double>{0.0}));

    bool hide = true;
    dbf::WorkArea chart(23, "MAVE_GR2", std::make_unique<dbf::MemTable>(core::chartLayout(), "GRAPH2"), &hide);
    EXPECT_EQ(storedChartBlock(chart), "");
    storeChartBlock(chart, mix);
    storeChartBlock(chart, mix); // the first record each time
    // Storing twice still leaves one record, because the first is added to the empty table and the
    // second overwrites it.
    EXPECT_EQ(chart.recordCount(), 1u);
    EXPECT_EQ(storedChartBlock(chart), mix);
}

// Every column the grid shows is a field of the kind's rows (kind 7: of the schedule copy).
TEST_F(ReportKinds, TheGridsColumnsAreFieldsOfTheirKindsRows)
{
    // Kinds 8 and 9 have no fixed columns, and the unused number 2 gives an empty list too, where
    // prepareKind() would throw.
    const std::pair<int, std::size_t> counts[] = {{1, 9}, {3, 9}, {4, 3}, {5, 11}, {6, 11},
                                                  {7, 8}, {8, 0}, {9, 0}, {2, 0}};
    for (const auto& [kind, count] : counts) {
        const auto& columns = kindColumns(kind);
        EXPECT_EQ(columns.size(), count) << kind;
        if (columns.empty())
            continue;
        const KindResult result = prepareKind(kind, sources());
        // Falls back to the schedule copy when a kind has no rows of its own, as kind 7 does.
        const dbf::Structure& fields = result.rows ? *result.rows->structure() : *scheduleCopy->source().structure();
        for (const KindColumn& column : columns)
            EXPECT_TRUE(fields.has(column.field)) << kind << " " << column.field;
    }
    EXPECT_STREQ(kindColumns(3).back().header, "매수");
    EXPECT_EQ(kindColumns(5).front().headerColour, (ui::Rgb{0, 255, 128}));
    EXPECT_EQ(kindColumns(5).back().headerColour, (ui::Rgb{255, 128, 0}));
    EXPECT_STREQ(kindColumns(5)[2].mask, "99,999.99");
}

// A period from the month before: its days there count in the period's columns, not in the
// month's (kind 5's 월_회전수, kinds 8 and 9).
TEST_F(ReportKinds, APeriodFromTheMonthBeforeCountsItsDaysThereOnlyInThePeriod)
{
    // A copy of truck 0101's slip of the 10th, moved to 30 November. It goes into the month table
    // only, so a kind that counts it must read that table and not the period copy.
    dbf::Record slip = slipRecord(monthToDate->source().structure(), kMonth[1]);
    slip.setDate("DATE", Date(2026, 11, 30));
    monthToDate->source().append(slip);
    KindSources from = sources();
    // Changes the test's own set of sources; kPeriod stays as it is for the other tests.
    from.period = {Date(2026, 11, 30), Date(2026, 12, 20)};

    // The usual 7 slips plus those of 5 December and 30 November make 9.
    EXPECT_EQ(prepareKind(3, from).totals.cnt1Total, Decimal(9)); // the 5th and the 30th too
    const KindResult byTruck = prepareKind(5, from);
    // In the period the truck runs on 30 November and on 5, 10 and 15 December, 4 trips; the
    // month's column leaves the November one out and shows 3.
    EXPECT_EQ(rowsOf(*byTruck.rows, {"CNO", "NAME", "회전수", "월_회전수"}).front(), "0101|김기사|4|3");
    const KindResult perDay = prepareKind(8, from);
    // Day 30 stays 0 because its only slip belongs to November, and the sum is still the 4
    // December days.
    EXPECT_EQ(rowsOf(*perDay.rows, {"CNO", "일30", "합"}).front(), "0101|0|4");
}

} // namespace
} // namespace slips
