// The main screen `vonta`, as the routines it hosts reach it through g.mave: the status
// console on a status station, the shipping-office console in the shipping office. Both
// implement this; g.mave holds the open one.
#pragma once

#include "core/session/screen.h"

#include <concepts>
#include <optional>
#include <string>

namespace core {

// A truck of the status console's trip grid: its code and driver (code page 949, as stored).
struct ConsoleTruck {
    std::string truck, driver;
};

class MainConsole {
public:
    virtual ~MainConsole() = default;
    // tot_yejung: the totals of the schedule in area 10, shown at once.
    virtual void tot_yejung() = 0;
    // A message into the status line (UTF-8), shown at once.
    virtual void setStatusText(const std::string& utf8) = 0;
    // The schedule grid shows what area 10 now holds.
    virtual void refreshSchedule() = 0;
    // The queue grids show what the queues now hold.
    virtual void refreshQueues() = 0;
    // The truck the trip grid stood on when the truck load view was opened; nothing where
    // the console has no trip grid.
    virtual std::optional<ConsoleTruck> truckForLoadViewOf() const { return std::nullopt; }
    // The program ends: what the console keeps on the share goes while the share is still
    // there (the shipping office's running flag).
    virtual void programEnds() {}
};

// g.mave: the open main console, both as a screen and as a console; empty once it has closed.
class MainConsoleRef {
public:
    MainConsoleRef() = default;
    template <class Console>
    requires std::derived_from<Console, ui::Screen> && std::derived_from<Console, MainConsole>
    MainConsoleRef(Console* console) : screen_(console), console_(console) // g.mave = this
    {
    }

    MainConsole* get() const { return screen_ ? console_ : nullptr; }
    ui::Screen* screen() const { return screen_.get(); }
    explicit operator bool() const { return get() != nullptr; }
    MainConsole* operator->() const { return get(); }
    friend bool operator==(const MainConsoleRef& a, const ui::Screen* b) { return a.screen() == b; }

private:
    ScreenRef screen_;
    MainConsole* console_ = nullptr;
};

} // namespace core
