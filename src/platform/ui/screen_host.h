// Opening screens by name, modeless: the opener is disabled while the opened screen is open
// and enabled again when it closes. Controllers ask through this interface; the Qt host
// makes the windows, tests record the requests. A failure inside a screen's operation goes
// to the host's failure handler: the error dialog, one for the whole program.
#pragma once

#include "platform/ui/error_report.h"

#include <functional>
#include <map>
#include <set>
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
    // Whether a screen known by `referenceName` ("vonta", "omave_name") is open.
    virtual bool isOpenAs(const std::string& referenceName) const = 0;
    // Disables or enables the open screen known by `referenceName`, as the host disables an
    // opener; false when none is open. An opener is enabled again when the last screen it
    // opened closes, whatever was set here meanwhile.
    virtual bool setEnabled(const std::string& referenceName, bool enabled) = 0;

    // Where the screens' failures go. Without a handler (a host in tests) a failure
    // propagates to the caller of the operation as it was thrown.
    void setFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }
    bool routesFailures() const { return static_cast<bool>(onFailure_); }
    bool failed(const ErrorReport& report) const { return onFailure_(report); }

private:
    FailureHandler onFailure_;
};

// Records what was opened; every screen opens. The screens known by reference names are the
// ones a test lists in `openAs`.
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
    bool isOpenAs(const std::string& referenceName) const override { return openAs.contains(referenceName); }
    bool setEnabled(const std::string& referenceName, bool on) override
    {
        if (!isOpenAs(referenceName))
            return false;
        enabled[referenceName] = on;
        return true;
    }
    struct Opened {
        std::string screen, opener;
    };
    std::vector<Opened> opened;
    std::set<std::string> openAs;
    std::map<std::string, bool> enabled; // the last state set, by reference name
};

} // namespace ui
