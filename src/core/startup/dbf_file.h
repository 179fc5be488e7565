// dbf_file: the day-file and work-area step of start-up. It sets the data paths and today's
// day files, makes today's schedule and slip files when missing, opens them and every fixed
// work area of the map, and reads the two data-source names of plant unit 1.
#pragma once

#include "core/session/session.h"
#include "core/startup/start_steps.h"

#include <functional>
#include <vector>

namespace core {

// The steps in their order, each with its caption. `hideMenuBar` (may be empty) is the main
// window's: step 1 calls it.
std::vector<Step> dbfFileSteps(Session& session, std::function<void()> hideMenuBar = {});

// Runs dbfFileSteps. Without `onError` the first failure propagates; with it, a failed step
// is abandoned and the handler decides whether the next one runs. Returns false when the
// handler stopped the run.
bool dbf_file(Session& session, const Announce& announce, const StepErrorHandler& onError = {},
              std::function<void()> hideMenuBar = {});

// The data paths of the share folder <SHA_D>\<Def_dir>VONTA\, each ending with "\".
void setDataPaths(Globals& g);

} // namespace core
