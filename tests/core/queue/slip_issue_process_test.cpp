// Slip issue across processes: a station killed after each of its writes, and two stations
// issuing slips of one entry at the same time.
#include "queue_fixture.h"
#include "support/child_process.h"

#include "core/queue/issue_journal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace core::testing {
namespace {

using testsupport::spawn;

// How a child process ended. A child that dies of a signal other than SIGKILL keeps killed false
// and exitCode -1, so it matches neither an expected kill nor a normal end.
struct Ending {
    bool killed = false;
    int exitCode = -1;
};

Ending waitFor(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// What dbfread, a reader we did not write, sees in the day's files: the slips, the sum of the
// entries' loads and the slip numbers.
std::string dbfreadSummary(const std::filesystem::path& slips, const std::filesystem::path& schedule)
{
    // The script uses single quotes only, because the shell command wraps it in double quotes. A
    // blank NUGE reads as None in dbfread, and "or 0" lets it enter the sum as zero.
    const std::string script =
        "import sys, dbfread\n"
        "s = list(dbfread.DBF(sys.argv[1], encoding='cp949'))\n"
        "y = list(dbfread.DBF(sys.argv[2], encoding='cp949'))\n"
        "print(len(s), sum(int(r['NUGE'] or 0) for r in y), ','.join(str(int(r['CONO'])) for r in s))\n";
    const std::string command = "/usr/bin/python3 -c \"" + script + "\" '" + slips.string() + "' '" + schedule.string() + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "no python3";
    std::string out;
    char buffer[256];
    // fgets returns at most 255 characters at a time, so a long slip list arrives in pieces and is
    // joined here.
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    ::pclose(pipe);
    return out;
}

// Both units' first rows name code 2, so whichever unit issues, the load is booked on the same
// schedule entry.
class SlipIssueProcesses : public QueueTest {
protected:
    void SetUp() override
    {
        QueueTest::SetUp();
        if (HasFatalFailure())
            return;
        entryRecno = addEntry(2);
        setLoad(1, 1, 2, "1234");
        setLoad(2, 1, 2, "2001", "6.00", "1005", {{"BNO", "2"}});
    }

    // A station of its own on the same share, started as the program starts it.
    std::unique_ptr<Session> startStation(const std::filesystem::path& folder)
    {
        // Drives G and C both lead to the share, while the folder is the station's own. SHA_D is
        // set before runDbfFile opens the tables, and the print buffers are opened after it.
        auto s = std::make_unique<Session>(files::PathResolver(folder, {{'G', share}, {'C', share}}),
                                           Services{dialogs, clock, mapper, port, reports});
        s->g.SHA_D = "G:";
        // gtest's fatal assertions need a function returning void, so a failed start is thrown
        // instead.
        if (!runDbfFile(*s).failures.empty())
            throw std::runtime_error("start-up failed");
        openPrintBuffers(*s);
        s->g.prt_use = "DOS";
        return s;
    }

    // What the share's day files hold now, read afresh.
    struct Day {
        std::size_t slips;
        int loads;           // the entry's NUGE
        text::Decimal shipped;
    };
    Day day()
    {
        // The entry is read by record number through a table opened for this call, not through a
        // session's work area, so it shows what another process has written.
        const auto schedule = dbf::Table::open(scheduleFile(), dbf::OpenMode::ReadOnly);
        const dbf::Record e = schedule->read(entryRecno);
        return {slips().size(), static_cast<int>(e.number("NUGE").toInt()), e.number("CH")};
    }

    // The journal lies in the station's folder, not on the share: each station finishes only its
    // own interrupted issue.
    bool journalLeft() const { return std::filesystem::exists(station / kIssueJournalFile); }

    std::uint32_t entryRecno = 0;
};

// The cases build on each other: slips stay in the day's files from one case to the next, and each
// case ends with the files settled before the next child starts.
TEST_F(SlipIssueProcesses, KilledAfterEachWriteTheDaysFilesAgree)
{
    // slipsLeft and loadsLeft are what this case adds before recovery. "slip appended" leaves one
    // slip more, no load more and the journal. Once the journal is cleared, a kill costs no
    // booking.
    const struct {
        const char* what;
        std::optional<IssueWrite> killAfter;   // nothing: the issue runs to its end
        std::size_t slipsLeft;
        int loadsLeft;
        bool journal;
    } cases[] = {
        {"journal", IssueWrite::Journal, 0, 0, true},
        {"slip appended", IssueWrite::Slip, 1, 0, true},
        {"entry booked", IssueWrite::Entry, 1, 1, true},
        {"journal cleared", IssueWrite::JournalCleared, 1, 1, false},
        {"print buffer", IssueWrite::PrintBuffer, 1, 1, false},
        {"output", IssueWrite::Output, 1, 1, false},
        {"panel copy", IssueWrite::PanelSchedule, 1, 1, false},
        {"no kill", std::nullopt, 1, 1, false},
    };
    std::size_t slipsBefore = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const pid_t child = spawn([&] {
            auto s = startStation(station);
            RecordingShippingConsole childConsole;
            IssueHooks kill;
            // SIGKILL cannot be caught, so no destructor or clean-up runs after the named write.
            // An empty killAfter equals no write, which lets the last case run to its end.
            kill.afterWrite = [&c](IssueWrite w) {
                if (c.killAfter == w)
                    ::raise(SIGKILL);
            };
            s->g.ip_pos = 1;
            song_prt(*s, childConsole, 1, kill);
        });
        const Ending ending = waitFor(child);
        EXPECT_EQ(ending.killed, c.killAfter.has_value());
        if (!c.killAfter) {
            EXPECT_EQ(ending.exitCode, 0);
        }

        // As the process left them: never a booking without its slip; a slip without its
        // booking only with the journal that completes it.
        const Day left = day();
        EXPECT_EQ(left.slips, slipsBefore + c.slipsLeft);
        // Slips and loads were equal when the previous case settled, so slipsBefore serves as the
        // base for both. In "entry booked" it is 1, and 2 slips and 2 loads are expected.
        EXPECT_EQ(left.loads, static_cast<int>(slipsBefore) + c.loadsLeft);
        EXPECT_EQ(journalLeft(), c.journal);

        // The station starts again and finishes what was interrupted.
        auto again = startStation(station);
        finishInterruptedIssue(*again);
        const Day settled = day();
        EXPECT_FALSE(journalLeft());
        EXPECT_EQ(static_cast<std::size_t>(settled.loads), settled.slips);
        // Each load is 6.00, so the shipped volume is six times the slip count, whether the child
        // or the recovery booked it.
        EXPECT_EQ(settled.shipped, text::Decimal(6) * static_cast<std::int64_t>(settled.slips));
        const auto all = slips();
        // A kill before the slip was appended must not use up a number: slip i carries i + 1 both
        // as its number and as its load count.
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].number("CONO"), text::Decimal(static_cast<std::int64_t>(i + 1)));
            EXPECT_EQ(all[i].number("NUGE1"), text::Decimal(static_cast<std::int64_t>(i + 1)));
        }
        slipsBefore = settled.slips;
    }
    // Eight cases give seven slips, because the kill right after the journal leaves no slip to
    // complete.
    EXPECT_EQ(slipsBefore, 7u);
    EXPECT_EQ(dbfreadSummary(slipFile(), scheduleFile()), "7 7 1,2,3,4,5,6,7\n");
}

// A station killed between its slip and the slip's booking, while others change the entry:
// another station books a load on it, or a status station types a new planned volume. The
// next booking and the killed station's own finishing at its next start each leave CH and
// NUGE what the entry's valid slips say.
TEST_F(SlipIssueProcesses, AnInterruptedBookingIsMadeGoodWhateverChangedTheEntryMeanwhile)
{
    const struct {
        const char* what;
        bool otherStationBooks;
        const char* plannedVolume; // typed on the entry meanwhile, or nothing
    } cases[] = {
        {"another station books the entry", true, nullptr},
        {"a status station types the planned volume", false, "90.00"},
        {"both", true, "75.00"},
    };
    const auto second = root() / "station2";
    std::filesystem::copy(station, second, std::filesystem::copy_options::recursive);
    std::size_t slipsBefore = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const pid_t child = spawn([&] {
            auto s = startStation(station);
            RecordingShippingConsole childConsole;
            IssueHooks kill;
            kill.afterWrite = [](IssueWrite w) {
                if (w == IssueWrite::Slip)
                    ::raise(SIGKILL);
            };
            s->g.ip_pos = 1;
            song_prt(*s, childConsole, 1, kill);
        });
        ASSERT_TRUE(waitFor(child).killed);
        ASSERT_TRUE(journalLeft());
        EXPECT_EQ(day().slips, slipsBefore + 1);
        EXPECT_EQ(static_cast<std::size_t>(day().loads), slipsBefore) << "the slip is not booked yet";

        if (c.plannedVolume) {
            area(area::kSchedule).go(entryRecno);
            area(area::kSchedule).replace("YE", dec(c.plannedVolume));
        }
        if (c.otherStationBooks) {
            auto other = startStation(second);
            RecordingShippingConsole otherConsole;
            other->g.plant.ip_pos2 = 1;
            ASSERT_EQ(song_prt(*other, otherConsole, 2, hooks), IssueOutcome::Issued);
            const Day booked = day();
            EXPECT_EQ(static_cast<std::size_t>(booked.loads), booked.slips)
                << "the next booking repairs the missed one";
            EXPECT_EQ(booked.shipped, text::Decimal(6) * static_cast<std::int64_t>(booked.slips));
        }

        // The killed station starts again: its journal is finished, not given up.
        auto again = startStation(station);
        RecordingShippingConsole againConsole;
        const auto finished = settleInterruptedIssue(*again, againConsole);
        ASSERT_TRUE(finished.has_value());
        EXPECT_TRUE(finished->slipWritten);
        EXPECT_TRUE(finished->booked);
        EXPECT_FALSE(journalLeft());
        const Day settled = day();
        EXPECT_EQ(static_cast<std::size_t>(settled.loads), settled.slips);
        EXPECT_EQ(settled.shipped, text::Decimal(6) * static_cast<std::int64_t>(settled.slips));
        const dbf::Record e = entry(entryRecno);
        EXPECT_EQ(e.number("JAN"), e.number("YE") - e.number("CH"));
        // The last load's truck stays the entry's last truck.
        EXPECT_EQ(e.trimmed("F_CARNO"), c.otherStationBooks ? "2001" : "1234");
        slipsBefore = settled.slips;
    }
}

TEST_F(SlipIssueProcesses, AJournalOfADayFileThatIsGoneIsReportedOnceAndIssueGoesOn)
{
    IssueJournal journal;
    // The journal names the files of the day before, which are not on the share.
    journal.scheduleFile = share / "VONTA" / "YEDBF" / "YE090304.DBF";
    journal.slipFile = share / "VONTA" / "SODBF" / "SO090304.DBF";
    journal.entryRecno = 2;
    writeIssueJournal(*session, journal);

    ASSERT_EQ(issue(), IssueOutcome::Issued);
    // rfind with position 0 tests only for a match at the start, so the rest of the message is
    // left open.
    EXPECT_EQ(console.calls.front().rfind("text8=중단된 송장 발행을 확인하지 못했습니다", 0), 0u) << console.calls.front();
    EXPECT_FALSE(journalLeft());
    EXPECT_EQ(day().slips, 1u);
    EXPECT_EQ(day().loads, 1);
}

TEST_F(SlipIssueProcesses, TwoStationsIssuingSlipsOfOneEntryLoseNothing)
{
    const auto second = root() / "station2";
    // The second station needs its own folder, since the journal and the station's working files
    // live there. Only the share is common to both.
    std::filesystem::copy(station, second, std::filesystem::copy_options::recursive);
    constexpr int kEach = 25;
    std::vector<pid_t> children;
    for (int unit : {1, 2}) {
        const std::filesystem::path folder = unit == 1 ? station : second;
        children.push_back(spawn([&, unit, folder] {
            auto s = startStation(folder);
            RecordingShippingConsole childConsole;
            PlantUnitState state = plantUnitState(s->g, unit);
            for (int i = 0; i < kEach; ++i) {
                // song_prt sets the row's flag when it issues and refuses a flagged row, so each
                // pass has to clear it.
                state.issued[0] = false;
                state.currentRow = 1;
                if (song_prt(*s, childConsole, unit, hooks) != IssueOutcome::Issued)
                    throw std::runtime_error("not issued");
            }
        }));
    }
    // Both children must have ended before the day's files are counted.
    for (pid_t child : children)
        EXPECT_EQ(waitFor(child).exitCode, 0);

    const Day d = day();
    EXPECT_EQ(d.slips, 2u * kEach);
    EXPECT_EQ(d.loads, 2 * kEach);
    EXPECT_EQ(d.shipped, text::Decimal(6 * 2 * kEach));
    // Sets drop duplicates, so a size of 50 means no two slips share a value. With 50 also the
    // largest slip number, numbering from 1 has no gap.
    std::set<std::int64_t> numbers, loadCounts, shipped;
    for (const dbf::Record& s : slips()) {
        numbers.insert(s.number("CONO").toInt());
        loadCounts.insert(s.number("NUGE1").toInt());
        shipped.insert(s.number("NUGE2").toInt());
    }
    EXPECT_EQ(numbers.size(), 2u * kEach);
    EXPECT_EQ(*numbers.rbegin(), 2 * kEach);
    EXPECT_EQ(loadCounts.size(), 2u * kEach) << "each slip counted on the entry as it was after the other's";
    EXPECT_EQ(shipped.size(), 2u * kEach);
}

} // namespace
} // namespace core::testing
