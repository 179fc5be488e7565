// Opening screens by name, modeless: the opener is disabled while the opened screen is open
// and enabled again when it closes. Controllers ask through this interface; the Qt host
// makes the windows, tests record the requests.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui {

class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // Opens `screen` (its form name, e.g. "o_mave", "car", "car_disp1") for `opener` (the
    // reference name of the calling screen, e.g. "vonta"). A screen the program does not
    // have yet gets the message "아직 준비되지 않은 화면입니다: <name>" and opens nothing.
    // Returns whether it opened.
    virtual bool open(const std::string& screen, const std::string& opener) = 0;
    virtual bool isOpen(const std::string& screen) const = 0;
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
