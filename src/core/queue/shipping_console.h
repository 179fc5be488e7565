// What the load-queue handlers, slip issue and the slip correction chain ask of the
// shipping-office console, the main window `vonta` of the shipping-office station. The console
// window implements it; tests record the calls.
#pragma once

#include "core/session/main_console.h"

#include <string>
#include <vector>

namespace core {

// Its status line (setStatusText: text8) and its totals (tot_yejung, as the status console
// computes them) are the main console's.
class ShippingConsole : public MainConsole {
public:
    // refresh, the grids' refresh and grid2's double-click: redraw what the tables now hold.
    virtual void redraw() = 0;
    // command2 (unit 1) or command3 (unit 2) takes the focus after a slip of that unit.
    virtual void focusUnitButton(int unit) = 0;
    // Hands the load of row 1 of the selected queue to its plant unit.
    virtual void data_send() = 0;
    // The same for the queue of `unit` (1 or 2), which stands on row 1: what the plant-event
    // handler calls after a queue advance. By default data_send().
    virtual void sendRowOneToPlant(int unit)
    {
        (void)unit;
        data_send();
    }
    // key_chk(22): completes the selected queue row from the schedule entry whose number was
    // put into the entry-number box (customer, site, mix code and spec).
    virtual void key_chk(int key) = 0;
};

// Keeps the calls, for tests.
class RecordingShippingConsole final : public ShippingConsole {
public:
    void setStatusText(const std::string& utf8) override { calls.push_back("text8=" + utf8); status = utf8; }
    void tot_yejung() override { calls.push_back("tot_yejung"); }
    void redraw() override { calls.push_back("redraw"); }
    void refreshSchedule() override { calls.push_back("refreshSchedule"); }
    void refreshQueues() override { calls.push_back("refreshQueues"); }
    void focusUnitButton(int unit) override { calls.push_back("focus" + std::to_string(unit)); }
    void data_send() override { calls.push_back("data_send"); }
    void sendRowOneToPlant(int unit) override { calls.push_back("data_send" + std::to_string(unit)); }
    void key_chk(int key) override { calls.push_back("key_chk" + std::to_string(key)); }

    std::string status;
    std::vector<std::string> calls;
};

} // namespace core
