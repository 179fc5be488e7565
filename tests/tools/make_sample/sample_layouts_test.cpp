/*
 * Makes a sample installation in a temporary folder and compares the station's print folder with
 * the layouts kept in the source tree. Each installed file must equal its kept counterpart byte
 * for byte, and the set of names must match the expected list, so a missing or an extra layout
 * fails.
 */
#include "sample_installation.h"
#include "sample_layouts.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace sample {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file)
{
    // Binary mode keeps line ends as stored. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SampleLayouts, EveryStationGetsTheSlipAndDailyReportLayoutsAsKeptInTheRepository)
{
    testsupport::TempDir dir("make_sample_tests");
    Options options;
    options.dir = dir / "sample";
    options.today = text::Date(2009, 3, 5);
    makeInstallation(options);

    // REMICON_SOURCE_DIR has to be defined by the build as the root of the source tree.
    const fs::path kept = fs::path(REMICON_SOURCE_DIR) / "tools" / "make_sample" / "layouts";
    std::set<std::string> installed;
    for (const auto& entry : fs::directory_iterator(dir / "sample" / "station" / "print")) {
        const std::string name = entry.path().filename().string();
        installed.insert(name);
        EXPECT_EQ(readFile(entry.path()), readFile(kept / name)) << name;
    }
    // The slips' layouts and the daily reports'.
    EXPECT_EQ(
        installed,
        (std::set<std::string>{"SONG10.json", "SONG11.json", "SONG20.json", "SONG21.json", "SONG30.json", "SONG31.json",
                               "ger_SONG.json", "INSU_SONG.json", "TYPE_SONG.json", "CAR_SONG.json", "SANGSE_SONG.json",
                               "yejung.json", "c_일자일보.json", "c_출결.json"}));
}

} // namespace
} // namespace sample
