/*
 * Checks how the one settings record in madbf/etc.dbf becomes session variables. Each test builds
 * a small table, lets `readSettingsRecord` copy it and compares the session's globals. They cover
 * trimming and padding, the defaults for blank names, the choice of record, and errors that must
 * leave the session as it was. The reader needs the table to itself, so a test has to close its
 * own handle before reading.
 */
#include "com_ini_test_station.h"

#include "core/startup/settings_record.h"
#include "platform/dbf/error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using text::utf8ToCp949;

class SettingsRecordTest : public core::testing::StationTest {
protected:
    // The width counts CP949 bytes: " 1호기" takes 6, so 14 blanks fill it to 20. `s` must not be
    // longer than `width`, as the difference is unsigned.
    static std::string padded(const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); }

    // Reads a settings record of these values into a fresh session.
    core::Session& read(const std::map<std::string, std::string>& values)
    {
        makeSettingsTable(values);
        auto& s = session();
        core::readSettingsRecord(s);
        return s;
    }
};

// Three rules show here. The title loses its outer blanks, the computer and share names lose inner
// ones too (" CH UL-1 " becomes "CHUL-1"), and the drive names, folders and print mode keep their
// full field width.
TEST_F(SettingsRecordTest, CopiesEachFieldByItsRule)
{
    const auto& g = read({{"name_tel", "  레미콘 상황실 031-123-4567  "},
                          {"edit1", "E"},
                          {"yejung", "Y"},
                          {"dong", "N"},
                          {"fdrv_name", " 1호기"},
                          {"sdrv_name", "B"},
                          {"f_dir", "C:\\DATA"},
                          {"s_dir", "D:\\"},
                          {"com_name", " CH UL-1 "},
                          {"sha_name", "D $"},
                          {"prt_ini", "DOS"}})
                         .g;
    EXPECT_EQ(g.nname_tel, utf8ToCp949("레미콘 상황실 031-123-4567"));
    EXPECT_EQ(g.eedit1, "E");
    EXPECT_EQ(g.YYEJUNG, "Y");
    EXPECT_EQ(g.dDONG, "N");
    EXPECT_EQ(g.ffdrv_name, padded(utf8ToCp949(" 1호기"), 20));   // as stored
    EXPECT_EQ(g.ssdrv_name, padded("B", 20));
    EXPECT_EQ(g.ff_dir, padded("C:\\DATA", 30));
    EXPECT_EQ(g.ss_dir, padded("D:\\", 30));
    EXPECT_EQ(g.ccom_name, "CHUL-1");
    EXPECT_EQ(g.ssha_name, "D$");
    EXPECT_EQ(g.prt_use, padded("DOS", 10));
}

// The computer name comes from the record first, then from station.ini, then from the built-in
// name.
TEST_F(SettingsRecordTest, BlankNamesGiveTheDefaults)
{
    auto& g = read({{"com_name", "   "}}).g;
    EXPECT_EQ(g.ccom_name, core::kBuiltInComputerName);
    // The literal is checked beside the constant, so a change of the constant can't go unnoticed.
    EXPECT_EQ(g.ccom_name, "CHUL");
    EXPECT_EQ(g.ssha_name, "C");
    EXPECT_EQ(g.nname_tel, "");
    // A blank one-character field stays a blank, unlike the trimmed title above.
    EXPECT_EQ(g.YYEJUNG, " ");

    // The station may name the shipping office's computer.
    writeStationIni("[share]\ncomputer = OFFICE-PC\n");
    EXPECT_EQ(read({}).g.ccom_name, "OFFICE-PC");
    EXPECT_EQ(read({{"com_name", "SET"}}).g.ccom_name, "SET");
    // An entry without a value counts as no entry, so the built-in name returns.
    writeStationIni("[share]\ncomputer =\n");
    EXPECT_EQ(read({}).g.ccom_name, "CHUL");
}

// Text may follow "DOS", as in "DOSPRN", but a leading blank or small letters make the test fail.
TEST_F(SettingsRecordTest, PrintModeIsAPrefixTestInUpperCase)
{
    const std::pair<const char*, bool> cases[] = {
        {"DOS", true}, {"DOSPRN", true}, {"DOS 1", true}, {"dos", false}, {"Dos", false},
        {"", false},   {" DOS", false},  {"DO", false},   {"WIN", false},
    };
    for (const auto& [stored, text] : cases)
        EXPECT_EQ(core::printsAsText(read({{"prt_ini", stored}}).g), text) << "'" << stored << "'";
}

TEST_F(SettingsRecordTest, TheMaintenanceCopyLeavesThePrintModeAlone)
{
    makeSettingsTable({{"com_name", "NEW"}, {"yejung", "Y"}, {"prt_ini", "DOS"}});
    auto& s = session();
    // Differs from the "DOS" in the record, so a copy of the print mode would show.
    s.g.prt_use = "WIN";
    auto table = dbf::Table::open(station() / "madbf" / "etc.dbf");
    core::copySettings(table->read(1), s);
    EXPECT_EQ(s.g.ccom_name, "NEW");
    EXPECT_EQ(s.g.YYEJUNG, "Y");
    EXPECT_EQ(s.g.prt_use, "WIN");
}

TEST_F(SettingsRecordTest, FirstRecordShownIsTaken)
{
    const auto file = makeSettingsTable({{"name_tel", "지워진 기록"}});
    {
        // The handle must be gone before the reading below, which refuses a table that is open
        // elsewhere.
        auto table = dbf::Table::open(file);
        dbf::Record second(table->structure());
        second.setText("name_tel", "SECOND");
        table->append(second);
        // Record 1 is now hidden, so the reader has to go on to record 2.
        table->setDeleted(1, true);
    }
    auto& s = session();
    core::readSettingsRecord(s);
    EXPECT_EQ(s.g.nname_tel, "SECOND");

    // No record at all: blank fields and the defaults.
    dbf::Table::open(file, dbf::OpenMode::Exclusive)->zap();
    // Proves that an empty table clears the variable rather than leaving its old value.
    s.g.nname_tel = "old";
    core::readSettingsRecord(s);
    EXPECT_EQ(s.g.nname_tel, "");
    EXPECT_EQ(s.g.ssha_name, "C");
}

TEST_F(SettingsRecordTest, ALockedOrMissingTableThrowsAndChangesNothing)
{
    auto& s = session();
    s.g.ccom_name = "KEEP";
    try {
        core::readSettingsRecord(s);
        // Reached only when nothing was thrown; FAIL also ends the test.
        FAIL() << "no error for a missing table";
    } catch (const dbf::Error& error) {
        EXPECT_EQ(error.code(), dbf::ErrorCode::FileNotFound);
    }

    const auto file = makeSettingsTable({{"com_name", "OTHER"}});
    // Even a read-only holder is enough to make the reading fail.
    for (const auto mode : {dbf::OpenMode::Shared, dbf::OpenMode::Exclusive, dbf::OpenMode::ReadOnly}) {
        // Released at the end of each round, so the next mode can open the table and the last
        // reading succeeds.
        const auto held = dbf::Table::open(file, mode);   // another copy of the program, or the maintenance access
        try {
            core::readSettingsRecord(s);
            FAIL() << "no error for a table in use";
        } catch (const dbf::Error& error) {
            EXPECT_EQ(error.code(), dbf::ErrorCode::FileInUse);
        }
        EXPECT_EQ(s.g.ccom_name, "KEEP");
    }
    core::readSettingsRecord(s);   // free again
    EXPECT_EQ(s.g.ccom_name, "OTHER");
}

// NAME_TEL exists in this table, yet its variable must stay "KEEP". The reader therefore may not
// assign fields one by one until it meets a missing one.
TEST_F(SettingsRecordTest, AMissingFieldChangesNoVariable)
{
    const auto file = station() / "madbf" / "etc.dbf";
    std::filesystem::create_directories(file.parent_path());
    dbf::Table::create(file, {dbf::C("NAME_TEL", 40), dbf::C("COM_NAME", 20)});
    // The record is needed: an empty table takes the path of blanks and defaults instead.
    dbf::Table::open(file)->appendBlank();
    auto& s = session();
    s.g.nname_tel = "KEEP";
    try {
        core::readSettingsRecord(s);
        FAIL() << "no error for a missing field";
    } catch (const dbf::Error& error) {
        EXPECT_EQ(error.code(), dbf::ErrorCode::FieldNotFound);
    }
    EXPECT_EQ(s.g.nname_tel, "KEEP");
}

} // namespace
