#include "com_ini_test_station.h"

#include "core/startup/config_lis.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::Globals;

// Every column holds a value of its own; bytes 6-8, 18-20 and 50 are not read.
const std::string kFull = std::string("H7") + "3D2" + "xyz" + "1" + "9600 " + "N81" + "---" + "2" + "19200" + "E72"
                          + "L" + "1" + "CHUL" + "R" + "H" + "12" + "  VONTA   " + "Z";

Globals unsetGlobals()
{
    Globals g;   // what start-up gives before Com_Ini; junk to prove every variable is set
    g.config_hok = g.drv = g.BPan = g.ram_d = g.ch_mave = g.com1_speed = "junk";
    g.config_com = g.lpt = g.company = g.t_majin = 99;
    g.SHA_D = "Q:";
    g.Def_dir = "OLD\\";
    return g;
}

Globals taken(const std::string& bytes)
{
    Globals g = unsetGlobals();
    core::takeConfigLis(bytes, g);
    return g;
}

void expectEmptyValues(const Globals& g)
{
    for (const auto* text : {&g.config_hok, &g.drv, &g.BPan, &g.com1_port, &g.com1_speed, &g.com1_chk, &g.com1_data,
                             &g.com1_stop, &g.com2_port, &g.com2_speed, &g.com2_chk, &g.com2_data, &g.com2_stop,
                             &g.ram_d, &g.ch_mave, &g.as_re, &g.Def_dir})
        EXPECT_EQ(*text, "");
    EXPECT_EQ(g.config_com, 0);
    EXPECT_EQ(g.lpt, 0);
    EXPECT_EQ(g.company, 0);
    EXPECT_EQ(g.t_majin, 0);
    EXPECT_EQ(g.SHA_D, "G:");
}

TEST(ConfigLis, EveryColumnOfAFullRecord)
{
    ASSERT_EQ(kFull.size(), 50u);
    const Globals g = taken(kFull + "\r\nMORE TEXT AFTER THE RECORD");
    EXPECT_EQ(g.config_hok, "H");
    EXPECT_EQ(g.config_com, 7);
    EXPECT_EQ(g.lpt, 3);
    EXPECT_EQ(g.drv, "D");
    EXPECT_EQ(g.BPan, "2");
    EXPECT_EQ(g.com1_port, "1");
    EXPECT_EQ(g.com1_speed, "9600 ");   // untrimmed
    EXPECT_EQ(g.com1_chk, "N");
    EXPECT_EQ(g.com1_data, "8");
    EXPECT_EQ(g.com1_stop, "1");
    EXPECT_EQ(g.com2_port, "2");
    EXPECT_EQ(g.com2_speed, "19200");
    EXPECT_EQ(g.com2_chk, "E");
    EXPECT_EQ(g.com2_data, "7");
    EXPECT_EQ(g.com2_stop, "2");
    EXPECT_EQ(g.ram_d, "L");
    EXPECT_EQ(g.company, 1);
    EXPECT_EQ(g.ch_mave, "CHUL");
    EXPECT_EQ(g.as_re, "R");
    EXPECT_EQ(g.SHA_D, "H:");
    EXPECT_EQ(g.t_majin, 12);
    EXPECT_EQ(g.Def_dir, "VONTA\\");   // blanks around the name dropped
}

TEST(ConfigLis, ShortFileReadsEmptyBeyondItsEnd)
{
    // 40 bytes: Def_dir is byte 40 alone.
    const Globals forty = taken(kFull.substr(0, 39) + "W");
    EXPECT_EQ(forty.Def_dir, "W\\");
    EXPECT_EQ(forty.SHA_D, "H:");
    EXPECT_EQ(forty.t_majin, 12);
    EXPECT_EQ(taken(kFull.substr(0, 40)).Def_dir, "");   // byte 40 blank

    // 12 bytes: a column cut by the end holds what there is, later ones are empty.
    const Globals twelve = taken(kFull.substr(0, 12));
    EXPECT_EQ(twelve.com1_speed, "960");
    EXPECT_EQ(twelve.com1_chk, "");
    EXPECT_EQ(twelve.ch_mave, "");
    EXPECT_EQ(twelve.company, 0);
    EXPECT_EQ(twelve.SHA_D, "G:");
    EXPECT_EQ(twelve.Def_dir, "");

    expectEmptyValues(taken(""));
}

TEST(ConfigLis, NumbersReadAsTheOldValDoes)
{
    const std::pair<const char*, int> cases[] = {
        {"12", 12}, {"07", 7}, {"1x", 1}, {" 5", 5}, {"x1", 0}, {"  ", 0}, {"", 0},
        {"-3", -3}, {"+4", 4}, {"- ", 0}, {"5 ", 5}, {".5", 0}, {"9", 9}, {"A", 0},
    };
    for (const auto& [bytes, value] : cases)
        EXPECT_EQ(core::columnNumber(bytes), value) << "'" << bytes << "'";

    std::string record = kFull;
    record[1] = 'x';    // config_com
    record[2] = ' ';    // lpt
    record[30] = 'A';   // company
    record[37] = 'x';   // t_majin "x2"
    const Globals g = taken(record);
    EXPECT_EQ(g.config_com, 0);
    EXPECT_EQ(g.lpt, 0);
    EXPECT_EQ(g.company, 0);
    EXPECT_EQ(g.t_majin, 0);
}

TEST(ConfigLis, ALineEndIsPartOfTheValues)
{
    // A line end after byte 11 keeps every later byte in its column.
    std::string record = kFull.substr(0, 11) + "\r\n" + kFull.substr(13);
    ASSERT_EQ(record.size(), 50u);
    Globals g = taken(record);
    EXPECT_EQ(g.com1_speed, "96\r\n ");
    EXPECT_EQ(g.com1_chk, "N");
    EXPECT_EQ(g.ch_mave, "CHUL");
    EXPECT_EQ(g.SHA_D, "H:");
    EXPECT_EQ(g.Def_dir, "VONTA\\");

    // A 47-byte line and its line end: the line end is not part of the folder name.
    g = taken(kFull.substr(0, 39) + "  ABCDEF" + "\r\n" + "X");
    EXPECT_EQ(g.Def_dir, "ABCDEF\\");
    // A 36-byte line and its line end: the share drive byte holds CR, which counts as blank.
    g = taken(kFull.substr(0, 36) + "\r\n" + "more");
    EXPECT_EQ(g.SHA_D, "G:");
    EXPECT_EQ(g.t_majin, 0);   // "\nm"
}

TEST(ConfigLis, BlankDriveAndFolderGiveTheDefaults)
{
    std::string record = kFull;
    record[36] = ' ';
    record.replace(39, 10, 10, ' ');
    const Globals g = taken(record);
    EXPECT_EQ(g.SHA_D, "G:");
    EXPECT_EQ(g.Def_dir, "");

    // A Korean folder name takes two bytes a syllable.
    record.replace(39, 10, " " + text::utf8ToCp949("출하") + "     ");
    EXPECT_EQ(taken(record).Def_dir, text::utf8ToCp949("출하") + "\\");
}

class ConfigLisFile : public core::testing::StationTest {};

TEST_F(ConfigLisFile, ReadsTheFirst50BytesOfTheStationsFile)
{
    put("station/Config.LIS", kFull + "\r\n");
    auto& s = session();
    core::readEnvironmentFile(s);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(s.g.ch_mave, "CHUL");
    EXPECT_EQ(s.g.Def_dir, "VONTA\\");
}

TEST_F(ConfigLisFile, MissingOrUnreadableFileGivesTheMessageAndTheEmptyValues)
{
    for (const bool asFolder : {false, true}) {
        if (asFolder)
            folder("station/config.lis");
        dialogs.clear();
        auto& s = session();
        s.g = unsetGlobals();
        core::readEnvironmentFile(s);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        const auto& message = dialogs.shown()[0];
        EXPECT_EQ(message.text, " 환경 화일 열기 실패 ");
        EXPECT_EQ(message.buttons, ui::Buttons::Ok);
        EXPECT_EQ(message.icon, ui::Icon::None);
        expectEmptyValues(s.g);
    }
}

} // namespace
