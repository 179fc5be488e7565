// What the grid's double-clicks, Enter keys, header clicks, Del, Ctrl+P and right-clicks do:
// which master form opens with which HEAD and LOOK_CODE, which are refused for an entry with
// shipped volume, and what the issue modes stop.
#include "core/schedule/schedule_grid_fixture.h"

#include "platform/ui/grid_width.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace core::testing {
namespace {

// Chooses the grid call a row of the table makes: DoubleClick calls doubleClicked, and any other
// value falls into the else branch and runs as enterPressed.
enum class Event { DoubleClick, Enter };

// One row of the table below: the gesture, the state of the entry and what must come of it. A row
// with neither a form nor a refusal expects silence: no message, no screen and HEAD untouched.
struct HandlerCase {
    // Becomes the last part of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    Event event;
    ScheduleCell cell;
    // Puts "6.00" in the entry as shipped volume when true, "0" when false.
    bool shipped;
    bool issuing;
    const char* form;   // nullptr: nothing opens
    // The expected LOOK_CODE in UTF-8; it is compared only when a form is expected, so the refused
    // rows just leave it empty.
    const char* look;
    bool refused;       // "출하량이 있는 것은 변경이 안됩니다."
    bool withoutSite = false;
};

class GridHandlers : public ScheduleGridTest, public ::testing::WithParamInterface<HandlerCase> {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function only, so it has to be
        // tested here before rows are added to areas that may not be open.
        ScheduleGridTest::SetUp();
        if (HasFatalFailure())
            return;
        // Two rows let the test tell the current record from the first one. Appending leaves the
        // area on the second row, so the aggregate double-click has to look for "3" and not "1".
        addRow(area::kAggregates, {{"GNO", "1"}, {"GOL", "자갈"}});
        addRow(area::kAggregates, {{"GNO", "3"}, {"GOL", "쇄석"}});   // where the aggregate form left it
    }

    // Gives each code field its own value (100001, 0007, 2, 1-001), so the LOOK_CODE that arrives
    // shows which field the handler read. Without a site both the site code and the site name are
    // blank.
    std::uint32_t addFullEntry(const char* ch, bool withSite = true)
    {
        return addScheduleEntry({{"SCODE", "100001"}, {"SAHO", "한빛건설"}, {"HCODE", withSite ? "0007" : ""},
                                 {"HYUN", withSite ? "새터 현장" : ""}, {"SNO", "2"}, {"SIMEN", "보통"},
                                 {"BCODE", "1-001"}, {"BHAP", "25-240-15보"}, {"REMK", "오후 타설"}},
                                "30.00", ch);
    }
};

TEST_P(GridHandlers, OpensRefusesOrDoesNothing)
{
    const HandlerCase& c = GetParam();
    const std::uint32_t recno = addFullEntry(c.shipped ? "6.00" : "0", !c.withoutSite);
    session->g.수정발행 = c.issuing ? 1 : 0;
    // A marker that differs from the 0 set on opening. If it is still 7 afterwards, a handler that
    // opened nothing did not touch HEAD either.
    session->g.HEAD = 7;
    const dbf::Record before = onDisk(recno);
    // Enter also hands over the text typed in the cell. Aggregate and cement look for that text,
    // while a double-click on them looks for a stored code; the mix spec's Enter ignores the text
    // and expects the entry's 1-001.
    if (c.event == Event::DoubleClick)
        grid().doubleClicked(c.cell, recno);
    else
        grid().enterPressed(c.cell, recno, "굵은");

    // Checked for each row, so a gesture stopped by the issue mode must stay silent while one
    // stopped by shipped volume must give exactly one message.
    EXPECT_EQ(messages(), c.refused ? std::vector<std::string>{kShippedNoChange} : std::vector<std::string>{});
    if (c.form) {
        EXPECT_EQ(openedForms(), std::vector<std::string>{c.form});
        EXPECT_EQ(screens.opened.front().opener, kMainScreenReferenceName);
        EXPECT_EQ(session->g.HEAD, 0);
        // The session holds the code in CP949, so it is converted before it is compared with the
        // UTF-8 literals of the table.
        EXPECT_EQ(text::cp949ToUtf8(session->g.LOOK_CODE), c.look);
        EXPECT_EQ(session->g.form_chk.screen.get(), console);
        // Together with HEAD 0 this marks a pick for the entry; a header click opens the same
        // forms with HEAD 10 and isEditing true.
        EXPECT_FALSE(session->g.isEditing);
        EXPECT_EQ(session->g.RECPOS, recno);
    } else {
        EXPECT_TRUE(screens.opened.empty());
        EXPECT_EQ(session->g.HEAD, 7);
    }
    // Opening a form or refusing one must not write to the entry, so the whole record on disk is
    // compared byte by byte.
    EXPECT_EQ(onDisk(recno).bytes(), before.bytes());
}

// Shipped volume refuses customer, site and mix cells on a double-click, but lets aggregate and
// cement through; on Enter those two are refused as well. The exception is Enter in a site cell
// without a site: it opens the site form even for a shipped entry in issue mode, with an empty
// LOOK_CODE.
INSTANTIATE_TEST_SUITE_P(
    Cells, GridHandlers,
    ::testing::Values(
        HandlerCase{"CustomerDoubleClick", Event::DoubleClick, ScheduleCell::Customer, false, false, "ger", "100001", false},
        HandlerCase{"CustomerDoubleClickShipped", Event::DoubleClick, ScheduleCell::Customer, true, false, nullptr, "", true},
        HandlerCase{"CustomerDoubleClickIssuing", Event::DoubleClick, ScheduleCell::Customer, false, true, nullptr, "", false},
        HandlerCase{"SiteDoubleClick", Event::DoubleClick, ScheduleCell::Site, false, false, "hyun", "0007", false},
        HandlerCase{"SiteDoubleClickShipped", Event::DoubleClick, ScheduleCell::Site, true, false, nullptr, "", true},
        HandlerCase{"AggregateDoubleClickShipped", Event::DoubleClick, ScheduleCell::Aggregate, true, false, "gol", "3", false},
        HandlerCase{"AggregateDoubleClickIssuing", Event::DoubleClick, ScheduleCell::Aggregate, false, true, nullptr, "", false},
        HandlerCase{"CementDoubleClickShipped", Event::DoubleClick, ScheduleCell::Cement, true, false, "siment", "2", false},
        HandlerCase{"MixCodeDoubleClick", Event::DoubleClick, ScheduleCell::MixCode, false, false, "bhap", "1-001", false},
        HandlerCase{"MixCodeDoubleClickShipped", Event::DoubleClick, ScheduleCell::MixCode, true, false, nullptr, "", true},
        HandlerCase{"MixSpecDoubleClick", Event::DoubleClick, ScheduleCell::MixSpec, false, false, "bhap", "1-001", false},
        HandlerCase{"MixSpecDoubleClickShipped", Event::DoubleClick, ScheduleCell::MixSpec, true, false, nullptr, "", true},
        HandlerCase{"PlannedDoubleClick", Event::DoubleClick, ScheduleCell::Planned, false, false, nullptr, "", false},
        HandlerCase{"AggregateEnter", Event::Enter, ScheduleCell::Aggregate, false, false, "gol", "굵은", false},
        HandlerCase{"AggregateEnterShipped", Event::Enter, ScheduleCell::Aggregate, true, false, nullptr, "", true},
        HandlerCase{"CementEnter", Event::Enter, ScheduleCell::Cement, false, false, "siment", "굵은", false},
        HandlerCase{"CementEnterShipped", Event::Enter, ScheduleCell::Cement, true, false, nullptr, "", true},
        HandlerCase{"CementEnterIssuing", Event::Enter, ScheduleCell::Cement, false, true, nullptr, "", false},
        HandlerCase{"MixCodeEnterShipped", Event::Enter, ScheduleCell::MixCode, true, false, nullptr, "", true},
        HandlerCase{"MixCodeEnterIssuing", Event::Enter, ScheduleCell::MixCode, false, true, nullptr, "", false},
        HandlerCase{"MixSpecEnter", Event::Enter, ScheduleCell::MixSpec, false, false, "bhap", "1-001", false},
        HandlerCase{"MixSpecEnterShipped", Event::Enter, ScheduleCell::MixSpec, true, false, nullptr, "", true},
        HandlerCase{"SiteEnterWithoutSiteEvenShippedAndIssuing", Event::Enter, ScheduleCell::Site, true, true, "hyun",
                    "", false, true},
        HandlerCase{"SiteEnterWithSite", Event::Enter, ScheduleCell::Site, false, false, nullptr, "", false},
        HandlerCase{"PlannedEnter", Event::Enter, ScheduleCell::Planned, false, false, nullptr, "", false}),
    [](const ::testing::TestParamInfo<HandlerCase>& param) { return std::string(param.param.name); });

// The permission belongs to the grid and not to one entry. It stays off after a refused
// double-click and turns on with the first accepted one, whichever entry that was made on.
TEST_F(ScheduleGridTest, ThePicksOfTheSiteNameMakeItEditableForTheRun)
{
    const std::uint32_t recno = addScheduleEntry({{"HCODE", "0007"}, {"HYUN", "새터"}}, "10.00", "6.00");
    EXPECT_FALSE(grid().acceptsTyping(ScheduleCell::Site, recno));
    grid().doubleClicked(ScheduleCell::Site, recno);   // refused: shipped
    EXPECT_FALSE(grid().siteNameEditable());
    const std::uint32_t other = addScheduleEntry({});
    grid().doubleClicked(ScheduleCell::Site, other);
    EXPECT_TRUE(grid().siteNameEditable());
    // Nothing cleared the counter in between, so 1 also proves that the refused double-click sent
    // no Look change.
    EXPECT_EQ(listener.of(core::ScheduleChange::Look), 1);
    // The entry edited here is the shipped one whose own double-click was refused; once the name
    // is editable, shipped volume no longer blocks it.
    grid().cellEdited(ScheduleCell::Site, recno, "새터 2공구");
    EXPECT_EQ(field(recno, "HYUN"), "새터 2공구");
}

// Names are trimmed before the code is added in brackets: " 조달청 " with 200104 gives "조달청(200104)".
// The remark is trimmed too and stands alone.
TEST_F(ScheduleGridTest, EnterAndDoubleClickShowNamesAndRemarkInTheStatusLine)
{
    const std::uint32_t recno = addScheduleEntry(
        {{"SCODE", "200104"}, {"SAHO", " 조달청 "}, {"HCODE", "0012"}, {"HYUN", "시청 앞"}, {"REMK", " 3호차 먼저"}});
    grid().enterPressed(ScheduleCell::Customer, recno, "");
    EXPECT_EQ(console->statusLine().text(), "조달청(200104)");
    grid().enterPressed(ScheduleCell::Site, recno, "");
    EXPECT_EQ(console->statusLine().text(), "시청 앞(0012)");
    grid().doubleClicked(ScheduleCell::Remark, recno);
    EXPECT_EQ(console->statusLine().text(), "3호차 먼저");
    EXPECT_TRUE(screens.opened.empty());
}

TEST_F(ScheduleGridTest, HeadersOpenTheMastersForMaintenance)
{
    struct Case {
        ScheduleCell cell;
        const char* form;
    };
    for (const Case c : {Case{ScheduleCell::Customer, "ger"}, Case{ScheduleCell::Site, "hyun"},
                         Case{ScheduleCell::Aggregate, "gol"}, Case{ScheduleCell::Cement, "siment"},
                         Case{ScheduleCell::MixCode, "bhap"}, Case{ScheduleCell::MixSpec, "bhap"},
                         Case{ScheduleCell::Planned, nullptr}, Case{ScheduleCell::Remark, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.cell));
        screens.opened.clear();
        // The three session values start each pass as the opposite of what is expected below.
        // Otherwise the results of the previous header would satisfy the checks even if this click
        // set nothing.
        session->g.HEAD = 0;
        session->g.LOOK_CODE = "0007";
        session->g.isEditing = false;
        grid().headerClicked(c.cell);
        if (!c.form) {
            EXPECT_TRUE(screens.opened.empty());
            continue;
        }
        EXPECT_EQ(openedForms(), std::vector<std::string>{c.form});
        EXPECT_EQ(session->g.HEAD, 10);
        EXPECT_EQ(session->g.LOOK_CODE, "");
        EXPECT_TRUE(session->g.isEditing);
        EXPECT_EQ(session->g.form_chk.screen.get(), console);
    }
}

TEST_F(ScheduleGridTest, NoAndRemainingHeadersChooseAnOrderThatTheInitializationKeeps)
{
    addScheduleEntry({{"SCODE", "300001"}});
    addScheduleEntry({{"SCODE", "100001"}});
    schedule().go(1);
    // Record 1 now has the higher entry number and the higher customer code, so landing on record
    // 2 cannot be mistaken for plain record order.
    schedule().replace("CODE", text::Decimal(9));
    struct Case {
        ScheduleCell header;
        const char* order;
        std::uint32_t first;
    };
    for (const Case c : {Case{ScheduleCell::No, "B_IDX", 2}, Case{ScheduleCell::Remaining, "A_IDX", 2}}) {
        listener.count.clear();
        grid().headerClicked(c.header);
        // Must be fatal, because the next line dereferences the pointer.
        ASSERT_NE(schedule().activeOrder(), nullptr);
        EXPECT_EQ(schedule().activeOrder()->name(), c.order);
        EXPECT_EQ(schedule().recno(), c.first);
        EXPECT_EQ(listener.of(core::ScheduleChange::Grid), 1);
        EXPECT_EQ(grid().cursor(), (ScheduleCursor{0, ScheduleCell::Remark}));
    }
    console->initScheduleGrid();   // the day buttons' and the console's own: record order again
    EXPECT_EQ(schedule().activeOrderNumber(), 0);
}

// ---- Del ----

TEST_F(ScheduleGridTest, DelIsRefusedForShippedVolumeAskedAndDoneWithout)
{
    const std::uint32_t shipped = addScheduleEntry({{"SCODE", "100001"}}, "30.00", "6.00");
    const std::uint32_t open = addScheduleEntry({{"SCODE", "100002"}}, "12.00", "0");

    grid().deletePressed(ScheduleCell::No, shipped);
    EXPECT_EQ(messages(), std::vector<std::string>{kShippedNoDelete});
    EXPECT_FALSE(onDisk(shipped).deleted());

    // Drops the refusal shown above, so that the question is the only box and front() returns it.
    dialogs.clear();
    dialogs.script({ui::Answer::No});
    grid().deletePressed(ScheduleCell::No, open);
    ASSERT_EQ(dialogs.shown().size(), 1U);
    const ui::Message& question = dialogs.shown().front();
    EXPECT_EQ(question.text, kEntryDeleteQuestion);
    EXPECT_EQ(question.title, kEntryDeleteTitle);
    EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(question.icon, ui::Icon::Question);
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_FALSE(onDisk(open).deleted());
    // Answering No leaves the entry's number as it was, besides the record itself.
    EXPECT_EQ(code(open), 2);

    session->areas.setHideDeleted(false);   // restore mode showing deleted entries
    dialogs.script({ui::Answer::Yes});
    listener.count.clear();
    grid().deletePressed(ScheduleCell::No, open);
    EXPECT_TRUE(onDisk(open).deleted());
    // Del also zeroes the number, which lets a later entry receive it again.
    EXPECT_EQ(code(open), 0);
    // The deletion has to switch hiding back on by itself, as it was turned off just before.
    EXPECT_TRUE(session->areas.hideDeleted());
    EXPECT_EQ(listener.of(ConsoleChange::Totals), 1);
    // The two entries order 30.00 and 12.00; without the deleted 12.00 the total is 30.
    EXPECT_EQ(console->totals().ordered, text::Decimal(30));   // the deleted entry no longer counts
    EXPECT_EQ(grid().cursor(), (ScheduleCursor{0, ScheduleCell::No}));
    // The first row is the entry a pick or "예정삭제" reaches next, not the deleted one.
    EXPECT_EQ(session->g.RECPOS, shipped);
    EXPECT_EQ(session->g.GRID3_REC, shipped);

    dialogs.clear();
    grid().deletePressed(ScheduleCell::Customer, shipped);   // only in "No"
    EXPECT_TRUE(dialogs.shown().empty());
}

// Answers Yes, after letting something happen while the box is open.
class DialogsWithAMoment final : public ui::Dialogs {
public:
    ui::Answer ask(const ui::Message& message) override
    {
        // Recorded before the hook runs, so the list keeps the order in which the boxes appeared.
        shown.push_back(message.text);
        // The hook belongs to the Yes/No question only. Without the test on the buttons, the
        // refusal box that follows would run it a second time.
        if (duringQuestion && message.buttons == ui::Buttons::YesNo)
            duringQuestion();
        return ui::Answer::Yes;
    }
    std::function<void()> duringQuestion;
    std::vector<std::string> shown;
};

TEST_F(ScheduleGridTest, DelRefusesALoadBookedWhileTheQuestionWasOpen)
{
    const std::uint32_t recno = addScheduleEntry({{"SCODE", "100001"}}, "12.00", "0");
    DialogsWithAMoment asking;
    // Both drive letters lead to the shared folder, so this second session works on the same day
    // file as the fixture's own.
    Session station2(files::PathResolver(station, {{'G', share}, {'C', share}}),
                     Services{asking, clock, mapper, port, reports});
    station2.g.SHA_D = "G:";
    ASSERT_TRUE(runDbfFile(station2).completed);
    openDay(station2, DayFileKind::Schedule, day);
    ui::RecordingScreenHost host;
    StatusConsole console2(station2, host, tools);
    ASSERT_TRUE(console2.open());
    // The shipping office books the entry's first load before Yes is answered.
    asking.duringQuestion = [&] {
        // The load is written through the fixture's area and not through station 2's, so station 2
        // notices it only by reading the record again after the answer.
        schedule().go(recno);
        schedule().replace("CH", *text::Decimal::parse("6.00"));
    };
    console2.scheduleGrid().deletePressed(ScheduleCell::No, recno);
    EXPECT_FALSE(onDisk(recno).deleted());
    EXPECT_EQ(code(recno), 1);
    // The question comes first and the refusal second: the volume was still 0 when Del was pressed
    // and 6.00 once Yes was given.
    EXPECT_EQ(asking.shown, (std::vector<std::string>{kEntryDeleteQuestion, kShippedNoDelete}));
}

// ---- Ctrl+P and the remark's right-click ----

TEST_F(ScheduleGridTest, CtrlPListsTheFirstSixteenWidthsWithoutAFile)
{
    std::vector<int> widths;
    // One width more than the list takes, so the seventeenth, 170, shows whether the cut is made.
    for (int i = 1; i <= 17; ++i)
        widths.push_back(i * 10);
    grid().widthsAsked(ScheduleCell::Customer, widths);
    EXPECT_TRUE(dialogs.shown().empty());
    grid().widthsAsked(ScheduleCell::No, widths);
    ASSERT_EQ(dialogs.shown().size(), 1U);
    const ui::Message& box = dialogs.shown().front();
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    // Each line is the column number padded to two places, a colon and the width padded to five,
    // closed by a bare carriage return.
    EXPECT_TRUE(box.text.starts_with(" 1 :   10\r 2 :   20\r"));
    EXPECT_TRUE(box.text.ends_with("16 :  160\r"));
    EXPECT_FALSE(std::filesystem::exists(station / ui::kGridWidthFile));
}

TEST_F(ScheduleGridTest, TheRemarksRightClickOpensTheTruckViewOfAShippedEntry)
{
    const std::uint32_t shipped = addScheduleEntry({}, "30.00", "6.00");
    const std::uint32_t open = addScheduleEntry({}, "30.00", "0");
    // Each of these two clicks meets only one condition: the right cell without shipped volume,
    // then shipped volume in another cell.
    grid().rightClicked(ScheduleCell::Remark, open);
    grid().rightClicked(ScheduleCell::Planned, shipped);
    EXPECT_TRUE(screens.opened.empty());
    grid().rightClicked(ScheduleCell::Remark, shipped);
    EXPECT_EQ(openedForms(), std::vector<std::string>{kScheduleTruckViewForm});
    // The view's opening leaves the schedule area on the clicked entry.
    EXPECT_EQ(schedule().recno(), shipped);
}

} // namespace
} // namespace core::testing
