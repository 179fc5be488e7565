// The daily report grid's columns for each kind it shows (1, 3 to 7): header, field of the
// kind's rows (kind 7: of the schedule work copy), width, input mask and header colour.
#pragma once

#include "platform/ui/rgb.h"

#include <optional>
#include <vector>

namespace slips {

struct KindColumn {
    const char* header; // UTF-8
    const char* field;
    int width;        // pixels, as wide as the column's kind of text
    const char* mask; // empty: the field as it stands
    std::optional<ui::Rgb> headerColour;
};

// The columns of the kind in order; none for kinds the grid does not show (8, 9) and
// numbers that are no kind.
const std::vector<KindColumn>& kindColumns(int kind);

// Kinds 5's totals row sums columns 3 to 11; kind 3's count total stands under its last column.
inline constexpr int kTruckTotalsFirstColumn = 3;

} // namespace slips
