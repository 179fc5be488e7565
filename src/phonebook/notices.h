// The phone book's notice window: a one-line message that closes at the next key or click, or
// after its seconds. The Qt one is a small window; tests record what was shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace phonebook {

struct Notice {
    std::string text;
    int seconds = 0;            // 0: closes at once after showing (the caller does not wait)
    bool closesOnInput = true;
};

class Notices {
public:
    virtual ~Notices() = default;
    // `closed` runs once the notice has gone (at once for a notice of 0 seconds).
    virtual void show(const Notice& notice, std::function<void()> closed = {}) = 0;
};

// Records the notices; closes each at once unless held, then `closeHeld()` closes them.
class RecordedNotices final : public Notices {
public:
    void show(const Notice& notice, std::function<void()> closed = {}) override
    {
        shown.push_back(notice);
        if (hold && closed)
            held.push_back(std::move(closed));
        else if (closed)
            closed();
    }
    void closeHeld()
    {
        auto pending = std::move(held);
        held.clear();
        for (auto& c : pending)
            c();
    }
    std::vector<Notice> shown;
    std::vector<std::function<void()>> held;
    bool hold = false;
};

} // namespace phonebook
