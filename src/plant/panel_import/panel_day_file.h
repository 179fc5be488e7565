// The batching panel's day file: one fixed-width line per record, the line's bytes filling the
// fields of the panel day table one after the other, each by its width. A line that does not fit
// the layout is refused with its line number; the panel's values are kept byte for byte.
#pragma once

#include "platform/dbf/field.h"
#include "platform/text/decimal.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plant {

// The panel writes three records per batch: the set values, one that is not read, the actual
// values. Record n (from 1) has the role of (n - 1) % 3.
enum class PanelRole { Set, Unread, Actual };
PanelRole panelRole(std::size_t recordNumber);

// The materials summed into the day total, in this order.
inline constexpr std::array<std::string_view, 14> kPanelWeights = {"S1", "S2", "S3", "G1",  "G2",  "C1",  "C2",
                                                                   "C3", "W1", "W2", "AD1", "AD2", "AD3", "AD4"};

struct PanelLine {
    std::size_t line = 0;            // in the day file, from 1
    std::vector<std::string> fields; // each the line's bytes at its place, exactly its width
};

struct RefusedLine {
    std::size_t line = 0;
    std::string reason; // Korean, UTF-8
    friend bool operator==(const RefusedLine&, const RefusedLine&) = default;
};

struct PanelDay {
    std::vector<PanelLine> rows;      // in file order; whole batches only
    std::vector<RefusedLine> refused; // in file order
};

// Splits `text` into lines (LF, a CR before it dropped) and each line into the fields of
// `layout`; bytes beyond the last field are dropped. A line is refused when it is shorter than
// the layout or holds other than a number where its role reads a number; the other lines of
// its batch are refused with it, so the records that stay keep their roles.
PanelDay parsePanelDay(std::string_view text, const std::vector<dbf::FieldDef>& layout);

// The day total of the kept rows: the actual records' batch count, M3 and weights.
struct PanelDayTotal {
    std::size_t batches = 0;
    text::Decimal m3;
    std::array<text::Decimal, kPanelWeights.size()> weights{};
};
PanelDayTotal panelDayTotal(const PanelDay& day, const std::vector<dbf::FieldDef>& layout);

} // namespace plant
