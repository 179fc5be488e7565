/*
 * Parses INI text from memory and from disk and looks values up by section and key. Names match
 * without regard to case, while keys() gives them back as they were first written. Malformed lines
 * throw IniError with the source's name and the line number, and a missing file reads as an empty
 * one.
 */
#include "platform/files/errors.h"
#include "platform/files/ini_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace files {
namespace {

using Keys = std::vector<std::string>;

TEST(IniFile, ReadsSectionsKeysAndValues)
{
    const auto ini = IniFile::parse("\xEF\xBB\xBF"
                                    "top = before any section\n"
                                    "; comment\n"
                                    "# another comment\n"
                                    "\n"
                                    "[Drives]\r\n"
                                    "  G =  /srv/share  \r\n"
                                    "\tH=\t/mnt/h\t\n"
                                    "[printer]\n"
                                    "command = lp -d \"Office Printer\"\n"
                                    "device=\n"
                                    "url = a=b;c#d\n"
                                    "[ drives ]\n"
                                    "I=/mnt/i");
    // Keys ahead of the first header belong to the section with the empty name.
    EXPECT_EQ(ini.value("", "top"), "before any section");
    EXPECT_EQ(ini.value("drives", "g"), "/srv/share");
    EXPECT_EQ(ini.value("DRIVES", "H"), "/mnt/h");
    EXPECT_EQ(ini.value("drives", "I"), "/mnt/i");
    EXPECT_EQ(ini.value("Printer", "COMMAND"), "lp -d \"Office Printer\"");
    // A key with nothing after the equals sign is present with an empty value, which differs from
    // the nullopt of an absent key.
    EXPECT_EQ(ini.value("printer", "device"), "");
    // Only the first equals sign splits the line, and a semicolon or hash inside a value does not
    // start a comment.
    EXPECT_EQ(ini.value("printer", "url"), "a=b;c#d");
    EXPECT_EQ(ini.value("printer", "G"), std::nullopt);
    EXPECT_EQ(ini.value("missing", "G"), std::nullopt);

    EXPECT_EQ(ini.keys("drives"), (Keys{"G", "H", "I"}));
    EXPECT_EQ(ini.keys("printer"), (Keys{"command", "device", "url"}));
    EXPECT_EQ(ini.keys("missing"), Keys{});
}

TEST(IniFile, ALaterValueOfAKeyReplacesTheEarlierOne)
{
    const auto ini = IniFile::parse("[drives]\nG=/first\nH=/h\ng=/second\n");
    EXPECT_EQ(ini.value("drives", "G"), "/second");
    // The second spelling, g, changes the value but neither adds an entry nor alters the spelling
    // and place that G already has.
    EXPECT_EQ(ini.keys("drives"), (Keys{"G", "H"}));
}

TEST(IniFile, BadLinesAreReportedWithTheirLineNumber)
{
    struct Case {
        const char* text;
        const char* messagePart;
    };
    const Case cases[] = {
        {"[drives]\nG /srv/share\n", "2번째 줄"},
        {"[drives\nG=/srv\n", "1번째 줄"},
        {"[]\n", "1번째 줄"},
        {"[drives]\n\n = /srv\n", "3번째 줄"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)IniFile::parse(c.text, "station.ini");
            ADD_FAILURE() << "parsed";
        } catch (const IniError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("station.ini"), std::string::npos) << message;
            EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
        }
    }
}

class IniFileOnDisk : public testing::TempFolderTest {};

TEST_F(IniFileOnDisk, MissingFileIsEmptyAndAFolderIsAnError)
{
    const auto ini = IniFile::load(root() / "station.ini");
    EXPECT_EQ(ini.keys("drives"), Keys{});
    EXPECT_EQ(ini.value("drives", "G"), std::nullopt);

    folder("station.ini");
    // Only absence is forgiven; something under the name that cannot be read as a file throws.
    EXPECT_THROW(IniFile::load(root() / "station.ini"), IniError);
}

TEST_F(IniFileOnDisk, LoadsAFile)
{
    put("station.ini", "[drives]\nG=share\n[printer]\nbad line\n");
    try {
        (void)IniFile::load(root() / "station.ini");
        ADD_FAILURE() << "loaded";
    } catch (const IniError& error) {
        // The bad line is the fourth, and the message must put the file's name directly before
        // that number.
        EXPECT_NE(std::string(error.what()).find("station.ini 4번째 줄"), std::string::npos)
            << error.what();
    }
    put("station.ini", "[drives]\nG=share\n");
    EXPECT_EQ(IniFile::load(root() / "station.ini").value("drives", "g"), "share");
}

} // namespace
} // namespace files
