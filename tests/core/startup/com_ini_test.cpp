/*
 * Runs Com_Ini on a temporary station folder and checks the two sources that fill the globals: the
 * fixed-column config.lis first, then the one-record settings table. A missing config.lis costs
 * one message and gives the defaults. A missing table throws but leaves what was already read.
 */
#include "com_ini_test_station.h"

#include "core/startup/com_ini.h"
#include "platform/dbf/error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ComIniTest : public core::testing::StationTest {};

TEST_F(ComIniTest, ReadsTheEnvironmentFileAndTheSettingsRecord)
{
    // Bytes 32-35 hold MAVE, byte 37 the share drive and bytes 40-49 the folder name.
    put("station/config.lis", std::string(31, '0') + "MAVE" + " " + "H" + "00" + "VONTA     " + " ");
    makeSettingsTable({{"com_name", "CHUL2"}, {"yejung", "Y"}});
    auto& s = session();
    core::Com_Ini(s);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(s.g.ch_mave, "MAVE");
    EXPECT_EQ(s.g.SHA_D, "H:");
    EXPECT_EQ(s.g.Def_dir, "VONTA\\");
    EXPECT_EQ(s.g.ccom_name, "CHUL2");
    EXPECT_EQ(s.g.YYEJUNG, "Y");
}

TEST_F(ComIniTest, AMissingEnvironmentFileStillReadsTheSettings)
{
    makeSettingsTable({{"sha_name", "DATA"}});
    auto& s = session();
    core::Com_Ini(s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, " 환경 화일 열기 실패 ");
    EXPECT_EQ(s.g.SHA_D, "G:");
    EXPECT_EQ(s.g.ssha_name, "DATA");
}

TEST_F(ComIniTest, AFailingSettingsRecordLeavesTheEnvironmentRead)
{
    put("station/config.lis", std::string(36, ' ') + "K");
    auto& s = session();
    s.g.ccom_name = "KEEP";
    EXPECT_THROW(core::Com_Ini(s), dbf::Error);
    EXPECT_EQ(s.g.SHA_D, "K:");
    EXPECT_EQ(s.g.ccom_name, "KEEP");
}

} // namespace
