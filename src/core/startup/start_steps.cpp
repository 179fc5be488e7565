#include "core/startup/start_steps.h"

namespace core {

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
            if (!onError(StepFailure{error, module, step, line}))
                return false;
        }
    }
    return true;
}

} // namespace core
