// The batch-record settings form of one plant unit ("SUPER", "SUPER2"), opened by the period
// review's unit buttons under super_name once they have set HOGI and START_DATE: it reads the
// unit environment file, opens the unit's settings, totals and mix-design tables in their fixed
// work areas (where they stay after it closes), holds the work date and the mix-design series,
// and edits the five settings grids in place: a typed value is stored at once, or refused with
// a message when it does not fit its cell.
#pragma once

#include "plant/settings/settings_grids.h"
#include "plant/unit/plant_unit.h"
#include "platform/ui/screen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace plant {

enum class SettingsChange {
    Everything, // opened, or reopened on another unit
    Caption,
    MixDesigns, // Grid5 bound again (series, order, columns)
    Series,     // the series combo
    WorkDate,   // the work-date box
    Rows,       // a grid's rows changed (an append, a delete mark)
};

inline constexpr const char* kSortByType = " 규 격 별 로 정 리 "; // the CODE order is in effect
inline constexpr const char* kSortByCode = " CODE 순서로 정리 ";  // the type order is in effect

class SettingsForm final : public ui::ScreenController<SettingsChange> {
public:
    SettingsForm(core::Session& session, ui::ScreenHost& screens, PlantUnit unit);
    std::string_view formName() const override { return formName_; }

    // The opening steps, then the controls' values. False when a failure was answered with
    // "end the program".
    bool open();

    PlantUnit unit() const { return unit_; }
    std::string caption() const { return unit_.caption(); }
    // The series combo's value and the series Grid5 is bound to.
    const std::string& comboSeries() const { return combo_; }
    const std::string& boundSeries() const { return bound_; }
    // The sort toggle's caption: the order its next click sets.
    const std::string& sortCaption() const { return sortCaption_; }
    // The work-date box (yyyy.mm.dd, blank when START_DATE holds no date) and the today box.
    const std::string& workDateText() const { return workDate_; }
    std::string todayText() const;

    // Grid5's columns as bound now (the gravel columns from the material column map).
    const std::vector<GridColumn>& mixDesignColumns() const { return mixColumns_; }
    std::vector<GridColumn> columns(SettingsGrid grid) const;

    // gridchk: Grid5 bound to the mix designs of `series` from drive C:, in the order the
    // sort toggle names. A series that is not one digit is refused with a message.
    bool gridchk(const std::string& series);

    // The series combo: a click on another value than combo1 takes it (true: the focus goes
    // to Grid5, which leaves the combo); leaving the combo stores the series in every PP
    // record and binds Grid5 to it.
    bool seriesClicked(const std::string& series);
    bool seriesLeft(const std::string& series);

    void sortToggled();

    // "시 방 배 합 자 료 추 가": asked, then a blank mix design appended; its record number,
    // or nothing on No.
    std::optional<std::uint32_t> addMixDesign();
    // Moving down past Grid3's last row: a blank batch row appended; its record number.
    std::optional<std::uint32_t> appendBatchRow();
    // A click in the delete-mark column of Grid3 or Grid5.
    bool toggleDeleteMark(SettingsGrid grid, std::uint32_t recno);

    // A value typed into a cell of `grid`'s record `recno`: stored at once when it fits the
    // column's mask and its field, else refused with a message (false) and nothing written.
    bool storeCell(SettingsGrid grid, std::uint32_t recno, int column, const std::string& utf8);

    // The work-date box left with `text`: START_DATE takes it. A text that is no date, and
    // today's date, are refused with a message and the box shows START_DATE again.
    bool workDateLeft(const std::string& text);

    // The plant-unit options: HOGI, the SEO row "HOGI", and the form reopened on that unit.
    bool unitChosen(PlantUnit unit);

    // The right-click on the add button: the data-conditions dialog.
    bool openDataConditions();

    // "송장입력" and "자료읽기": the day slip list and the data reading of the unit.
    bool openDaySlipList();
    bool openDataReading();
    // The hidden "배합전송(시험실-> 출하)": the mix-design file dialog.
    bool openMixDesignFiles();

    // The quit button and Esc: true when the quit question was answered Yes.
    bool quitAsked();
    // The form has closed: the period review is enabled again.
    void closed();

private:
    bool openTables();
    void readEnvironment();
    void setUpControls();
    void bindMixDesigns(const std::string& series);
    std::array<std::string, 5> gravelFields();
    void keepUnitChoice();

    core::Session& session_;
    PlantUnit unit_;
    std::string formName_;
    std::string combo_, bound_, workDate_;
    std::string sortCaption_ = kSortByType;
    std::vector<GridColumn> mixColumns_;
};

} // namespace plant
