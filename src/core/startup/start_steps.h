// Start-up runs as named steps: each announced in the main window's caption, each failing on
// its own. A failed step is abandoned whole; the error handler then decides whether the next
// step runs (Yes in the error dialog) or start-up stops (No).
#pragma once

#include "platform/ui/error_report.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Shows a caption (UTF-8) in the main window.
using Announce = std::function<void(const std::string& utf8Caption)>;

struct Step {
    std::string caption;     // UTF-8, announced before the step runs; empty keeps the caption
    std::string statement;   // UTF-8: what the step does, for the error dialog's failing line
    std::function<void()> run;
};

// What the error dialog shows of a failed step.
struct StepFailure {
    const std::exception& error;
    std::string_view module;   // the routine the steps belong to, "dbf_file"
    const Step& step;
    int line;                  // the step's number in its routine, from 1
};

// The error dialog's report of a failed step: the step's statement, module and line.
ui::ErrorReport reportOf(const StepFailure& failure);

// Returns true to go on with the next step, false to stop.
using StepErrorHandler = std::function<bool(const StepFailure&)>;

// Runs `steps` in order. Without a handler a failure propagates as it was thrown.
// Returns false when the handler stopped the run.
bool runSteps(std::string_view module, const std::vector<Step>& steps, const Announce& announce,
              const StepErrorHandler& onError);

} // namespace core
