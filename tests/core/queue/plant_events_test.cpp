// The plant-event handler: print and next-truck requests, the link state and the deferral.
#include "queue_fixture.h"

#include "core/queue/plant_events.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace core::testing {
namespace {

// Raises print and next-truck requests in the session's globals, runs prt_chk for unit 1 or
// prt_chk2 for unit 2, and reads back the slip file, the queues, the request flags and the
// recorded console calls. Both queues start full of loads of entry 2, trucks from 1001 for unit 1
// and from 2001 for unit 2, so the truck found in row 1 tells whether that queue moved. When both
// requests are raised, the print has to come first, because the advance overwrites row 1.
class PlantEvents : public QueueTest {
protected:
    void SetUp() override
    {
        QueueTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this return
        // the code below would use a session that may not be ready.
        if (HasFatalFailure())
            return;
        addEntry(2);
        for (int row = 1; row <= kQueueRows; ++row)
            setLoad(1, row, 2, std::to_string(1000 + row).c_str());
        for (int row = 1; row <= kQueueRows; ++row)
            setLoad(2, row, 2, std::to_string(2000 + row).c_str(), "6.00", "1005", {{"BNO", "2"}});
    }
    // Matches the whole recorded string: "data_send1" does not count "data_send2".
    int count(const std::string& call) const
    {
        return static_cast<int>(std::count(console.calls.begin(), console.calls.end(), call));
    }
};

// One row of the request table: what is raised before the handler runs, then what must be left
// behind.
struct HandlerCase {
    const char* what;
    int unit, print, next, link;
    bool deferred;
    // after
    int slips;
    const char* row1Truck;   // truck in row 1 afterwards
    int printAfter, nextAfter, dataSends;
};

// Deferral outranks everything: both requests stay at 1 and the queue stands still. With the link
// off, a lone print request waits at 1, but a next-truck request beside it still advances the
// queue and clears both.
const HandlerCase kHandlerCases[] = {
    {"print only", 1, 1, 0, 1, false, 1, "1001", 0, 0, 0},
    {"next only", 1, 0, 1, 1, false, 0, "1002", 0, 0, 1},
    {"print and next: the old row 1's slip, then the advance", 1, 1, 1, 1, false, 1, "1002", 0, 0, 1},
    {"link off: no slip, the request stays", 1, 1, 0, 0, false, 0, "1001", 1, 0, 0},
    {"link off with next: the advance withdraws the waiting request", 1, 1, 1, 0, false, 0, "1002", 0, 0, 1},
    {"next-truck needs no link", 1, 0, 1, 0, false, 0, "1002", 0, 0, 1},
    {"deferred: nothing, both stay", 1, 1, 1, 1, true, 0, "1001", 1, 1, 0},
    {"unit 2 print and next", 2, 1, 1, 1, false, 1, "2002", 0, 0, 1},
    {"unit 2 link off", 2, 1, 0, 0, false, 0, "2001", 1, 0, 0},
    {"unit 2 deferred", 2, 1, 1, 1, true, 0, "2001", 1, 1, 0},
    {"nothing pending", 1, 0, 0, 1, false, 0, "1001", 0, 0, 0},
};

class PlantEventTable : public PlantEvents, public ::testing::WithParamInterface<HandlerCase> {};

// The view is held by value, yet writing through it must reach session->g, since the handler is
// given only the session; reading it afterwards shows what the handler left.
TEST_P(PlantEventTable, HandlesWhatIsRaised)
{
    const HandlerCase& c = GetParam();
    SCOPED_TRACE(c.what);
    PlantUnitState state = plantUnitState(session->g, c.unit);
    state.printRequest = c.print;
    state.nextTruckRequest = c.next;
    state.linkOn = c.link;
    state.deferred = c.deferred;

    c.unit == 1 ? prt_chk(*session, console, 1, hooks) : prt_chk2(*session, console, hooks);

    EXPECT_EQ(slips().size(), static_cast<std::size_t>(c.slips));
    EXPECT_EQ(truckOf(c.unit, 1), c.row1Truck);
    EXPECT_EQ(state.printRequest, c.printAfter);
    EXPECT_EQ(state.nextTruckRequest, c.nextAfter);
    EXPECT_EQ(count("data_send" + std::to_string(c.unit)), c.dataSends);
    // Checked only where a slip was issued; the other cases leave the number of tot_yejung calls
    // open.
    if (c.slips) {
        EXPECT_EQ(count("tot_yejung"), 2) << "the issue's and the handler's";
    }
    // The other unit is never touched.
    EXPECT_EQ(truckOf(3 - c.unit, 1), c.unit == 1 ? "2001" : "1001");
}

// Each case gets its own fixture, so no slip, flag or queue move carries over to the next one.
INSTANTIATE_TEST_SUITE_P(Requests, PlantEventTable, ::testing::ValuesIn(kHandlerCases));

TEST_F(PlantEvents, BothRequestsIssueTheOldRowOneThenAdvance)
{
    session->g.plant.PRT_FLAG = 1;
    session->g.plant.다음차1 = 1;
    session->g.bp1_on = 1;
    prt_chk(*session, console, 1, hooks);
    ASSERT_EQ(slips().size(), 1u);
    EXPECT_EQ(slips()[0].trimmed("CNO"), "1001");
    // The slip's flag moved up with nothing: the new row 1 has no slip yet.
    EXPECT_FALSE(session->g.sj1_prt[0]);
    EXPECT_EQ(session->g.ip_pos, 1);
    // data_send comes after the advance, with the queue standing on the new row 1.
    EXPECT_EQ(console.calls.back(), "data_send1");
    EXPECT_EQ(area(area::kQueue1).recno(), 1u);
}

// Row 2 keeps its S_LUBE of 6.00, so it is LUBE that decides whether the load is handed over. The
// request is spent either way.
TEST_F(PlantEvents, NoDataSendWhenTheNewRowOneHasNoVolume)
{
    setRow(1, 2, {{"LUBE", "0"}});
    session->g.plant.다음차1 = 1;
    prt_chk(*session, console, 1, hooks);
    EXPECT_EQ(count("data_send1"), 0);
    EXPECT_EQ(session->g.plant.다음차1, 0);
}

// A row already flagged as issued clears the request, unlike a row whose entry is missing, which
// keeps it.
TEST_F(PlantEvents, ARefusedRowSpendsTheRequest)
{
    session->g.sj1_prt[0] = true;
    session->g.plant.PRT_FLAG = 1;
    session->g.bp1_on = 1;
    prt_chk(*session, console, 1, hooks);
    EXPECT_TRUE(slips().empty());
    EXPECT_EQ(session->g.plant.PRT_FLAG, 0);
    EXPECT_EQ(console.status, "1 호기 이미 발행되었습니다.");
    EXPECT_EQ(pauses.size(), 1u);
}

// Flags are indexed from 0, so sj1_prt[1] belongs to row 2. The advance carries it to index 0
// together with the load, and the print is then refused.
TEST_F(PlantEvents, AMortarBatchRowFlaggedInRowTwoIsRefusedInRowOne)
{
    session->g.sj1_prt[1] = true;   // the mortar add-on dialog flagged row 2
    session->g.plant.다음차1 = 1;
    prt_chk(*session, console, 1, hooks);
    EXPECT_TRUE(session->g.sj1_prt[0]);
    session->g.plant.PRT_FLAG = 1;
    session->g.bp1_on = 1;
    prt_chk(*session, console, 1, hooks);
    EXPECT_TRUE(slips().empty());
    EXPECT_EQ(console.status, "1 호기 이미 발행되었습니다.");
}

// No schedule entry has code 7. The request stays at 1, so the second call prints without a new
// request once the row names entry 2.
TEST_F(PlantEvents, AnEntryNotFoundKeepsTheRequestUntilTheRowIsPutRight)
{
    setRow(1, 1, {{"CODE", "7"}});
    session->g.plant.PRT_FLAG = 1;
    session->g.bp1_on = 1;
    prt_chk(*session, console, 1, hooks);
    EXPECT_EQ(console.status, "1 호기 송장 발행실패.   확인요.");
    EXPECT_EQ(session->g.plant.PRT_FLAG, 1);
    EXPECT_TRUE(slips().empty());

    setRow(1, 1, {{"CODE", "2"}});
    prt_chk(*session, console, 1, hooks);
    EXPECT_EQ(session->g.plant.PRT_FLAG, 0);
    ASSERT_EQ(slips().size(), 1u);
    EXPECT_EQ(slips()[0].trimmed("CNO"), "1001");
}

// The print fails on code 7 and would wait, but the advance removes the row it was meant for. The
// last status is therefore the withdrawal, not the failed issue.
TEST_F(PlantEvents, AnAdvanceWithdrawsAWaitingRequestWithAMessage)
{
    setRow(1, 1, {{"CODE", "7"}});
    session->g.plant.PRT_FLAG = 1;
    session->g.plant.다음차1 = 1;
    session->g.bp1_on = 1;
    prt_chk(*session, console, 1, hooks);
    EXPECT_EQ(session->g.plant.PRT_FLAG, 0);
    EXPECT_EQ(console.status, withdrawnRequestMessage(1));
    // The load now in row 1 is not given the slip of the one that left.
    session->g.plant.PRT_FLAG = 0;
    prt_chk(*session, console, 1, hooks);
    EXPECT_TRUE(slips().empty());
}

// An advance from row 6 moves nothing, so the handler has to set the current row back to 1 first.
TEST_F(PlantEvents, UnitTwoAdvancesFromRowOneWhateverItsCurrentRow)
{
    session->g.plant.ip_pos2 = 6;   // a return-load slip left it there
    session->g.plant.다음차2 = 1;
    prt_chk2(*session, console, hooks);
    EXPECT_EQ(truckOf(2, 1), "2002");
    EXPECT_EQ(session->g.plant.ip_pos2, 1);
}

TEST_F(PlantEvents, ClosingScreensRunOnlyTheUnitsWithARequest)
{
    session->g.plant.다음차2 = 1;
    session->g.bInSong1 = false;
    runPendingPlantEvents(*session, console);
    EXPECT_EQ(truckOf(1, 1), "1001");
    EXPECT_EQ(truckOf(2, 1), "2002");
}

// The advance alone leaves the old load standing in row 5 as well as in row 4; the handler has to
// blank row 5 and clear its flag.
TEST_F(PlantEvents, AfterAnAdvanceRowFiveIsWrittenBlankWithItsFlagCleared)
{
    session->g.sj1_prt[4] = true;
    session->g.plant.다음차1 = 1;
    prt_chk(*session, console, 1, hooks);
    EXPECT_EQ(truckOf(1, 4), "1005");
    area(area::kQueue1).refresh();
    const dbf::Record row5 = area(area::kQueue1).source().read(5);
    EXPECT_EQ(row5.number("CODE"), text::Decimal(0));
    EXPECT_EQ(row5.trimmed("CNO"), "");
    EXPECT_EQ(row5.number("LUBE"), text::Decimal(0));
    EXPECT_EQ(row5.number("S_LUBE"), text::Decimal(0));
    EXPECT_TRUE(session->g.sj1_prt[3]) << "flag 5 moved up with its row";
    EXPECT_FALSE(session->g.sj1_prt[4]);
}

class FailingPort final : public print::RawPort {
public:
    void send(std::string_view) override { throw std::runtime_error("프린터 포트를 열 수 없습니다."); }
};

// The printer off: the slip is stored and flagged, the queue still moves up and hands the next
// load over, and then the failure is reported.
TEST_F(PlantEvents, APrinterFailureIsReportedAfterTheNextTruckStep)
{
    FailingPort failing;
    opened.reset();
    // The new session starts with fresh globals and no open tables, so the drive, the tables, the
    // print buffers and the printer choice are all set again below. The loads written by SetUp are
    // still in the queue files.
    session = std::make_unique<Session>(files::PathResolver(station, {{'G', share}, {'C', share}}),
                                        Services{dialogs, clock, mapper, failing, reports});
    session->g.SHA_D = "G:";
    ASSERT_TRUE(runDbfFile(*session).completed);
    openPrintBuffers(*session);
    session->g.prt_use = "DOS";
    session->g.plant.PRT_FLAG = 1;
    session->g.plant.다음차1 = 1;
    session->g.bp1_on = 1;

    // The exception may leave only after the other steps: the checks below need the slip stored,
    // both requests cleared, the queue moved and the load sent.
    EXPECT_THROW(prt_chk(*session, console, 1, hooks), std::runtime_error);
    ASSERT_EQ(slips().size(), 1u);
    EXPECT_EQ(slips()[0].trimmed("CNO"), "1001");
    EXPECT_EQ(session->g.plant.PRT_FLAG, 0);
    EXPECT_EQ(session->g.plant.다음차1, 0);
    EXPECT_EQ(truckOf(1, 1), "1002");
    EXPECT_EQ(count("data_send1"), 1);
    EXPECT_FALSE(session->g.sj1_prt[0]) << "the new row 1 has no slip yet";
}

} // namespace
} // namespace core::testing
