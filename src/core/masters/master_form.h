// The frame every master-data form is built on (sites, customers, mixes, trucks, aggregates,
// cement): one grid over one master table, the title, the choose button, the search boxes,
// the form-open flag file, the picker protocol (positioning on LOOK_CODE, choose, Esc, the
// hand-back) and the release when the form closes. A form is a MasterForm configured by its
// MasterFormSpec; a form with rules of its own derives from it and overrides the hooks.
#pragma once

#include "core/masters/pick_target.h"
#include "core/session/work_area_map.h"
#include "platform/ui/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dbf {
class Record;
class WorkArea;
} // namespace dbf

namespace files {
class FlagFileGuard;
} // namespace files

namespace core {

class Session;
class ShippingConsole;

// The content of a form-open flag file, without a line end.
inline constexpr const char* kFormOpenFlagContent = "Ye_R";
// The grid's tooltip on every master form.
inline constexpr const char* kMasterGridTooltip = "헤더를 클릭하면 그 순으로 정렬됩니다.";
inline constexpr const char* kCodeSearchLabel = "찾는번호?";
// Choose with no row current (a search found nothing).
inline constexpr const char* kNothingChosen = "선택된 자료가 없습니다. 찾을 내용을 다시 입력 하거나 줄을 고르십시오.";

// One grid column of a form (texts UTF-8).
struct MasterColumn {
    std::string caption;
    std::string field;
    int width = 80;
    std::string mask;           // "9999", "9-999"; empty: as stored
    bool koreanInput = false;   // the Korean input method is on in this column's cells
};

// A search box of the form (Text1 the code, Text2 the name).
struct MasterSearch {
    std::string label, tooltip, mask;   // UTF-8
    bool onEnter = false;               // searches on Enter; else on leaving the box
    bool koreanInput = false;
    std::string hint; // a label after the box ("(F3)"); empty: none
};

// A field of the target record given the value of a field of the chosen master row.
struct FieldCopy {
    std::string to, from;
};

// Where the generic hand-back writes a chosen row.
struct HandBackTargets {
    std::vector<FieldCopy> slip;               // SONG3_PRT record 1 (shipping office, issue modes)
    std::optional<SlipBox> codeBox, nameBox;   // the caller's slip boxes
    std::vector<FieldCopy> schedule;           // the schedule entry RECPOS, both kinds
    std::vector<FieldCopy> scheduleShipping;   // ... and these as well in the shipping office
    std::optional<ScheduleColumn> codeColumn, nameColumn;   // the caller's schedule grid
};

struct MasterFormSpec {
    std::string formName;      // "hyun"
    std::string caption;       // the window caption, "현장관리" (UTF-8)
    area::Slot area;           // the master table's work area
    std::string table;         // "HYUN", as gkey_chk names it
    std::string codeField, nameField;
    int codeWidth = 0;
    std::string codeTag, nameTag;   // the orders of the code and the name header
    std::vector<MasterColumn> columns;
    int codeColumn = 0, nameColumn = 1;   // grid columns of the code and the name (0-based)
    std::string selectTitle, editTitle;   // UTF-8; the same text where the title keeps one
    std::string chooseTooltip;
    std::optional<MasterSearch> codeSearch, nameSearch;
    // Shipping-office installation only:
    std::string flagFile;           // "HYUN.$$$" in the station folder; empty: none
    bool deletesBlankCodes = false;  // unnumbered rows of this form are deleted on close
    bool runsPlantEvents = false;    // pending plant events are handled on close
    int colourColumns = 2;          // the columns grid_color switches
    bool maximisable = false;
    std::string codeCellTooltip; // UTF-8; empty: none
    HandBackTargets targets;
};

// What the view redraws.
enum class MasterChange {
    Title,          // the title's mode word
    Mode,           // select or edit mode: column looks, row colours, read-only cells
    Rows,           // the rows were re-read (search, sort, append, delete)
    CurrentRow,     // the table's cursor moved: the grid follows it
    SortMark,       // the marked header
    DeletedView,    // the deletion-mark column shown or hidden
    CellText,       // the text of the cell under edit was set by the form
    FocusChoose, FocusGrid, FocusCodeSearch, FocusNameSearch, FocusNameCell,
    Closed,         // released: the window goes
};

// Key codes as the forms receive them.
namespace key {
inline constexpr int Enter = 13, Esc = 27, Del = 7, Ins = 22, F2 = -1, F3 = -2, F4 = -3, F5 = -4, F6 = -5;
} // namespace key

class MasterForm : public ui::ScreenController<MasterChange> {
public:
    MasterForm(Session& session, ui::ScreenHost& screens, MasterFormSpec spec);
    ~MasterForm() override;
    std::string_view formName() const override { return spec_.formName; }
    const MasterFormSpec& spec() const { return spec_; }
    Session& session() const { return session_; }

    // Load, grid setup and form setup. False when a failure was answered with "end the program".
    bool open();
    // The master table, or nullptr when its area is not open.
    dbf::WorkArea* table() const;
    bool shippingOffice() const;

    // ---- the grid ----
    // The grid's current row moved to `recno` (0: no row): NOW_RECNO follows it.
    void rowChanged(std::uint32_t recno);
    // Whether the grid has reported a current row since the form opened.
    bool hasCurrentRow() const { return hasCurrent_; }
    // A click on a header: the code and the name header sort (the sort mark turns red).
    void headerClicked(int column);
    int sortColumn() const { return sortColumn_; }

    // ---- modes ----
    bool editing() const;
    void setEditing(bool editing);   // grid_color and the title follow
    // grid_color: the look of the first `columns` columns for the mode; NOW_RECNO the current record.
    void grid_color(int columns);
    std::string title() const;       // UTF-8

    // ---- the operations ----
    // Choose (the choose button; Enter in select mode): the maintenance close or the hand-back,
    // then the release. False when the form stays open (no row was ever current in a pick).
    bool choose();
    // Esc: closes without a hand-back when a row's code begins with LOOK_CODE. True when closed.
    bool escape();
    bool closed() const { return closed_; }

    // The searches (Text1 on leaving or Enter, Text2 likewise): the first row in that order
    // whose value begins with the trimmed text (UTF-8), compared as bytes; none: no row current.
    void codeSearch(const std::string& utf8);
    void nameSearch(const std::string& utf8);

    // Ins: edit mode, a blank row appended (this form's own until it gets a code).
    void appendRow();
    // Del: asks first; Yes marks the current row deleted.
    void deleteRow();
    // A row of this form that a close in the shipping office deletes while its code is blank.
    void noteOwnRow(std::uint32_t recno) { ownRows_.insert(recno); }

    // The deleted-row view: the program-wide hiding of deleted rows off and the deletion-mark
    // column shown, then back. Closing the form puts the hiding back as it found it.
    void toggleDeletedView();
    bool deletedView() const { return deletedView_; }
    void setRowDeleted(std::uint32_t recno, bool deleted);

    // The text of the cell under edit, as the view keeps it (UTF-8), and the form's writes to it.
    void setCellText(int column, std::string utf8);
    const std::string& cellText() const { return cellText_; }
    int cellColumn() const { return cellColumn_; }

    // Tells the view what the routines changed or where the focus goes (F3, F4, Ins, Enter).
    void show(MasterChange change) { notify(change); }

    // ---- what the view passes on; each form decides ----
    // A key in a grid cell (`column` 1-based, as the key routines count): by default Enter in
    // select mode chooses. Esc is escape().
    virtual void keyPress(int key, int shift, int column);
    // The cell of `column` (1-based) was entered or left.
    virtual void cellEntered(int column) { (void)column; }
    virtual void cellLeft(int column) { (void)column; }
    // A double-click on the title label.
    virtual void titleDoubleClicked() {}
    // A right-click on a cell (`column` 1-based) of the row `recno` (0: none).
    virtual void cellRightClicked(std::uint32_t recno, int column)
    {
        (void)recno;
        (void)column;
    }
    // Why a code typed into the code cell (UTF-8) is refused, or empty: the row keeps its code.
    virtual std::string codeRefusal(const std::string& utf8) const
    {
        (void)utf8;
        return {};
    }
    // Whether the form selects the whole text of a cell of `column` (1-based) when it is entered.
    virtual bool selectsCellText(int column) const
    {
        (void)column;
        return false;
    }

protected:
    // Form setup's positioning: the first row in code order whose code contains the trimmed
    // LOOK_CODE; none (or an empty LOOK_CODE): past the last row.
    virtual void position();
    // The chosen row's hand-back (the row is current in table()).
    virtual void handBack(dbf::WorkArea& master);
    // Esc has reached the form (before its test): the customer form leaves edit mode.
    virtual void escapeReached() {}
    // The form's own clean-up, run first in the release (nothing by default).
    virtual void releaseOwn() {}

    // The caller's pick target, or nullptr when the caller has none.
    PickTarget* pickTarget() const;
    // The shipping-office console that handles pending plant events, or nullptr.
    ShippingConsole* shippingConsole() const;
    // The parts of the generic hand-back.
    void copyInto(dbf::WorkArea& target, const std::vector<FieldCopy>& copies, const dbf::Record& row);
    void setFormText(std::string utf8) { cellText_ = std::move(utf8); notify(MasterChange::CellText); }

    // The release and the close: the shipping office's clean-up, flag file and plant events.
    void release();

private:
    void openSteps();
    void sortBy(const std::string& tag);
    void search(const std::string& tag, const std::string& field, const std::string& utf8);
    void deleteOwnBlankRows();

    Session& session_;
    MasterFormSpec spec_;
    std::unique_ptr<files::FlagFileGuard> flag_;
    std::set<std::uint32_t> ownRows_;
    bool hasCurrent_ = false;
    bool openedAsPicker_ = false;   // isEditing false and a screen as caller when it opened
    bool handedBack_ = false;       // the pick's caller was given a row
    bool closed_ = false;
    bool deletedView_ = false;
    bool hidBefore_ = true;
    int sortColumn_ = -1;
    int cellColumn_ = -1;
    std::string cellText_;
};

} // namespace core
