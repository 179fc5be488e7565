// Connecting to the shipping office's share at start-up, and unmapping it at shut-down.
//
// Three marker files decide, by their presence alone: config.etc and ws2.bat in the station
// folder, and ws1.bat on the share at <SHA_D>\<Def_dir>ws1.bat.
#pragma once

#include "core/startup/start_steps.h"
#include "platform/ui/dialogs.h"

#include <string>

namespace core {

class Session;

enum class ConnectionOutcome {
    Connected,          // the share marker was found (no config.etc)
    LocalFallback,      // Ignore or No: SHA_D and Def_dir point at the local copy
    TestInstallation,   // config.etc and a reachable share
    Quit,               // Abort or Yes: the program ends at once, without the shut-down steps
};

struct ConnectionResult {
    ConnectionOutcome outcome = ConnectionOutcome::Quit;
    std::string mappedDrive;   // the drive this run mapped with a command that reported success
    bool mappedByThisRun() const { return !mappedDrive.empty(); }
};

bool hasTestMarker(const Session& session);      // config.etc
bool mapsTheShare(const Session& session);       // ws2.bat
// ws1.bat where SHA_D and Def_dir now point; a drive that is not a drive or has no folder set
// in station.ini means that there is none.
bool shareMarkerExists(const Session& session);

// The dialogs of the connection, as they are shown.
ui::Message connectionDialog();   // Abort / Retry / Ignore
ui::Message testDialog();         // Yes / No

// The share connection. While config.etc is missing: a station with ws2.bat and no share
// marker announces "출하실 연결작업중" and maps SHA_D to \\ccom_name\ssha_name through the
// session's mapper (names that fail the checks get a message instead, and count as a failed
// mapping); the share marker ends the loop; else the connection dialog: Abort quits, Retry
// goes round again, Ignore falls back to the local copy. With config.etc and no share marker
// the test dialog: Yes quits, No falls back to the local copy.
// The local fallback sets SHA_D to ram_d and ":" and Def_dir to "VUruzo\".
ConnectionResult connectToShare(Session& session, const Announce& announce = {});

// Shut-down: when ws2.bat exists, config.etc does not and this run mapped the drive SHA_D now
// names, unmaps SHA_D through the session's mapper. True when the unmapping was asked for;
// its command's own result does not matter.
bool unmapAtShutdown(Session& session, const ConnectionResult& connection);

} // namespace core
