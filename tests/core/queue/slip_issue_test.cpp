// Slip issue from a queue row: booking, numbering, refusals, the output choice and the panel
// schedule copy.
#include "queue_fixture.h"

#include "core/queue/slip_output.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

// Starts each test from an entry numbered 2 with nothing booked on it and a clock at a known time.
// Tests keep the entry's record number, so they can read it back after an issue and compare it
// with the slip.
class SlipIssue : public QueueTest {
protected:
    void SetUp() override
    {
        QueueTest::SetUp();
        // A fatal failure in the base set-up merely returns from that function, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        entryRecno = addEntry(2);
        // Gives "0907" wherever a slip takes its time from the clock; the 30 seconds are dropped.
        clock.setTime({9, 7, 30});
    }
    std::uint32_t entryRecno = 0;
};

TEST_F(SlipIssue, BooksTheLoadAndNumbersTheSlip)
{
    // TYPE and BCODE on the row differ on purpose from the entry's mix, so the BHAP and BCODE
    // checks below show which of the two the slip took.
    setLoad(1, 1, 2, "1234", "6.00", "1005", {{"TYPE", "99-999-99XXX"}, {"BCODE", "9-999"}});
    ASSERT_EQ(issue(), IssueOutcome::Issued);

    dbf::Record e = entry(entryRecno);
    EXPECT_EQ(e.number("NUGE"), dec("1"));
    EXPECT_EQ(e.number("CH"), dec("6"));
    // JAN is what remains of the planned volume after CH: 60 - 6 = 54 here, and 60 - 11.5 = 48.5
    // after the second load.
    EXPECT_EQ(e.number("JAN"), dec("54"));
    EXPECT_EQ(e.text("F_TIME"), "1005");
    EXPECT_EQ(e.text("F_CARNO"), "1234");

    ASSERT_EQ(slips().size(), 1u);
    const dbf::Record s = slips()[0];
    EXPECT_EQ(s.number("CONO"), dec("1"));
    // NUGE1 and NUGE2 are the entry's load count and shipped volume with this load included, so
    // they read 1 and 6 here, then 2 and 11.5 on the second slip.
    EXPECT_EQ(s.number("NUGE1"), dec("1"));
    EXPECT_EQ(s.number("NUGE2"), dec("6"));
    EXPECT_EQ(s.text("TIME"), "1005");
    EXPECT_EQ(s.number("CODE"), dec("2"));
    EXPECT_EQ(s.trimmed("CNO"), "1234");
    EXPECT_EQ(s.trimmed("BHAP"), "25-240-15WRA") << "the entry's mix, not the row's";
    EXPECT_EQ(s.trimmed("BCODE"), "2-105");
    EXPECT_EQ(s.trimmed("SAHO"), k("대한건설"));
    EXPECT_EQ(s.date("DATE"), text::Date(2009, 3, 5));
    EXPECT_EQ(s.number("CHEK"), dec("0"));
    EXPECT_EQ(s.trimmed("CHEK_CONT"), "");

    const dbf::Record b = printBuffer(1);
    EXPECT_EQ(b.number("CONO"), dec("1"));
    EXPECT_EQ(b.trimmed("F_CARNO"), "") << "the entry's first load has no previous truck";
    EXPECT_EQ(b.trimmed("CNO"), "1234");
    EXPECT_TRUE(session->g.sj1_prt[0]);
    EXPECT_EQ(session->g.PANNO, "1");
    // The whole list is compared, so an added, missing or reordered console call fails the test.
    EXPECT_EQ(console.calls, (std::vector<std::string>{"tot_yejung", "redraw", "focus1"}));

    // The second load of the entry, its time taken from the clock.
    session->g.sj1_prt[0] = false;
    // A row flagged as issued would be refused, hence the flag cleared above before the same row
    // is loaded again.
    setLoad(1, 1, 2, "5678", "5.50", "-");
    ASSERT_EQ(issue(), IssueOutcome::Issued);
    e = entry(entryRecno);
    EXPECT_EQ(e.number("NUGE"), dec("2"));
    EXPECT_EQ(e.number("CH"), dec("11.5"));
    EXPECT_EQ(e.number("JAN"), dec("48.5"));
    EXPECT_EQ(e.text("F_TIME"), "0907");
    EXPECT_EQ(e.text("F_CARNO"), "5678");
    const dbf::Record s2 = slips().at(1);
    EXPECT_EQ(s2.number("CONO"), dec("2"));
    EXPECT_EQ(s2.number("NUGE1"), dec("2"));
    EXPECT_EQ(s2.number("NUGE2"), dec("11.5"));
    EXPECT_EQ(s2.text("TIME"), "0907");
    // The buffer names the truck before this one, while the entry already names 5678. The old
    // F_CARNO therefore has to be picked up before the booking overwrites it.
    EXPECT_EQ(printBuffer(1).trimmed("F_CARNO"), "1234");
}

TEST_F(SlipIssue, SlipTimeFromTheRowOrTheClock)
{
    // Four digits are taken as they stand, even "0000". Blanks, a lone dash and "10-5", which has
    // the right length but a non-digit in it, fall back to the clock.
    const struct {
        const char* rowTime;
        const char* slipTime;
    } cases[] = {{"1005", "1005"}, {"    ", "0907"}, {"-", "0907"}, {"10-5", "0907"}, {"0000", "0000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowTime);
        // Without this the second pass would end in AlreadyIssued. The loads pile up on one entry,
        // so the newest slip is the last one.
        session->g.sj1_prt[0] = false;
        setLoad(1, 1, 2, "1234", "6.00", c.rowTime);
        ASSERT_EQ(issue(), IssueOutcome::Issued);
        EXPECT_EQ(slips().back().text("TIME"), c.slipTime);
        EXPECT_EQ(entry(entryRecno).text("F_TIME"), c.slipTime);
    }
}

TEST_F(SlipIssue, SlipNumbersRunOnAfterAnyStatusAndAcrossBothUnits)
{
    // Puts slips numbered 3, 4 and 8 in the file, one for each status. The next number must be 9;
    // counting the three records would give 4, and passing over status 5 would give 5.
    for (int chek : {0, 1, 5}) {
        dbf::Record r(area(area::kSlips).source().structure());
        r.setNumber("CONO", 3 + chek);
        r.setNumber("CHEK", chek);
        area(area::kSlips).append(r);
    }
    setLoad(1, 1, 2, "1234");
    setLoad(2, 1, 2, "2001");
    ASSERT_EQ(issue(1), IssueOutcome::Issued);
    ASSERT_EQ(issue(2), IssueOutcome::Issued);
    EXPECT_EQ(slips().at(3).number("CONO"), dec("9"));   // after a return-load slip (status 5)
    // Unit 2 carries on from unit 1's 9, since both units draw on one sequence in the same slip
    // file.
    EXPECT_EQ(slips().at(4).number("CONO"), dec("10"));
    EXPECT_EQ(slips().at(4).trimmed("CNO"), "2001");
    EXPECT_EQ(printBuffer(2).number("CONO"), dec("10"));
    EXPECT_EQ(session->g.PANNO, "2");
    EXPECT_TRUE(session->g.sj2_prt[0]);
}

TEST_F(SlipIssue, TheSpareRowSixIssuesLikeRowOne)
{
    // Row 1 holds another truck, so a slip for 2006 proves that row 6 was the one read.
    setLoad(2, 1, 2, "2001");
    setLoad(2, 6, 2, "2006", "3.00", "1130", {{"BNO", "2"}});
    ASSERT_EQ(issue(2, 6), IssueOutcome::Issued);
    EXPECT_EQ(slips().at(0).trimmed("CNO"), "2006");
    EXPECT_EQ(slips().at(0).text("TIME"), "1130");
    // Flags count from 0, so row 6 sets the last one and the other five must stay clear.
    EXPECT_EQ(session->g.sj2_prt, (std::array<bool, 6>{false, false, false, false, false, true}));
    EXPECT_EQ(area(area::kQueue2).recno(), 6u);
}

TEST_F(SlipIssue, MortarOnlyRowCountsALoadButNoVolume)
{
    // A concrete volume of 0 does not stop the issue as long as the row has mortar. The load is
    // counted, but the 1.50 goes to the slip's MOLLUBE and is not added to CH.
    setLoad(1, 1, 2, "1234", "0", "1005", {{"MOLTAL", "3"}, {"MOLLUBE", "1.50"}, {"BNO", "3"}});
    ASSERT_EQ(issue(), IssueOutcome::Issued);
    EXPECT_EQ(entry(entryRecno).number("NUGE"), dec("1"));
    EXPECT_EQ(entry(entryRecno).number("CH"), dec("0"));
    EXPECT_EQ(slips().at(0).number("LUBE"), dec("0"));
    EXPECT_EQ(slips().at(0).number("MOLLUBE"), dec("1.5"));
    EXPECT_EQ(slips().at(0).text("BNO"), "3");
}

// What a refused issue must leave as it was.
struct Files {
    // Holds the full contents of each file, so a change to any record or to the header shows up in
    // the comparison.
    std::string schedule, slips, buffer;
    friend bool operator==(const Files&, const Files&) = default;
};

class RefusedIssue : public SlipIssue {
protected:
    Files files()
    {
        return {read(scheduleFile()), read(slipFile()), read(station / "SODBF" / "SONG_PRT.DBF")};
    }
};

TEST_F(RefusedIssue, EntryNotFoundWritesTheMessageAndNothingElse)
{
    addEntry(3, {{"SAHO", k("삭제된 예정")}});
    // The entry just added is the last record. Deleting it makes code 3 a number that is still in
    // the file but must not be matched, unlike 7, which was not added here.
    area(area::kSchedule).goBottom();
    area(area::kSchedule).deleteCurrent();
    for (const char* code : {"7", "3", "0"}) {
        SCOPED_TRACE(code);
        setLoad(1, 1, std::stoi(code), "1234");
        console.calls.clear();
        const Files before = files();
        EXPECT_EQ(issue(), IssueOutcome::EntryNotFound);
        EXPECT_EQ(console.status, "1 호기 송장 발행실패.   확인요.");
        EXPECT_EQ(console.calls, (std::vector<std::string>{"text8=1 호기 송장 발행실패.   확인요."}));
        EXPECT_TRUE(files() == before);
        // The row stays unflagged, so it can be issued once its entry number is put right.
        EXPECT_FALSE(session->g.sj1_prt[0]);
    }
    setLoad(2, 1, 7, "2001");
    EXPECT_EQ(issue(2), IssueOutcome::EntryNotFound);
    EXPECT_EQ(console.status, "2 호기 송장 발행실패.   확인요.");
}

TEST_F(RefusedIssue, AnIssuedRowIsRefusedWithAPause)
{
    setLoad(2, 1, 2, "2001");
    ASSERT_EQ(issue(2), IssueOutcome::Issued);
    const Files before = files();
    console.calls.clear();
    EXPECT_EQ(issue(2), IssueOutcome::AlreadyIssued);
    EXPECT_EQ(console.calls, (std::vector<std::string>{"text8=2 호기 이미 발행되었습니다."}));
    // The list is not cleared after the first issue, so an exact match also shows that the
    // successful issue asked for no pause.
    EXPECT_EQ(pauses, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(2000)}));
    EXPECT_TRUE(files() == before);
}

TEST_F(RefusedIssue, NothingToPrintStopsSilently)
{
    // Volume 0 and no mortar given: this is what separates the case from the mortar-only row,
    // which does issue.
    setLoad(1, 1, 2, "1234", "0");
    const Files before = files();
    EXPECT_EQ(issue(), IssueOutcome::NothingToPrint);
    EXPECT_TRUE(console.calls.empty());
    EXPECT_TRUE(files() == before);
    EXPECT_FALSE(session->g.sj1_prt[0]);
}

TEST_F(SlipIssue, AnEntryChangedByAnotherStationIsBookedOnWhatItNowHolds)
{
    // A second session with work areas of its own on the same share, opened before the first slip
    // is booked.
    auto other = makeSession({{'C', share}});
    ASSERT_TRUE(runDbfFile(*other).completed);
    openPrintBuffers(*other);
    RecordingShippingConsole otherConsole;

    setLoad(1, 1, 2, "1234");
    ASSERT_EQ(issue(), IssueOutcome::Issued);
    // The other station still holds the entry as it was before this slip.
    other->g.ip_pos = 1;
    // Booking has to start from the record as it is in the file now: 1 load and 6 become 2 and 12.
    // Worked from what this session read at start-up, it would write 1 and 6 and lose the first
    // load.
    ASSERT_EQ(song_prt(*other, otherConsole, 1, hooks), IssueOutcome::Issued);

    const dbf::Record e = entry(entryRecno);
    EXPECT_EQ(e.number("NUGE"), dec("2"));
    EXPECT_EQ(e.number("CH"), dec("12"));
    EXPECT_EQ(slips().at(1).number("NUGE1"), dec("2"));
    EXPECT_EQ(slips().at(1).number("CONO"), dec("2"));

    // An entry deleted at the other station meanwhile is not found here.
    other->areas.at(area::kSchedule.number).go(entryRecno);
    other->areas.at(area::kSchedule.number).deleteCurrent();
    // With the flag still set the answer would be AlreadyIssued, and the deleted entry would not
    // be put to the test.
    session->g.sj1_prt[0] = false;
    EXPECT_EQ(issue(), IssueOutcome::EntryNotFound);
    EXPECT_EQ(slips().size(), 2u);
    EXPECT_FALSE(session->g.sj1_prt[0]);
}

// One combination of settings, the unit and the entry's PRT, with the output they must lead to.
struct OutputCase {
    int printSwitch;
    const char* prtUse;
    bool configEtc;
    int unit, prt;
    SlipOutput output;
    // Empty when no report is rendered; the test branches on its first character.
    const char* layout;   // the layout rendered, when one is
};

// With the switch at 1, prt_use decides: exactly "DOS" streams, while "dos", "WIN" and empty go to
// the printer, whatever config.etc says. At 0, prt_use has no say and config.etc chooses between
// preview and nothing. The layout name ends in the unit and then PRT, so unit 2 with PRT 1 gives
// SONG21.
const OutputCase kOutputCases[] = {
    {1, "DOS", false, 1, 0, SlipOutput::Stream, ""},
    {1, "DOS", true, 2, 1, SlipOutput::Stream, ""},
    {1, "WIN", false, 1, 0, SlipOutput::Printer, "print\\SONG10"},
    {1, "", false, 1, 1, SlipOutput::Printer, "print\\SONG11"},
    {1, "dos", false, 2, 1, SlipOutput::Printer, "print\\SONG21"},
    {0, "DOS", true, 1, 0, SlipOutput::Preview, "print\\SONG10"},
    {0, "WIN", true, 2, 0, SlipOutput::Preview, "print\\SONG20"},
    {0, "DOS", false, 1, 0, SlipOutput::None, ""},
    {2, "WIN", false, 2, 1, SlipOutput::None, ""},
};

class SlipOutputChoice : public SlipIssue, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(SlipOutputChoice, FollowsThePrintSwitchPrtUseAndConfigEtc)
{
    const OutputCase& c = GetParam();
    session->g.송장인쇄 = c.printSwitch;
    session->g.prt_use = c.prtUse;
    setFile(station / "config.etc", c.configEtc);
    area(area::kSchedule).go(entryRecno);
    // PRT is set on the entry, not on the queue row, and supplies the last digit of the layout
    // name.
    area(area::kSchedule).replace("PRT", c.prt);
    setLoad(c.unit, 1, 2, "1234");

    // Checks the choice by itself first, so a wrong choice is told apart from a right one carried
    // out wrongly.
    ASSERT_EQ(slipOutput(*session), c.output);
    ASSERT_EQ(issue(c.unit), IssueOutcome::Issued);

    EXPECT_EQ(port.sent.size(), c.output == SlipOutput::Stream ? 1u : 0u);
    EXPECT_EQ(std::filesystem::exists(station / "REPORT.txt"), c.output == SlipOutput::Stream);
    if (*c.layout) {
        ASSERT_EQ(reports.jobs.size(), 1u);
        EXPECT_EQ(reports.jobs[0].job.layoutName, c.layout);
        EXPECT_EQ(reports.jobs[0].job.target,
                  c.output == SlipOutput::Printer ? print::ReportTarget::Printer : print::ReportTarget::Preview);
        EXPECT_EQ(reports.jobs[0].onlyRecord, 1u);
    } else {
        EXPECT_TRUE(reports.jobs.empty());
    }
    // Whatever the output, the slip is booked and flagged.
    EXPECT_EQ(slips().size(), 1u);
    EXPECT_TRUE(plantUnitState(session->g, c.unit).issued[0]);
}

INSTANTIATE_TEST_SUITE_P(Outputs, SlipOutputChoice, ::testing::ValuesIn(kOutputCases));

// The reissue's buffer belongs to no unit: its slip goes out the same ways.
TEST_F(SlipIssue, ThePrintBufferOfNoUnitPrintsByItsNumber)
{
    session->areas.openTable(area::kPrintBuffer3.number, session->resolve("SODBF\\SONG3_PRT.DBF"),
                             std::string(area::kPrintBuffer3.alias));
    dbf::WorkArea& reissue = area(area::kPrintBuffer3);
    // The file may hold no record yet, and the lines below need record 1 to stand on.
    if (reissue.recordCount() == 0)
        reissue.appendBlank();
    reissue.go(1);
    reissue.replace("CNO", "4321");
    session->g.송장인쇄 = 1;

    // Called directly, without an issue, so what goes out comes from the buffer record alone.
    // Buffer 3 with layout digit 1 gives SONG31 further down.
    outputSlip(*session, 3, 1);
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_NE(port.sent[0].find("4321"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(station / "REPORT.txt"));

    session->g.prt_use = "WIN";
    outputSlip(*session, 3, 1);
    ASSERT_EQ(reports.jobs.size(), 1u);
    EXPECT_EQ(reports.jobs[0].job.layoutName, "print\\SONG31");
    EXPECT_EQ(reports.jobs[0].onlyRecord, 1u);
    // Still the one stream from the first call: the printer route sends nothing to the raw port.
    EXPECT_EQ(port.sent.size(), 1u);

    // The values just outside the valid buffers 1 to 3. Each must throw before a report job is
    // added, which the count below confirms.
    for (const int buffer : {0, 4})
        EXPECT_THROW(outputSlip(*session, buffer, 0), std::invalid_argument);
    EXPECT_EQ(reports.jobs.size(), 1u);
}

using PanelSchedule = SlipIssue;

TEST_F(PanelSchedule, UnitOneRefreshesTheStationCopy)
{
    const auto file = station / "YEDBF" / "panyejung.DBF";
    // Two rounds, because a copy that was not emptied first would hold four records after the
    // second. NUGE reads 1 and then 2, so the copy is taken after the booking.
    for (int n = 0; n < 2; ++n) {
        session->g.sj1_prt[0] = false;
        setLoad(1, 1, 2, "1234");
        ASSERT_EQ(issue(), IssueOutcome::Issued);
        const auto copied = records(file);
        ASSERT_EQ(copied.size(), 2u) << "today's entries, emptied before each copy";
        EXPECT_EQ(copied[1].number("NUGE"), dec(std::to_string(n + 1).c_str()));
    }
    EXPECT_FALSE(session->areas.isOpen(area::kPanelSchedule.number));

    // Unit 2 leaves it alone.
    const std::string before = read(file);
    // This issue books another load on the schedule, so an unchanged copy means that it was really
    // left alone and not rewritten with equal contents.
    setLoad(2, 1, 2, "2001");
    ASSERT_EQ(issue(2), IssueOutcome::Issued);
    EXPECT_EQ(read(file), before);
}

TEST_F(PanelSchedule, WithThePanelMarkerThePanelsCopyKeepsItsOldRecordsDeleted)
{
    const auto panel = folder("panel");
    std::filesystem::create_directories(panel / "dbf");
    dbf::Table::create(panel / "dbf" / "PANYEJUNG.DBF", scheduleLayout());
    {
        // The inner block lets go of the table before the session starts working with the same
        // file. Its single blank record stands for an older copy.
        auto old = dbf::Table::open(panel / "dbf" / "PANYEJUNG.DBF");
        old->appendBlank();
    }
    put("panel/ws1.bat");
    opened.reset();
    // The drive map is handed over when the session is built, so reaching the panel's folder as P
    // takes a new session.
    session = makeSession({{'C', share}, {'P', panel}});
    ASSERT_TRUE(runDbfFile(*session).completed);
    openPrintBuffers(*session);

    setLoad(1, 1, 2, "1234");
    ASSERT_EQ(issue(), IssueOutcome::Issued);
    const auto copied = records(panel / "dbf" / "PANYEJUNG.DBF");
    // One old record plus today's two. Here the old one is marked deleted and keeps its place,
    // whereas the station's copy is emptied.
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_TRUE(copied[0].deleted());
    EXPECT_FALSE(copied[1].deleted());
    EXPECT_EQ(copied[2].number("NUGE"), dec("1"));
    // The station's own copy is not used.
    EXPECT_EQ(records(station / "YEDBF" / "panyejung.DBF").size(), 0u);
}

class FailingPort final : public print::RawPort {
public:
    // Fails on every send, so an issue that streams its slip cannot complete its output.
    void send(std::string_view) override { throw std::runtime_error("프린터 포트를 열 수 없습니다."); }
};

TEST_F(SlipIssue, APrinterFailureComesAfterTheSlipIsBookedFlaggedAndTheConsoleRefreshed)
{
    FailingPort failing;
    opened.reset();
    // The port is passed in with the services at construction, so the session is rebuilt around
    // the failing one.
    session = std::make_unique<Session>(files::PathResolver(station, {{'G', share}, {'C', share}}),
                                        Services{dialogs, clock, mapper, failing, reports});
    session->g.SHA_D = "G:";
    ASSERT_TRUE(runDbfFile(*session).completed);
    openPrintBuffers(*session);
    session->g.prt_use = "DOS";
    setLoad(1, 1, 2, "1234");

    // The error reaches the caller, yet everything checked below must already be done. A caller
    // that took it for a failed issue and issued again would book the load twice, were it not for
    // the row's flag.
    EXPECT_THROW(issue(), std::runtime_error);
    EXPECT_EQ(slips().size(), 1u);
    EXPECT_EQ(entry(entryRecno).number("NUGE"), dec("1"));
    EXPECT_TRUE(session->g.sj1_prt[0]);
    EXPECT_EQ(console.calls, (std::vector<std::string>{"tot_yejung", "redraw", "focus1"}));
    // The failed output does not cost the panel its copy: both of today's entries are there.
    EXPECT_EQ(records(station / "YEDBF" / "panyejung.DBF").size(), 2u);
    // The text file is there although the port took nothing, so it does not depend on the send
    // succeeding.
    EXPECT_TRUE(std::filesystem::exists(station / "REPORT.txt"));
}

} // namespace
} // namespace core::testing
