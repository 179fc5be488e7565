// What every screen's controller is built on: its form name, its operations run as steps whose
// failures go to the error dialog through the screen host, and the changes it tells its view.
// Plain C++: the view is a widget that listens and redraws.
#pragma once

#include "platform/ui/screen_host.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ui {

class Screen {
public:
    explicit Screen(ScreenHost& screens) : screens_(screens) {}
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The screen's form name ("mave", "o_mave", "car").
    virtual std::string_view formName() const = 0;

    // Where this screen's failures go instead of the host's handler (tests, a screen of its
    // own rules). Its answer true goes on with the next step; false stops.
    void setFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

    // Runs an event handler of the view: a failure goes to the error dialog, as in the
    // screen's own steps. False when the program is to end.
    bool handle(const std::string& statement, const std::function<void()>& action);

    ScreenHost& screens() const { return screens_; }

protected:
    // Runs one step of `module` (its `line`, from 1); a failure goes to the failure handler,
    // or to the host's, or propagates when there is neither. False when the handler stops
    // the run.
    bool step(const char* module, int line, const std::string& statement, const std::function<void()>& action);

private:
    friend class ScreenRef;
    ScreenHost& screens_;
    FailureHandler onFailure_;
    std::shared_ptr<Screen*> alive_ = std::make_shared<Screen*>(this);   // what handles watch
};

// A handle to an open screen, as the program-wide variables hold one (mave, ED_name): empty
// once the screen has closed, so that nothing refers to a screen that is gone.
class ScreenRef {
public:
    ScreenRef() = default;
    ScreenRef(Screen* screen) : alive_(screen ? screen->alive_ : nullptr) {}   // set as a pointer is: g.mave = this

    Screen* get() const
    {
        const auto alive = alive_.lock();
        return alive ? *alive : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    Screen* operator->() const { return get(); }
    friend bool operator==(const ScreenRef& a, const ScreenRef& b) { return a.get() == b.get(); }
    friend bool operator==(const ScreenRef& a, const Screen* b) { return a.get() == b; }

private:
    std::weak_ptr<Screen*> alive_;
};

// What a view implements to hear of its controller's changes (`Change`: the screen's own
// list of what can change).
template <class Change>
class ChangeListener {
public:
    virtual ~ChangeListener() = default;
    virtual void changed(Change change) = 0;
};

// A controller that tells its view what changed.
template <class Change>
class ScreenController : public Screen {
public:
    using Screen::Screen;
    void setListener(ChangeListener<Change>* listener) { listener_ = listener; }

protected:
    void notify(Change change)
    {
        if (listener_)
            listener_->changed(change);
    }

private:
    ChangeListener<Change>* listener_ = nullptr;
};

} // namespace ui
