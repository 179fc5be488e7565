// The console's buttons and hidden access: the quit questions, enlarge and reduce, the screens
// opened by name, and the maintenance access of the alternating label.
#include "console_fixture.h"

#include "core/records/day_file_layouts.h"
#include "platform/dbf/error.h"
#include "platform/dbf/table.h"

#include <gtest/gtest.h>

namespace {

using ui::Answer;

class ConsoleControls : public core::testing::ConsoleTest {};

TEST_F(ConsoleControls, QuitAsksFirstAndOnlyYesEndsTheProgram)
{
    struct Case {
        bool byEsc;
        Answer answer;
        const char* text;
    };
    // The button and Esc ask with different texts, but title, buttons, icon and default button are
    // the same. Each way is tried with both answers.
    for (const Case c : {Case{false, Answer::Yes, "레미콘 출하 관리 프로그램 1.0\r종료하시겠습니까?"},
                         Case{false, Answer::No, "레미콘 출하 관리 프로그램 1.0\r종료하시겠습니까?"},
                         Case{true, Answer::Yes, " 종료하시겠습니까?"},
                         Case{true, Answer::No, " 종료하시겠습니까?"}}) {
        auto& console = openConsole();
        // Drops what opening the console and earlier rounds recorded, so the counts below belong
        // to this one question.
        dialogs.clear();
        tools.ended = 0;
        dialogs.script({c.answer});
        const bool quit = c.byEsc ? console.quitByEsc() : console.quitByButton();
        EXPECT_EQ(quit, c.answer == Answer::Yes);
        EXPECT_EQ(tools.ended, c.answer == Answer::Yes ? 1 : 0);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        const ui::Message& asked = dialogs.shown().front();
        EXPECT_EQ(asked.text, c.text);
        EXPECT_EQ(asked.title, "종료 확인");
        EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(asked.icon, ui::Icon::Question);
        EXPECT_EQ(asked.defaultButton, 1);
    }
}

TEST_F(ConsoleControls, OpeningSetsItsVariablesOnce)
{
    // These start away from the values that opening must set, so the checks cannot pass on what
    // was already there.
    session->g.prt_kind = 0;
    session->g.work = 1;
    session->g.YYEJUNG = "Y";
    auto& console = openConsole();
    EXPECT_EQ(session->g.prt_kind, 1);
    EXPECT_EQ(session->g.work, 0);
    EXPECT_TRUE(console.showsScheduleWork());
    session->g.YYEJUNG = "N";   // a changed permission takes effect at the next start
    console.refresh();
    EXPECT_TRUE(console.showsScheduleWork());
    // Compares addresses: the grid must work on the session's own area 10.
    EXPECT_EQ(console.scheduleArea(), &area(core::area::kSchedule));

    session->g.SHA_D = "C:";   // the schedule grid stays empty on drive C
    // No refresh is needed in between, so the drive is looked at on each call and not remembered
    // from opening.
    EXPECT_EQ(console.scheduleArea(), nullptr);
}

TEST_F(ConsoleControls, EnlargeAndReduce)
{
    auto& console = openConsole();
    EXPECT_EQ(console.enlargeCaption(), "확대");
    EXPECT_FALSE(console.tripGridEnlarged());
    console.toggleTripGridSize();
    EXPECT_EQ(console.enlargeCaption(), "축소");
    EXPECT_TRUE(console.tripGridEnlarged());
    console.toggleTripGridSize();
    EXPECT_EQ(console.enlargeCaption(), "확대");
    // One notification for each toggle. openConsole clears the counts after opening, so only these
    // two are seen.
    EXPECT_EQ(listener.of(core::ConsoleChange::TripGridSize), 2);
}

TEST_F(ConsoleControls, PeriodReviewRunsWithWorkOne)
{
    auto& console = openConsole();
    console.openPeriodReview();
    // Opening the console set work to 0, so the 1 comes from the period review. It stays at 1
    // after the call returns.
    EXPECT_EQ(session->g.work, 1);
    EXPECT_EQ(session->g.mave, &console);
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].screen, "o_mave");
    EXPECT_EQ(screens.opened[0].opener, "vonta");
}

TEST_F(ConsoleControls, APeriodReviewThatIsNotThereLeavesWorkAsItWas)
{
    // This host refuses every screen but records what it was asked for.
    core::testing::EmptyScreenHost none;
    auto& console = openConsole(&none);
    // Both values are needed: 0 shows that a failed opening does not leave work at 1, and 1 shows
    // that it does not reset work to 0.
    for (const int work : {0, 1}) {   // the live view, schedule work
        session->g.work = work;
        console.openPeriodReview();
        EXPECT_EQ(session->g.work, work);
    }
    // Proves that the host was asked both times, so work is unchanged after a refusal and not
    // because the call did nothing.
    ASSERT_EQ(none.asked.size(), 2u);
    EXPECT_EQ(none.asked[0].screen, "o_mave");
}

TEST_F(ConsoleControls, TruckMasterOpensAsAMaintenanceScreen)
{
    auto& console = openConsole();
    // Both picker variables start with other values than the opening must give them: the code is
    // emptied and HEAD goes from 0 to 10.
    session->g.LOOK_CODE = "0101";
    session->g.HEAD = 0;
    console.openTruckMaster();
    EXPECT_EQ(session->g.LOOK_CODE, "");
    EXPECT_EQ(session->g.HEAD, 10);
    EXPECT_TRUE(session->g.isEditing);
    EXPECT_TRUE(session->g.form_chk.isScreen());
    // The console records itself as the screen behind the form check.
    EXPECT_EQ(session->g.form_chk.screen, &console);
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].screen, "car");
    EXPECT_EQ(screens.opened[0].opener, "vonta");
}

TEST_F(ConsoleControls, ATruckMasterThatDoesNotOpenLeavesThePickerVariables)
{
    core::testing::EmptyScreenHost none;
    auto& console = openConsole(&none);
    // Sets each variable to something a successful opening would change, so a value written before
    // the refusal and not restored would show.
    session->g.LOOK_CODE = "0101";
    session->g.HEAD = 0;
    session->g.isEditing = false;
    session->g.form_chk = core::FormCheck::adHoc();
    console.openTruckMaster();
    ASSERT_EQ(none.asked.size(), 1u);
    EXPECT_EQ(none.asked[0].screen, "car");
    EXPECT_EQ(session->g.LOOK_CODE, "0101");
    EXPECT_EQ(session->g.HEAD, 0);
    EXPECT_FALSE(session->g.isEditing);
    EXPECT_EQ(session->g.form_chk.kind, core::FormCheck::Kind::AdHoc);
}

TEST_F(ConsoleControls, TruckLoadViewGetsTheTruckOfTheClickedRow)
{
    // The higher truck code is appended first. The result is ordered by truck, so 0202 comes
    // second although its slip is the first in the table.
    addSlip("0202", "이기사", 0);
    addSlip("0101", "김기사", 0);
    auto& console = openConsole();
    const auto rows = console.trips().rows();
    ASSERT_EQ(rows.size(), 2u);
    console.openTruckLoadView(2);   // the result's second row: truck 0202
    ASSERT_TRUE(console.truckForLoadView());
    EXPECT_EQ(console.truckForLoadView()->truck, "0202");
    EXPECT_EQ(console.truckForLoadView()->driver, rows[1].driver);
    // The trip result itself has moved to the clicked row. Rows count from 1 here, and 0 means no
    // row.
    EXPECT_EQ(console.trips().area().recno(), 2u);
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].screen, "car_disp1");

    console.openTruckLoadView(0);   // no row: nothing opens
    EXPECT_EQ(screens.opened.size(), 1u);

    // A right-click opens it only from the truck code column.
    for (const int column : {1, 2})
        console.tripCellRightClicked(1, column);
    EXPECT_EQ(screens.opened.size(), 1u);
    // The row counts from 1 but the column from 0, so this is the truck code cell of rows[0].
    console.tripCellRightClicked(1, 0);
    ASSERT_EQ(screens.opened.size(), 2u);
    EXPECT_EQ(screens.opened[1].screen, "car_disp1");
    EXPECT_EQ(console.truckForLoadView()->truck, rows[0].truck);
}

TEST_F(ConsoleControls, SortMarksTheColumnAndTheRebuildClearsIt)
{
    // The driver names sort against the truck codes: 가기사 comes before 하기사 but drives 0202. Sorting
    // by name therefore puts 0202 in front, and truck order puts 0101 there.
    addSlip("0101", "하기사", 0);
    addSlip("0202", "가기사", 0);
    auto& console = openConsole();
    console.sortTrips(1);
    EXPECT_EQ(console.trips().sortColumn(), 1);
    EXPECT_EQ(console.trips().rows().front().truck, "0202");
    EXPECT_EQ(listener.of(core::ConsoleChange::TripOrder), 1);
    // A column without an order leaves the earlier sort in place and sends no notification.
    console.sortTrips(2);   // the trip count has no order
    EXPECT_EQ(console.trips().sortColumn(), 1);
    EXPECT_EQ(listener.of(core::ConsoleChange::TripOrder), 1);
    // With EXT_CNT at 0 the refresh rebuilds the trips, which drops the sort mark to -1 and brings
    // back truck order.
    session->g.EXT_CNT = 0;
    console.refresh();
    EXPECT_EQ(console.trips().sortColumn(), -1);
    EXPECT_EQ(console.trips().rows().front().truck, "0101");
}

// The schedule rows' colours, by customer kind, stored remaining volume and current row.
TEST(ScheduleRowColours, ByCustomerKindRemainingVolumeAndCurrentRow)
{
    using core::Rgb;
    struct Case {
        const char* scode;
        const char* jan;
        bool current;
        Rgb text, back;
    };
    const Rgb navy{0, 0, 128}, grey{128, 128, 128};
    const Rgb yellow{255, 255, 0}, green{0, 255, 0}, white{255, 255, 255}, cyan{0, 255, 255};
    // The colours depend on the record alone, so no table is needed. One record serves all rounds
    // because both fields are set anew each time.
    dbf::Record entry(std::make_shared<const dbf::Structure>(core::scheduleLayout()));
    // The background depends only on the current row: navy if current, else grey. The text depends
    // on code and volume: 200101 is yellow above zero and green at zero or below, while 100101 is
    // white above zero and cyan at zero. Even 0.01 counts as remaining, and an empty code is
    // coloured like 100101.
    for (const Case c : {Case{"200101", "12.00", false, yellow, grey}, Case{"200101", "0", true, green, navy},
                         Case{"200101", "-1.50", false, green, grey}, Case{"100101", "0.01", true, white, navy},
                         Case{"100101", "0", false, cyan, grey}, Case{"", "3.00", false, white, grey}}) {
        entry.setText("SCODE", c.scode);
        entry.setNumber("JAN", *text::Decimal::parse(c.jan));
        const core::RowColours colours = core::scheduleRowColours(entry, c.current);
        EXPECT_EQ(colours, (core::RowColours{c.text, c.back})) << c.scode << " " << c.jan << " " << c.current;
    }
}

// ---- the maintenance access ----

TEST_F(ConsoleControls, OnTheContactLineTheSettingsRecordIsEditedAndCopiedAgain)
{
    auto& console = openConsole();
    ASSERT_EQ(console.labelShows(), core::LabelShows::ContactLine);
    // Emptied so that reading prt_ini again, which the fixture's table holds as "DOS", would show.
    session->g.prt_use = "";
    // Plays the user's edit while the browse window is open. The blanks around both values test
    // the trimming when they are copied.
    tools.onBrowse = [](dbf::WorkArea& settings) {
        settings.goTop();
        settings.replace({{"name_tel", text::utf8ToCp949("  상황실 3번 ")}, {"sha_name", std::string(" D ")}});
    };
    console.maintenanceAccess();
    EXPECT_EQ(tools.browsed, std::vector<std::string>{"etc"});
    // The fake tools read work during the browse: it is 1 only while the table is open to the user
    // and 0 again afterwards.
    EXPECT_EQ(tools.workDuringBrowse, 1);
    EXPECT_EQ(session->g.work, 0);
    EXPECT_EQ(session->g.nname_tel, text::utf8ToCp949("상황실 3번"));
    EXPECT_EQ(session->g.ssha_name, "D");
    EXPECT_EQ(session->g.ccom_name, "CHULHA");
    EXPECT_EQ(session->g.prt_use, "");   // prt_ini is read at start only
    EXPECT_FALSE(session->areas.isOpen(62));
    // The record was written: the next start reads it.
    auto table = dbf::Table::open(station / "madbf" / "etc.dbf");
    // The leading blanks are still in the file, so the trimming applies to the session's copy and
    // not to the stored record.
    EXPECT_EQ(table->read(1).trimmed("name_tel"), text::utf8ToCp949("  상황실 3번"));
}

TEST_F(ConsoleControls, ASettingsRecordHeldElsewhereFailsAndLeavesWorkAtZero)
{
    auto& console = openConsole();
    // Held until the end of the test, so both attempts below meet the lock.
    const auto held = dbf::Table::open(station / "madbf" / "etc.dbf", dbf::OpenMode::Exclusive);
    // Caught by hand because the error code matters: another database error must not pass for a
    // file in use.
    try {
        console.maintenanceAccess();
        FAIL() << "opened a table held exclusively elsewhere";
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.code(), dbf::ErrorCode::FileInUse);
    }
    EXPECT_TRUE(tools.browsed.empty());
    // The access ended with an exception, yet work must not stay at 1.
    EXPECT_EQ(session->g.work, 0);
    EXPECT_FALSE(session->areas.isOpen(62));

    // Through the event boundary the failure reaches the error dialog's handler.
    int failures = 0;
    console.setFailureHandler([&failures](const ui::ErrorReport& f) {
        ++failures;
        EXPECT_EQ(f.statement, "Label12.RightClick");
        return true;
    });
    // The same failure does not escape this time: handle turns it into a report that carries the
    // event name given here.
    EXPECT_TRUE(console.handle("Label12.RightClick", [&] { console.maintenanceAccess(); }));
    EXPECT_EQ(failures, 1);
}

TEST_F(ConsoleControls, OnTheStationTextAChosenTableIsShownAndBrowsed)
{
    const auto file = station / "madbf" / "KYUL.DBF";
    // Three fields, which the structure window must report below.
    dbf::Table::create(file, {dbf::C("SEO", 10), dbf::N("SEONO", 2), dbf::D("IL")});
    auto& console = openConsole();
    console.linkCheck();   // the label now shows the station text
    ASSERT_EQ(console.labelShows(), core::LabelShows::StationText);
    tools.chosen = file;
    // Leaves only the box that the access itself shows.
    dialogs.clear();

    console.maintenanceAccess();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "10");
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(tools.structures, std::vector<std::string>{"KYUL"});
    EXPECT_EQ(tools.structureFields, 3);
    EXPECT_EQ(tools.browsed, std::vector<std::string>{"KYUL"});
    EXPECT_EQ(tools.workDuringBrowse, 1);
    EXPECT_EQ(session->g.work, 0);
    // Area 10 is selected afterwards, and area 62 is closed again.
    EXPECT_EQ(console.selectedArea(), 10);
    EXPECT_FALSE(session->areas.isOpen(62));
}

TEST_F(ConsoleControls, NoTableChosenOpensNothing)
{
    auto& console = openConsole();
    console.linkCheck();
    // An empty choice is what the chooser returns when the user picks nothing.
    tools.chosen.reset();
    console.maintenanceAccess();
    // The chooser was asked, so nothing opens because of its empty answer.
    EXPECT_EQ(tools.choices, 1);
    EXPECT_TRUE(tools.structures.empty());
    EXPECT_TRUE(tools.browsed.empty());
    EXPECT_EQ(session->g.work, 0);
}

TEST_F(ConsoleControls, AChosenTableOpenInAnotherAreaCannotBeOpenedExclusively)
{
    auto& console = openConsole();
    console.linkCheck();
    tools.chosen = slipFile();   // today's slips, open shared in area 4
    // The exclusive opening fails even though the other user of the file is this same session.
    EXPECT_THROW(console.maintenanceAccess(), dbf::Error);
    EXPECT_TRUE(tools.structures.empty());
    EXPECT_EQ(session->g.work, 0);
    // The failure must not disturb the running console: area 10 stays selected and the slips stay
    // open in area 4.
    EXPECT_EQ(console.selectedArea(), 10);
    EXPECT_TRUE(session->areas.isOpen(4));
}

} // namespace

// The sales procedures read the current entry's codes that a schedule row change sets.
TEST_F(ConsoleControls, ARowChangeSetsTheCurrentEntrysCodes)
{
    struct Case {
        const char* bcode;
        const char* mixKey;
    };
    // Blanks around the code are dropped, and "1-005" loses its dash to become 1005. The shorter
    // "4-1" keeps its dash, and an empty code gives an empty key.
    const Case cases[] = {
        {"1-005", "1005"}, {" 2-114 ", "2114"}, {"3", "3"}, {"4-1", "4-1"}, {"", ""},
    };
    auto& console = openConsole();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bcode);
        dbf::WorkArea& schedule = area(core::area::kSchedule);
        addEntry("12", "0", 0);
        // Each round appends an entry, so the record count is the number of the newest one.
        const std::uint32_t recno = schedule.recordCount();
        // The replacements below write to the current record, so the area must stand on the new
        // entry first.
        schedule.go(recno);
        schedule.replace("SCODE", "100015");
        schedule.replace("HCODE", "0040");
        schedule.replace("BCODE", c.bcode);
        // Called after the codes are stored, because it takes them from the entry with this record
        // number.
        console.scheduleRowChanged(recno);
        EXPECT_EQ(session->g.S_11CODE, "100015");
        EXPECT_EQ(session->g.H_16CODE, "0040");
        EXPECT_EQ(session->g.B_14CODE, c.mixKey);
        EXPECT_EQ(session->g.RECPOS, recno);
    }
}
