// Opening screens by name, modeless: the opener is disabled while the opened screen is open
// and enabled again when it closes. Controllers ask through this interface; the Qt host
// makes the windows, tests record the requests. A failure inside a screen's operation goes
// to the host's failure handler: the error dialog, one for the whole program.
#pragma once

#include "platform/ui/error_report.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The error dialog for a failed operation of a screen: true goes on (Yes); false when the user
// chose to end the program (No), which the handler has set going.
using FailureHandler = std::function<bool(const ErrorReport&)>;

class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // Opens `screen` (its form name, e.g. "o_mave", "car", "car_disp1") for `opener` (the
    // reference name of the calling screen, e.g. "vonta"). A screen the program does not
    // have yet gets the message "아직 준비되지 않은 화면입니다: <name>" and opens nothing.
    // Returns whether it opened.
    virtual bool open(const std::string& screen, const std::string& opener) = 0;
    virtual bool isOpen(const std::string& screen) const = 0;

    // Where the screens' failures go. Without a handler (a host in tests) a failure
    // propagates to the caller of the operation as it was thrown.
    void setFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }
    bool routesFailures() const { return static_cast<bool>(onFailure_); }
    bool failed(const ErrorReport& report) const { return onFailure_(report); }

private:
    FailureHandler onFailure_;
};

// Records what was opened; every screen "opens" unless listed as missing.
class RecordingScreenHost final : public ScreenHost {
public:
    bool open(const std::string& screen, const std::string& opener) override
    {
        opened.push_back({screen, opener});
        return true;
    }
    bool isOpen(const std::string& screen) const override
    {
        for (const auto& o : opened)
            if (o.screen == screen)
                return true;
        return false;
    }
    struct Opened {
        std::string screen, opener;
    };
    std::vector<Opened> opened;
};

} // namespace ui
