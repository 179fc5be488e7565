/*
 * Checks the naming, creation and opening of the one-per-day schedule and slip tables against real
 * files in a test installation. A day file starts as a copy of the template beside it, loses the
 * template's rows, and may get one entry numbered 1. Opening puts the table into a fixed work area
 * of the session, builds its orders and records the file name in the session globals. The tests
 * therefore look at three places after a call: the folder's list of names, the work area, and the
 * globals. Failure cases check that these keep their former state.
 */
#include "core/startup/day_files.h"

#include "core/installation_fixture.h"
#include "core/records/day_file_layouts.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/error.h"
#include "platform/files/errors.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace core {
namespace {

namespace fs = std::filesystem;

// The stamp is year, month and day with two digits each, so 5 March 2009 becomes 090305. Because
// the century is dropped, names do not sort by date: 991109 for 1999 comes after 000101 for 2000.
TEST(DayFileNames, StampAndNamesOfADay)
{
    struct Case {
        text::Date day;
        const char* stamp;
        const char* schedule;
        const char* slips;
    };
    const Case cases[] = {
        {text::Date(2009, 3, 5), "090305", "YE090305.DBF", "SO090305.DBF"},
        {text::Date(2000, 1, 1), "000101", "YE000101.DBF", "SO000101.DBF"},
        {text::Date(2010, 12, 31), "101231", "YE101231.DBF", "SO101231.DBF"},
        {text::Date(1999, 11, 9), "991109", "YE991109.DBF", "SO991109.DBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dayStamp(c.day), c.stamp);
        EXPECT_EQ(dayFileName(DayFileKind::Schedule, c.day), c.schedule);
        EXPECT_EQ(dayFileName(DayFileKind::Slips, c.day), c.slips);
    }
    EXPECT_EQ(templateFileName(DayFileKind::Schedule), "YEJUNG.DBF");
    EXPECT_EQ(templateFileName(DayFileKind::Slips), "SONGJANG.DBF");
}

// Templates and day files share a folder, so listing the parent of a day file shows the template
// too. Called without a name, scheduleFile() and slipFile() stand for the files of 5 March 2009.
class DayFiles : public testing::InstallationTest {
protected:
    fs::path scheduleTemplate() const { return share / "VONTA" / "YEDBF" / "YEJUNG.DBF"; }

    // Opens the table anew for each count, so the number comes from the file and not from a handle
    // the test still holds.
    static std::uint32_t countOf(const fs::path& file) { return dbf::Table::open(file)->recordCount(); }

    // Appends schedule entries with these codes and customer codes.
    static void addEntries(const fs::path& file, std::initializer_list<std::pair<int, const char*>> entries)
    {
        // The record takes its structure from the opened table, so the field names are resolved
        // against the file itself. Fields other than CODE and SCODE are left as a new record has
        // them.
        auto table = dbf::Table::open(file);
        for (auto [code, customer] : entries) {
            dbf::Record r(table->structure());
            r.setNumber("CODE", code);
            r.setText("SCODE", customer);
            table->append(r);
        }
    }
};

TEST_F(DayFiles, NewFileIsEmptiedCopyOfTemplateWithOptionalFirstEntry)
{
    // A template that holds rows by mistake still gives an empty day.
    addEntries(scheduleTemplate(), {{7, "100001"}, {8, "100002"}});

    // FirstEntry::None gives zero records although the template has two, so the rows are dropped
    // and not copied along.
    ASSERT_TRUE(createDayFile(scheduleTemplate(), scheduleFile("YE090306.DBF"), FirstEntry::None));
    EXPECT_EQ(countOf(scheduleFile("YE090306.DBF")), 0u);

    // With NumberedOne the count is 1 and not 3: the template's two rows go first, then the
    // numbered entry is added.
    ASSERT_TRUE(createDayFile(scheduleTemplate(), scheduleFile(), FirstEntry::NumberedOne));
    auto today = dbf::Table::open(scheduleFile());
    ASSERT_EQ(today->recordCount(), 1u);
    const dbf::Record entry = today->read(1);
    EXPECT_EQ(entry.number("CODE"), text::Decimal(1));
    EXPECT_TRUE(entry.isBlank("SCODE"));
    EXPECT_FALSE(entry.deleted());
    EXPECT_EQ(today->structure()->fields(), scheduleLayout());

    // The template is untouched and no temporary file is left.
    EXPECT_EQ(countOf(scheduleTemplate()), 2u);
    // Comparing the whole set of names, rather than looking for single files, makes a leftover
    // temporary file show up as a fourth name.
    EXPECT_EQ(names(scheduleFile().parent_path()),
              (std::set<std::string>{"YEJUNG.DBF", "YE090305.DBF", "YE090306.DBF"}));
}

TEST_F(DayFiles, ExistingDayFileIsNeverReplaced)
{
    ASSERT_TRUE(createDayFile(scheduleTemplate(), scheduleFile(), FirstEntry::NumberedOne));
    // The added entry tells the old file from a new one: a replaced file would hold 1 record, the
    // kept one holds 2.
    addEntries(scheduleFile(), {{2, "100001"}});

    // False means that the day file was already there. It is an ordinary result and not an error,
    // which is reported by an exception.
    EXPECT_FALSE(createDayFile(scheduleTemplate(), scheduleFile(), FirstEntry::NumberedOne));
    EXPECT_EQ(countOf(scheduleFile()), 2u);
    EXPECT_EQ(names(scheduleFile().parent_path()), (std::set<std::string>{"YEJUNG.DBF", "YE090305.DBF"}));
}

TEST_F(DayFiles, MissingTemplateOrFolderFailsAndLeavesNothing)
{
    // The template was the sole file in this folder, so after the failed call the listing must be
    // empty.
    fs::remove(scheduleTemplate());
    EXPECT_THROW(createDayFile(scheduleTemplate(), scheduleFile(), FirstEntry::NumberedOne), files::CopyError);
    EXPECT_TRUE(names(scheduleFile().parent_path()).empty());

    // Here the target's folder is what is missing. It is not created on the way; the call fails
    // with the same error type as for a missing template.
    EXPECT_THROW(createDayFile(slipFile().parent_path() / "SONGJANG.DBF", share / "NOFOLDER" / "SO090305.DBF",
                               FirstEntry::None),
                 files::CopyError);
}

TEST_F(DayFiles, TemplateThatIsNoTableFailsAndLeavesNothing)
{
    // The template can be read and copied as a plain file; it fails when treated as a table. That
    // is why this case expects dbf::Error where a missing template gives files::CopyError.
    put("share/VONTA/YEDBF/YEJUNG.DBF", "not a table at all, just text");
    try {
        createDayFile(scheduleTemplate(), scheduleFile(), FirstEntry::NumberedOne);
        // ADD_FAILURE does not leave the test, so the folder is still checked below.
        ADD_FAILURE() << "made a day file of a damaged template";
    } catch (const dbf::Error& e) {
        // The message names the template, not the temporary copy.
        EXPECT_NE(std::string(e.what()).find("YEJUNG.DBF"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find(".~"), std::string::npos) << e.what();
    }
    EXPECT_EQ(names(scheduleFile().parent_path()), (std::set<std::string>{"YEJUNG.DBF"}));
}

TEST_F(DayFiles, LeftoverOfACrashedCreationIsNotTakenForTheDayFile)
{
    // The leftover begins with the full name of the day file, so a check by prefix instead of by
    // exact name would wrongly find the day already made.
    put("share/VONTA/YEDBF/YE090305.DBF.~new-999-abc", "half a copy");
    ASSERT_TRUE(createDayFile(scheduleTemplate(), scheduleFile(), FirstEntry::NumberedOne));
    EXPECT_EQ(countOf(scheduleFile()), 1u);
}

// Several processes make the same day file at the same moment: exactly one of them makes
// it, and the file is whole, with its one first entry.
TEST_F(DayFiles, ProcessesStartingTogetherMakeOneFile)
{
    // Six processes race in each of five rounds. More rounds give the race more chances to show a
    // fault that depends on timing.
    constexpr int kProcesses = 6;
    for (int round = 0; round < 5; ++round) {
        // Each round needs a target that does not exist yet, so the rounds use YE090310 to
        // YE090314.
        const fs::path target = scheduleFile("YE0903" + std::to_string(10 + round) + ".DBF");
        // The pipe is a starting gate. Nothing is written to it: the children block in read until
        // the last write end is closed, which releases them together.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < kProcesses; ++i) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            // The child must close its own copy of the write end. A copy left open in a child
            // would keep the pipe from reaching end of file, and the read would block for good.
            if (pid == 0) {
                ::close(gate[1]);
                char go;
                // A result of 0 is end of file, the start signal. Anything else is an error or a
                // stray byte and ends the child with code 3.
                if (::read(gate[0], &go, 1) != 0)
                    ::_exit(3);
                // Exit codes carry the result to the parent: 1 made the file, 0 found it made, 2
                // an exception. The child leaves through _exit so that it does not run on into the
                // rest of the test.
                int code = 2;
                try {
                    code = createDayFile(scheduleTemplate(), target, FirstEntry::NumberedOne) ? 1 : 0;
                } catch (...) {
                }
                ::_exit(code);
            }
            children.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]);   // every child reads end of file at once

        // Since every code is checked to be 0 or 1 before it is added, the sum is the number of
        // processes that made the file.
        int made = 0;
        for (const pid_t pid : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_LE(WEXITSTATUS(status), 1) << "a creation failed";
            made += WEXITSTATUS(status);
        }
        EXPECT_EQ(made, 1);
        auto table = dbf::Table::open(target);
        ASSERT_EQ(table->recordCount(), 1u);
        EXPECT_EQ(table->read(1).number("CODE"), text::Decimal(1));
    }
    for (const std::string& name : names(scheduleFile().parent_path()))
        EXPECT_EQ(name.find(".~"), std::string::npos) << name;
}

TEST_F(DayFiles, ScheduleOpensSharedInArea10WithFiveOrdersNoneActive)
{
    ASSERT_TRUE(createDayFile(scheduleTemplate(), scheduleFile(), FirstEntry::None));
    // The rows are stored so that the three sequences differ: record order starts with 200003,
    // order by CODE with 100009, and order by customer with 100001. A wrong order cannot pass by
    // chance.
    addEntries(scheduleFile(), {{3, "200003"}, {1, "100009"}, {2, "100001"}});
    auto session = makeSession();
    setDataPaths(session->g);

    openScheduleFile(*session, "YE090305.DBF");

    dbf::WorkArea& schedule = session->areas.at(10);
    EXPECT_EQ(schedule.alias(), "MAVE_YEJUNG");
    // Comparing addresses shows that alias and area number lead to the same work area object.
    EXPECT_EQ(session->areas.find("MAVE_YEJUNG"), &schedule);
    EXPECT_FALSE(schedule.source().isExclusive());
    EXPECT_EQ(session->g.lcYJfname, "YE090305.DBF");
    ASSERT_EQ(schedule.orders().size(), 5u);
    const char* names[] = {"A_IDX", "B_IDX", "C_IDX", "D_IDX", "E_IDX"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(schedule.orders()[static_cast<std::size_t>(i)].name(), names[i]);
        EXPECT_EQ(schedule.orders()[static_cast<std::size_t>(i)].size(), 3u);
    }
    // Zero stands for no active order, so the area is read in record order until setOrder is
    // called.
    EXPECT_EQ(schedule.activeOrderNumber(), 0);
    EXPECT_EQ(schedule.recno(), 1u);   // record order

    // Collects one field from every record the scan visits, in the sequence of the order active at
    // the time of the call.
    const auto walk = [&schedule](const char* field) {
        std::vector<std::string> seen;
        schedule.scan([&](const dbf::Record& r) { seen.push_back(r.trimmed(field)); });
        return seen;
    };
    schedule.setOrder("A_IDX");
    EXPECT_EQ(walk("SCODE"), (std::vector<std::string>{"100009", "100001", "200003"}));
    schedule.setOrder("B_IDX");
    EXPECT_EQ(walk("SCODE"), (std::vector<std::string>{"100001", "100009", "200003"}));
}

TEST_F(DayFiles, ScheduleOpenedElsewhereExclusivelyFails)
{
    ASSERT_TRUE(createDayFile(scheduleTemplate(), scheduleFile(), FirstEntry::NumberedOne));
    // The exclusive hold lasts as long as this variable, so it must stay in scope during the
    // attempt to open.
    auto otherStation = dbf::Table::open(scheduleFile(), dbf::OpenMode::Exclusive);
    auto session = makeSession();
    setDataPaths(session->g);

    try {
        openScheduleFile(*session, "YE090305.DBF");
        FAIL() << "opened a file held exclusively";
    } catch (const dbf::Error& error) {
        EXPECT_EQ(error.code(), dbf::ErrorCode::FileInUse);
    }
    // A failed open leaves no half-opened area, and the global name stays empty because it must
    // name a file that is open.
    EXPECT_FALSE(session->areas.isOpen(10));
    EXPECT_EQ(session->g.lcYJfname, "");
}

// The day switching: another day's files are made empty (no first entry) and opened.
TEST_F(DayFiles, AnotherDayIsMadeEmptyAndOpened)
{
    auto session = makeSession();
    setDataPaths(session->g);
    const text::Date tomorrow(2009, 3, 6);

    // No file for this day exists yet, so openDay has to create it from the template before
    // opening it.
    openDay(*session, DayFileKind::Slips, tomorrow);
    openDay(*session, DayFileKind::Schedule, tomorrow);

    EXPECT_EQ(session->g.lcYJfname, "YE090306.DBF");
    EXPECT_EQ(session->g.lcSJfname, "SO090306.DBF");
    EXPECT_EQ(session->areas.at(10).recordCount(), 0u);
    EXPECT_EQ(session->areas.at(10).orders().size(), 5u);
    EXPECT_EQ(session->areas.at(4).alias(), "MAVE_SONG");
    EXPECT_EQ(session->areas.at(4).recordCount(), 0u);
    // The slip position is 1 even though the table has no records.
    EXPECT_EQ(session->g.SO_POS, 1u);
    EXPECT_TRUE(fs::exists(scheduleFile("YE090306.DBF")));
    EXPECT_TRUE(fs::exists(slipFile("SO090306.DBF")));
}

TEST_F(DayFiles, ReopeningADayThatFailsKeepsTheOpenDay)
{
    auto session = makeSession();
    setDataPaths(session->g);
    openDay(*session, DayFileKind::Schedule, text::Date(2009, 3, 6));
    // An ASSERT inside a lambda leaves just the lambda, so the later cases still run after a
    // failed check here.
    const auto stillOnTheSixth = [&session] {
        EXPECT_EQ(session->g.lcYJfname, "YE090306.DBF");
        ASSERT_TRUE(session->areas.isOpen(10));
        EXPECT_EQ(session->areas.at(10).orders().size(), 5u);
    };

    // The day's file exists, but another station holds it exclusively.
    ASSERT_TRUE(createDayFile(scheduleTemplate(), scheduleFile("YE090308.DBF"), FirstEntry::None));
    auto otherStation = dbf::Table::open(scheduleFile("YE090308.DBF"), dbf::OpenMode::Exclusive);
    EXPECT_THROW(openDay(*session, DayFileKind::Schedule, text::Date(2009, 3, 8)), dbf::Error);
    stillOnTheSixth();

    // The day's file is no schedule: its CODE is text, so no entry-number order can be built.
    std::vector<dbf::FieldDef> wrongLayout = scheduleLayout();
    // Replaces the first field, which relies on CODE being first in the schedule layout.
    wrongLayout.front() = dbf::C("CODE", 2);
    dbf::Table::create(scheduleFile("YE090309.DBF"), wrongLayout);
    {
        // The inner block closes this exclusive handle before openDay runs. Otherwise the call
        // would fail because the file is in use and not because of its layout.
        auto wrong = dbf::Table::open(scheduleFile("YE090309.DBF"), dbf::OpenMode::Exclusive);
        dbf::Record entry(wrong->structure());
        entry.setText("CODE", " 1");
        wrong->append(entry);
    }
    EXPECT_THROW(openDay(*session, DayFileKind::Schedule, text::Date(2009, 3, 9)), dbf::Error);
    stillOnTheSixth();

    // The day's file is missing and so is the template.
    fs::remove(scheduleTemplate());
    // The 7th is used because the files of the 8th and 9th already exist and would need no
    // template. The template is removed last since the case of the 8th copies it.
    EXPECT_THROW(openDay(*session, DayFileKind::Schedule, text::Date(2009, 3, 7)), files::CopyError);
    stillOnTheSixth();
}

TEST_F(DayFiles, SlipPositionIsTheLastRecord)
{
    ASSERT_TRUE(createDayFile(slipFile().parent_path() / "SONGJANG.DBF", slipFile(), FirstEntry::None));
    {
        auto table = dbf::Table::open(slipFile());
        for (int cono = 1; cono <= 4; ++cono) {
            dbf::Record r(table->structure());
            r.setNumber("CONO", cono);
            table->append(r);
        }
    }
    auto session = makeSession();
    setDataPaths(session->g);

    openSlipFile(*session, "SO090305.DBF");

    // Four slips put the position at 4, and the work area itself stands on that record, as its
    // CONO shows.
    EXPECT_EQ(session->g.SO_POS, 4u);
    EXPECT_EQ(session->areas.at(area::kSlips.number).number("CONO"), text::Decimal(4));
}

} // namespace
} // namespace core
