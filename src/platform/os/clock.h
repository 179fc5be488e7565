// The time of day as the system reads it; tests set it.
#pragma once

#include "platform/text/date.h"

#include <string>

namespace os {

// Plain numbers without a range check; the defaults mean midnight.
struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
};

// Derived clocks supply only today() and now(). hhmm() is not virtual, so a fake clock's time
// passes through the same formatting as the real one's.
class Clock {
public:
    virtual ~Clock() = default;
    virtual text::Date today() const = 0;
    virtual TimeOfDay now() const = 0;
    std::string hhmm() const;    // "0905"
};

class SystemClock final : public Clock {
public:
    text::Date today() const override;
    TimeOfDay now() const override;
};

class FakeClock final : public Clock {
public:
    // Fixed defaults keep a test independent of the real date and time.
    explicit FakeClock(text::Date day = text::Date(2009, 3, 5), TimeOfDay time = {9, 0, 0}) : day_(day), time_(time) {}
    text::Date today() const override { return day_; }
    TimeOfDay now() const override { return time_; }
    void set(text::Date day, TimeOfDay time) { day_ = day, time_ = time; }
    void setTime(TimeOfDay time) { time_ = time; }

private:
    text::Date day_;
    TimeOfDay time_;
};

} // namespace os
