// Plant unit 1's data reading, second choice: the batching panel's day file of the date copied
// into the unit's folder, loaded into the panel day table, shown in a browse window, and the
// batch list written, shown and offered to the printer.
#pragma once

#include "plant/printout/printout_windows.h"
#include "plant/unit/plant_unit.h"
#include "platform/text/date.h"

#include <functional>
#include <optional>
#include <string>

namespace core {
class Session;
} // namespace core

namespace plant {

// What the import writes into the main window's caption when it starts; it is not set back.
inline constexpr const char* kPanelImportCaption = "판넬 연결작업중";
using CaptionSetter = std::function<void(const std::string& utf8)>;

// The panel's day file of `date` as this station reaches it: "I:\PANEL1\day\day0520.dat"
// from PSHA_D and PDef_dir (the year is not in its name).
std::string panelDayFile(const core::Session& session, const text::Date& date);

// The date box's text as the import's work date: START_DATE takes it; a text that is no date
// and today are refused with their message.
std::optional<text::Date> panelWorkDate(core::Session& session, const std::string& dateText);

// The panel day file of `date` copied over the local panel copy (or, when it is missing and
// the question says so, the copy of an earlier import used), parsed, the lines that do not fit
// reported in one message, and the kept ones loaded into the panel day table in area 90.
// False when it stopped with its question or message; table and copy failures throw.
bool loadPanelDay(core::Session& session, PlantUnit unit, const text::Date& date);

// `dateText` is the date box's text (yyyy.mm.dd). `setCaption`, when given, sets the main
// window's caption. False when the import stopped before the batch list.
bool importPanelDay(core::Session& session, PlantUnit unit, const std::string& dateText, PrintoutWindows& windows,
                    const CaptionSetter& setCaption = {});

} // namespace plant
