/*
 * Checks which sign-off titles a report gets for a given number of boxes, and which value names a
 * layout may read.
 */
#include "core/session/report_values.h"

#include "core/session/globals.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(ReportValues, SignOffTitlesStandLastFirstFromTheLeft)
{
    const std::string damdang = text::utf8ToCp949("담  당"), daeri = text::utf8ToCp949("대  리"),
                      siljang = text::utf8ToCp949("실  장");
    auto titles = [](int count, auto set) {
        Globals g;
        // The count chooses the set: 3 reads 결재33, 결재32, 결재31 in that order, 2 reads 결재22, 결재21.
        // The "x" put into another set must not turn up.
        g.결재칸수 = count;
        set(g);
        return signOffTitles(g);
    };
    EXPECT_EQ(titles(3, [&](Globals& g) { g.결재33 = damdang, g.결재32 = daeri, g.결재31 = siljang, g.결재22 = "x"; }),
              (std::vector<std::string>{damdang, daeri, siljang}));
    EXPECT_EQ(titles(2, [&](Globals& g) { g.결재22 = damdang, g.결재21 = daeri, g.결재33 = "x"; }),
              (std::vector<std::string>{damdang, daeri}));
    // An unset title still keeps its box, as an empty string.
    EXPECT_EQ(titles(1, [](Globals&) {}), (std::vector<std::string>{""}));
    EXPECT_TRUE(titles(0, [](Globals&) {}).empty());
    EXPECT_TRUE(titles(-2, [](Globals&) {}).empty());
    // Counts stop at five boxes; zero and below give none.
    EXPECT_EQ(titles(9, [](Globals&) {}).size(), 5u);
}

TEST(ReportValues, TheSignOffValuesAreNamesALayoutMayRead)
{
    for (const char* name : {"결재칸수", "결재11", "결재55", "LUBE_TOTAL", "출하자"})
        EXPECT_TRUE(reportValueNames().contains(name)) << name;
    EXPECT_FALSE(reportValueNames().contains("lcSJfname"));
}

} // namespace
} // namespace core
