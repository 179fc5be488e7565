// The schedule grid's editing (Grid3 of the status console, on every station): adding entries
// (yun_input), picking customer, site, mix, aggregate and cement through the master forms,
// the typed code look-ups, the typed values, Del with its guards, the header clicks and the
// row change. Plain C++: the view passes each cell event here with the record it happened on.
//
// Every write reads the entry afresh under its record lock and changes only the fields it
// means to change, so that what the shipping office has just booked (CH, NUGE, JAN) stays.
#pragma once

#include "core/schedule/schedule_cells.h"
#include "core/schedule/schedule_change.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dbf {
class WorkArea;
} // namespace dbf

namespace core {

class Session;
class ScheduleConsole;

// The grid's tooltip.
inline constexpr const char* kScheduleGridTooltip = "마우스를 공란에 놓고 좌측 마우스를 더블 클릭 하면 예정이 추가 됩니다!!!";
// The refusals of entries with shipped volume (plain box, OK, no icon, default title).
inline constexpr const char* kShippedNoChange = "출하량이 있는 것은 변경이 안됩니다.";
inline constexpr const char* kShippedNoDelete = "출하량이 있는 것은 삭제가 안됩니다.";
// Del's question (Yes/No, question icon, Yes the default).
inline constexpr const char* kEntryDeleteQuestion = "삭제 하시겠습니까?";
inline constexpr const char* kEntryDeleteTitle = "아니오 예";

// Where the view is to put the grid's cursor: the cell of the entry `recno` (0: the first row).
struct ScheduleCursor {
    std::uint32_t recno = 0;
    ScheduleCell cell = ScheduleCell::Remark;
    friend bool operator==(const ScheduleCursor&, const ScheduleCursor&) = default;
};

// How the cursor came into a cell.
enum class Arrival { LeftArrow, Other };

// Bad input in a typed cell (plain box); nothing is written.
inline constexpr const char* kBadPlanned = "예정량은 0 에서 9999.99 까지의 숫자로 입력하세요.";
inline constexpr const char* kBadLastLoad = "막차 시각은 숫자 4자리까지로 입력하세요. (예: 1430)";
inline constexpr const char* kBadInterval = "간격은 숫자 3자리 이내로 입력하세요.";
inline constexpr const char* kBadSlipForm = "송장은 0 (자사) 또는 1 (타사)로 입력하세요.";

class ScheduleGrid {
public:
    ScheduleGrid(Session& session, ScheduleConsole& console);

    // The grid's view hears of its changes here.
    void setListener(ScheduleListener* listener) { listener_ = listener; }
    void notify(ScheduleChange change)
    {
        if (listener_)
            listener_->changed(change);
    }

    // ---- initialization and what the view shows ----
    // The grid's initialization: area 10 selected in record order, the code columns shown
    // while work is 1, the cursor to the remark cell. The view binds area 10 (none on a share
    // drive "C:") on ScheduleChange::Grid and keeps the area's order.
    void initialize();
    bool showsCodeColumns() const { return codeColumns_; }
    // Area 10 as the grid shows it: nothing on a share drive "C:" or when none is open.
    dbf::WorkArea* scheduleArea() const;
    // The site-name column is editable from the first site pick started from it to the end of the run.
    bool siteNameEditable() const { return siteNameEditable_; }
    // Whether typing into the cell of the entry `recno` can change it (CellInput Stored, or
    // SiteName once editable; the code cells of an entry with shipped volume cannot be entered).
    bool acceptsTyping(ScheduleCell cell, std::uint32_t recno) const;
    // Where the cursor is to go (after ScheduleChange::Cursor).
    const ScheduleCursor& cursor() const { return cursor_; }

    // ---- the view's events, each with the record of the row it happened on ----
    // Row or column change: S_11CODE, H_16CODE, B_14CODE, RECPOS, JAN = YE - CH stored, GRID3_REC.
    void rowOrCellChanged(std::uint32_t recno);
    void cellEntered(ScheduleCell cell, std::uint32_t recno, Arrival arrival);
    // `typed`: the cell's text when it is left (UTF-8), as the editor held it.
    void cellLeft(ScheduleCell cell, std::uint32_t recno, const std::string& typed);
    // A typed value committed into a Stored cell (or the site name once editable), UTF-8.
    void cellEdited(ScheduleCell cell, std::uint32_t recno, const std::string& typed);
    void cellClicked(ScheduleCell cell, std::uint32_t recno);
    void doubleClicked(ScheduleCell cell, std::uint32_t recno);
    // Enter in the cell; `typed` as for cellLeft (the mix code's look-up reads it).
    void enterPressed(ScheduleCell cell, std::uint32_t recno, const std::string& typed);
    void insertPressed(ScheduleCell cell);
    // Del in the "No" cell: refused with shipped volume, else asked; the entry is delete-marked
    // with CODE 0, or with its number kept while a slip of the open slip file carries it.
    void deletePressed(ScheduleCell cell, std::uint32_t recno);
    // Ctrl+P in the "No" cell: the widths of columns 1 to 16 in a message box.
    void widthsAsked(ScheduleCell cell, const std::vector<int>& widths);
    // A double-click on the blank area below the last row.
    void blankAreaDoubleClicked();
    // The master headers open their forms for maintenance (HEAD 10); "No" and "잔량" put area 10
    // in customer-code or entry-number order on its first record and initialize the grid in it.
    void headerClicked(ScheduleCell cell);
    // A right-click on a cell (the remark's opens the schedule-entry truck view).
    void rightClicked(ScheduleCell cell, std::uint32_t recno);

    // The cursor to the first row, in the "No" cell.
    void toFirstRow() { moveCursor(0, ScheduleCell::No); }
    // The view's re-read found the cursor's entry gone (another station deleted it): the row
    // now under the cursor, `recno`, gets the row change's bookkeeping.
    void cursorRowReplaced(std::uint32_t recno) { noteCursorRow(recno); }

    // yun_input: a new entry numbered as DECISIONS.md says, the customer picker opened for it.
    void yun_input();

    // The console's pick target passes a picked value on (the entry holds it already).
    void picked();
    // A picker opened from the console closed: `chosen` whether it handed a row back. The
    // entry yun_input added is withdrawn (CODE 0, delete mark) when its customer picker closed
    // without a choice and nothing was put into it meanwhile.
    void pickEnded(bool chosen);

private:
    // The initialization; `recordOrder` false keeps the order a header click chose.
    void initializeGrid(bool recordOrder);
    // Area 10 re-read and standing on the entry `recno`, or nothing when there is none.
    dbf::WorkArea* entry(std::uint32_t recno) const;
    bool issuing() const;
    // The plain box for an entry with shipped volume; true when it was refused.
    bool refusedForShipped(const dbf::WorkArea& schedule) const;
    void moveCursor(std::uint32_t recno, ScheduleCell cell);
    // The row change's bookkeeping for the row the cursor is put on (0: the first row).
    void noteCursorRow(std::uint32_t recno);
    // Opens a master form from the console as a picker for the entry `recpos`, or as a
    // maintenance screen (HEAD 10); the picker variables are put back when it did not open.
    bool openPicker(const char* form, int head, std::string lookCode, std::uint32_t recpos);
    void openMaintenance(const char* form);
    // The typed code look-ups.
    void lookUpCustomer(std::uint32_t recno, const std::string& typed);
    void lookUpSite(std::uint32_t recno, const std::string& typed);
    void lookUpMix(std::uint32_t recno, const std::string& typed);
    // Del's steps after the question.
    void deleteEntry(dbf::WorkArea& schedule);
    // The view's rows re-read, the totals, the cursor on the first row.
    void afterDeletion();
    void storeTyped(ScheduleCell cell, std::uint32_t recno, const std::string& typed);

    Session& session_;
    ScheduleConsole& console_;
    ScheduleListener* listener_ = nullptr;
    ScheduleCursor cursor_;
    bool codeColumns_ = false;
    bool siteNameEditable_ = false;
    std::uint32_t addedEntry_ = 0;   // the entry yun_input added, until its picker closes
};

} // namespace core
