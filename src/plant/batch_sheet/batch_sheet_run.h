// A run of the batch-sheet generator over the open day slip list of the work date: the
// existing-printout question, the dating of the rows, the print-conditions window, the walk in
// TIME order with each load computed, the sheet's lines, the totals recomputed, the totals
// question, and the sheet written whole and put in place as SUPER<n>\DATA\DPyymmdd.DBF.
#pragma once

#include "plant/printout/printout_offer.h"
#include "plant/printout/printout_windows.h"
#include "plant/unit/plant_unit.h"
#include "platform/text/date.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace core {
class Session;
} // namespace core

namespace plant {

// "SUPER1\DATA\DP090304.DBF" for the work date 2009.03.04.
std::string batchSheetFile(PlantUnit unit, const text::Date& date);

// A load left out of the sheet: its row of the day slip list and the Korean reason.
struct RefusedLoad {
    std::uint32_t recno = 0;
    std::string reason;
};

struct SheetRunOptions {
    // The print-conditions window and its time window; false: the whole day, no window.
    bool printConditions = true;
};

struct SheetRun {
    bool keptExisting = false; // No to the existing-printout question: nothing was touched
    std::filesystem::path file;
    std::string windowsPath;
    std::size_t loads = 0, batches = 0; // the loads printed and their batches
    std::vector<RefusedLoad> refused;   // in TIME order
};

// Expects the unit's tables in their work areas (as the settings form opens them) and the day
// slip list open in its area with its TIME order; answers go through session.dialogs.
SheetRun runBatchSheet(core::Session& session, PlantUnit unit, PrintoutWindows& windows,
                       const SheetRunOptions& options = {});

// The run, then the sheet (new or kept) in the editor window and offered to the raw port.
SheetRun printBatchSheet(core::Session& session, PlantUnit unit, PrintoutWindows& windows);

// The message that lists the refused loads, one a line.
std::string refusedLoadsMessage(const std::vector<RefusedLoad>& refused);

} // namespace plant
