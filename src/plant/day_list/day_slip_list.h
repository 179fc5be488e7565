// The plant unit's day slip list screen ("SUP_SONG", "SUP_SONG2"): the day list of the work
// date built or reopened, its grid corrected in place, a mix code looked up in its series (the
// direct mix entry when the series lacks it), the moisture method chosen.
#pragma once

#include "plant/day_list/day_slips.h"
#include "plant/printout/printout_windows.h"
#include "plant/settings/settings_grids.h"
#include "platform/ui/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plant {

enum class DayListChange {
    Everything, // opened
    Rows,       // the rows, their order or a row's cells
    Total,
    Method, // the moisture correction option
    // The rows, and the focus to the mix code of refusedRow().
    Refused,
};

class DaySlipList final : public ui::ScreenController<DayListChange> {
public:
    DaySlipList(core::Session& session, ui::ScreenHost& screens, PlantUnit unit);
    std::string_view formName() const override { return formName_; }

    bool open();

    PlantUnit unit() const { return unit_; }
    std::string caption() const { return "송장입력(" + unit_.hogi() + ")"; }
    const text::Decimal& total() const { return total_; }
    int moistureMethod() const;
    // Grid columns after the record-number column "번호" (field empty).
    static const std::vector<GridColumn>& columns();
    static constexpr int kMixCodeColumn = 0, kVolumeColumn = 2, kTimeColumn = 3;
    // The column marked as sort column (0 "번호").
    int sortColumn() const { return sortColumn_; }

    // A value typed into a cell: stored when it fits; the time cell then sets the row's
    // moisture and grading, the m3 cell the total.
    bool storeCell(std::uint32_t recno, int column, const std::string& utf8);
    // The time cell left or Enter in it: the row's moisture and grading from its time's band.
    bool timeLeft(std::uint32_t recno);
    void volumeLeft();
    // Enter in the mix-code cell with `typed`: the mix looked up in its series and written
    // into the row; a mix the series lacks opens the direct mix entry (true: it opened).
    bool mixCodeEntered(std::uint32_t recno, const std::string& typed);
    // The direct mix entry has closed: its current mix goes into the row it was opened for.
    void mixChosen();
    std::optional<std::uint32_t> pendingRow() const { return pending_; }
    // A header click: the order of that column (true: the first row becomes current).
    bool headerClicked(int column);
    void methodChosen(int method);
    // Appending a row at the end, as a copy of the current one (carry-forward).
    std::optional<std::uint32_t> appendRow(std::uint32_t current);
    bool toggleDeleteMark(std::uint32_t recno);

    // "인쇄": the batch sheet of the work date over the open list, shown and offered; the list
    // is left in TIME order. Loads that could not be computed are listed in one message and
    // the list stands on the first of them (refusedRow()).
    bool print(PrintoutWindows& windows);
    std::optional<std::uint32_t> refusedRow() const { return refusedRow_; }

    // Exit and Esc: asked; Yes puts the settings form's series back (true: close).
    bool quitAsked();

private:
    void writeMix(std::uint32_t recno, const std::string& series);

    core::Session& session_;
    PlantUnit unit_;
    std::string formName_;
    text::Decimal total_;
    int sortColumn_ = 0;
    std::optional<std::uint32_t> pending_;
    std::string pendingSeries_;
    std::optional<std::uint32_t> refusedRow_;
};

// The mix code and spec string of the current record of the mix-design area: "2-  31" and
// "25-240-12".
std::string mixCode(const std::string& series, const dbf::WorkArea& mix);
std::string mixSpec(const dbf::WorkArea& mix);

} // namespace plant
