// A complete sample installation: a station folder and the shipping office's share, with
// every template and table start-up opens, Korean sample master data and, when asked, past
// days of schedules and slips.
#pragma once

#include "platform/text/date.h"

#include <filesystem>

namespace sample {

struct Options {
    std::filesystem::path dir;   // made here: dir/station, dir/share, dir/local
    text::Date today;
    int customers = 40;          // customers, and as many sites (at most 9999)
    int days = 0;                // past days before today, with their schedules and slips
    int loads = 40;              // slips per past day
    bool withToday = false;      // today's schedule and slips too, `loads` of them
};

// dir/station: config.lis, station.ini (G = ../share, the local drive D = ../local),
// madbf/etc.dbf, idx/, GRDBF/, SODBF/, YEDBF/, TDBF/, SUPER1/SDBF/PP, print/, bmpico/.
// dir/chul: the same station as the shipping office's (ch_mave "CHUL").
// dir/share: ws1.bat and VONTA/ with MADBF/, YEDBF/YEJUNG.DBF, SODBF/SONGJANG.DBF.
// dir/local/VUruzo/VONTA/: the same masters and templates, for the local fallback.
// dir/panel: the batching panel's folder (drive I), with unit 1's day file of yesterday when
// there are past days.
// The installation is built beside `dir` and moved into place at the end: `dir` must not
// exist, and a failed run leaves no half installation under its name.
// Throws std::runtime_error (and the table engine's errors) with the reason.
void makeInstallation(const Options& options);

// The 50 bytes of the sample config.lis.
std::string sampleConfigLis();

} // namespace sample
