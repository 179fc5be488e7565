// Which band goes where on which page: the pages of a report over a number of records.
#pragma once

#include "platform/print/layout.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace print {

struct PlacedBand {
    const Band* band = nullptr;
    // The record the band shows: the detail's own record; for the title and the page header the
    // first record of the page; for the summary the last record. None when there are no records.
    std::optional<std::size_t> record;
    double top = 0;   // mm below the top margin
};

using ReportPage = std::vector<PlacedBand>;

// The title, then a page header on every page, a detail band per record, the summary last.
// A band that does not fit below what stands on the page starts a new page. At least one page,
// also for no records.
std::vector<ReportPage> paginate(const Layout& layout, std::size_t recordCount);

} // namespace print
