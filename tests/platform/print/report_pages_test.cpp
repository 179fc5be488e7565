#include "platform/print/report_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace print {
namespace {

// A page as text: one letter a band (T title, H page header, D detail, S summary) with its
// record, e.g. "T0 H0 D0 D1".
std::vector<std::string> shape(const Layout& layout, std::size_t records)
{
    std::vector<std::string> pages;
    for (const auto& page : paginate(layout, records)) {
        std::string s;
        double expectedTop = 0;
        for (const auto& placed : page) {
            EXPECT_EQ(placed.top, expectedTop);
            expectedTop += placed.band->height;
            const char letter = placed.band == &*layout.title        ? 'T'
                                : placed.band == &*layout.pageHeader ? 'H'
                                : placed.band == &*layout.detail     ? 'D'
                                                                     : 'S';
            if (!s.empty())
                s += ' ';
            s += letter;
            s += placed.record ? std::to_string(*placed.record) : "-";
        }
        pages.push_back(s);
    }
    return pages;
}

TEST(ReportPages, BandsFillPagesAndBreakWhereTheNextDoesNotFit)
{
    Layout layout;   // A4 portrait, 10 mm margins: 277 mm to fill
    layout.title = Band{100, {}};
    layout.pageHeader = Band{17, {}};
    layout.detail = Band{40, {}};
    layout.summary = Band{60, {}};

    struct Case {
        std::size_t records;
        std::vector<std::string> pages;
    };
    const std::vector<Case> cases = {
        {0, {"T- H- S-"}},
        {1, {"T0 H0 D0 S0"}},
        {4, {"T0 H0 D0 D1 D2 D3", "H3 S3"}},   // 117 + 160 = 277 exactly; the summary goes on
        {5, {"T0 H0 D0 D1 D2 D3", "H4 D4 S4"}},
        {11, {"T0 H0 D0 D1 D2 D3", "H4 D4 D5 D6 D7 D8 D9", "H10 D10 S10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        EXPECT_EQ(shape(layout, c.records), c.pages);
    }
}

TEST(ReportPages, OneSlipAPageWithoutOtherBands)
{
    Layout slip;
    slip.detail = Band{slip.printableHeight(), {}};
    EXPECT_EQ(shape(slip, 3), (std::vector<std::string>{"D0", "D1", "D2"}));
    EXPECT_EQ(shape(slip, 0), (std::vector<std::string>{""}));
}

} // namespace
} // namespace print
