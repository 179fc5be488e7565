/*
 * Holds the schedule grid's per-column rules as plain functions without state, which ScheduleGrid
 * and its view ask before they act. Most are switches over ScheduleCell, while some rely on the
 * numeric order of its values, so a moved or added column has to be checked against each of them.
 */
#include "core/schedule/schedule_cells.h"

#include "platform/dbf/record.h"
#include "platform/text/decimal.h"

namespace core {

std::optional<ScheduleCell> scheduleCellAt(int column)
{
    if (column < 0 || column >= kScheduleCellCount)
        return std::nullopt;
    // Grid columns count from 0 and cells from 1: column 0 is No, column 16 is Remark, and column
    // 17 gives nothing.
    return static_cast<ScheduleCell>(column + 1);
}

CellInput inputOf(ScheduleCell cell)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new cell missing here.
    switch (cell) {
    case ScheduleCell::CustomerCode:
    case ScheduleCell::SiteCode:
    case ScheduleCell::MixCode: return CellInput::Code;
    case ScheduleCell::Site: return CellInput::SiteName;
    case ScheduleCell::Aggregate:
    case ScheduleCell::Cement:
    case ScheduleCell::Planned:
    case ScheduleCell::LastLoad:
    case ScheduleCell::Interval:
    case ScheduleCell::SlipForm:
    case ScheduleCell::Remark: return CellInput::Stored;
    case ScheduleCell::No:
    case ScheduleCell::Customer:
    case ScheduleCell::MixSpec:
    case ScheduleCell::Shipped:
    case ScheduleCell::Remaining:
    case ScheduleCell::Loads: return CellInput::None;
    }
    return CellInput::None;
}

bool switchesKoreanInputOff(ScheduleCell cell)
{
    // Compares positions, so it holds for MixCode (8) through Remark (17) only while the enum
    // keeps the display order.
    return cell >= ScheduleCell::MixCode;
}

bool showsCursorCell(ScheduleCell cell)
{
    return cell != ScheduleCell::No && cell != ScheduleCell::CustomerCode && cell != ScheduleCell::SiteCode &&
           cell != ScheduleCell::Remark;
}

bool hasEnterHandler(ScheduleCell cell)
{
    // These are the cells that ScheduleGrid::enterPressed handles; the two lists have to change
    // together.
    switch (cell) {
    case ScheduleCell::Customer:
    case ScheduleCell::Site:
    case ScheduleCell::Aggregate:
    case ScheduleCell::Cement:
    case ScheduleCell::MixCode:
    case ScheduleCell::MixSpec: return true;
    default: return false;
    }
}

bool addsOnInsert(ScheduleCell cell)
{
    switch (cell) {
    case ScheduleCell::No:
    case ScheduleCell::Customer:
    case ScheduleCell::Site:
    case ScheduleCell::Aggregate:
    case ScheduleCell::Cement:
    case ScheduleCell::MixCode:
    case ScheduleCell::MixSpec:
    case ScheduleCell::Planned:
    case ScheduleCell::LastLoad:
    case ScheduleCell::SlipForm: return true;
    default: return false;
    }
}

RowColours scheduleRowColours(const dbf::Record& entry, bool current)
{
    // Tests the first stored character without trimming, so a code with a leading blank does not
    // count as government supply. A remaining volume of exactly 0 is not open: code "2015" is
    // yellow with JAN 6 and green with JAN 0.
    const bool government = entry.text("SCODE").starts_with('2');
    const bool open = entry.number("JAN") > text::Decimal(0);
    RowColours colours;
    colours.back = current ? Rgb{0, 0, 128} : Rgb{128, 128, 128};
    if (government)
        colours.text = open ? Rgb{255, 255, 0} : Rgb{0, 255, 0};
    else
        colours.text = open ? Rgb{255, 255, 255} : Rgb{0, 255, 255};
    return colours;
}

} // namespace core
