// The script mode's step `report KIND [FILE.pdf]`, on any station: the daily report screen opens
// as it does from the period review (the range last loaded, or the installation's own), prepares
// kind KIND as its button does and writes the kind's grid: a line of the column names, one line a
// row with the values as the grid shows them, a line "total" with the totals under the grid (a
// cell under each column, blank where the screen shows none) and a line "boxes" with the six
// period and month boxes in screen order; every cell tab-separated. Given FILE.pdf the kind's
// layout is rendered with its sign-off boxes to that file. A number that is no kind, or a kind
// not built, is refused with a message and the run ends with 1.
#pragma once

#include "core/session/script_verb.h"
#include "platform/dbf/record.h"

#include <string>
#include <string_view>
#include <vector>

namespace slips {

class DailyReport;

// A column of the shown kind's grid: its header, the field of the kind's rows, its mask (empty:
// the field as it stands).
struct ShownColumn {
    std::string header; // UTF-8
    std::string field;
    std::string mask;
};

// The columns of the kind the report shows; for a kind printed only, every field of its rows.
std::vector<ShownColumn> shownColumns(const DailyReport& report);

// A field's value as the grid shows it (UTF-8): text without trailing blanks, a number with the
// field's decimals or in `mask`, a date yyyy.mm.dd; empty for a blank field.
std::string gridCellText(const dbf::Record& record, int field, std::string_view mask);

core::ScriptVerb reportVerb();

} // namespace slips
