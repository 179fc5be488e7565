// The fixed work areas: two slots share an area only where the screens that use them are never
// open together, and the list of every slot holds each one the map names.
#include "core/session/work_area_map.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

using core::area::kAllSlots;

// The areas more than one slot names, and which slots they are.
const std::map<int, std::set<std::string>> kSharedAreas{
    // the schedule work copy, and the second period review's copy of it
    {16, {"kScheduleWorkCopy", "kScheduleWorkCopy2"}},
    // the second period review's slips, and the plant-unit batch records' REV
    {33, {"kPeriodSlips", "kPlantRev"}},
    // the daily report screen's slips, the plant unit's staging table, the sales receivables
    {60, {"kMonthSlips", "kPlantStaging", "kSalesReceivables"}},
    // a plant-unit slip copy, and the sales procedures' carried-over balances
    {61, {"kSlipCopy", "kSalesCarriedOver"}},
};

TEST(WorkAreaMap, OnlyTheListedAreasAreSharedAndOnlyByTheListedSlots)
{
    std::map<int, std::set<std::string>> byNumber;
    for (const auto& named : kAllSlots)
        byNumber[named.slot.number].insert(std::string(named.name));
    std::map<int, std::set<std::string>> shared;
    for (const auto& [number, names] : byNumber)
        if (names.size() > 1)
            shared[number] = names;
    EXPECT_EQ(shared, kSharedAreas);
}

TEST(WorkAreaMap, TheListHoldsEverySlotOfTheMapOnceUnderItsOwnName)
{
    std::ifstream header(REMICON_SOURCE_DIR "/src/core/session/work_area_map.h");
    ASSERT_TRUE(header);
    std::stringstream text;
    text << header.rdbuf();
    const std::string source = text.str();
    const std::regex slot(R"(inline constexpr Slot (k\w+)\{)");
    std::set<std::string> declared;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), slot); it != std::sregex_iterator(); ++it)
        declared.insert((*it)[1]);

    std::set<std::string> listed;
    for (const auto& named : kAllSlots)
        EXPECT_TRUE(listed.insert(std::string(named.name)).second) << named.name << " listed twice";
    EXPECT_EQ(listed, declared);
}

} // namespace
