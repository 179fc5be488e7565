/*
 * Turns DOS-style paths into paths below a station folder or a mapped drive folder and checks the
 * result against files laid out in SetUp. A path first gets its base from the drive letter, the
 * current drive or the station folder; its parts are then matched against existing names without
 * regard to ASCII case. Paths that would leave their base, name an unmapped drive or use the
 * network form throw PathError. The last tests build the resolver from station.ini instead of from
 * constructor arguments.
 */
#include "platform/files/errors.h"
#include "platform/files/path_resolver.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace files {
namespace {

namespace fs = std::filesystem;
using testing::TempFolderTest;

// Checked at compile time, so that handlers for std::runtime_error also receive PathError.
static_assert(std::is_base_of_v<std::runtime_error, PathError>);

class PathResolverTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        // The base must run first, since it creates the folder that put writes into.
        TempFolderTest::SetUp();
        put("station/idx/A_IDX");
        put("station/Madbf/Etc.dbf");
        // These two names differ only in case, so the fixture needs a file system that tells them
        // apart; otherwise the second put would overwrite the first.
        put("station/dup/GER.DBF");
        put("station/dup/Ger.dbf");
        put("station/han/\xB0\xA1x.DBF");   // code page 949 name with an ASCII letter after a pair
        put("station/han/\x81\x41");         // code page 949 pair whose second byte is 'A'
        put("station/han/한글A.dbf");        // UTF-8 name
        put("share/VONTA/MADBF/GER.DBF");
        put("croot/RIRA/MDBF/MDESIGN1.DBF");
    }

    PathResolver resolver() const
    {
        // One letter is given in lower case and one in upper case, so lookups in either case are
        // tested against both. The station's parent also holds share and croot, which makes
        // escapes from a base lead to real folders.
        return PathResolver(root() / "station", {{'g', root() / "share"}, {'C', root() / "croot"}});
    }
};

struct ResolveCase {
    const char* input;
    const char* expected; // relative to the test folder
};

TEST_F(PathResolverTest, ResolvesTheSystemsPaths)
{
    // For the missing tail, Idx matches idx, but NEW has no match, so NEW, Sub and x.dbf all stay
    // as typed. For dup\ger.DBF neither name is exact; GER.DBF and Ger.dbf both match, and E
    // (0x45) sorts before e (0x65), so GER.DBF is chosen.
    const ResolveCase cases[] = {
        // mapped drive, either case of letter and names, either separator
        {"G:\\VONTA\\MADBF\\GER.DBF", "share/VONTA/MADBF/GER.DBF"},
        {"g:/vonta/madbf/ger.dbf", "share/VONTA/MADBF/GER.DBF"},
        {"G:\\Vonta/MADBF\\Ger.Dbf", "share/VONTA/MADBF/GER.DBF"},
        {"G:\\VONTA\\MADBF\\", "share/VONTA/MADBF"},
        {"G:\\", "share"},
        {"G:VONTA", "share/VONTA"},
        // relative to the station folder
        {"idx\\A_IDX", "station/idx/A_IDX"},
        {"IDX\\a_idx", "station/idx/A_IDX"},
        {"MADBF\\ETC.DBF", "station/Madbf/Etc.dbf"},
        {"idx\\\\A_IDX", "station/idx/A_IDX"},
        {"", "station"},
        // not yet existing tail keeps its spelling; the existing head is still matched
        {"idx\\B_IDX", "station/idx/B_IDX"},
        {"Idx\\NEW\\Sub\\x.dbf", "station/idx/NEW/Sub/x.dbf"},
        {"G:\\vonta\\YEDBF\\YE090305.DBF", "share/VONTA/YEDBF/YE090305.DBF"},
        {"madbf\\etc.dbf\\x", "station/Madbf/Etc.dbf/x"},
        // "." and ".." as text
        {"idx\\.\\a_idx", "station/idx/A_IDX"},
        {"idx\\..\\madbf\\etc.dbf", "station/Madbf/Etc.dbf"},
        {"G:\\VONTA\\..\\VONTA\\MADBF", "share/VONTA/MADBF"},
        // leading separator: root of the current drive C:
        {"\\RIRA\\MDBF\\MDESIGN1.DBF", "croot/RIRA/MDBF/MDESIGN1.DBF"},
        {"/rira/mdbf/mdesign1.dbf", "croot/RIRA/MDBF/MDESIGN1.DBF"},
        // several case-insensitive matches: exact spelling, else the first in byte order
        {"dup\\GER.DBF", "station/dup/GER.DBF"},
        {"dup\\Ger.dbf", "station/dup/Ger.dbf"},
        {"dup\\ger.DBF", "station/dup/GER.DBF"},
        // code page 949 bytes are opaque; the second byte of a pair is never case-folded
        {"han\\\xB0\xA1X.dbf", "station/han/\xB0\xA1x.DBF"},
        {"han\\\x81\x61", "station/han/\x81\x61"},
        {"HAN\\한글a.DBF", "station/han/한글A.dbf"},
    };
    const auto paths = resolver();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(paths.resolve(c.input), root() / c.expected);
    }
}

struct FailCase {
    // A std::string can carry the embedded zero byte of the last case, which is built with an
    // explicit length of 7; a plain C string would end at that byte.
    std::string input;
    const char* messagePart;
};

TEST_F(PathResolverTest, RefusesPathsThatCannotBeMadeSafe)
{
    // Leaving the base is refused at the step where it happens. In idx\..\..\station\idx the first
    // pair of dots returns to the station folder and the second leaves it, so the path fails
    // although its remaining parts would lead back inside. The drive letter is reported in upper
    // case even when typed as q.
    const FailCase cases[] = {
        {"Q:\\DATA\\X.DBF", "드라이브가 설정되지 않았습니다: Q:"},
        {"q:x", "드라이브가 설정되지 않았습니다: Q:"},
        {"..\\x", "밖을 가리킵니다"},
        {"idx\\..\\..\\station\\idx", "밖을 가리킵니다"},
        {"G:\\..\\croot\\RIRA", "밖을 가리킵니다"},
        {"G:..", "밖을 가리킵니다"},
        {"\\VONTA\\..\\..\\etc", "밖을 가리킵니다"},
        {"\\\\server\\share\\x", "네트워크 경로"},
        {"//server/share", "네트워크 경로"},
        {std::string("idx\\A\0B", 7), "쓸 수 없는 문자"},
    };
    const auto paths = resolver();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        try {
            (void)paths.resolve(c.input);
            ADD_FAILURE() << "resolved";
        } catch (const PathError& error) {
            EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(PathResolverTest, LeadingSeparatorNeedsTheCurrentDriveMapped)
{
    // With no third argument the current drive is C, so a leading separator fails here although G
    // is mapped.
    const PathResolver paths(root() / "station", {{'G', root() / "share"}});
    try {
        (void)paths.resolve("\\RIRA\\MDBF\\MDESIGN1.DBF");
        ADD_FAILURE() << "resolved";
    } catch (const PathError& error) {
        EXPECT_STREQ(error.what(), "드라이브가 설정되지 않았습니다: C:");
    }

    // The third argument sets the current drive and may be in lower case.
    const PathResolver onD(root() / "station", {{'D', root() / "croot"}}, 'd');
    EXPECT_EQ(onD.resolve("\\RIRA\\MDBF\\MDESIGN1.DBF"), root() / "croot/RIRA/MDBF/MDESIGN1.DBF");
}

TEST_F(PathResolverTest, DriveLettersAndFolders)
{
    // Relative drive folders start at the station folder, not at the process's working directory:
    // ../share/ from station gives share, and hdrive gives station/hdrive. Trailing separators are
    // dropped. The folder hdrive does not exist, which is no obstacle to mapping it.
    const PathResolver paths(root() / "station/", {{'g', "../share/"}, {'H', "hdrive"}});
    EXPECT_TRUE(paths.hasDrive('G'));
    EXPECT_TRUE(paths.hasDrive('g'));
    EXPECT_TRUE(paths.hasDrive('h'));
    EXPECT_FALSE(paths.hasDrive('C'));
    // Asking about a character that is not a letter simply gives false, whereas mapping one throws
    // below.
    EXPECT_FALSE(paths.hasDrive('1'));
    EXPECT_EQ(paths.stationFolder(), root() / "station");
    EXPECT_EQ(paths.resolve("G:\\VONTA\\MADBF\\GER.DBF"), root() / "share/VONTA/MADBF/GER.DBF");
    EXPECT_EQ(paths.resolve("H:\\x"), root() / "station/hdrive/x");

    EXPECT_THROW(PathResolver(root(), {{'1', root()}}), PathError);
    EXPECT_THROW(PathResolver(root(), {{'G', ""}}), PathError);
    EXPECT_THROW(PathResolver(root(), {}, '*'), PathError);
}

TEST_F(PathResolverTest, NamesFromTwoResolvedSpellingsAreOneFile)
{
    const auto paths = resolver();
    // Equal results let callers compare resolved paths directly when the file exists, because both
    // spellings take the name found on disk.
    EXPECT_EQ(paths.resolve("madbf\\etc.dbf"), paths.resolve("MADBF\\ETC.DBF"));
    EXPECT_EQ(paths.resolve("G:\\VONTA\\MADBF\\GER.DBF"), paths.resolve("g:\\vonta\\madbf\\ger.dbf"));
}

TEST_F(PathResolverTest, StationIniMapsDrives)
{
    // The section header and keys vary in case and line endings, one folder is relative and one
    // absolute, and the current drive is written with a colon. The command key belongs to another
    // section and must not be taken for a drive.
    put("station/station.ini", "; drives of this station\n"
                               "[Printer]\n"
                               "command = lp -d office\n"
                               "[DRIVES]\r\n"
                               "g = ../share\r\n"
                               "D=" + (root() / "croot").string() + "\n"
                               "current = D:\n");
    const auto paths = PathResolver::fromStationIni(root() / "station");
    EXPECT_TRUE(paths.hasDrive('G'));
    EXPECT_TRUE(paths.hasDrive('D'));
    EXPECT_FALSE(paths.hasDrive('C'));
    EXPECT_EQ(paths.currentDrive(), 'D');
    EXPECT_EQ(paths.resolve("g:\\vonta\\madbf\\ger.dbf"), root() / "share/VONTA/MADBF/GER.DBF");
    EXPECT_EQ(paths.resolve("\\rira\\mdbf\\mdesign1.dbf"), root() / "croot/RIRA/MDBF/MDESIGN1.DBF");
}

TEST_F(PathResolverTest, MissingStationIniMeansNoDrives)
{
    const auto paths = PathResolver::fromStationIni(root() / "station");
    EXPECT_FALSE(paths.hasDrive('G'));
    // Without the file the current drive falls back to C, yet C itself stays unmapped; paths
    // relative to the station still resolve.
    EXPECT_EQ(paths.currentDrive(), 'C');
    EXPECT_EQ(paths.resolve("idx\\a_idx"), root() / "station/idx/A_IDX");
    EXPECT_THROW((void)paths.resolve("G:\\VONTA"), PathError);
}

TEST_F(PathResolverTest, BadDriveLinesInStationIniAreReported)
{
    // In turn: a key longer than one letter, a drive with no folder, a current drive of two
    // characters and one that is not a letter. Each line parses as valid INI, so the error comes
    // from the resolver as PathError, not as IniError.
    const char* bad[] = {"GG=/srv/share", "G=", "current=12", "current=1"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        put("station/station.ini", std::string("[drives]\n") + line + "\n");
        EXPECT_THROW(PathResolver::fromStationIni(root() / "station"), PathError);
    }
}

} // namespace
} // namespace files
