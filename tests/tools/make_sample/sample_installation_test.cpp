/*
 * Builds a sample installation under the test's root folder and checks what makeInstallation
 * leaves there: station files, master tables, past days and every table that installationParts()
 * describes. Two tests go further and run the program's own start-up and sales procedures on the
 * result, through a Session working with the fixture's dialogs, clock, share mapper, port and
 * report engine. Tables are read back through the dbf engine, and sums are worked out again from
 * the slips instead of being compared with fixed figures.
 */
#include "sample_installation.h"

#include "../../platform/files/temp_folder.h"
#include "core/records/installation_tables.h"
#include "core/records/slip_status.h"
#include "core/sales/sales_procedures.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "installation_parts.h"
#include "core/startup/config_lis.h"
#include "core/startup/dbf_file.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace sample {
namespace {

namespace fs = std::filesystem;

class SampleInstallation : public files::testing::TempFolderTest {
protected:
    Options options(int days = 0, int loads = 0)
    {
        Options o;
        o.dir = root() / "sample";
        // The same date as the fixture's clock, so a session started on the sample looks for a day
        // file the sample holds, here YE090305.DBF.
        o.today = text::Date(2009, 3, 5);
        o.days = days;
        o.loads = loads;
        return o;
    }

    // Starts a station on the installation as Com_Ini leaves the share drive and folder.
    std::unique_ptr<core::Session> stationOn(const fs::path& dir, const std::string& drive, const std::string& folder)
    {
        // The session works with the fixture's own objects, which is why a test can look at
        // mapper.calls or dialogs.shown() afterwards. The tests keep the session in a local
        // variable, so it is gone before those members are destroyed.
        auto session = std::make_unique<core::Session>(files::PathResolver::fromStationIni(dir / "station"),
                                                       core::Services{dialogs, clock, mapper, port, reports});
        session->g.SHA_D = drive;
        session->g.Def_dir = folder;
        return session;
    }

    static std::vector<dbf::Record> rows(const fs::path& file)
    {
        auto table = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
        std::vector<dbf::Record> all;
        // Record numbers start at 1 and include recordCount() itself, so element 0 of the result
        // is record 1. An empty table gives an empty vector.
        for (std::uint32_t n = 1; n <= table->recordCount(); ++n)
            all.push_back(table->read(n));
        return all;
    }

    ui::ScriptedDialogs dialogs;
    os::FakeClock clock{text::Date(2009, 3, 5)};
    os::FakeShareMapper mapper;
    print::RecordingRawPort port;
    print::RecordingReportEngine reports;
};

TEST_F(SampleInstallation, StartsOnTheShareAndOnTheLocalCopy)
{
    makeInstallation(options());

    struct Place {
        const char* drive;
        const char* folder;
        fs::path dayFolder;
    };
    const Place places[] = {
        {"G:", "", root() / "sample" / "share" / "VONTA" / "YEDBF"},
        {"D:", "VUruzo\\", root() / "sample" / "local" / "VUruzo" / "VONTA" / "YEDBF"},
    };
    for (const Place& place : places) {
        auto session = stationOn(root() / "sample", place.drive, place.folder);
        // Failures are collected as text so that the check below can name the first one with its
        // step.
        std::vector<std::string> failures;
        EXPECT_TRUE(core::dbf_file(*session, {}, [&](const core::StepFailure& failure) {
            failures.push_back(failure.step.caption + ": " + failure.error.what());
            return true;
        }));
        // The message is evaluated only when the check fails, so front() is not reached on an
        // empty vector.
        EXPECT_TRUE(failures.empty()) << failures.front();
        EXPECT_TRUE(fs::exists(place.dayFolder / "YE090305.DBF"));
        // The options ask for no past days and no loads, yet today's schedule still has one row
        // and each queue six.
        EXPECT_EQ(session->areas.at(core::area::kSchedule.number).recordCount(), 1u);
        EXPECT_EQ(session->areas.at(core::area::kQueue1.number).recordCount(), 6u);
        EXPECT_EQ(session->areas.at(core::area::kQueue2.number).recordCount(), 6u);
        // Table text and Def_drv are in code page 949 while the literals here are UTF-8, so the
        // values are converted before they are compared.
        EXPECT_EQ(text::cp949ToUtf8(session->areas.at(core::area::kShipper.number).trimmed("출하자")), "박정호");
        EXPECT_EQ(text::cp949ToUtf8(session->g.Def_drv), "출하실 송장 ");
    }
}

TEST_F(SampleInstallation, StationFilesAndMarkers)
{
    makeInstallation(options());
    const fs::path station = root() / "sample" / "station";

    const std::string config = read(station / "config.lis");
    // Stops the test on a wrong length, before the text is taken apart into globals.
    ASSERT_EQ(config.size(), 50u);
    core::Globals g;
    core::takeConfigLis(config, g);
    EXPECT_EQ(g.BPan, "2");
    EXPECT_EQ(g.ram_d, "D");
    EXPECT_EQ(g.ch_mave, "MAVE");
    EXPECT_EQ(g.SHA_D, "G:");
    EXPECT_EQ(g.Def_dir, "");

    EXPECT_TRUE(fs::exists(root() / "sample" / "share" / "ws1.bat"));
    EXPECT_FALSE(fs::exists(station / "config.etc"));
    EXPECT_FALSE(fs::exists(station / "ws2.bat"));
    EXPECT_FALSE(fs::exists(root() / "sample" / "share" / "VONTA" / "CHUL.$$$"));

    const auto settings = rows(station / "madbf" / "etc.dbf");
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].trimmed("yejung"), "Y");
    EXPECT_EQ(settings[0].trimmed("dong"), "Y");
    EXPECT_FALSE(settings[0].isBlank("name_tel"));

    for (const char* buffer : {"SONG_PRT", "SONG2_PRT", "SONG3_PRT"})
        EXPECT_EQ(rows(station / "SODBF" / (std::string(buffer) + ".DBF")).size(), 1u) << buffer;
}

TEST_F(SampleInstallation, TheShippingOfficeStationDiffersOnlyInItsInstallationKind)
{
    makeInstallation(options());
    const fs::path station = root() / "sample" / "station";
    const fs::path chul = root() / "sample" / "chul";

    std::string expected = read(station / "config.lis");
    // The installation kind takes four bytes from offset 31. CHUL is as long as the MAVE it
    // replaces, so the text stays at 50 bytes and the comparison shows that no other byte differs.
    expected.replace(31, 4, "CHUL");
    EXPECT_EQ(read(chul / "config.lis"), expected);
    core::Globals g;
    core::takeConfigLis(read(chul / "config.lis"), g);
    EXPECT_EQ(g.ch_mave, "CHUL");

    // The same share, and every other file as the status station has it.
    EXPECT_EQ(read(chul / "station.ini"), read(station / "station.ini"));
    // The path relative to the station folder finds the counterpart under chul. Folders only have
    // to exist, files must match byte for byte, and config.lis is left out because its one
    // difference was checked above.
    for (const auto& entry : fs::recursive_directory_iterator(station)) {
        const fs::path relative = fs::relative(entry.path(), station);
        EXPECT_TRUE(fs::exists(chul / relative)) << relative;
        if (entry.is_regular_file() && relative != "config.lis") {
            EXPECT_EQ(read(chul / relative), read(entry.path())) << relative;
        }
    }
}

TEST_F(SampleInstallation, MasterRowsHoldCodesOfTheirForm)
{
    Options o = options();
    o.customers = 120;
    makeInstallation(o);
    const fs::path madbf = root() / "sample" / "share" / "VONTA" / "MADBF";

    std::set<std::string> codes;
    int government = 0;
    for (const dbf::Record& r : rows(madbf / "GER.DBF")) {
        const std::string code = r.trimmed("GCODE");
        EXPECT_EQ(code.size(), 6u);
        // insert() reports false for a code already in the set, so a duplicate fails here and is
        // named.
        EXPECT_TRUE(codes.insert(code).second) << code;
        // Adds 1 for a code that begins with 2, the mark of a government customer; a code such as
        // 100234 adds 0.
        government += code[0] == '2';
    }
    EXPECT_EQ(codes.size(), 120u);
    EXPECT_GT(government, 0);

    // npos means that no character other than a digit was found, so a letter or a blank anywhere
    // in the code fails.
    for (const dbf::Record& r : rows(madbf / "HYUN.DBF"))
        EXPECT_EQ(r.text("HCODE").find_first_not_of("0123456789"), std::string::npos);
    for (const dbf::Record& r : rows(madbf / "CARNO.DBF")) {
        EXPECT_EQ(r.text("CNO").find_first_not_of("0123456789"), std::string::npos);
        EXPECT_FALSE(r.isBlank("NAME"));
    }
    for (const dbf::Record& r : rows(madbf / "BAEHAP.DBF")) {
        const std::string code = r.text("BCODE");
        EXPECT_EQ(code[1], '-') << code;
        EXPECT_EQ(r.text("TYPE").substr(2, 1), "-");
    }
}

// Every past day's entries agree with their slips: shipped volume and load count over the
// valid slips, remaining volume, and the running count and volume on each valid slip.
TEST_F(SampleInstallation, PastDaysAgreeWithTheirSlips)
{
    // Three past days with 80 slips each; the day loop and the slip count below depend on these
    // two numbers.
    makeInstallation(options(3, 80));
    const fs::path vonta = root() / "sample" / "share" / "VONTA";

    int deleted = 0, returned = 0;
    for (int back = 1; back <= 3; ++back) {
        // For back = 1 the day is 4 March 2009, the stamp 090304, and the files YE090304.DBF and
        // SO090304.DBF.
        const std::string stamp = text::Date(2009, 3, 5).addDays(-back).dayStamp();
        const auto entries = rows(vonta / "YEDBF" / ("YE" + stamp + ".DBF"));
        const auto slips = rows(vonta / "SODBF" / ("SO" + stamp + ".DBF"));
        ASSERT_EQ(slips.size(), 80u);

        struct Sum {
            text::Decimal volume;
            int loads = 0;
        };
        // Keyed by the entry's CODE. Looking up a code that no slip used creates a fresh Sum, so
        // an entry without slips is expected to show zero loads.
        std::map<int, Sum> byEntry;
        int cono = 0;
        for (const dbf::Record& slip : slips) {
            // Slips are numbered from 1 in file order without gaps, starting again in each day's
            // file.
            EXPECT_EQ(slip.number("CONO"), text::Decimal(++cono));
            EXPECT_EQ(slip.date("DATE"), text::Date(2009, 3, 5).addDays(-back));
            // The program's own isValidSlip decides which slips count towards the sums. Values 1
            // and 5 are tallied only so that the end of the test can require both kinds to occur.
            const int chek = static_cast<int>(slip.number("CHEK").toInt());
            deleted += chek == 1;
            returned += chek == 5;
            Sum& sum = byEntry[static_cast<int>(slip.number("CODE").toInt())];
            if (core::isValidSlip(chek)) {
                // The sum is raised before the comparison because a slip's running figures include
                // the slip itself. Two valid slips of 6 for one entry carry NUGE1 1 and NUGE2 6,
                // then 2 and 12.
                sum.volume += slip.number("LUBE");
                sum.loads += 1;
                EXPECT_EQ(slip.number("NUGE1"), text::Decimal(sum.loads));
                EXPECT_EQ(slip.number("NUGE2"), sum.volume);
            }
        }
        for (const dbf::Record& entry : entries) {
            const Sum& sum = byEntry[static_cast<int>(entry.number("CODE").toInt())];
            EXPECT_EQ(entry.number("CH"), sum.volume);
            EXPECT_EQ(entry.number("NUGE"), text::Decimal(sum.loads));
            // What remains is the entry's YE less its shipped CH: 100 with 12 shipped leaves 88.
            // The next check keeps shipments from exceeding YE.
            EXPECT_EQ(entry.number("JAN"), entry.number("YE") - entry.number("CH"));
            EXPECT_GE(entry.number("JAN"), text::Decimal(0));
        }
    }
    EXPECT_GT(deleted, 0);
    EXPECT_GT(returned, 0);
}

// Every subsystem's tables, in the order of the parts.
std::vector<core::InstallationTable> describedTables()
{
    // tables() is called once for the beginning and once for the end, so both calls have to give
    // the same underlying range.
    std::vector<core::InstallationTable> all;
    for (const core::InstallationPart* part : installationParts())
        all.insert(all.end(), part->tables().begin(), part->tables().end());
    return all;
}

// Each file has one description: no two tables, of one subsystem or two, name the same file
// (paths match ignoring case, as the resolver does), and each subsystem has one part.
TEST(InstallationParts, EachFileAndEachSubsystemIsDescribedOnce)
{
    std::set<std::string> subsystems;
    for (const core::InstallationPart* part : installationParts())
        EXPECT_TRUE(subsystems.insert(std::string(part->subsystem)).second) << part->subsystem;
    EXPECT_TRUE(subsystems.contains("core"));
    std::set<std::pair<core::TableHome, std::string>> files;
    for (const core::InstallationTable& t : describedTables()) {
        // Only the letters a to z are raised, so etc.dbf and ETC.DBF count as one file, while the
        // bytes of a Korean name stay as they are.
        std::string path(t.path);
        for (char& c : path)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        // The home is part of the key: the same path may occur under two different homes, but not
        // twice under one.
        EXPECT_TRUE(files.insert({t.home, path}).second) << t.path;
    }
}

// The installation's description is what the sample holds: each table where it says, with
// its layout and header type, and the records a new installation starts with.
TEST_F(SampleInstallation, HoldsEveryDescribedTableAsDescribed)
{
    const Options o = options();
    makeInstallation(o);
    // The share and the local copy must each hold the full set, so every description is resolved
    // against both, with the same station folder.
    for (const fs::path& vonta : {o.dir / "share" / "VONTA", o.dir / "local" / "VUruzo" / "VONTA"}) {
        for (const core::InstallationTable& t : describedTables()) {
            const fs::path file = core::fileOf(t, vonta, o.dir / "station");
            // The checks below run for many files from the same lines; the trace tells which file
            // a failure belongs to.
            SCOPED_TRACE(file.string());
            auto table = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
            const std::vector<dbf::FieldDef> layout = t.layout();
            // Must stop the test on a mismatch, because the loop below uses the layout's indexes
            // to ask the table for its fields.
            ASSERT_EQ(table->structure()->fieldCount(), layout.size());
            const auto upper = [](std::string name) {   // stored in capitals
                for (char& c : name)
                    if (c >= 'a' && c <= 'z')
                        c = static_cast<char>(c - 'a' + 'A');
                return name;
            };
            for (std::size_t f = 0; f < layout.size(); ++f)
                EXPECT_EQ(table->structure()->field(static_cast<int>(f)).name, upper(layout[f].name));
            EXPECT_EQ(table->headerType(), t.header);
            // Empty and OneBlank fix the exact record count. Data and Settings need only one
            // record or more, so the amount of sample data can change without touching this test.
            switch (t.content) {
            case core::NewContent::Empty: EXPECT_EQ(table->recordCount(), 0u); break;
            case core::NewContent::OneBlank: EXPECT_EQ(table->recordCount(), 1u); break;
            case core::NewContent::Data:
            case core::NewContent::Settings: EXPECT_GT(table->recordCount(), 0u); break;
            }
        }
    }
}

TEST_F(SampleInstallation, AnExistingFolderIsLeftAlone)
{
    // Putting a file there also makes the sample folder exist before makeInstallation runs.
    put("sample/keep.txt", "mine");
    EXPECT_THROW(makeInstallation(options()), std::runtime_error);
    EXPECT_EQ(names(root() / "sample"), (std::set<std::string>{"keep.txt"}));
    // Lists the parent as well, so a partly built folder left beside sample would fail the test.
    EXPECT_EQ(names(root()), (std::set<std::string>{"sample"}));
}

// The sales procedures can be tried on the sample: the copy through the drive table's share,
// then the receivables of the first customer and the allocation of the government customer.
TEST_F(SampleInstallation, SalesProgramCanBeCopiedAndQueried)
{
    makeInstallation(options());
    auto session = stationOn(root() / "sample", "G:", "");
    class Tools final : public core::sales::SalesTools {
    public:
        // Keeps the title and the record count, which the final comparison needs, and ignores the
        // columns.
        void showResult(const dbf::RecordSource& result, const std::string& title,
                        const std::vector<core::sales::ShownColumn>&) override
        {
            shown.push_back({title, result.recordCount()});
        }
        std::vector<std::pair<std::string, std::uint32_t>> shown;
    } tools;
    core::sales::SalesProcedures procedures(*session, tools);
    ASSERT_TRUE(core::sales::SalesProcedures::offered(*session));
    EXPECT_EQ(procedures.영업(), core::sales::CopyOutcome::Copied);
    // Stops here unless there are two calls, since the first one is read next.
    ASSERT_EQ(mapper.calls.size(), 2u);
    EXPECT_EQ(mapper.calls[0].drive, "S:");
    EXPECT_TRUE(fs::exists(root() / "sample" / "c" / "VURUZO" / "VONTA" / "DAT" / "BELN2009.DBF"));

    const auto customers = rows(root() / "sample" / "share" / "VONTA" / "MADBF" / "GER.DBF");
    const auto sites = rows(root() / "sample" / "share" / "VONTA" / "MADBF" / "HYUN.DBF");
    const auto mixes = rows(root() / "sample" / "share" / "VONTA" / "MADBF" / "BAEHAP.DBF");
    // Sets the selection the next procedure reads. The rows are taken by position, and at() throws
    // if the sample has too few: the default options must give at least five customers and five
    // sites.
    session->g.S_11CODE = customers.at(0).trimmed("GCODE");
    procedures.거래미수();
    session->g.S_11CODE = customers.at(4).trimmed("GCODE");
    session->g.H_16CODE = sites.at(4).trimmed("HCODE");
    const std::string bcode = mixes.at(0).trimmed("BCODE");
    // The selection takes the first character and the last three of the mix code, so 1-234 becomes
    // 1234. A code shorter than three characters would make substr throw.
    session->g.B_14CODE = bcode.substr(0, 1) + bcode.substr(bcode.size() - 3);
    procedures.관수출하량();
    // Neither query may have raised a dialog, so both results came through showResult.
    EXPECT_TRUE(dialogs.shown().empty());
    // Compares titles with their exact blanks, in the order the procedures ran, with one record
    // each.
    EXPECT_EQ(tools.shown, (std::vector<std::pair<std::string, std::uint32_t>>{
                               {" >   거래처 미수   < ", 1}, {" >   관 수 배 정 량   < ", 1}}));
}

} // namespace
} // namespace sample
