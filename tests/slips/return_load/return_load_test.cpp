// The return load through row 6 of a unit's queue: the old slip marked, both entries counting
// exactly their valid slips, the new slip issued; refusals that write nothing; a second return
// load of the same slip; an issue that fails keeps its message.
#include "core/queue/plant_unit.h"
#include "core/records/load_booking.h"
#include "core/shipping/shipping_fixture.h"
#include "slips/return_load/return_load.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

using slips::ReturnLoadRequest;

// Text fields are read back as code page 949 bytes, so a Korean literal is converted before it is
// compared with one.
std::string k(const std::string& utf8) { return text::utf8ToCp949(utf8); }

// Requests in these tests are written in the order slip record, target entry, load time, kind. The
// entry, time and kind are strings, as typed.
class ReturnLoad : public ShippingTest {
protected:
    void SetUp() override
    {
        ShippingTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before the fixture is used further.
        if (HasFatalFailure())
            return;
        // The fixed time is what a slip shows as "1142" when the request leaves the time to the
        // clock.
        clock.setTime({11, 42, 0});
    }

    // A slip of entry `code` issued from row 1 of `unit` (as a print request issues it).
    void issueSlip(int unit, int code, const char* truck, const char* volume)
    {
        load(unit, 1, code, truck, volume);
        // song_prt is given the unit but no row, so the row to issue is set in the unit's state
        // first.
        plantUnitState(session->g, unit).currentRow = 1;
        // A failed ASSERT leaves this helper, not the test that called it; the test goes on with
        // its next line.
        ASSERT_EQ(song_prt(*session, *console, unit), IssueOutcome::Issued) << console->statusText();
    }

    dbf::Record slip(std::uint32_t recno)
    {
        area(area::kSlips).refresh();
        return area(area::kSlips).source().read(recno);
    }
    // The schedule is read by record number, so this relies on entry `code` standing at record
    // `code`, as it does in the fixture's schedule.
    dbf::Record entry(int code)
    {
        area(area::kSchedule).refresh();
        return area(area::kSchedule).source().read(static_cast<std::uint32_t>(code));
    }
    // The entry's CH and NUGE are the volume and count of its valid slips.
    void expectCountsItsSlips(int code)
    {
        area(area::kSlips).refresh();
        // The expected values are counted afresh from the slip file, so the check holds after any
        // mix of issued and returned slips without figures of its own.
        const EntryTally tally = tallyEntrySlips(area(area::kSlips).source(), code);
        const dbf::Record e = entry(code);
        EXPECT_EQ(e.number("CH"), tally.volume) << "entry " << code;
        EXPECT_EQ(e.number("NUGE"), text::Decimal(tally.loads)) << "entry " << code;
    }
    std::string bytesOf(const std::filesystem::path& file) { return readFile(file); }

    slips::ReturnLoadResult returnLoad(const ReturnLoadRequest& request)
    {
        return slips::returnLoad(*session, *console, request);
    }
};

// Slips of 6 and 5 m3 put entry 1 at 11 in 2 loads. Returning the first to entry 2 must leave 5 in
// 1 load there and book 6 on entry 2.
TEST_F(ReturnLoad, GoesThroughRowSixAndBothEntriesCountTheirValidSlips)
{
    issueSlip(1, 1, "0101", "6");
    issueSlip(1, 1, "0102", "5");
    ASSERT_EQ(entry(1).number("CH"), text::Decimal(11));
    // Five rows before the return load: row 6 does not exist yet and has to be appended by it.
    ASSERT_EQ(area(area::kQueue2).recordCount(), 5u);

    const slips::ReturnLoadResult result = returnLoad({1, "2", "-", "2"});
    ASSERT_TRUE(result.done) << result.refusal;
    EXPECT_EQ(result.unit, 2);
    EXPECT_EQ(result.issue, IssueOutcome::Issued);

    // The old slip is a return load in the day file.
    const dbf::Record old = slip(1);
    // Status 5 goes with the text 회차. The other slip of the same entry must keep status 0.
    EXPECT_EQ(old.number("CHEK"), text::Decimal(5));
    EXPECT_EQ(old.trimmed("CHEK_CONT"), k("회차"));
    EXPECT_EQ(slip(2).number("CHEK"), text::Decimal(0));

    // The new slip: numbered on, booked on entry 2, the old slip's truck, driver and volume.
    ASSERT_EQ(slipCount(), 3u);
    const dbf::Record fresh = slip(3);
    EXPECT_EQ(fresh.number("CONO"), text::Decimal(3));
    EXPECT_EQ(fresh.number("CODE"), text::Decimal(2));
    EXPECT_EQ(fresh.number("LUBE"), text::Decimal(6));
    EXPECT_EQ(fresh.trimmed("CNO"), "0101");
    EXPECT_EQ(fresh.trimmed("NAME"), old.trimmed("NAME"));
    EXPECT_EQ(fresh.trimmed("BNO"), "2");
    EXPECT_EQ(fresh.trimmed("TIME"), "1142") << "\"-\" takes the clock";
    EXPECT_EQ(fresh.trimmed("SAHO"), k("청구건설"));
    EXPECT_EQ(fresh.number("NUGE1"), text::Decimal(1));

    EXPECT_EQ(entry(1).number("CH"), text::Decimal(5));
    EXPECT_EQ(entry(1).number("NUGE"), text::Decimal(1));
    EXPECT_EQ(entry(2).number("CH"), text::Decimal(6));
    expectCountsItsSlips(1);
    expectCountsItsSlips(2);

    // Row 6 of unit 2 was appended and filled from entry 2; the unit's variables as left.
    ASSERT_EQ(area(area::kQueue2).recordCount(), 6u);
    EXPECT_EQ(queueText(2, 6, "SAHO"), "청구건설");
    EXPECT_EQ(queueText(2, 6, "CNO"), "0101");
    EXPECT_EQ(session->g.plant.ip_pos2, 6);
    // The array counts from zero, so index 5 is row 6.
    EXPECT_TRUE(session->g.sj2_prt[5]);
    EXPECT_EQ(session->g.plant.BP1_SELE, 0);
    EXPECT_EQ(session->g.plant.BP2_SELE, 1);
    EXPECT_EQ(console->statusText(), "2 호기 송장인쇄");

    // The same slip again: refused, nothing taken off twice.
    const std::string slipsBefore = bytesOf(slipFile()), scheduleBefore = bytesOf(scheduleFile());
    const slips::ReturnLoadResult again = returnLoad({1, "2", "-", "2"});
    EXPECT_FALSE(again.done);
    EXPECT_EQ(again.refusal, "이미 회차된 송장입니다.");
    EXPECT_EQ(console->statusText(), "이미 회차된 송장입니다.");
    // Comparing whole files catches a write to any field, including those this test does not look
    // at by name.
    EXPECT_EQ(bytesOf(slipFile()), slipsBefore);
    EXPECT_EQ(bytesOf(scheduleFile()), scheduleBefore);
}

TEST_F(ReturnLoad, TheKindChoosesTheUnitAndTheTimeIsTakenAsTyped)
{
    // Kinds 1 and 3 go to unit 1, kinds 2 and 4 to unit 2, and an empty kind is taken as 2. Both
    // "-" and an empty time take the clock, while four digits go onto the slip as typed.
    const struct {
        const char* kind;
        const char* time;
        int unit;
        const char* bno;
        const char* slipTime;
    } cases[] = {
        {"1", "-", 1, "1", "1142"}, {"3", "0930", 1, "3", "0930"}, {"2", "0905", 2, "2", "0905"},
        {"4", "", 2, "4", "1142"},  {"", "-", 2, "2", "1142"},
    };
    std::uint32_t recno = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("kind \"") + c.kind + "\"");
        issueSlip(1, 1, "0101", "6");
        // The slip just issued is the last record. Each round adds two, the issued slip and its
        // replacement, so the rounds return records 1, 3, 5, 7 and 9.
        recno = slipCount();
        const slips::ReturnLoadResult result = returnLoad({recno, "2", c.time, c.kind});
        ASSERT_TRUE(result.done) << result.refusal;
        EXPECT_EQ(result.unit, c.unit);
        ASSERT_EQ(result.issue, IssueOutcome::Issued) << console->statusText();
        const dbf::Record fresh = slip(slipCount());
        EXPECT_EQ(fresh.trimmed("BNO"), c.bno);
        EXPECT_EQ(fresh.trimmed("TIME"), c.slipTime);
        EXPECT_EQ(session->g.plant.BP1_SELE, c.unit == 1 ? 1 : 0);
        EXPECT_EQ(session->g.plant.BP2_SELE, c.unit == 2 ? 1 : 0);
        EXPECT_EQ(plantUnitState(session->g, c.unit).currentRow, 6);
        expectCountsItsSlips(1);
        expectCountsItsSlips(2);
    }
    // Every return load was issued, the last three through unit 2's row 6 one after another.
    EXPECT_EQ(entry(2).number("NUGE"), text::Decimal(5));
}

// With the same entry as source and target, the 6 m3 and the one load taken off for the old slip
// come back with the new one, so CH and NUGE end where they began.
TEST_F(ReturnLoad, OnItsOwnEntryLeavesTheEntryAsItWas)
{
    issueSlip(1, 2, "0201", "6");
    const dbf::Record before = entry(2);
    const slips::ReturnLoadResult result = returnLoad({1, "2", "-", "1"});
    ASSERT_TRUE(result.done) << result.refusal;
    EXPECT_EQ(slip(1).number("CHEK"), text::Decimal(5));
    EXPECT_EQ(slip(2).number("CONO"), text::Decimal(2));
    EXPECT_EQ(entry(2).number("CH"), before.number("CH"));
    EXPECT_EQ(entry(2).number("NUGE"), before.number("NUGE"));
    expectCountsItsSlips(2);
}

TEST_F(ReturnLoad, MarksTheWorkCopyWhereItHoldsTheSlip)
{
    issueSlip(1, 1, "0101", "6");
    issueSlip(1, 1, "0102", "6");
    // The work copy is opened and filled by hand here, with the two slips at the same record
    // numbers as in the day file.
    session->areas.openTable(area::kSlipWorkCopy.number, session->resolve("SODBF\\IM_SONG.DBF"),
                             std::string(area::kSlipWorkCopy.alias));
    dbf::WorkArea& copy = area(area::kSlipWorkCopy);
    for (std::uint32_t recno = 1; recno <= 2; ++recno)
        copy.append(slip(recno));
    // The copy stands on record 2 before the return load and must still stand there afterwards, so
    // marking the slip may not leave the record pointer elsewhere.
    copy.go(2);

    ASSERT_TRUE(returnLoad({2, "2", "-", "2"}).done);
    copy.refresh();
    EXPECT_EQ(copy.source().read(2).number("CHEK"), text::Decimal(5));
    EXPECT_EQ(copy.source().read(2).trimmed("CHEK_CONT"), k("회차"));
    EXPECT_EQ(copy.source().read(1).number("CHEK"), text::Decimal(0));
    EXPECT_EQ(copy.recno(), 2u);
}

TEST_F(ReturnLoad, RefusalsWriteNothing)
{
    issueSlip(1, 1, "0101", "6");
    issueSlip(1, 1, "0102", "6");
    area(area::kSlips).go(2);
    // Slip 2 is marked deleted directly in the file, without taking its volume off entry 1. That
    // does not matter here, because the test compares the files before and after and does not
    // recount them.
    area(area::kSlips).update([](dbf::Record& r) {
        r.setNumber("CHEK", 1);
        r.setText("CHEK_CONT", k("삭제"));
    });
    // A null message means that a refusal is required but its wording is left open. Record 9 lies
    // beyond the two slips and 0 is no record number; "930" has three digits, "2460" is no time of
    // day, and kinds "5" and "0" fall outside 1 to 4.
    const struct {
        ReturnLoadRequest request;
        const char* message;
    } cases[] = {
        {{2, "2", "-", "2"}, "삭제된 송장은 회차할 수 없습니다."},
        {{9, "2", "-", "2"}, "회차할 송장이 없습니다."},
        {{0, "2", "-", "2"}, "회차할 송장이 없습니다."},
        {{1, "9", "-", "2"}, "회차할 예정번호가 예정에 없습니다: 9"},
        {{1, "0", "-", "2"}, "회차할 예정번호가 예정에 없습니다: 0"},
        {{1, "", "-", "2"}, "회차할 예정번호가 예정에 없습니다: "},
        {{1, "2", "930", "2"}, nullptr},
        {{1, "2", "2460", "2"}, nullptr},
        {{1, "2", "-", "5"}, nullptr},
        {{1, "2", "-", "0"}, nullptr},
    };
    // Taken after slip 2 was marked, so every case is measured against the same bytes. Slip 1
    // stays fit for a return load throughout, because no case may change it.
    const std::string slipsBefore = bytesOf(slipFile()), scheduleBefore = bytesOf(scheduleFile());
    for (const auto& c : cases) {
        SCOPED_TRACE("slip " + std::to_string(c.request.slip) + " entry " + c.request.targetEntry + " time "
                     + c.request.loadTime + " kind " + c.request.kind);
        const slips::ReturnLoadResult result = returnLoad(c.request);
        EXPECT_FALSE(result.done);
        EXPECT_FALSE(result.refusal.empty());
        if (c.message) {
            EXPECT_EQ(result.refusal, c.message);
        }
        EXPECT_EQ(console->statusText(), result.refusal);
        EXPECT_EQ(bytesOf(slipFile()), slipsBefore);
        EXPECT_EQ(bytesOf(scheduleFile()), scheduleBefore);
        // Still five rows: the refusal has to come before row 6 is appended.
        EXPECT_EQ(area(area::kQueue2).recordCount(), 5u);
    }
}

// A console whose row completion finds the target entry renumbered meanwhile, as another
// station may do between the check and the issue.
class EntryGoneConsole final : public ShippingConsole {
public:
    explicit EntryGoneConsole(Session& s) : session(s) {}
    void setStatusText(const std::string& utf8) override { status = utf8; }
    void tot_yejung() override {}
    void redraw() override {}
    void refreshSchedule() override {}
    void refreshQueues() override {}
    void focusUnitButton(int) override {}
    void data_send() override {}
    void key_chk(int) override
    {
        dbf::WorkArea& schedule = session.areas.at(area::kSchedule.number);
        // Record 2 is the target entry. With its CODE set to 0, the issue that follows can no
        // longer find entry 2, although the earlier check did.
        schedule.go(2);
        schedule.update([](dbf::Record& r) { r.setNumber("CODE", 0); });
    }
    // Held by reference, so the session has to outlive this console.
    Session& session;
    std::string status;
};

TEST_F(ReturnLoad, AnIssueThatFailsKeepsItsMessageAndTheOldSlipStaysReturned)
{
    issueSlip(1, 1, "0101", "6");
    EntryGoneConsole gone(*session);
    const slips::ReturnLoadResult result = slips::returnLoad(*session, gone, {1, "2", "-", "2"});
    // done and issue are separate results: the old slip was marked before the issue was tried, so
    // the return load counts as done even though no new slip came of it.
    EXPECT_TRUE(result.done);
    EXPECT_EQ(result.issue, IssueOutcome::EntryNotFound);
    EXPECT_EQ(gone.status, "2 호기 송장 발행실패.   확인요.") << "not overwritten by the print text";
    EXPECT_EQ(slipCount(), 1u);
    EXPECT_EQ(slip(1).number("CHEK"), text::Decimal(5));
    // Entry 1's single slip is returned, so the recount gives zero volume and zero loads, and the
    // entry must say the same.
    expectCountsItsSlips(1);
}

// Slip numbers run on across the units: the slip from unit 1 gets 1 and the one from unit 2 gets
// 2. A number that is not found gives 0, which is free for this because records count from 1.
TEST_F(ReturnLoad, FindsTheSlipByItsNumber)
{
    issueSlip(1, 1, "0101", "6");
    issueSlip(2, 2, "0201", "6");
    EXPECT_EQ(slips::slipRecordOf(*session, 2), 2u);
    EXPECT_EQ(slips::slipRecordOf(*session, 1), 1u);
    EXPECT_EQ(slips::slipRecordOf(*session, 7), 0u);
}

} // namespace
} // namespace core::testing
