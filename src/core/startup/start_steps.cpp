/*
 * Runs steps in order, handing each failure to a handler, and turns a failure into a report for
 * the error dialog.
 */
#include "core/startup/start_steps.h"

namespace core {

ui::ErrorReport reportOf(const StepFailure& failure)
{
    ui::ErrorReport report = ui::reportOf(failure.error, failure.step.statement);
    report.module = std::string(failure.module);
    report.line = failure.line;
    return report;
}

bool runSteps(std::string_view module, const std::vector<Step>& steps, const Announce& announce,
              const StepErrorHandler& onError)
{
    int line = 0;
    for (const Step& step : steps) {
        ++line;
        if (!step.caption.empty() && announce)
            announce(step.caption);
        try {
            step.run();
        } catch (const std::exception& error) {
            if (!onError)
                throw;
            // StepFailure holds references, so the handler must not keep it.
            if (!onError(StepFailure{error, module, step, line}))
                return false;
        }
    }
    return true;
}

} // namespace core
