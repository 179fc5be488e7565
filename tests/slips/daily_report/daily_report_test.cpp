// The daily report screen's controller: the month-to-date table and the period and month
// totals over day files across a month end, the by-customer report, the print job with its
// sign-off boxes, and the screen's questions.
#include "slips/daily_report/daily_report.h"

#include "report_fixture.h"

#include "core/session/report_values.h"
#include "core/session/work_area_map.h"
#include "platform/text/bytes.h"

#include "platform/text/number_format.h"

#include <gtest/gtest.h>

namespace slips {
namespace {

using testing::MonthEndFixture;

// Runs the report controller without a window, over a temporary station folder, a clock fixed at 2
// December 2026, and dialogs, host and report engine that record what they are given. A test first
// writes slips and sets the period, then calls opened(), which gathers the month table and the
// totals. chooseKind then prepares the rows of one report, and print sends a job that the test
// reads from reports.jobs. Expected figures follow from the fixture's slips: statuses 0, 2 and 3
// count, while 1 and 5 are left out.
class DailyReportTest : public MonthEndFixture {
protected:
    // Each call builds a new controller and destroys the one before, so a changed period takes
    // effect here and references from an earlier call are no longer valid. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    DailyReport& opened()
    {
        report = std::make_unique<DailyReport>(session, host);
        EXPECT_TRUE(report->open());
        return *report;
    }
    // As a member of the derived class it is destroyed before the fixture's session and host,
    // which it was built with.
    std::unique_ptr<DailyReport> report;
};

TEST_F(DailyReportTest, TheMonthTableHoldsEverySlipOfTheEndMonthUpToTheEndDayAndThePeriodsEarlierDays)
{
    opened();
    const dbf::WorkArea& month = session.areas.at(core::area::kMonthSlips.number);
    EXPECT_EQ(month.alias(), "o_songjang");
    // 30 November (in the period), 1 and 2 December, deleted and return-load slips included;
    // not 29 November or 3 December.
    ASSERT_EQ(month.source().recordCount(), 10u);
    // Record numbers in a table start at 1, not 0. The ten records are 3 of 30 November, 5 of 1
    // December and 2 of 2 December.
    for (std::uint32_t r = 1; r <= 10; ++r) {
        const text::Date day = month.source().read(r).date("DATE");
        EXPECT_TRUE(day == k30 || day == k1 || day == k2) << day.dotted();
    }
    // With the start moved into December the three November slips drop out, leaving 5 + 2 = 7.
    period("2026.12.01", "2026.12.02");
    opened();
    EXPECT_EQ(session.areas.at(core::area::kMonthSlips.number).source().recordCount(), 7u) << "the month only";
}

TEST_F(DailyReportTest, PeriodAndMonthTotalsSplitIntoPrivateAndGovernmentSupply)
{
    const ReportTotals& t = opened().totals();
    // Month (1-2 December), valid slips: 6.00 + 0.00 + 1.50 private, 7.25 + 4.00 government.
    EXPECT_EQ(t.TMG1.toString(), "7.50");
    EXPECT_EQ(t.TMG2.toString(), "11.25");
    // The slip with zero volume counts as a load: four valid slips on 1 December and one on 2
    // December make 5.
    EXPECT_EQ(t.TCAR, 5);
    // Period (30 November - 2 December), the November day read from its file too.
    EXPECT_EQ(t.LUBE_TOTAL.toString(), "28.25");
    EXPECT_EQ(t.GA_TOTAL.toString(), "16.75");
    EXPECT_EQ(t.PO_TOTAL.toString(), "1.50");
    EXPECT_EQ(session.g.LUBE_TOTAL.toString(), "28.25");
    EXPECT_EQ(session.g.GA_TOTAL.toString(), "16.75");

    const auto boxes = report->boxTexts();
    // The order is total, private and government for the period, then the same three for the
    // month. The period's private box is 28.25 - 16.75 = 11.50. Each text is padded on the left to
    // 12 characters.
    const std::array<std::string, 6> expected = {"       28.25", "       11.50", "       16.75",
                                                 "       18.75", "        7.50", "       11.25"};
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(report->startLabel(), "2026.11.30부터");
    EXPECT_EQ(report->endLabel(), "2026.12.02까지");
    EXPECT_EQ(report->monthRangeLabel(), "월계: 2026.12.01 부터 2026.12.02까지");
    EXPECT_EQ(session.g.FINAME, "ger_SONG");
}

TEST_F(DailyReportTest, ASingleDayAndAMonthStart)
{
    struct Case {
        const char* start;
        const char* end;
        const char* period;
        const char* government;
        const char* month;
    };
    // The month figure runs from the first of the end date's month, not from the start date. For 2
    // December alone the period is 4.00, but the month is 14.75 + 4.00 = 18.75. For 29 and 30
    // November both are 6.00 + 5.50 + 4.00 = 15.50.
    for (const Case& c : {Case{"2026.12.01", "2026.12.01", "14.75", "7.25", "14.75"}, // the 2.00 return load left out
                          Case{"2026.12.02", "2026.12.02", "4.00", "4.00", "18.75"},
                          Case{"2026.11.29", "2026.11.30", "15.50", "5.50", "15.50"}}) {
        period(c.start, c.end);
        const ReportTotals& t = opened().totals();
        EXPECT_EQ(t.LUBE_TOTAL.toString(), c.period) << c.start;
        EXPECT_EQ(t.GA_TOTAL.toString(), c.government) << c.start;
        EXPECT_EQ((t.TMG1 + t.TMG2).toString(), c.month) << c.start;
    }
}

TEST_F(DailyReportTest, ABadPeriodIsNamedAndTheBoxesShowZero)
{
    struct Case {
        const char* start;
        const char* end;
        const char* message;
    };
    // The three refusals are a day the calendar lacks, an end before its start, and a span over
    // the limit: the last case covers 1067 days counting both ends.
    for (const Case& c :
         {Case{"2026.02.30", "2026.03.01", "시작일 '2026.02.30'이(가) 올바른 날짜가 아닙니다."},
          Case{"2026.12.02", "2026.12.01", "종료일 2026.12.01이(가) 시작일 2026.12.02보다 앞섭니다."},
          Case{"2024.01.01", "2026.12.02", "일보 기간은 367일을 넘을 수 없습니다: 2024.01.01 부터 2026.12.02 까지"}}) {
        // Messages of the previous case are dropped so that each case can demand exactly one.
        dialogs.clear();
        period(c.start, c.end);
        // open() still returns true for a bad period, so the screen comes up with its message,
        // zero boxes and no month table.
        opened();
        ASSERT_EQ(dialogs.shown().size(), 1u) << c.start;
        EXPECT_EQ(dialogs.shown()[0].text, c.message);
        EXPECT_EQ(report->boxTexts()[0], "        0.00");
        EXPECT_EQ(report->boxTexts()[3], "        0.00");
        EXPECT_FALSE(session.areas.isOpen(core::area::kMonthSlips.number));
    }
}

TEST_F(DailyReportTest, OpeningDisablesTheConsoleAndClosingEnablesIt)
{
    host.openAs = {"vonta", "omave_name"};
    opened();
    EXPECT_FALSE(host.enabled.at("vonta"));
    EXPECT_TRUE(host.enabled.at("omave_name")); // the period review stays usable
    // closed() is called by hand, as no window exists here to report its closing; it gives the
    // console back.
    report->closed();
    EXPECT_TRUE(host.enabled.at("vonta"));
}

TEST_F(DailyReportTest, TheByCustomerReportGroupsTheWorkCopyByEntryCustomerSiteAndMix)
{
    // The by-customer report reads the work copy, so it has to be filled before the kind is
    // chosen.
    reviewedPeriod();
    ASSERT_TRUE(opened().chooseKind(1));
    EXPECT_EQ(session.g.prt_kind, 1);
    EXPECT_EQ(session.g.FINAME, "ger_SONG");
    ASSERT_NE(report->shownKind(), nullptr);
    EXPECT_STREQ(report->shownKind()->heading, "거래처별 출하일보");
    const dbf::WorkArea& rows = *report->rows();
    struct Expected {
        int code;
        const char* scode;
        const char* volume;
        int slips;
    };
    // Entry 1 joins 4.00 and 6.00 from two days and two trucks into one row of 10.00. Entry 3
    // gives two rows because its mix codes differ: 5.50 + 7.25 = 12.75 for one and 4.00 for the
    // other. The zero-volume slip keeps a row of its own.
    const std::vector<Expected> expected = {
        {1, "000101", "10.00", 2}, {2, "000101", "0.00", 1}, {3, "200201", "12.75", 2},
        {3, "200201", "4.00", 1},  {4, "300301", "1.50", 1},
    };
    ASSERT_EQ(rows.source().recordCount(), expected.size());
    for (std::uint32_t r = 1; r <= expected.size(); ++r) {
        const dbf::Record row = rows.source().read(r);
        const Expected& e = expected[r - 1];
        EXPECT_EQ(row.number("CODE").toInt(), e.code) << r;
        EXPECT_EQ(row.text("SCODE"), e.scode) << r;
        EXPECT_EQ(row.number("출하량").toString(), e.volume) << r;
        EXPECT_EQ(row.number("차대수").toInt(), e.slips) << r;
    }
}

TEST_F(DailyReportTest, ThePeriodReviewsPlaceholderAndInvalidSlipsGiveNoRow)
{
    // One deleted slip, status 1, and one return load, status 5.
    workCopy({{"000101", "한빛건설", "0001", "100001", 1, "3.00", 1, k1},
              {"200201", "세종시청", "0002", "100002", 3, "2.00", 5, k1}});
    {
        // The inner block closes the table before the controller opens the same file.
        auto table = dbf::Table::open(dir.path() / "SODBF" / "IM_SONG.DBF");
        table->append(dbf::Record(table->structure())); // the blank row of a period without slips
    }
    ASSERT_TRUE(opened().chooseKind(1));
    EXPECT_EQ(report->rows()->source().recordCount(), 0u);
}

TEST_F(DailyReportTest, ANumberThatIsNoKindIsNamedAndChangesNothing)
{
    // A valid kind is chosen first, so there is a shown kind and a layout name that the refused
    // number could have disturbed.
    opened().chooseKind(1);
    dialogs.clear();
    // The result is true although the number is refused; the message is the sign of the refusal.
    EXPECT_TRUE(report->chooseKind(2));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "일보 종류가 아닙니다: 2");
    EXPECT_EQ(report->shownKind()->number, 1);
    EXPECT_EQ(session.g.FINAME, "ger_SONG");
}

// The by-truck kind shows its totals row and chart and prints the chart; kinds 8 and 9 are
// prepared for printing only; the by-receipt kind shows its count total.
TEST_F(DailyReportTest, EachKindShowsWhatItHasAndKindsEightAndNineOnlyPrint)
{
    reviewedPeriod();
    opened().chooseKind(5);
    ASSERT_EQ(report->shownKind()->number, 5);
    EXPECT_EQ(report->truckTotalsTexts().size(), 9u);
    EXPECT_TRUE(report->countTotalText().empty());
    ASSERT_FALSE(report->chartBlock().empty());
    report->setChartPainter([](const std::string& block, int kind) { return "png" + std::to_string(kind) + block; });
    ASSERT_TRUE(report->print());
    EXPECT_EQ(reports.jobs.back().job.layoutName, "print\\CAR_SONG");
    EXPECT_EQ(reports.jobs.back().job.pictures.at("chart"), "png5" + report->chartBlock());

    // From here the shown kind and the kind to print differ: print follows the last one chosen,
    // and the job carries no picture although the painter is still set.
    report->chooseKind(8);
    EXPECT_EQ(report->shownKind()->number, 5) << "the screen keeps the by-truck kind";
    EXPECT_EQ(session.g.FINAME, "c_일자일보");
    EXPECT_EQ(report->printRows()->alias(), "c_일자별");
    ASSERT_TRUE(report->print());
    EXPECT_EQ(reports.jobs.back().job.layoutName, "print\\c_일자일보");
    EXPECT_TRUE(reports.jobs.back().job.pictures.empty());

    report->chooseKind(3);
    EXPECT_EQ(report->countTotalText(), text::formatMask(session.g.CNT1_TOTAL, "9999"));
    EXPECT_TRUE(report->truckTotalsTexts().empty());
    EXPECT_TRUE(report->chartBlock().empty());
    EXPECT_EQ(session.g.LUBE_TOTAL, report->totals().LUBE_TOTAL) << "the period's volume again";
}

TEST_F(DailyReportTest, PrintingRendersTheKindsLayoutWithItsSignOffBoxes)
{
    reviewedPeriod();
    // The row is matched by the layout name ger_SONG and has to exist before printing; its count
    // of 2 replaces the default of three boxes.
    signOffRow("ger_SONG", 2, {"과  장", "부  장"});
    opened().chooseKind(1);
    // Switch 1 sends the job to the printer and 0 to the preview, in that order in jobs.
    for (const int printSwitch : {1, 0}) {
        session.g.송장인쇄 = printSwitch;
        ASSERT_TRUE(report->print());
    }
    ASSERT_EQ(reports.jobs.size(), 2u);
    EXPECT_EQ(reports.jobs[0].job.target, print::ReportTarget::Printer);
    EXPECT_EQ(reports.jobs[1].job.target, print::ReportTarget::Preview);
    const print::ReportJob& job = reports.jobs[1].job;
    EXPECT_EQ(job.layoutName, "print\\ger_SONG");
    // No single record is picked out, so the job is for the whole table.
    EXPECT_FALSE(reports.jobs[1].onlyRecord.has_value());
    // The first title stands leftmost.
    const std::vector<std::string> titles = {text::utf8ToCp949("과  장"), text::utf8ToCp949("부  장")};
    EXPECT_EQ(job.signOff, titles);
    EXPECT_EQ(job.values.at("LUBE_TOTAL"), "28.25");
    EXPECT_EQ(job.values.at("GA_TOTAL"), "16.75");
    EXPECT_EQ(job.values.at("TMG1"), "7.50");
    EXPECT_EQ(job.values.at("TMG2"), "11.25");
    EXPECT_EQ(job.values.at("START_DATE"), "2026.11.30");
    EXPECT_EQ(job.values.at("결재칸수"), "2");
    // A value under a name missing from the shared list of report values would fail here.
    for (const auto& [name, value] : job.values)
        EXPECT_TRUE(core::reportValueNames().contains(name)) << name;
}

TEST_F(DailyReportTest, PrintingBeforeAnyKindPrintsTheByCustomerReportWithoutShowingIt)
{
    reviewedPeriod();
    session.g.prt_kind = 5; // as an earlier opening left it
    ASSERT_TRUE(opened().print());
    ASSERT_EQ(reports.jobs.size(), 1u);
    EXPECT_EQ(reports.jobs[0].job.layoutName, "print\\ger_SONG");
    // Printing prepares rows of its own, reached through printRows(), and leaves the shown kind
    // and rows() unset.
    EXPECT_EQ(report->shownKind(), nullptr);
    EXPECT_EQ(report->rows(), nullptr);
    EXPECT_EQ(report->printRows()->source().recordCount(), 5u);
    // Its sign-off row was made with the three default boxes.
    EXPECT_EQ(session.g.결재칸수, 3);
}

TEST_F(DailyReportTest, ThePrintSwitchAndTheQuitQuestion)
{
    opened();
    // Yes selects the preview, 0, and No the printer, 1.
    dialogs.script({ui::Answer::Yes});
    report->askPrintSwitch();
    EXPECT_EQ(session.g.송장인쇄, 0);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, "미리보기로 설정하시겠습니가?");
    EXPECT_EQ(dialogs.shown().back().icon, ui::Icon::Stop);
    dialogs.script({ui::Answer::No});
    report->askPrintSwitch();
    EXPECT_EQ(session.g.송장인쇄, 1);

    // Scripted answers are used up in order: the first question gets No and keeps the screen, the
    // second gets Yes.
    dialogs.script({ui::Answer::No, ui::Answer::Yes});
    EXPECT_FALSE(report->quitAsked());
    EXPECT_TRUE(report->quitAsked());
    EXPECT_EQ(dialogs.shown().back().text, " 일보 확인을 종료하시겠습니까?");
    EXPECT_EQ(dialogs.shown().back().title, "일보 인쇄");
}

TEST_F(DailyReportTest, TheShippingOfficeReportsTodayFromTodaysFiles)
{
    // With this value the period set by the fixture is overwritten with today's date from the
    // clock, and the file named in the session takes the place of the period review's work copy.
    session.g.ch_mave = "CHUL";
    session.g.lcSJfname = "SO261202.DBF";
    session.g.lcYJfname = "YE261202.DBF";
    dbf::Table::create(dir.path() / "YEDBF" / "YE261202.DBF", core::scheduleLayout());
    // The 9.99 is there to be replaced; if the old work copy were kept, it would show up in the
    // row below.
    workCopy({{"000101", "한빛건설", "0001", "100001", 9, "9.99", 0, k29}}); // an older load
    opened().chooseKind(1);
    EXPECT_EQ(session.g.START_DATE, "2026.12.02");
    EXPECT_EQ(session.g.END_DATE, "2026.12.02");
    EXPECT_EQ(report->totals().LUBE_TOTAL.toString(), "4.00");
    // The work copy now holds today's slip file, whatever their status; kind 1 takes the valid.
    EXPECT_EQ(session.areas.at(core::area::kSlipWorkCopy.number).source().recordCount(), 2u);
    // Today's file holds 4.00 with status 3 and a deleted 3.00, so two records are loaded and one
    // gives a row.
    ASSERT_EQ(report->rows()->source().recordCount(), 1u);
    EXPECT_EQ(report->rows()->source().read(1).number("출하량").toString(), "4.00");
}

TEST_F(DailyReportTest, AnotherScreenTakingAreaSixtyGetsTheMonthTableBack)
{
    reviewedPeriod();
    opened();
    // Another table under another alias now occupies the area. chooseKind has to notice this and
    // put the month table back with all ten slips.
    session.areas.open(core::area::kMonthSlips.number, std::make_unique<dbf::MemTable>(core::slipLayout(), "SUPPAN"),
                       "SUPPAN");
    ASSERT_TRUE(report->chooseKind(1));
    EXPECT_EQ(session.areas.at(core::area::kMonthSlips.number).alias(), "o_songjang");
    EXPECT_EQ(session.areas.at(core::area::kMonthSlips.number).source().recordCount(), 10u);
}

} // namespace
} // namespace slips
