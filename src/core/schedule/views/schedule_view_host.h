// What the schedule grid's wiring and the schedule-work controls need of the window they sit
// in: its one way of running a handler.
#pragma once

#include <functional>

namespace core {

class ScheduleViewHost {
public:
    virtual ~ScheduleViewHost() = default;
    // Runs a handler the window's way: a failure reaches the error dialog, no timer runs
    // inside it, and nothing runs while another handler (or its box) is open.
    virtual void runHandler(const char* statement, const std::function<void()>& action) = 0;
    // Whether a handler is running now (what it sets off is part of it).
    virtual bool handlerRunning() const = 0;
};

} // namespace core
