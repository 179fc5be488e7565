// One handler at a time on a main screen: none runs while another (and the boxes it shows)
// is running, nor once the screen has stopped.
#pragma once

#include <functional>

namespace ui {

class HandlerGate {
public:
    enum class Ran {
        No,      // another handler was running, or the screen has stopped
        GoingOn, // it ran and the program goes on
        End,     // it ran and the program is to end: the screen stops
    };

    // Runs `handler` unless the gate is shut; the handler returns false when the program is
    // to end. The gate is open again once the handler has returned or thrown.
    Ran run(const std::function<bool()>& handler)
    {
        if (busy_ || stopped_)
            return Ran::No;
        busy_ = true;
        const Reopen reopen{busy_};
        return handler() ? Ran::GoingOn : Ran::End;
    }

    bool busy() const { return busy_; }
    bool stopped() const { return stopped_; }
    void stop() { stopped_ = true; }

private:
    struct Reopen {
        bool& busy;
        ~Reopen() { busy = false; }
    };
    bool busy_ = false;
    bool stopped_ = false;
};

} // namespace ui
