// A start-up window that shows nothing, for tests that start the program without its main
// window.
#pragma once

#include "core/startup/startup.h"

#include <string>

namespace testsupport {

class NoStartupWindow final : public core::StartupWindow {
public:
    void setCaption(const std::string&) override {}
    void setMenuBarVisible(bool) override {}
    void setSize(int, int) override {}
};

} // namespace testsupport
