/*
 * Fills pages in one pass from top to bottom, with `y` as the height already used on the last
 * page. The lambdas share that state: room tests it, newPage resets it and place advances it.
 * Placed bands point into `layout`, which must outlive the pages.
 */
#include "platform/print/report_pages.h"

namespace print {

std::vector<ReportPage> paginate(const Layout& layout, std::size_t recordCount)
{
    // Summed heights drift: 0.1 + 0.2 comes out just above 0.3, and a band that fits exactly would
    // be pushed over.
    constexpr double kSlack = 1e-6;
    const double pageHeight = layout.printableHeight();
    std::vector<ReportPage> pages;
    double y = 0;

    auto firstOf = [recordCount](std::size_t next) -> std::optional<std::size_t> {
        // Without this test, recordCount - 1 would wrap around at zero.
        if (recordCount == 0)
            return std::nullopt;
        return next < recordCount ? next : recordCount - 1;
    };
    auto place = [&](const std::optional<Band>& band, std::optional<std::size_t> record) {
        pages.back().push_back({&*band, record, y});
        y += band->height;
    };
    auto newPage = [&](std::size_t next) {
        pages.emplace_back();
        y = 0;
        if (layout.pageHeader)
            place(layout.pageHeader, firstOf(next));
    };
    auto room = [&](const Band& band) { return y + band.height <= pageHeight + kSlack; };

    pages.emplace_back();
    if (layout.title)
        place(layout.title, firstOf(0));
    if (layout.pageHeader)
        place(layout.pageHeader, firstOf(0));
    if (layout.detail) {
        for (std::size_t i = 0; i < recordCount; ++i) {
            // Tested once per record: a band taller than a whole page is still placed after
            // newPage, so the loop moves on.
            if (!room(*layout.detail))
                newPage(i);
            place(layout.detail, i);
        }
    }
    if (layout.summary) {
        if (!room(*layout.summary))
            newPage(recordCount);
        place(layout.summary, firstOf(recordCount));
    }
    return pages;
}

} // namespace print
