// One station's running program: the program-wide variables, the open work areas and the
// services the screens use. Screens receive it by reference; a test builds as many as it
// needs (two stations on one share is two sessions).
#pragma once

#include "core/session/globals.h"
#include "platform/dbf/work_areas.h"
#include "platform/files/path_resolver.h"
#include "platform/os/clock.h"
#include "platform/os/share_mapper.h"
#include "platform/print/raw_port.h"
#include "platform/print/report_engine.h"
#include "platform/ui/dialogs.h"

#include <filesystem>
#include <string_view>

namespace core {

struct Services {
    ui::Dialogs& dialogs;
    os::Clock& clock;
    os::ShareMapper& shareMapper;
    print::RawPort& rawPort;            // the slip printer (the old LPT1)
    print::ReportEngine& reportEngine;  // report layouts: slips and reports
};

class Session {
    files::PathResolver paths_;   // first: the members below are made after it

public:
    Session(files::PathResolver paths, Services services)
        : paths_(std::move(paths)), dialogs(services.dialogs), clock(services.clock), shareMapper(services.shareMapper),
          rawPort(services.rawPort), reportEngine(services.reportEngine)
    {
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Globals g;
    dbf::WorkAreas areas;

    ui::Dialogs& dialogs;
    os::Clock& clock;
    os::ShareMapper& shareMapper;
    print::RawPort& rawPort;
    print::ReportEngine& reportEngine;

    // The station folder, where relative paths start.
    const std::filesystem::path& stationFolder() const { return paths_.stationFolder(); }
    // A path as the system writes it ("G:\VONTA\MADBF\GER.DBF", "idx\A_IDX") on this machine.
    std::filesystem::path resolve(std::string_view windowsPath) const { return paths_.resolve(windowsPath); }
    const files::PathResolver& paths() const { return paths_; }
};

} // namespace core
