// The separate sales program as a sample station sees it: its configuration and drive table
// on the station's drive C, its sales, collection and carried-over tables on its share (drive
// S), and the government-supply allocations the station is given.
#pragma once

#include "sample_masters.h"

#include "platform/text/date.h"

#include <filesystem>

namespace sample {

// `cDrive` is the folder of the station's drive C, `salesShare` that of drive S.
void writeSalesProgram(const Masters& masters, const std::filesystem::path& cDrive,
                       const std::filesystem::path& salesShare, text::Date today);

} // namespace sample
