/*
 * Runs the copying of the sales tables to the station's folder against folders that stand for the
 * drives and a mapper that records its calls. Each test writes the configuration, the drive table
 * and the source tables it needs before it calls copy(), which runs the procedure on the fixture's
 * session. Every source folder gets its own mark in the amount fields, so the mark found in the
 * station's copy tells which folder it came from. The recorded calls show whether a share was
 * mapped and released again.
 */
#include "sales_fixture.h"

#include "core/sales/sales_copy.h"
#include "core/session/work_area_map.h"
#include "platform/files/errors.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

using sales::CopyOutcome;

class SalesCopyTest : public SalesTest {
protected:
    // The procedures object is built anew for each run, so what carries over between two runs lies
    // in the session and the files.
    CopyOutcome copy()
    {
        sales::SalesProcedures procedures(*session, tools);
        return procedures.영업();
    }
    // Puts each recorded call on one line. The share is added just when a computer is named, so a
    // mapping reads "map S: \\SALESPC\DATA" and its release "unmap S:".
    std::vector<std::string> mapperCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& c : mapper.calls)
            calls.push_back(c.what + " " + c.drive + (c.computer.empty() ? "" : " \\\\" + c.computer + "\\" + c.share));
        return calls;
    }
};

// SetUp creates the folders but no configuration, which is the state tested here.
TEST_F(SalesCopyTest, WithoutTheConfigurationNothingIsOfferedOrDone)
{
    EXPECT_FALSE(sales::SalesProcedures::offered(*session));
    EXPECT_EQ(copy(), CopyOutcome::NotConfigured);
    EXPECT_TRUE(mapper.calls.empty());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SalesCopyTest, DriveByteOfTheConfiguration)
{
    // 36 blanks put the letter at index 36. A lower-case letter is raised, and a blank or a text
    // too short to have that byte falls back to H:.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(36, ' ') + "S", "S:"}, {std::string(36, ' ') + "c", "C:"},
        {std::string(40, ' '), "H:"},       {"short", "H:"},
    };
    for (const auto& [config, drive] : cases)
        EXPECT_EQ(sales::salesDriveOf(config), drive) << config;
}

TEST_F(SalesCopyTest, OnDriveCTheTablesComeFromTheStationsOwnSalesFolder)
{
    writeConfig('C');
    // The source is a different folder from the one the copies go to, so finding 11 there proves a
    // copy was made.
    writeSalesTables(cDrive / "TQBELN" / "DAT", 11);
    EXPECT_TRUE(sales::SalesProcedures::offered(*session));
    EXPECT_EQ(copy(), CopyOutcome::Copied);
    EXPECT_TRUE(mapper.calls.empty());
    EXPECT_EQ(copyMark("NUGE.DBF", "D31_AMT"), 11);
    EXPECT_EQ(copyMark("K32_NUGE.DBF", "D32_AMT"), 11);
    EXPECT_EQ(copyMark("BELN2009.DBF", "D_AMT000"), 11);
}

// The kind of a row matches despite leading blanks and further text after it, as "  영업용" shows. Of
// the two sales rows the earlier one, with S, is taken.
TEST_F(SalesCopyTest, TheSalesRowOfTheDriveTableIsMappedCopiedAndUnmapped)
{
    writeConfig(' ');
    writeDriveTable({{"출하", "G", "CHUL", "C"}, {"  영업용", "S", "SALESPC", "DATA"}, {"영업", "T", "OTHER", "X"}});
    writeSalesTables(sDrive / "TQBELN" / "DAT", 22);
    writeSalesTables(hDrive / "TQBELN" / "DAT", 99);   // the configured drive, not used
    EXPECT_EQ(copy(), CopyOutcome::Copied);
    EXPECT_EQ(mapperCalls(), (std::vector<std::string>{"map S: \\\\SALESPC\\DATA", "unmap S:"}));
    EXPECT_EQ(session->g.ccom_name, "SALESPC");
    EXPECT_EQ(session->g.ssha_name, "DATA");
    EXPECT_EQ(copyMark("NUGE.DBF", "D31_AMT"), 22);
    // The drive table's work area must be closed again once the row has been read.
    EXPECT_FALSE(session->areas.isOpen(core::area::kSalesDrive.number));
}

TEST_F(SalesCopyTest, WithoutASalesRowTheConfiguredDriveIsUsedAndNothingMapped)
{
    writeConfig(' ');
    writeDriveTable({{"출하", "G", "CHUL", "C"}});
    writeSalesTables(hDrive / "TQBELN" / "DAT", 33);
    EXPECT_EQ(copy(), CopyOutcome::Copied);
    EXPECT_TRUE(mapper.calls.empty());   // nor unmapped: this run mapped nothing
    EXPECT_EQ(copyMark("NUGE.DBF", "D31_AMT"), 33);
}

TEST_F(SalesCopyTest, AFailedCopyStillUnmapsAndLeavesTheStationsCopiesAsTheyWere)
{
    writeConfig(' ');
    writeDriveTable({{"영업", "S", "SALESPC", "DATA"}});
    writeSalesTables(stationCopies(), 5);
    // The share has NUGE.DBF but lacks K32_NUGE.DBF. The station's NUGE.DBF must still read 5
    // afterwards, so no table may be replaced before all three can be.
    writeSalesTables(sDrive / "TQBELN" / "DAT", 22, /*withCollections=*/false);
    EXPECT_THROW(copy(), files::CopyError);
    EXPECT_EQ(mapperCalls(), (std::vector<std::string>{"map S: \\\\SALESPC\\DATA", "unmap S:"}));
    EXPECT_EQ(copyMark("NUGE.DBF", "D31_AMT"), 5);
    EXPECT_EQ(copyMark("BELN2009.DBF", "D_AMT000"), 5);
}

TEST_F(SalesCopyTest, NoSalesTableOnTheShareIsToldAndUnmapped)
{
    writeConfig(' ');
    writeDriveTable({{"영업", "S", "SALESPC", "DATA"}});
    EXPECT_EQ(copy(), CopyOutcome::NoSalesData);
    // Asserted rather than expected, since the next line reads the first dialog.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_NE(dialogs.shown()[0].text.find("NUGE.DBF"), std::string::npos);
    EXPECT_EQ(mapperCalls(), (std::vector<std::string>{"map S: \\\\SALESPC\\DATA", "unmap S:"}));
}

TEST_F(SalesCopyTest, DriveTableValuesThatFailTheChecksRunNoCommand)
{
    struct Case {
        std::vector<std::string> row;
    };
    // One value is unacceptable in each row: a blank in the computer name, a semicolon in the
    // share, a leading dash, a digit as the drive, and a drive letter already taken.
    const Case cases[] = {
        {{"영업", "S", "SALES PC", "DATA"}},
        {{"영업", "S", "SALESPC", "DATA;rm"}},
        {{"영업", "S", "-oProxy", "DATA"}},
        {{"영업", "1", "SALESPC", "DATA"}},
        {{"영업", "G", "SALESPC", "DATA"}},   // the shipping office's share drive
    };
    writeConfig(' ');
    // The tables are in place on S, so a run that went ahead would leave a copy for the check
    // below to find.
    writeSalesTables(sDrive / "TQBELN" / "DAT", 22);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row[1] + " " + c.row[2] + " " + c.row[3]);
        dialogs.clear();
        mapper.calls.clear();
        // writeDriveTable creates the file without asking for replacement, so the table of the
        // previous round is removed first.
        std::filesystem::remove(cDrive / "TQBELN" / "TDBF" / "DRIVE.DBF");
        writeDriveTable({c.row});
        EXPECT_EQ(copy(), CopyOutcome::Refused);
        EXPECT_TRUE(mapper.calls.empty());
        EXPECT_EQ(dialogs.shown().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(stationCopies() / "NUGE.DBF"));
        // The refused computer name must not reach the session either.
        EXPECT_TRUE(session->g.ccom_name.empty());
    }
}

} // namespace
} // namespace core::testing
