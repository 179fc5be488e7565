#include "plant/settings/settings_grids.h"

#include "core/session/work_area_map.h"
#include "plant/unit/plant_tables.h"

#include <stdexcept>

namespace plant {
namespace {

// Grid4's columns come from two fixed texts: the field names in slots of 6, the captions in
// slots of 4 bytes (code page 949: a Korean caption takes two bytes a letter).
constexpr const char* kBandFields = "time  smg1  smg2  smg3  sms1  sms2  sms3  ejg1s1ejg1s2ejg1s3ejg2s1ejg2s2ejg2s3"
                                    "ejg3s1ejg3s2ejg3s3ejs1g1ejs1g2ejs1g3ejs2g1ejs2g2ejs2g3ejs3g1ejs3g2ejs3g3hoy1  "
                                    "hoy2  ";

std::string slot(const std::string& text, std::size_t k, std::size_t width)
{
    std::string s = text.substr(k * width, width);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

std::vector<GridColumn> randColumns(const char* prefix, const char* admixture, const char* lastHeader,
                                    const char* lastField)
{
    std::vector<GridColumn> columns;
    const std::string p = prefix;
    const char* fields[] = {"g1", "g2", "g3", "g4", "g5", "s1", "s2", "s3", "c1", "c2", "c3", "w1", "w2"};
    std::size_t m = 0;
    for (const char* f : fields)
        columns.push_back({std::string(kMaterials[m++]), p + f, "", ""});
    for (int a = 1; a <= 4; ++a)
        columns.push_back({std::string(kMaterials[m++]), admixture + std::to_string(a), "", ""});
    columns.push_back({lastHeader, lastField, "", ""});
    return columns;
}

std::vector<GridColumn> bandColumns()
{
    const std::string fields = kBandFields;
    const char* headers[] = {"이후", "G1", "G2", "G3", "S1", "S2", "S3", "S1", "S2", "S3", "S1", "S2", "S3", "S1",
                             "S2",   "S3", "G1", "G2", "G3", "G1", "G2", "G3", "G1", "G2", "G3", "W1", "W2"};
    const char* groups[] = {"적용", "골    재", "모  래", "G1속", "G2속", "G3속", "S1속", "S2속", "S3속", "회수수"};
    std::vector<GridColumn> columns;
    for (std::size_t k = 0; k < 27; ++k) {
        const std::size_t group = k == 0 ? 0 : k >= 25 ? 9 : 1 + (k - 1) / 3;
        columns.push_back({headers[k], slot(fields, k, 6), k == 0 ? "9999" : "99.99", groups[group]});
    }
    return columns;
}

} // namespace

int areaOf(SettingsGrid grid)
{
    switch (grid) {
    case SettingsGrid::ErrorRanges:
    case SettingsGrid::RoundingUnits: return core::area::kPlantRand.number;
    case SettingsGrid::BatchSplits: return core::area::kPlantBatch.number;
    case SettingsGrid::TimeBands: return core::area::kPlantSettings.number;
    case SettingsGrid::MixDesigns: return core::area::kPlantMixDesign.number;
    }
    throw std::logic_error("no such grid");
}

std::vector<GridColumn> settingsColumns(SettingsGrid grid)
{
    switch (grid) {
    case SettingsGrid::ErrorRanges: return randColumns("", "ad", "페이지당줄수", "kan");
    case SettingsGrid::RoundingUnits: return randColumns("e", "ead", "시작배치번호", "bno");
    case SettingsGrid::BatchSplits: {
        std::vector<GridColumn> columns = {{"루베", "bm3", "", ""}};
        for (int b = 1; b <= 8; ++b)
            columns.push_back({"배치" + std::to_string(b), "bno" + std::to_string(b), "", ""});
        return columns;
    }
    case SettingsGrid::TimeBands: return bandColumns();
    case SettingsGrid::MixDesigns: break;
    }
    throw std::logic_error("Grid5's columns follow the material column map");
}

std::vector<GridColumn> mixDesignColumns(const std::array<std::string, 5>& gravels)
{
    std::vector<GridColumn> columns = {{"CODE", "CODE", "9999", "배합"},
                                       {"골재", "GMAX", "99", "배합"},
                                       {"강도", "HCGD", "", "배합"},
                                       {"슬럼", "SLMP", "99", "배합"}};
    for (std::size_t g = 0; g < gravels.size(); ++g)
        columns.push_back({std::string(kMaterials[g]), gravels[g], "9999", "자갈"});
    const GridColumn rest[] = {
        {"S1", "SAND", "9999", "모래"},     {"S2", "SAND2", "9999", "모래"},      {"S3", "SAND3", "", "모래"},
        {"C1", "CEMENT", "9999", "시멘트"}, {"C2", "CEMENT2", "999.9", "시멘트"}, {"C3", "CEMENT3", "999.9", "시멘트"},
        {"W1", "WATER", "999.9", "물"},     {"W2", "WATER2", "999.9", "물"},      {"A1", "ADM", "99.99", "혼화제"},
        {"A2", "ADM1", "99.99", "혼화제"},  {"A3", "ADM2", "99.99", "혼화제"},    {"A4", "ADM3", "99.99", "혼화제"}};
    columns.insert(columns.end(), std::begin(rest), std::end(rest));
    return columns;
}

} // namespace plant
