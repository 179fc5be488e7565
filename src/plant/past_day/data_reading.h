// The data reading screen "read_day" of the unit in HOGI: opening empties the staging table,
// the first choice reads the slips of the date in its box into it, and its grid corrects and
// adds rows before the day slip list is built from them.
#pragma once

#include "plant/panel_import/panel_import.h"
#include "plant/past_day/past_day_reading.h"
#include "plant/printout/printout_windows.h"
#include "plant/settings/settings_grids.h"
#include "platform/ui/screen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plant {

enum class ReadingChange {
    Everything, // opened
    Rows,       // SUPPAN's rows or order
    Totals,     // total, its label and the source box
    Date,       // the date box
    Progress,   // the progress box
};

inline constexpr const char* kReadingByMix = " 규격별로 정리 ";  // order 1 in effect
inline constexpr const char* kReadingByTime = " 시간대별 정리 "; // order 2 in effect

class DataReading final : public ui::ScreenController<ReadingChange> {
public:
    DataReading(core::Session& session, ui::ScreenHost& screens);
    std::string_view formName() const override;

    bool open();

    PlantUnit unit() const { return unit_; }
    std::string heading() const { return unit_.hogi() + " 호기 자료"; }
    const std::string& dateText() const { return date_; }
    const std::string& totalLabel() const { return totalLabel_; }
    const text::Decimal& total() const { return total_; }
    const std::string& source() const { return source_; }
    const std::string& progress() const { return progress_; }
    const std::string& sortCaption() const { return sort_; }
    static const std::vector<GridColumn>& columns();

    // The first choice: the slips of the day `dateText` (yyyy.mm.dd) read into SUPPAN.
    bool readSlips(const std::string& dateText);
    // The second choice for the date `dateText`: unit 1 imports the panel's day file and prints
    // its batch list, unit 2 copies the old panel text file and prints it.
    bool secondChoice(const std::string& dateText, PrintoutWindows& windows);
    // While the second choice reads, the view lets waiting input through with `pump` (called
    // now and then) and reports Esc with escPressed(), which stops the reading.
    void setEventPump(std::function<void()> pump) { pump_ = std::move(pump); }
    bool reading() const { return reading_; }
    void escPressed() { stop_ = reading_; }
    // How the second choice sets the main window's caption; the view sets it.
    void setMainCaption(CaptionSetter setCaption) { setCaption_ = std::move(setCaption); }
    // "자료추가": asked, then a blank row at 9999; its record number.
    std::optional<std::uint32_t> addRow();
    void sortToggled();
    // A value typed into the grid: stored when it fits the column, else refused.
    bool storeCell(std::uint32_t recno, int column, const std::string& utf8);

private:
    core::Session& session_;
    PlantUnit unit_;
    std::string date_, source_, progress_, totalLabel_ = "읽 은 총 량", sort_ = kReadingByMix;
    text::Decimal total_;
    std::function<void()> pump_;
    bool reading_ = false, stop_ = false;
    CaptionSetter setCaption_;
};

} // namespace plant
