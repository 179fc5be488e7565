// Plant unit 1's batch list: the panel day table of the work date (area 90) written as
// REPORT.TXT in the station folder, DAYHAB (area 43) the accumulator of its day total and RAND
// (area 51) its page length, then shown in the editor window and offered to the printer.
#pragma once

#include "plant/panel_import/batch_list_text.h"
#include "plant/printout/printout_offer.h"
#include "plant/printout/printout_windows.h"

#include <cstddef>
#include <filesystem>

namespace core {
class Session;
} // namespace core

namespace plant {

inline constexpr const char* kBatchListFile = "REPORT.TXT";

struct BatchList {
    std::filesystem::path file;
    std::size_t batches = 0; // actual records listed
    text::Decimal m3;        // their M3
    PanelWeights weights{};  // their actual weights
};

// Steps 1 to 7: the work date from START_DATE, DAYHAB zeroed (a blank record appended when it
// has none), every record listed, the sums added to DAYHAB, "합계를 인쇄 할까요?" (Yes: the day
// total line), DAYHAB zeroed again, REPORT.TXT put in place whole. Table and file failures
// throw; REPORT.TXT is then as it was.
BatchList writeBatchList(core::Session& session);

// writeBatchList, then the editor window over REPORT.TXT and the print question.
BatchList runBatchList(core::Session& session, PrintoutWindows& windows);

} // namespace plant
