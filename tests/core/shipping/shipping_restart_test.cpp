// The shipping office started again after it ended abnormally: an issue left half done is
// finished and named, and the load still in row 1 whose slip is in the day file is not issued
// a second time.
#include "shipping_fixture.h"

#include "core/queue/issue_journal.h"
#include "core/queue/plant_unit.h"
#include "core/queue/slip_issue.h"
#include "core/startup/startup.h"
#include "support/no_startup_window.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

class ShippingRestart : public ShippingTest {
protected:
    // The program ends abnormally and starts again: the flags are gone, the console opens.
    void restart()
    {
        console.reset();
        session->g.sj1_prt = {};
        session->g.sj2_prt = {};
        console = std::make_unique<ShippingOfficeConsole>(*session, screens);
        ASSERT_TRUE(console->open());
    }
    IssueOutcome issueRowOne(int unit = 1)
    {
        plantUnitState(session->g, unit).currentRow = 1;
        RecordingShippingConsole recording;
        IssueHooks noPause;
        noPause.pause = [](std::chrono::milliseconds) {};
        return song_prt(*session, recording, unit, noPause);
    }
    bool journalLeft() const { return std::filesystem::exists(station / kIssueJournalFile); }
};

struct Interrupted {};

TEST_F(ShippingRestart, AnIssueInterruptedAfterItsSlipIsFinishedAtOpeningAndTheRowIsIssued)
{
    load(1, 1, 2, "0101");
    plantUnitState(session->g, 1).currentRow = 1;
    RecordingShippingConsole recording;
    IssueHooks dies;
    dies.afterWrite = [](IssueWrite w) {
        if (w == IssueWrite::Slip)
            throw Interrupted{}; // nothing after the slip's append is written
    };
    EXPECT_THROW(song_prt(*session, recording, 1, dies), Interrupted);
    ASSERT_TRUE(journalLeft());
    ASSERT_EQ(slipCount(), 1u);
    area(area::kSchedule).refresh();
    ASSERT_EQ(area(area::kSchedule).source().read(2).number("NUGE"), text::Decimal(0));

    restart();
    EXPECT_EQ(console->statusText(), "1 호기 송장 1번은 저장되었으나 인쇄되지 않았습니다.   확인요.");
    EXPECT_FALSE(journalLeft());
    area(area::kSchedule).refresh();
    const dbf::Record entry = area(area::kSchedule).source().read(2);
    EXPECT_EQ(entry.number("NUGE"), text::Decimal(1));
    EXPECT_EQ(entry.number("CH"), text::Decimal(6));
    EXPECT_TRUE(session->g.sj1_prt[0]);
    // The print request sent again for that row issues no second slip.
    EXPECT_EQ(issueRowOne(), IssueOutcome::AlreadyIssued);
    EXPECT_EQ(slipCount(), 1u);
}

TEST_F(ShippingRestart, RowOneHoldingTheLoadOfTheLastSlipIsIssuedAfterARestart)
{
    const struct {
        const char* what;
        const char* rowField; // changed after the slip, or nothing
        const char* value;
        bool printBufferOfYesterday;
        bool issued;
    } cases[] = {
        {"the same load", nullptr, nullptr, false, true},
        {"the same load taking the clock's time", "TIME", "-", false, true},
        {"another truck", "CNO", "0202", false, false},
        {"another volume", "S_LUBE", "4", false, false},
        {"another entry", "CODE", "1", false, false},
        {"yesterday's slip in the print buffer", nullptr, nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(1, 1, 2, "0101");
        ASSERT_TRUE(
            console->setQueueField(1, 1, "TIME", c.rowField && std::string(c.rowField) == "TIME" ? "-" : "0930"));
        session->g.sj1_prt[0] = false;
        ASSERT_EQ(issueRowOne(), IssueOutcome::Issued);
        if (c.rowField && std::string(c.rowField) != "TIME") {
            ASSERT_TRUE(console->setQueueField(1, 1, c.rowField, c.value)) << console->statusText();
        }
        if (c.printBufferOfYesterday) {
            dbf::WorkArea& buffer = area(area::kPrintBuffer1);
            buffer.go(1);
            buffer.update([&](dbf::Record& r) { r.setDate("DATE", clock.today().addDays(-1)); });
        }
        const std::uint32_t slips = slipCount();
        restart();
        EXPECT_EQ(session->g.sj1_prt[0], c.issued);
        EXPECT_EQ(issueRowOne() == IssueOutcome::Issued, !c.issued);
        EXPECT_EQ(slipCount(), slips + (c.issued ? 0u : 1u));
    }
}

// The operator puts a new load into a row by its entry number: that row has no slip yet.
TEST_F(ShippingRestart, ANewLoadTypedIntoAFlaggedRowClearsItsFlag)
{
    load(1, 1, 2, "0101");
    ASSERT_EQ(issueRowOne(), IssueOutcome::Issued);
    ASSERT_TRUE(console->setQueueField(1, 1, "CNO", "0102"));
    EXPECT_TRUE(session->g.sj1_prt[0]) << "an edit of the issued load keeps its flag";
    ASSERT_TRUE(console->setQueueField(1, 1, "CODE", "2"));
    EXPECT_FALSE(session->g.sj1_prt[0]);
    EXPECT_EQ(issueRowOne(), IssueOutcome::Issued);
    EXPECT_EQ(slipCount(), 2u);
}

// A program ended by a signal shuts down with its console still open: the running flag goes
// before the tables close and the share is let go, not when the window is destroyed later.
TEST_F(ShippingRestart, ShutDownTakesTheRunningFlagOfAConsoleStillOpen)
{
    ASSERT_TRUE(std::filesystem::exists(runningFlag()));
    testsupport::NoStartupWindow window;
    Startup startup(*session, window);
    startup.shutDown();
    EXPECT_FALSE(std::filesystem::exists(runningFlag()));
    EXPECT_FALSE(console->isOpen());
}

} // namespace
} // namespace core::testing
