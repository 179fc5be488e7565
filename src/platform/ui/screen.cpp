/*
 * Runs a screen's operations and turns a thrown std::exception into an error report, whose handler
 * decides whether to go on.
 */
#include "platform/ui/screen.h"

namespace ui {

Screen::~Screen() = default;

bool Screen::handle(const std::string& statement, const std::function<void()>& action)
{
    return step(std::string(formName()).c_str(), 1, statement, action);
}

bool Screen::step(const char* module, int line, const std::string& statement, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        // With no handler on either side the original exception is rethrown unchanged; otherwise
        // the screen's own handler goes before the host's.
        if (!onFailure_ && !screens_.routesFailures())
            throw;
        ErrorReport report = reportOf(error, statement);
        report.module = module;
        report.line = line;
        return onFailure_ ? onFailure_(report) : screens_.failed(report);
    }
}

} // namespace ui
