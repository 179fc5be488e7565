// Field lists of the schedule and slip layouts: the day files, their templates, the work
// copies and the print buffers. Widths are the installation's; masks and code widths are
// what the screens and the slip printer stream need.
#pragma once

#include "platform/dbf/field.h"

#include <vector>

namespace core {

std::vector<dbf::FieldDef> scheduleLayout();          // YEJUNG.DBF, YEyymmdd.DBF, IM_YEJUNG, panyejung
std::vector<dbf::FieldDef> slipLayout();              // SONGJANG.DBF, SOyymmdd.DBF, IM_SONG, O_SONGJANG
// SONG_PRT (unit 1), SONG2_PRT (unit 2), SONG3_PRT (reissue, corrected, ad hoc: unit 3).
std::vector<dbf::FieldDef> printBufferLayout(int buffer);

} // namespace core
