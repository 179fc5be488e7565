// The slip correction screen's controller over the day of slip_day_fixture.h: the work copy
// aligned with the day file, its sorts, its look-ups, the row copy, the ways out and the plant
// events held back while it is open.
#include "slips/slip_day_fixture.h"

#include "core/screens/screen_names.h"
#include "slips/correction/slip_correction.h"
#include "slips/correction/slip_work_copy.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace slips::testing {
namespace {

// Counts the notices the controller sends, by kind. Looking up a kind that never came gives 0,
// because the map's operator[] adds a zero entry, so tests can compare counts without checking for
// the key first.
class Changes final : public ui::ChangeListener<SlipCorrectionChange> {
public:
    void changed(SlipCorrectionChange change) override { ++count[change]; }
    std::map<SlipCorrectionChange, int> count;
};

// Drives the controller without a window: open() builds it over the fixture's session, and tests
// then call the handlers a view would call. Day file changes a test needs are made before open(),
// since opening is what copies them into the work copy.
class SlipCorrectionTest : public SlipDayTest {
protected:
    // The listener is attached before the controller opens, so changes sent during opening are
    // counted too. The assignment builds the new controller before it destroys the old one; a test
    // that reopens a screen still open must reset `screen` first. EXPECT is used because a fatal
    // assertion cannot stand in a function that returns a value.
    SlipCorrection& open()
    {
        screen = std::make_unique<SlipCorrection>(*session, screens);
        screen->setListener(&changes);
        EXPECT_TRUE(screen->open());
        return *screen;
    }
    dbf::WorkArea& copy() { return area(kSlipWorkCopy); }
    int currentCono() { return static_cast<int>(copy().number("CONO").toInt()); }

    // Declared before `screen`, so it is destroyed after it and the controller never holds a
    // listener that is gone.
    Changes changes;
    std::unique_ptr<SlipCorrection> screen;
};

TEST_F(SlipCorrectionTest, OpeningCopiesEverySlipRecordForRecordWithTheLastSlipCurrent)
{
    // Record 2 carries the highest slip number: the last slip in slip-number order.
    area(kSlips).go(2);
    // With number 20, record 2 sorts behind records 3 to 6, so "last slip" and "last record" are
    // different rows and the test can tell them apart.
    area(kSlips).replace("CONO", text::Decimal(20));
    // A work copy left from before is emptied.
    fillSlipWorkCopy(*session).append(copySlip(1));
    // A leftover position; opening must set it to 1, although the current slip is 2.
    session->g.SO_POS = 5;

    open();
    // A second, read-only handle on the day file, so the comparison uses what the file holds and
    // does not move the session's own cursor.
    const auto day = dbf::Table::open(area(kSlips).table()->path(), dbf::OpenMode::ReadOnly);
    ASSERT_EQ(copy().recordCount(), day->recordCount());
    for (std::uint32_t r = 1; r <= day->recordCount(); ++r)
        EXPECT_EQ(copySlip(r).bytes(), day->read(r).bytes()) << "record " << r;
    EXPECT_EQ(copy().table()->isExclusive(), true);
    EXPECT_EQ(copy().activeOrderNumber(), 1);
    EXPECT_EQ(copy().orders().size(), kWorkCopyOrders.size());
    EXPECT_EQ(screen->currentSlip(), 2u);
    EXPECT_EQ(session->g.SO_POS, 1u);
    // Column 1 is the sort in force from the start, but it is not marked until the user clicks a
    // header.
    EXPECT_EQ(screen->sortColumn(), 1);
    EXPECT_FALSE(screen->sortColumnMarked());
    EXPECT_TRUE(session->g.bInSong1);
    EXPECT_TRUE(session->g.bInSong2);
    EXPECT_EQ(statusText(copySlip(3)), "삭제");
    EXPECT_EQ(statusText(copySlip(4)), "회차");
}

TEST_F(SlipCorrectionTest, HeaderClicksSortByTheirColumnAndOnlyThoseColumnsSort)
{
    // Times that run against the slip numbers.
    const char* times[] = {"1500", "0800", "1200", "0700", "0900", "1000"};
    // The times are set before opening, so the work copy and its time order are built from them.
    // All have four digits, so they sort as text the way they sort as times: 0700 (slip 4) comes
    // first and 1500 (slip 1) last.
    for (std::uint32_t r = 1; r <= 6; ++r) {
        area(kSlips).go(r);
        area(kSlips).replace("TIME", std::string(times[r - 1]));
    }
    open();
    // Stands on slip 3, which is first in neither order, so the next check shows whether the click
    // moved the cursor or kept it.
    copy().go(3);
    screen->headerClicked(11);
    EXPECT_EQ(copy().activeOrderNumber(), 9);
    EXPECT_EQ(currentCono(), 4) << "the first row in time order";
    EXPECT_TRUE(screen->sortColumnMarked());
    EXPECT_EQ(screen->sortColumn(), 11);

    copy().go(3);
    screen->headerClicked(1);
    EXPECT_EQ(copy().activeOrderNumber(), 1);
    EXPECT_EQ(currentCono(), 3) << "slip-number order keeps the slip";

    const struct {
        // Column and order numbers part after column 8, because some later columns have no sort:
        // column 11 uses order 9, 12 uses 10, 13 uses 11 and 15 uses 12.
        int column, order;
    } sorts[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {12, 10}, {13, 11}, {15, 12}};
    for (const auto& s : sorts) {
        screen->headerClicked(s.column);
        EXPECT_EQ(copy().activeOrderNumber(), s.order) << s.column;
        EXPECT_EQ(screen->sortColumn(), s.column);
    }
    // Unit and slip number: unit 1's slips first.
    screen->headerClicked(15);
    EXPECT_EQ(currentCono(), 6) << "the slip of no unit (blank) sorts first";
    // skip() follows the active order, not the record order: after the blank unit come unit 1's
    // slips 1 and 3, the lower slip number first.
    copy().skip();
    EXPECT_EQ(currentCono(), 1);
    // A click on one of these changes nothing, so order 12 and column 15 remain from the last
    // click that sorted.
    for (const int column : {9, 10, 14, 16, 17, 18, 19, 20, 21, 22}) {
        screen->headerClicked(column);
        EXPECT_EQ(copy().activeOrderNumber(), 12) << column;
        EXPECT_EQ(screen->sortColumn(), 15);
    }
}

TEST_F(SlipCorrectionTest, ADoubleClickLooksTheCellUpInItsMasterForm)
{
    area(kSlips).go(2);
    // Gives each code a value of its own, so a look-up that read the wrong field would show. The
    // truck "0101" is not set here; slip 2 already has it.
    area(kSlips).update([](dbf::Record& r) {
        r.setText("SCODE", "100007");
        r.setText("HCODE", "0042");
        r.setText("BCODE", "3-001");
        r.setText("GOL", "25mm");
        r.setText("SIMEN", "SIMENT1");
        r.setText("M_BCODE", "9-101");
    });
    open();
    const struct {
        int column;
        const char* form;
        const char* look;
    } cases[] = {
        {3, core::kCustomerFormName, "100007"}, {5, core::kSiteFormName, "0042"},
        {7, core::kMixFormName, "3-001"},       {12, core::kTruckFormName, "0101"},
        {16, core::kAggregateFormName, "25mm"}, {17, core::kCementFormName, "SIMENT1"},
        {19, core::kMixFormName, "9-101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        screens.opened.clear();
        screen->rowChanged(2);
        // Reset in each pass, so the 10 below comes from this look-up and not from the one before.
        session->g.HEAD = 0;
        screen->lookUp(c.column);
        ASSERT_EQ(screens.opened.size(), 1u);
        EXPECT_EQ(screens.opened[0].screen, c.form);
        EXPECT_EQ(screens.opened[0].opener, core::kSlipCorrectionReferenceName);
        EXPECT_EQ(session->g.LOOK_CODE, c.look);
        EXPECT_EQ(session->g.HEAD, 10);
        EXPECT_FALSE(session->g.isEditing);
        EXPECT_TRUE(session->g.form_chk.isScreen());
        // form_chk points back at this controller, so the master form can find the screen that
        // asked.
        EXPECT_EQ(session->g.form_chk.screen.get(), screen.get());
        EXPECT_EQ(session->g.수정발행, 0) << "no issue mode is raised";
    }
    screens.opened.clear();
    // These columns have no master form, so a double click on them opens nothing.
    for (const int column : {1, 2, 4, 9, 22})
        screen->lookUp(column);
    EXPECT_TRUE(screens.opened.empty());
    EXPECT_EQ(session->g.SO_POS, 1u) << "a look-up does not move SO_POS";
}

TEST_F(SlipCorrectionTest, ARightClickCopiesTheRowIntoTheWorkCopyAlone)
{
    open();
    screen->rowChanged(2);
    // Answers only the first question. That copy is declined and the count stays at 6; the second
    // call gets the default yes and appends row 7.
    dialogs.script({ui::Answer::No});
    screen->copyRow();
    EXPECT_EQ(copy().recordCount(), 6u);
    screen->copyRow();
    ASSERT_EQ(copy().recordCount(), 7u);
    EXPECT_EQ(dialogs.shown().back().text, kRowCopyQuestion);
    EXPECT_EQ(dialogs.shown().back().title, kRowCopyTitle);
    EXPECT_EQ(copySlip(7).bytes(), copySlip(2).bytes());
    EXPECT_EQ(area(kSlips).table()->countOnDisk(), 6u) << "the day file is not touched";
    EXPECT_EQ(screen->currentSlip(), 7u);
    // The copy is gone at the next opening.
    screen.reset();
    open();
    EXPECT_EQ(copy().recordCount(), 6u);
}

TEST_F(SlipCorrectionTest, KeysRunTheSlipActionsOnTheCurrentRow)
{
    open();
    screen->rowChanged(5);
    const SlipActionResult result = screen->key(slip_key::Reissue);
    EXPECT_EQ(result.kind, SlipActionResult::Kind::Done);
    EXPECT_EQ(statusText(daySlip(5)), "재발");
    // More than one notice is expected: the rows are announced again after the action, so that the
    // view shows the new status.
    EXPECT_GT(changes.count[SlipCorrectionChange::Rows], 1);
    EXPECT_EQ(screen->key(109).kind, SlipActionResult::Kind::NoAction);
    EXPECT_FALSE(screen->closed());

    // The return-load issue releases the screen before its dialog opens.
    screen->rowChanged(1);
    screens.opened.clear();
    EXPECT_EQ(screen->key(slip_key::ReturnLoad).kind, SlipActionResult::Kind::Done);
    // The controller object outlives its closing, so key() can still return its result and
    // closed() can still be asked.
    EXPECT_TRUE(screen->closed());
    EXPECT_EQ(changes.count[SlipCorrectionChange::Closed], 1);
    EXPECT_FALSE(session->g.bInSong1);
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].screen, core::kReturnLoadDialog);
    EXPECT_TRUE(area(kSlipWorkCopy).recno() == 1u) << "the dialog finds the slip in the work copy";
}

TEST_F(SlipCorrectionTest, QuitLeavesTheConsoleOnTheEntryOfTheSlipLastLookedAt)
{
    // No entry 9 exists, so quitting on this slip has no schedule record to go to.
    const std::uint32_t noEntry = addDaySlip(9, "6.00", 0, "1");
    const struct {
        const char* what;
        std::uint32_t slip;
        std::uint32_t recposAfter;
    } cases[] = {{"slip of entry 2", 5, 2}, {"slip of entry 1", 1, 1}, {"slip of no entry", noEntry, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session->g.수정발행 = 1;
        session->g.임의발행 = 1;
        open();
        screen->rowChanged(c.slip);
        console->setStatusText("");
        // Emptied after opening, so exactly one Closed notice must come from this quit.
        changes.count.clear();
        screen->quit();
        EXPECT_TRUE(screen->closed());
        EXPECT_EQ(changes.count[SlipCorrectionChange::Closed], 1);
        EXPECT_EQ(session->g.SO_POS, c.slip);
        EXPECT_EQ(session->g.RECPOS, c.recposAfter);
        EXPECT_EQ(area(kSchedule).recno(), c.recposAfter);
        EXPECT_EQ(session->g.수정발행, 0);
        EXPECT_EQ(session->g.임의발행, 0);
        EXPECT_FALSE(session->g.bInSong1);
        EXPECT_FALSE(session->g.bInSong2);
    }
}

TEST_F(SlipCorrectionTest, EscReleasesWithoutMovingTheConsole)
{
    session->g.RECPOS = 1;
    session->g.수정발행 = 1;
    open();
    // Slip 5 belongs to entry 2, so a quit here would move RECPOS to 2; after Esc it must still be
    // 1.
    screen->rowChanged(5);
    screen->escape();
    EXPECT_TRUE(screen->closed());
    EXPECT_EQ(session->g.RECPOS, 1u);
    EXPECT_EQ(session->g.수정발행, 0);
    EXPECT_FALSE(session->g.bInSong2);
    screen->quit(); // once released, nothing more
    EXPECT_EQ(changes.count[SlipCorrectionChange::Closed], 1);
}

// A print request and a next-truck request raised while the screen is open wait; the closing
// handles them, unit 1 first.
TEST_F(SlipCorrectionTest, PlantEventsWaitWhileItIsOpenAndAreHandledWhenItCloses)
{
    // Unit 1 gets two trucks in its queue and unit 2 one, so that a next-truck request on unit 1
    // has a second truck to move up.
    load(1, 1, 1, "0101");
    load(1, 2, 2, "0102");
    load(2, 1, 2, "0201");
    console->setLink(1, true);
    console->setLink(2, true);
    const std::uint32_t before = slipCount();
    open();
    console->raisePrintRequest(1);
    console->raiseNextTruck(1);
    console->raisePrintRequest(2);
    // Runs the handlers while the screen is open. They must leave the requests raised, because a
    // request cleared here would be lost when the screen closes.
    console->runPendingHandlers(); // as the plant link hands them over
    EXPECT_EQ(slipCount(), before) << "no slip while the screen is open";
    EXPECT_TRUE(console->printRequested(1));
    EXPECT_TRUE(console->nextTruckRequested(1));
    EXPECT_TRUE(console->printRequested(2));

    screen->quit();
    // Two print requests make two slips; the next-truck request moves the queue and adds none.
    EXPECT_EQ(slipCount(), before + 2);
    EXPECT_FALSE(console->printRequested(1));
    EXPECT_FALSE(console->nextTruckRequested(1));
    EXPECT_FALSE(console->printRequested(2));
    EXPECT_EQ(queueText(1, 1, "CNO"), "0102") << "unit 1's queue moved up";
    // New slips are appended in the order they are issued, so the first record after the old ones
    // shows which unit was handled first.
    const dbf::Record first = area(kSlips).source().read(before + 1);
    EXPECT_EQ(first.text("BNO"), "1") << "unit 1 first";
    EXPECT_EQ(totalsOf(1), validSlipsOf(1));
    EXPECT_EQ(totalsOf(2), validSlipsOf(2));
}

} // namespace
} // namespace slips::testing
