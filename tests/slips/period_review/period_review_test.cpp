// The period review's controller over the fixture's day files: the ranges it loads, the ones it
// refuses, its sorts, the two forms' differences, the screens it opens and its quit.
#include "period_days_fixture.h"

#include "core/screens/screen_names.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "platform/text/bytes.h"
#include "platform/ui/screen_host.h"
#include "slips/period_review/period_review.h"

#include <gtest/gtest.h>

#include <fstream>
#include <variant>
#include <string>
#include <vector>

namespace slips {
namespace {

using Box = PeriodReview::Box;

class PeriodReviewTest : public testing::PeriodDaysTest {
protected:
    PeriodReview& openReview(const PeriodReviewForm& form = statusPeriodReviewForm())
    {
        review = std::make_unique<PeriodReview>(*session, screens, form);
        EXPECT_TRUE(review->open());
        return *review;
    }

    // Fills the six boxes as a clerk does and leaves the last end box.
    bool choose(const char* startYear, const char* startMonth, const char* startDay, const char* endYear,
                const char* endMonth, const char* endDay)
    {
        review->boxLeft(Box::StartYear, startYear);
        review->boxLeft(Box::StartMonth, startMonth);
        review->boxLeft(Box::StartDay, startDay);
        review->boxLeft(Box::EndYear, endYear);
        review->boxLeft(Box::EndMonth, endMonth);
        dialogs.clear();
        review->boxLeft(Box::EndDay, endDay);
        return dialogs.shown().empty();
    }

    dbf::WorkArea& area(const core::area::Slot& slot) { return session->areas.at(slot.number); }

    // "code:YE" of every entry of the schedule copy in its order.
    std::vector<std::string> entries(const core::area::Slot& slot = core::area::kScheduleWorkCopy)
    {
        std::vector<std::string> rows;
        dbf::WorkArea& a = area(slot);
        for (a.goTop(); !a.eof(); a.skip())
            rows.push_back(a.number("CODE").toString() + ":" + a.number("YE").toString());
        return rows;
    }
    // "number/time" of every slip of the slip copy in its order.
    std::vector<std::string> slips(const core::area::Slot& slot = core::area::kSlipWorkCopy)
    {
        std::vector<std::string> rows;
        dbf::WorkArea& a = area(slot);
        for (a.goTop(); !a.eof(); a.skip())
            rows.push_back(a.number("CONO").toString() + "/" + a.trimmed("TIME"));
        return rows;
    }
    std::vector<std::string> totals() const
    {
        const PeriodTotals& t = review->totals();
        return {t.plannedText(), t.shippedText(), t.remainingText(), t.rateText()};
    }

    ui::RecordingScreenHost screens;
    std::unique_ptr<PeriodReview> review;
};

struct RangeCase {
    const char* name;
    const char* from[3];
    const char* to[3];
    std::vector<std::string> entries;
    std::vector<std::string> slips;
    std::vector<std::string> totals;
    const char* status;
};

TEST_F(PeriodReviewTest, ARangeLoadsEveryDayInDateOrderAcrossMonthAndYearEnds)
{
    const RangeCase cases[] = {
        {"one day: deleted, return-load and delete-marked slips left out, zero volume kept",
         {"2008", "12", "31"},
         {"2008", "12", "31"},
         {"1:30.00", "2:10.00"},
         {"1/0810", "4/0900"},
         {"   40.00", "   12.00", "   28.00", " 30.0"},
         "                  "},
        {"over the year end: equal numbers in date order",
         {"2008", "12", "31"},
         {"2009", "1", "1"},
         {"1:30.00", "1:20.00", "2:10.00", "3:5.00"},
         {"1/0810", "1/0700", "2/0720", "3/0650", "4/0900"},
         {"   65.00", "   35.50", "   29.50", " 54.6"},
         "                  "},
        {"over the month end, days without files between",
         {"2009", "1", "1"},
         {"2009", "2", "1"},
         {"1:20.00", "1:8.00", "2:12.50", "3:5.00"},
         {"1/0700", "1/1015", "2/0720", "2/1030", "3/0650"},
         {"   45.50", "   29.50", "   16.00", " 64.8"},
         "                  "},
        {"the whole fixture",
         {"2008", "12", "31"},
         {"2009", "2", "1"},
         {"1:30.00", "1:20.00", "1:8.00", "2:10.00", "2:12.50", "3:5.00"},
         {"1/0810", "1/0700", "1/1015", "2/0720", "2/1030", "3/0650", "4/0900"},
         {"   85.50", "   41.50", "   44.00", " 48.5"},
         "                  "},
        {"no day files at all: nothing, not even a blank slip",
         {"2009", "6", "1"},
         {"2009", "6", "2"},
         {},
         {},
         {"    0.00", "    0.00", "    0.00", "  0.0"},
         "                  "},
    };
    openReview();
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(choose(c.from[0], c.from[1], c.from[2], c.to[0], c.to[1], c.to[2]));
        EXPECT_EQ(entries(), c.entries);
        EXPECT_EQ(slips(), c.slips);
        EXPECT_EQ(totals(), c.totals);
        EXPECT_EQ(review->statusText(), c.status);
        EXPECT_EQ(session->g.START_DATE,
                  text::Date(std::stoi(c.from[0]), std::stoi(c.from[1]), std::stoi(c.from[2])).dotted());
        EXPECT_EQ(session->g.END_DATE, text::Date(std::stoi(c.to[0]), std::stoi(c.to[1]), std::stoi(c.to[2])).dotted());
        EXPECT_EQ(session->g.YY1 + "/" + session->g.MM1 + "/" + session->g.DD1,
                  std::string(c.from[0]) + "/" + c.from[1] + "/" + c.from[2]);
        EXPECT_EQ(session->g.YY2 + "/" + session->g.MM2 + "/" + session->g.DD2,
                  std::string(c.to[0]) + "/" + c.to[1] + "/" + c.to[2]);
    }
    // The copies are in the areas of the map, under their aliases, in memory.
    EXPECT_EQ(area(core::area::kSlipWorkCopy).alias(), "IM_SONG");
    EXPECT_EQ(area(core::area::kSlipWorkCopy).table(), nullptr);
    EXPECT_EQ(area(core::area::kScheduleWorkCopy).alias(), "IM_YEJUNG");
}

// The load at opening keeps the name of the last missing day file in the status box; the
// slip files are looked for after the schedule files.
TEST_F(PeriodReviewTest, OpeningOnADayWithoutFilesNamesTheLastMissingSlipFile)
{
    clock.set(text::Date(2009, 1, 2), {9, 0, 0});
    openReview();
    EXPECT_EQ(review->statusText(), "G:\\VONTA\\SODBF\\SO090102.DBF화일이 없습니다.");
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(review->box(Box::StartYear), "2009");
    EXPECT_EQ(review->box(Box::EndDay), "2");
    EXPECT_EQ(session->g.START_DATE, "2009.01.02");
    EXPECT_EQ(session->g.old_colm, "Column1");
    EXPECT_EQ(review->sortColumn(), 0);

    // With its slip file there, the schedule file is the one named.
    writeSlips(share / "VONTA" / "SODBF" / "SO090102.DBF", text::Date(2009, 1, 2), {}, {});
    openReview();
    EXPECT_EQ(review->statusText(), "G:\\VONTA\\YEDBF\\YE090102.DBF화일이 없습니다.");
}

TEST(PeriodRange, DatesThatAreNoCalendarDatesAnEndBeforeTheStartAndMoreThanAYearAndADayAreRefused)
{
    const struct {
        DateBoxes from, to;
        const char* message; // empty: accepted
        std::size_t days;
    } cases[] = {
        {{"2009", "13", "1"}, {"2009", "13", "1"}, "시작 일자가 올바른 날짜가 아닙니다: 2009년 13월 1일", 0},
        {{"2009", "1", "1"}, {"2009", "2", "29"}, "끝 일자가 올바른 날짜가 아닙니다: 2009년 2월 29일", 0},
        {{"09", "1", "1"}, {"09", "1", "1"}, "시작 일자가 올바른 날짜가 아닙니다: 09년 1월 1일", 0},
        {{"2009", "1", "1"}, {"2009", "1", "x"}, "끝 일자가 올바른 날짜가 아닙니다: 2009년 1월 x일", 0},
        {{"2009", "1", ""}, {"2009", "1", "1"}, "시작 일자가 올바른 날짜가 아닙니다: 2009년 1월 일", 0},
        {{"2009", "1", "0"}, {"2009", "1", "1"}, "시작 일자가 올바른 날짜가 아닙니다: 2009년 1월 0일", 0},
        {{"2009", "1", "1"}, {"99999", "1", "1"}, "끝 일자가 올바른 날짜가 아닙니다: 99999년 1월 1일", 0},
        {{"2009", "2", "1"}, {"2009", "1", "31"}, "끝 일자가 시작 일자보다 앞섭니다.", 0},
        {{"2008", "12", "31"}, {"2010", "1", "2"}, "확인 기간은 1년 1일을 넘을 수 없습니다.", 0},
        {{"2009", "3", "1"}, {"2010", "3", "3"}, "확인 기간은 1년 1일을 넘을 수 없습니다.", 0},
        {{"2008", "2", "29"}, {"2008", "2", "29"}, "", 1},
        {{" 2008", "12 ", "31"}, {"2009", "1", "1"}, "", 2},
        {{"2008", "12", "31"}, {"2010", "1", "1"}, "", 367},
        {{"2008", "1", "1"}, {"2009", "1", "1"}, "", 367},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto checked = checkRange(c.from, c.to);
        if (*c.message) {
            ASSERT_TRUE(std::holds_alternative<std::string>(checked));
            EXPECT_EQ(std::get<std::string>(checked), c.message);
        } else {
            ASSERT_TRUE(std::holds_alternative<PeriodRange>(checked));
            EXPECT_EQ(std::get<PeriodRange>(checked).days().size(), c.days);
        }
    }
}

// A refused range shows its message and loads nothing: the copies, the totals and the range
// variables stay as the last load left them.
TEST_F(PeriodReviewTest, ARefusedRangeLoadsNothing)
{
    openReview();
    ASSERT_TRUE(choose("2008", "12", "31", "2009", "1", "1"));
    const auto entriesBefore = entries();
    const auto slipsBefore = slips();
    const auto totalsBefore = totals();
    const struct {
        Box box;
        const char* typed;
        const char* message;
    } cases[] = {
        {Box::EndMonth, "13", "끝 일자가 올바른 날짜가 아닙니다: 2009년 13월 1일"},
        {Box::EndYear, "2008", "끝 일자가 시작 일자보다 앞섭니다."},
        {Box::EndYear, "2011", "확인 기간은 1년 1일을 넘을 수 없습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.clear();
        review->boxLeft(c.box, c.typed);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, c.message);
        EXPECT_EQ(dialogs.shown()[0].icon, ui::Icon::Exclamation);
        EXPECT_EQ(entries(), entriesBefore);
        EXPECT_EQ(slips(), slipsBefore);
        EXPECT_EQ(totals(), totalsBefore);
        EXPECT_EQ(session->g.START_DATE, "2008.12.31");
        EXPECT_EQ(session->g.END_DATE, "2009.01.01");
        EXPECT_EQ(session->g.DD2, "1");
        EXPECT_EQ(review->range().end, text::Date(2009, 1, 1));
        review->boxLeft(c.box, c.box == Box::EndMonth ? "1" : "2009");
    }
}

TEST_F(PeriodReviewTest, LeavingAStartBoxCopiesItIntoTheEndBoxAndLoadsNothing)
{
    openReview();
    ASSERT_TRUE(choose("2008", "12", "31", "2009", "2", "1"));
    review->boxLeft(Box::StartYear, "2009");
    review->boxLeft(Box::StartMonth, "1");
    review->boxLeft(Box::StartDay, "31");
    EXPECT_EQ(review->box(Box::EndYear), "2009");
    EXPECT_EQ(review->box(Box::EndMonth), "1");
    EXPECT_EQ(review->box(Box::EndDay), "31");
    EXPECT_EQ(entries().size(), 6u);
    EXPECT_EQ(session->g.START_DATE, "2008.12.31");
    // Passing through an end box loads the start's day.
    review->boxLeft(Box::EndYear, "2009");
    EXPECT_EQ(entries(), (std::vector<std::string>{"2:12.50"}));
}

TEST_F(PeriodReviewTest, AHeaderSortsTheSlipsAcrossTheDaysAndTheSlipNumberKeepsTheCurrentSlip)
{
    openReview();
    ASSERT_TRUE(choose("2008", "12", "31", "2009", "2", "1"));
    dbf::WorkArea& copy = area(core::area::kSlipWorkCopy);

    review->sortSlips(7);
    EXPECT_EQ(review->sortColumn(), 7);
    EXPECT_EQ(session->g.old_colm, "Column7");
    EXPECT_EQ(copy.trimmed("TIME"), "0650"); // on the first slip of the new order
    EXPECT_EQ(slips(),
              (std::vector<std::string>{"3/0650", "1/0700", "2/0720", "1/0810", "4/0900", "1/1015", "2/1030"}));

    review->sortSlips(11); // by volume: the zero-volume slip first
    EXPECT_EQ(copy.trimmed("TIME"), "0900");

    // The slip number keeps the slip that was current.
    copy.goTop();
    copy.skip(3);
    const std::uint32_t current = copy.recno();
    review->sortSlips(1);
    EXPECT_EQ(copy.recno(), current);
    EXPECT_EQ(session->g.old_colm, "Column1");

    // A reload is in slip-number order again, nothing marked.
    review->sortSlips(7);
    review->boxLeft(Box::EndDay, "1");
    EXPECT_EQ(review->sortColumn(), 0);
    EXPECT_EQ(slips().front(), "1/0810");
}

// Cell edits and copies change the work copy only; a reload brings back the day file's values.
TEST_F(PeriodReviewTest, ARowCopyAndAnAddedRowLiveInTheWorkCopyUntilTheNextLoad)
{
    openReview();
    ASSERT_TRUE(choose("2008", "12", "31", "2009", "1", "1"));
    dbf::WorkArea& copy = area(core::area::kSlipWorkCopy);
    copy.goTop();
    const std::uint32_t first = copy.recno();

    dialogs.script({ui::Answer::No});
    review->copySlip(first);
    EXPECT_EQ(copy.recordCount(), 5u);

    dialogs.clear();
    review->copySlip(first);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "현재 자료를 복사합니다. 진행할까요 ?");
    EXPECT_EQ(dialogs.shown()[0].title, "레코드추가");
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(copy.recordCount(), 6u);
    EXPECT_EQ(review->statusText(), "총 6 건");
    EXPECT_EQ(copy.recno(), 6u);
    EXPECT_EQ(slips(), (std::vector<std::string>{"1/0810", "1/0700", "1/0810", "2/0720", "3/0650", "4/0900"}));

    EXPECT_TRUE(review->moveDownFromLastSlip());
    EXPECT_EQ(copy.recordCount(), 7u);
    copy.go(2);
    copy.replace("TIME", dbf::Value(std::string("9999")));

    review->boxLeft(Box::EndDay, "1");
    EXPECT_EQ(slips(), (std::vector<std::string>{"1/0810", "1/0700", "2/0720", "3/0650", "4/0900"}));
    // The day file was never written.
    auto day = dbf::Table::open(share / "VONTA" / "SODBF" / "SO081231.DBF");
    EXPECT_EQ(day->recordCount(), 5u);
    EXPECT_EQ(day->read(2).trimmed("TIME"), "0830");
}

TEST_F(PeriodReviewTest, TheSecondFormReadsTheStationFoldersAndKeepsItsSlipsInMemory)
{
    const PeriodReviewForm& form = slipPeriodReviewForm();
    clock.set(text::Date(2009, 1, 1), {9, 0, 0});
    openReview(form);
    // Only the share has day files: the station's folders have none.
    EXPECT_EQ(review->statusText(), "sodbf\\SO090101.DBF화일이 없습니다.");
    EXPECT_TRUE(entries(core::area::kScheduleWorkCopy2).empty());

    writeStationDays();
    ASSERT_TRUE(choose("2008", "12", "31", "2009", "1", "1"));
    EXPECT_EQ(entries(core::area::kScheduleWorkCopy2),
              (std::vector<std::string>{"1:30.00", "1:20.00", "2:10.00", "3:5.00"}));
    EXPECT_EQ(slips(core::area::kPeriodSlips),
              (std::vector<std::string>{"1/0810", "1/0700", "2/0720", "3/0650", "4/0900"}));
    EXPECT_EQ(totals(), (std::vector<std::string>{"   65.00", "   35.50", "   29.50", " 54.6"}));
    EXPECT_EQ(area(core::area::kScheduleWorkCopy2).alias(), "o_YEJUNG");
    // The slips are not SODBF\O_SONGJANG.DBF, the daily report screen's table.
    EXPECT_EQ(area(core::area::kPeriodSlips).table(), nullptr);
    EXPECT_EQ(dbf::Table::open(station / "SODBF" / "O_SONGJANG.DBF")->recordCount(), 0u);

    // The highlighted row follows the user, not a header's jump to the first slip.
    ASSERT_TRUE(choose("2008", "12", "31", "2009", "1", "1"));
    dbf::WorkArea& copy = area(core::area::kPeriodSlips);
    copy.goTop();
    EXPECT_EQ(review->highlightedSlip(), copy.recno());
    review->slipMoved(3);
    EXPECT_EQ(review->highlightedSlip(), 3u);
    review->sortSlips(7);
    EXPECT_EQ(review->highlightedSlip(), 3u);
    EXPECT_EQ(copy.trimmed("TIME"), "0650");

    // No row is added below the last; the close takes the slips away.
    EXPECT_FALSE(review->moveDownFromLastSlip());
    EXPECT_EQ(copy.recordCount(), 5u);
    EXPECT_FALSE(review->unitButtonShown(1));
    review->closed();
    EXPECT_FALSE(session->areas.isOpen(core::area::kPeriodSlips.number));
    EXPECT_TRUE(session->areas.isOpen(core::area::kScheduleWorkCopy2.number));
}

TEST_F(PeriodReviewTest, TheFirstFormKeepsBothCopiesOpenWhenItCloses)
{
    openReview();
    review->closed();
    EXPECT_TRUE(session->areas.isOpen(core::area::kSlipWorkCopy.number));
    EXPECT_TRUE(session->areas.isOpen(core::area::kScheduleWorkCopy.number));
    EXPECT_EQ(session->g.omave_name.get(), review.get());
}

// A day file that cannot be read ends the load at the error dialog; the copies keep the range
// that was loaded before.
TEST_F(PeriodReviewTest, ADayFileThatCannotBeReadLeavesTheLoadedRange)
{
    openReview();
    ASSERT_TRUE(choose("2008", "12", "31", "2008", "12", "31"));
    std::vector<std::string> failures;
    review->setFailureHandler([&failures](const ui::ErrorReport& report) {
        failures.push_back(report.statement);
        return true;
    });
    std::ofstream(share / "VONTA" / "SODBF" / "SO090101.DBF", std::ios::trunc) << "no table";
    // 2008.12.31 to 2009.12.31: over the file that is no table.
    review->boxLeft(Box::EndYear, "2009");
    EXPECT_EQ(failures, (std::vector<std::string>{"grid_ini / song_ini"}));
    EXPECT_EQ(entries(), (std::vector<std::string>{"1:30.00", "2:10.00"}));
    EXPECT_EQ(slips(), (std::vector<std::string>{"1/0810", "4/0900"}));
    EXPECT_EQ(session->g.END_DATE, "2008.12.31");
    EXPECT_EQ(review->range().end, text::Date(2008, 12, 31));
}

TEST(PeriodTotals, TheRateHasOneDecimalRoundedHalfAwayFromZeroAndNothingPlannedIsZero)
{
    const struct {
        const char* planned;
        const char* shipped;
        const char* rate;
    } cases[] = {
        {"400.00", "341.00", " 85.3"}, {"3.00", "1.00", " 33.3"},   {"3.00", "2.00", " 66.7"},
        {"10.00", "10.00", "100.0"},   {"0.00", "0.00", "  0.0"},   {"0.00", "6.00", "  0.0"},
        {"-3.00", "1.00", "  0.0"},    {"1.00", "12.50", "1250.0"}, {"6.00", "0.00", "  0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        PeriodTotals t{*text::Decimal::parse(c.planned), *text::Decimal::parse(c.shipped), {}};
        EXPECT_EQ(t.rateText(), c.rate);
    }
    const PeriodTotals wide{*text::Decimal::parse("123456.5"), {}, *text::Decimal::parse("-12.5")};
    EXPECT_EQ(wide.plannedText(), "123456.50");
    EXPECT_EQ(wide.remainingText(), "  -12.50");
}

// The buttons and look-ups open their screens by name, and a screen that does not open leaves
// the variables its button set as they were.
class PeriodReviewLaunchers : public PeriodReviewTest {
protected:
    void SetUp() override
    {
        PeriodReviewTest::SetUp();
        session->g.dDONG = "Y";
        session->g.BPan = "2";
        openReview();
        ASSERT_TRUE(choose("2008", "12", "31", "2009", "1", "1"));
    }
    const ui::RecordingScreenHost::Opened& lastOpened() const { return screens.opened.back(); }
};

TEST_F(PeriodReviewLaunchers, TheUnitButtonsAreShownAsTheSettingsSay)
{
    const struct {
        const char* dDONG;
        const char* BPan;
        bool unit1, unit2;
    } cases[] = {
        {"Y", "2", true, true},   {"Y", "1", true, false}, {"Y ", "2 ", true, true},
        {"N", "2", false, false}, {"", "2", false, false},
    };
    for (const auto& c : cases) {
        session->g.dDONG = c.dDONG;
        session->g.BPan = c.BPan;
        EXPECT_EQ(review->unitButtonShown(1), c.unit1) << c.dDONG << c.BPan;
        EXPECT_EQ(review->unitButtonShown(2), c.unit2) << c.dDONG << c.BPan;
    }
}

TEST_F(PeriodReviewLaunchers, AUnitButtonSetsTheUnitAndYesterdayAndTheReportStillCoversTheRange)
{
    for (const int unit : {1, 2}) {
        review->openPlantUnit(unit);
        EXPECT_EQ(lastOpened().screen, unit == 1 ? "SUPER" : "SUPER2");
        EXPECT_EQ(lastOpened().opener, "omave_name");
        EXPECT_EQ(session->g.HOGI, std::to_string(unit));
        EXPECT_EQ(session->g.START_DATE, "2009.03.04");
    }
    // The unit form closed with yesterday still in START_DATE: the report is the review's range.
    review->printDailyReport();
    EXPECT_EQ(lastOpened().screen, "rview");
    EXPECT_EQ(lastOpened().opener, "vonta");
    EXPECT_EQ(session->g.START_DATE, "2008.12.31");
    EXPECT_EQ(session->g.END_DATE, "2009.01.01");
    EXPECT_EQ(session->g.HOGI, "2");
}

TEST_F(PeriodReviewLaunchers, TheAdHocSlipOpensTheSlipEntryFormInAdHocMode)
{
    session->g.수정발행 = 1;
    review->issueAdHocSlip();
    EXPECT_EQ(lastOpened().screen, "mave_song");
    EXPECT_EQ(lastOpened().opener, "omave_name");
    EXPECT_EQ(session->g.임의발행, 1);
    EXPECT_EQ(session->g.수정발행, 0);
}

// A host that has none of the screens: nothing the buttons set stays set.
class NoScreens final : public ui::ScreenHost {
public:
    bool open(const std::string&, const std::string&) override { return false; }
    bool isOpen(const std::string&) const override { return false; }
    bool isOpenAs(const std::string&) const override { return false; }
    bool setEnabled(const std::string&, bool) override { return false; }
};

TEST_F(PeriodReviewLaunchers, AScreenThatDoesNotOpenLeavesTheVariablesAsTheyWere)
{
    NoScreens none;
    PeriodReview alone(*session, none, statusPeriodReviewForm());
    ASSERT_TRUE(alone.open());
    session->g.START_DATE = "2009.01.05";
    session->g.END_DATE = "2009.01.06";
    session->g.HOGI = "1";
    session->g.임의발행 = 0;
    session->g.수정발행 = 1;
    session->g.LOOK_CODE = "before";
    session->g.HEAD = 0;
    alone.openPlantUnit(2);
    alone.printDailyReport();
    alone.issueAdHocSlip();
    dbf::WorkArea& copy = area(core::area::kSlipWorkCopy);
    copy.goTop();
    alone.slipCellClicked(copy.recno(), 3, PeriodReview::Click::Double);
    EXPECT_EQ(session->g.START_DATE, "2009.01.05");
    EXPECT_EQ(session->g.END_DATE, "2009.01.06");
    EXPECT_EQ(session->g.HOGI, "1");
    EXPECT_EQ(session->g.임의발행, 0);
    EXPECT_EQ(session->g.수정발행, 1);
    EXPECT_EQ(session->g.LOOK_CODE, "before");
    EXPECT_EQ(session->g.HEAD, 0);
}

TEST_F(PeriodReviewLaunchers, CellsLookUpTheirCodeInTheMasterForms)
{
    using Click = PeriodReview::Click;
    dbf::WorkArea& slipsCopy = area(core::area::kSlipWorkCopy);
    slipsCopy.goTop();
    const std::uint32_t slip = slipsCopy.recno(); // slip 1 of 2008.12.31
    dbf::WorkArea& schedule = area(core::area::kScheduleWorkCopy);
    schedule.goTop();
    const std::uint32_t entry = schedule.recno();

    const struct {
        bool slipGrid;
        int column;
        Click click;
        const char* form; // nullptr: no action
        const char* code;
    } cases[] = {
        {true, 3, Click::Double, "ger", "200001"}, {true, 5, Click::Double, "hyun", "0001"},
        {true, 8, Click::Double, "car", "1234"},   {true, 13, Click::Double, "gol", "25"},
        {true, 14, Click::Double, "siment", "1"},  {true, 15, Click::Double, "bhap", "1-001"},
        {true, 17, Click::Double, "bhap", ""},     {true, 3, Click::Right, nullptr, ""},
        {true, 4, Click::Double, nullptr, ""},     {false, 4, Click::Double, "hyun", "0001"},
        {false, 4, Click::Right, nullptr, ""},     {false, 6, Click::Right, "gol", "25"},
        {false, 7, Click::Double, "siment", "1"},  {false, 8, Click::Right, "bhap", "1-001"},
        {false, 3, Click::Double, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + (c.slipGrid ? " slip" : " schedule"));
        screens.opened.clear();
        session->g.HEAD = 0;
        session->g.isEditing = true;
        const bool acted = c.slipGrid ? review->slipCellClicked(slip, c.column, c.click)
                                      : review->scheduleCellClicked(entry, c.column, c.click);
        EXPECT_EQ(acted, c.form != nullptr);
        if (!c.form) {
            EXPECT_TRUE(screens.opened.empty());
            continue;
        }
        ASSERT_EQ(screens.opened.size(), 1u);
        EXPECT_EQ(lastOpened().screen, c.form);
        EXPECT_EQ(lastOpened().opener, "omave_name");
        EXPECT_EQ(session->g.HEAD, 10);
        EXPECT_EQ(text::trim(session->g.LOOK_CODE), c.code);
        EXPECT_FALSE(session->g.isEditing);
        EXPECT_TRUE(session->g.form_chk.isScreen());
        EXPECT_EQ(session->g.form_chk.screen.get(), review.get());
    }
    EXPECT_EQ(session->g.임의발행, 0);
}

TEST_F(PeriodReviewLaunchers, TheQuitAsksAndOnYesGivesTheConsoleItsTotalsBack)
{
    session->g.work = 1;
    session->g.lcymd = "090101";
    session->g.lcYJfname = "YE090101.DBF";
    dialogs.clear();
    dialogs.script({ui::Answer::No});
    EXPECT_FALSE(review->quit(PeriodReview::QuitWay::Button));
    EXPECT_EQ(session->g.work, 1);
    EXPECT_EQ(dialogs.shown()[0].text, "지난 일자 출하 확인\r 종료하시겠습니까?");
    EXPECT_EQ(dialogs.shown()[0].title, "종료 확인");

    dialogs.clear();
    EXPECT_TRUE(review->quit(PeriodReview::QuitWay::Esc));
    EXPECT_EQ(dialogs.shown()[0].text, " 종료하시겠습니까?");
    EXPECT_EQ(session->g.work, 0);
    EXPECT_EQ(session->g.lcymd, "090305");
    EXPECT_EQ(session->g.lcYJfname, "YE090305.DBF");
    EXPECT_EQ(session->g.lcSJfname, "SO090305.DBF");
    // The range stays for the report screen.
    EXPECT_EQ(session->g.START_DATE, "2008.12.31");
}

} // namespace
} // namespace slips
