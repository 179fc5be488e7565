// The dial box `info`: the one dial operation of the phone book. It opens the modem's port,
// sends the init and echo-off strings and lets the modem answer them, sends the dial string,
// then waits (driven by the port's activity and the window's timer through poll(), never a
// busy loop) for "BUSY", a failure reply, Esc or the 10-second limit, and writes the call log.
// The limit is measured on a clock that only moves forward, not on the time of day.
#pragma once

#include "dial_string.h"
#include "modem_ports.h"
#include "notices.h"

#include "platform/dbf/work_area.h"
#include "platform/os/clock.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/dialogs.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace phonebook {

// What a caller hands to the box; the box keeps it after the call, for a redial.
struct DialRequest {
    std::string number;
    std::string callBack;
    bool voiceMailbox = false;
    DialMode mode = DialMode::Phone;
};

// Whom the call log records for a call.
struct CallParty {
    std::string name, company;   // code page 949 bytes
    bool voiceMailbox = false;
};

// The settings page as it stands at the moment of dialling.
struct DialSettings {
    int port = 1;               // 1 to 5
    int tone = 2;               // 1 to 4
    std::string outsideLine;    // the enabled box's digit, trimmed
};

// SettingUp: the init and echo-off strings are out, their answers awaited; Waiting: the dial
// string is out, "BUSY" or the limit awaited.
enum class DialState { Idle, SettingUp, Waiting, Reporting };
enum class DialOutcome { None, Connected, Busy, Failed, Cancelled, Refused };

class DialBox {
public:
    // The wait ends once more than this has passed since the dial string went out.
    static constexpr std::int64_t kWaitMs = 10'000;
    // How long the set-up strings' answers are awaited before the dial string goes out anyway
    // (a modem that does not answer them).
    static constexpr std::int64_t kSetUpAnswerMs = 2'000;

    // Milliseconds on a clock that only moves forward.
    using Milliseconds = std::function<std::int64_t()>;
    static std::int64_t steadyMilliseconds();

    DialBox(serial::SerialPort& port, const ModemPorts& ports, const os::Clock& clock, Notices& notices,
            ui::Dialogs& dialogs);
    ~DialBox();
    DialBox(const DialBox&) = delete;
    DialBox& operator=(const DialBox&) = delete;

    // The call log `dxnrec` the box writes, with its `othertel` order (nullptr: none open).
    void setCallLog(std::function<dbf::WorkArea*()> callLog) { callLog_ = std::move(callLog); }
    // Runs after the box changed (shown, hidden, buttons); the window redraws.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }
    // The cancel operation closes the window.
    void onCloseWindow(std::function<void()> close) { closeWindow_ = std::move(close); }

    // The clock the wait is measured on; empty: the system's steady clock.
    void setMilliseconds(Milliseconds clock) { milliseconds_ = std::move(clock); }

    void setRequest(DialRequest request) { request_ = std::move(request); }
    const DialRequest& request() const { return request_; }

    // Shows the box and dials what it holds. `party` is logged with the call; without one an
    // existing row keeps its name, firm and flag (a new row gets them blank). A number a dial
    // string may not hold is refused with a message and nothing is sent; a port that cannot be
    // opened throws serial::PortError with the box idle again.
    void dial(const DialSettings& settings, std::optional<CallParty> party);
    // Closes the port first, then dials the request the box still holds.
    void redial(const DialSettings& settings, std::optional<CallParty> party);

    // One step of the dial operation: read what has arrived, send the dial string once the
    // set-up is answered, check the time. Called on port activity and on the window's timer
    // while waiting().
    void poll();
    // Esc during the set-up or the wait: cancel, the notice, no log row.
    void escape();

    void confirm();   // "확 인"
    void cancel();    // "취 소": confirm, then the window closes

    DialState state() const { return state_; }
    // From the set-up strings to the end of the wait: the window reacts to Esc only.
    bool waiting() const { return state_ == DialState::SettingUp || state_ == DialState::Waiting; }
    DialOutcome lastOutcome() const { return outcome_; }
    bool shown() const { return shown_; }
    bool dialButtonsShown() const { return dialButtonsShown_; }
    bool redialEnabled() const { return redialEnabled_; }
    const std::string& received() const { return received_; }
    void closePort();

    // The notice text after a call that got through.
    static std::string connectedText(DialMode mode);

private:
    std::int64_t msNow() const;
    void sendDialString();
    void endWait(DialOutcome outcome, const std::string& reply);
    void writeCallLog();
    void changed();

    serial::SerialPort& port_;
    const ModemPorts& ports_;
    const os::Clock& clock_;
    Notices& notices_;
    ui::Dialogs& dialogs_;
    std::function<dbf::WorkArea*()> callLog_;
    std::function<void()> changed_, closeWindow_;

    DialRequest request_;
    std::optional<CallParty> party_;
    DialState state_ = DialState::Idle;
    DialOutcome outcome_ = DialOutcome::None;
    Milliseconds milliseconds_;
    std::string dialString_;
    std::string received_;
    std::int64_t startedAt_ = 0;
    bool shown_ = false;
    bool dialButtonsShown_ = true;
    bool redialEnabled_ = false;
};

} // namespace phonebook
