// Booking a slip on its entry: CH and NUGE follow the entry's valid slips in the file, a booking
// that fails names the slip that is stored, and damaged numbers are refused before any write.
#include "queue_fixture.h"

#include "core/queue/issue_journal.h"
#include "core/queue/plant_events.h"
#include "core/records/number_check.h"
#include "platform/files/io_faults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

namespace core::testing {
namespace {

class SlipBooking : public QueueTest {
protected:
    void SetUp() override
    {
        QueueTest::SetUp();
        if (HasFatalFailure())
            return;
        entryRecno = addEntry(2);
        otherRecno = addEntry(3, {{"SAHO", k("다른 거래처")}});
    }

    struct Files {
        std::string schedule, slips;
        bool operator==(const Files&) const = default;
    };
    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    Files files() { return {read(scheduleFile()), read(slipFile())}; }
    bool journalLeft() const { return std::filesystem::exists(station / kIssueJournalFile); }

    // Puts `bytes`, right-aligned in the field's width, into a field as stored.
    static void damage(dbf::WorkArea& area, std::uint32_t recno, const char* field, const std::string& bytes)
    {
        area.go(recno);
        area.update([&](dbf::Record& r) {
            const int i = r.structure().require(field);
            const auto width = static_cast<std::size_t>(r.structure().field(i).width);
            r.setFieldBytes(i, std::string(width - bytes.size(), ' ') + bytes);
        });
    }

    // The entry's CH and NUGE against its valid slips in the file.
    void expectBookedAsTheSlips(std::uint32_t recno, int code)
    {
        text::Decimal volume;
        int loads = 0;
        for (const dbf::Record& s : slips())
            if (s.number("CODE") == text::Decimal(code) && s.number("CHEK") != text::Decimal(1)
                && s.number("CHEK") != text::Decimal(5)) {
                volume = volume + s.number("LUBE");
                ++loads;
            }
        const dbf::Record e = entry(recno);
        EXPECT_EQ(e.number("CH"), volume);
        EXPECT_EQ(e.number("NUGE"), text::Decimal(loads));
        if (loads > 0) {
            EXPECT_EQ(e.number("JAN"), e.number("YE") - volume);
        }
    }

    std::uint32_t entryRecno = 0, otherRecno = 0;
};

TEST_F(SlipBooking, CountsTheEntrysValidSlipsSoAMissedBookingIsMadeGood)
{
    setLoad(1, 1, 2, "1234");
    ASSERT_EQ(issue(), IssueOutcome::Issued);
    session->g.sj1_prt[0] = false;
    ASSERT_EQ(issue(), IssueOutcome::Issued);
    // A slip of the entry deleted, a return load, a slip of another entry, and the entry's
    // numbers gone astray (a booking lost elsewhere).
    dbf::WorkArea& slipArea = area(area::kSlips);
    slipArea.refresh();
    slipArea.go(1);
    slipArea.replace("CHEK", 1);
    setLoad(1, 1, 3, "5555", "4.50");
    session->g.sj1_prt[0] = false;
    ASSERT_EQ(issue(), IssueOutcome::Issued);
    slipArea.refresh();
    slipArea.go(3);
    slipArea.replace("CHEK", 5);
    area(area::kSchedule).go(entryRecno);
    area(area::kSchedule).replace("CH", dec("3.00"));
    area(area::kSchedule).replace("NUGE", 9);

    setLoad(1, 1, 2, "7777", "5.50");
    session->g.sj1_prt[0] = false;
    ASSERT_EQ(issue(), IssueOutcome::Issued);

    expectBookedAsTheSlips(entryRecno, 2);
    EXPECT_EQ(entry(entryRecno).number("CH"), dec("11.50")); // slip 2 and the new one
    const dbf::Record last = slips().back();
    EXPECT_EQ(last.number("NUGE1"), dec("2"));
    EXPECT_EQ(last.number("NUGE2"), dec("11.50"));
    EXPECT_EQ(last.number("CONO"), dec("4"));
    EXPECT_EQ(entry(otherRecno).number("NUGE"), dec("1")) << "the return load was booked as issued";
}

// The entry's write fails once the slip is in the file (the share drops): the slip is named as
// stored and not booked, the row is issued, the journal stays, and the next booking (of this
// entry, or any issue on this station) leaves CH and NUGE as the slips say.
TEST_F(SlipBooking, AFailedBookingNamesTheStoredSlipAndTheNextBookingMakesItGood)
{
    for (const int nextCode : {2, 3}) {
        SCOPED_TRACE("next issue for entry " + std::to_string(nextCode));
        const std::size_t before = slips().size();
        setLoad(1, 1, 2, "1234");
        session->g.sj1_prt[0] = false;
        console.calls.clear();
        std::optional<files::io::FaultPlan> failing;
        IssueHooks failAtBooking = hooks;
        failAtBooking.afterWrite = [&failing](IssueWrite w) {
            if (w == IssueWrite::Slip)
                failing.emplace(1, files::io::Fault::IoError);
        };
        plantUnitState(session->g, 1).currentRow = 1;
        const std::string named = "1 호기 송장 " + std::to_string(before + 1) + "번은 저장되었으나 예정 2번의";
        try {
            song_prt(*session, console, 1, failAtBooking);
            ADD_FAILURE() << "the booking did not fail";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind(named, 0), 0u) << e.what();
        }
        ASSERT_TRUE(failing && failing->struck());
        failing.reset();
        EXPECT_EQ(console.status.rfind(named, 0), 0u) << console.status;
        EXPECT_TRUE(session->g.sj1_prt[0]);
        EXPECT_TRUE(journalLeft());
        EXPECT_EQ(slips().size(), before + 1);
        EXPECT_EQ(entry(entryRecno).number("NUGE"), text::Decimal(static_cast<std::int64_t>(before)));

        // The share still fails: the journal's booking fails again, and no slip is issued
        // over it; the print request waits.
        setLoad(1, 1, nextCode, "5678");
        session->g.sj1_prt[0] = false;
        session->g.plant.PRT_FLAG = 1;
        session->g.bp1_on = 1;
        {
            const files::io::FaultPlan stillFailing(1, files::io::Fault::IoError);
            EXPECT_THROW(prt_chk(*session, console, 1, hooks), std::runtime_error);
            EXPECT_TRUE(stillFailing.struck());
        }
        EXPECT_EQ(console.status.rfind(named.substr(std::string("1 호기 ").size()), 0), 0u) << console.status;
        EXPECT_TRUE(journalLeft());
        EXPECT_EQ(slips().size(), before + 1);
        EXPECT_EQ(session->g.plant.PRT_FLAG, 1);

        // The share is back: the next issue books both.
        prt_chk(*session, console, 1, hooks);
        EXPECT_EQ(session->g.plant.PRT_FLAG, 0);
        EXPECT_EQ(slips().size(), before + 2);
        EXPECT_FALSE(journalLeft());
        expectBookedAsTheSlips(entryRecno, 2);
        expectBookedAsTheSlips(otherRecno, 3);
    }
}

TEST_F(SlipBooking, ADamagedNumberIsRefusedNamingItsTableAndRecordAndNothingIsWritten)
{
    setLoad(1, 1, 2, "1234");
    ASSERT_EQ(issue(), IssueOutcome::Issued); // slip 1, entry 2 booked
    const struct {
        const char* what;
        area::Slot table;
        std::uint32_t recno;
        const char* field;
        const char* bytes;
        const char* named; // the start of the message
    } cases[] = {
        {"CH with letters", area::kSchedule, entryRecno, "CH", "ab.cd", "YE"},
        {"CH of stars", area::kSchedule, entryRecno, "CH", "*******", "YE"},
        {"NUGE", area::kSchedule, entryRecno, "NUGE", "12x4", "YE"},
        {"YE", area::kSchedule, entryRecno, "YE", "6O.00", "YE"},
        {"the last slip's CONO", area::kSlips, 1, "CONO", "abc", "SO"},
        {"a slip's CODE", area::kSlips, 1, "CODE", "x", "SO"},
        {"a slip's LUBE", area::kSlips, 1, "LUBE", "6.0.0", "SO"},
        {"the row's S_LUBE", area::kQueue1, 1, "S_LUBE", "6,00", "CH_IP1.DBF 1번 레코드의 S_LUBE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dbf::WorkArea& table = area(c.table);
        table.refresh();
        const dbf::Record sound = table.source().read(c.recno);
        damage(table, c.recno, c.field, c.bytes);
        session->g.sj1_prt[0] = false;
        const Files before = files();
        try {
            issue();
            ADD_FAILURE() << "issued from a damaged number";
        } catch (const DamagedNumberError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(c.named, 0), 0u) << message;
            EXPECT_NE(message.find(std::to_string(c.recno) + "번 레코드의 " + c.field), std::string::npos) << message;
            EXPECT_NE(message.find(c.bytes), std::string::npos) << message;
        }
        EXPECT_TRUE(files() == before);
        EXPECT_FALSE(journalLeft());
        EXPECT_FALSE(session->g.sj1_prt[0]);
        table.go(c.recno);
        table.update([&](dbf::Record& r) { r = sound; });
    }
    // Put right, the issue goes on with slip 2.
    session->g.sj1_prt[0] = false;
    ASSERT_EQ(issue(), IssueOutcome::Issued);
    EXPECT_EQ(slips().back().number("CONO"), dec("2"));
    expectBookedAsTheSlips(entryRecno, 2);
}

TEST(NumberText, TakesWhatADigitFieldHoldsAndNothingElse)
{
    for (const char* good : {"", "    ", "  12.50", "0", "-3.5", "+7", " 12 ", ".5", "5."})
        EXPECT_TRUE(isNumberText(good)) << '"' << good << '"';
    for (const char* bad : {"  ab.cd", "*******", "12x4", "1.2.3", "-", ".", "1 2", "1e5", "6,00"})
        EXPECT_FALSE(isNumberText(bad)) << '"' << bad << '"';
}

// A journal with a count that is no number gives the journal's damaged-file message.
TEST_F(SlipBooking, ADamagedJournalStopsTheIssueWithItsMessage)
{
    const std::pair<const char*, const char*> cases[] = {
        {"entry", "12x"}, {"entry", ""}, {"before", "-1"}, {"entry", "99999999999999999999"}, {"row", "1 "},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(std::string(key) + "=" + value);
        std::map<std::string, std::string> lines{{"schedule", "61"},   {"slips", "61"}, {"entry", "1"},
                                                 {"before", "0"},      {"slip", ""},    {"entry_before", ""},
                                                 {"entry_booked", ""}, {"row", "1"}};
        lines[key] = value;
        {
            std::ofstream out(station / kIssueJournalFile, std::ios::binary);
            for (const auto& [k, v] : lines)
                out << k << '=' << v << '\n';
            out << "end\n";
        }
        setLoad(1, 1, 2, "1234");
        try {
            issue();
            ADD_FAILURE() << "issued past a damaged journal";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(kIssueJournalFile), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("손상"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(slips().empty());
    }
}

} // namespace
} // namespace core::testing
