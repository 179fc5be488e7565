// The cells of the schedule grid (Grid3) by their display positions, and the rules that go with
// each column: what typing does, which cells show the cursor cell's colours, where the Korean
// input method is switched off, where Ins adds an entry.
#pragma once

#include "platform/ui/rgb.h"

#include <optional>

namespace dbf {
class Record;
} // namespace dbf

namespace core {

using ui::Rgb;

// Display positions, from 1, as the grid shows them.
enum class ScheduleCell {
    No = 1,        // CODE, the entry number
    CustomerCode,  // SCODE, shown only in schedule work
    Customer,      // SAHO "거 래 처"
    SiteCode,      // HCODE, shown only in schedule work
    Site,          // HYUN "현 장 명"
    Aggregate,     // GOL "골재"
    Cement,        // SIMEN "시멘"
    MixCode,       // BCODE "CODE"
    MixSpec,       // BHAP "규격명"
    Planned,       // YE "예정량"
    Shipped,       // CH "출하량"
    Remaining,     // JAN "잔량"
    Loads,         // NUGE "차수"
    LastLoad,      // F_TIME "막차"
    Interval,      // SPC_TIME "간격"
    SlipForm,      // PRT "송 장 "
    Remark,        // REMK "차량현황"
};
inline constexpr int kScheduleCellCount = 17;

// The cell of a 0-based grid column, or nothing past the last.
std::optional<ScheduleCell> scheduleCellAt(int column);
// Its 0-based grid column.
constexpr int gridColumnOf(ScheduleCell cell) { return static_cast<int>(cell) - 1; }

// What typing into a cell does.
enum class CellInput {
    None,     // read only: the shipped, remaining and loads cells, "No", "거 래 처", "규격명"
    Stored,   // the typed value is written into the entry when the edit ends
    Code,     // the typed code is looked up (customer and site code on leaving, mix code on
              // Enter); the entry never takes the typed text as it stands
    SiteName, // read only until the first site pick started from it, then Stored
};
CellInput inputOf(ScheduleCell cell);

// Entering the cell switches the Korean input method off (mix code to remark).
bool switchesKoreanInputOff(ScheduleCell cell);
// The cell with the cursor is white on dark red, except in "No", the two code columns and the remark.
bool showsCursorCell(ScheduleCell cell);
inline constexpr Rgb kCursorCellText{255, 255, 255};
inline constexpr Rgb kCursorCellBack{128, 0, 0};
// Enter in the cell has a handler of its own (a pick, the status line); in the others it moves
// the cursor on to the next cell.
bool hasEnterHandler(ScheduleCell cell);
// Ins in the cell adds an entry (all but the customer-code, site-code, interval and remark
// cells, and the shipped, remaining and loads cells that take no input).
bool addsOnInsert(ScheduleCell cell);

// A schedule row's colours: navy behind the current row and grey behind the others; the text
// yellow or green for a government-supply customer (code beginning with "2"), white or cyan for
// the others, by whether the stored remaining volume JAN is still above 0.
struct RowColours {
    Rgb text, back;
    friend bool operator==(const RowColours&, const RowColours&) = default;
};
RowColours scheduleRowColours(const dbf::Record& entry, bool current);

} // namespace core
