/*
 * Carries one modem call through Idle, SettingUp, Waiting and Reporting. dial() opens the port and
 * writes the set-up strings; poll() sends the dial string once they are answered and later judges
 * the replies or the elapsed time. endWait() writes the call log and shows a notice, whose
 * callback is confirm() or cancel(); both close the port and return to Idle. Esc leaves the two
 * waiting states through cancel(), without a log row.
 */
#include "dial_box.h"

#include "platform/dbf/record.h"
#include "platform/text/bytes.h"

#include <array>
#include <chrono>

namespace phonebook {

namespace {

// Result codes of a dial that did not get through. Only "BUSY" is told apart from them.
constexpr std::array<std::string_view, 5> kFailureReplies{"NO CARRIER", "NO DIALTONE", "NO DIAL TONE", "NO ANSWER",
                                                         "ERROR"};

// Fewer waiting characters than this are an "OK" framed by CR LF pairs or less: not read yet.
constexpr std::size_t kReplyThreshold = 6;

// The number of final result codes ("OK", "ERROR") in what the modem sent, one per command.
int answersIn(std::string_view text)
{
    // Only ended lines count: "\r\nOK\r\n\r\nERROR\r\n" gives 2, while "\r\nOK" gives 0 until its
    // line end arrives. Echoed commands and the empty lines between CR and LF match neither word.
    int answers = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            break; // a line not ended yet
        const std::string_view line = text.substr(at, end - at);
        if (line == "OK" || line == "ERROR")
            ++answers;
        at = end + 1;
    }
    return answers;
}

} // namespace

DialBox::DialBox(serial::SerialPort& port, const ModemPorts& ports, const os::Clock& clock, Notices& notices,
                 ui::Dialogs& dialogs)
    : port_(port), ports_(ports), clock_(clock), notices_(notices), dialogs_(dialogs)
{
    port_.onActivity([this] { poll(); });
}

DialBox::~DialBox()
{
    // The handler captures this, so it is taken off before the port is closed and the object goes.
    port_.onActivity({});   // the port outlives the window
    closePort();
}

std::string DialBox::connectedText(DialMode mode)
{
    return std::string(mode == DialMode::Pager ? "호출을 " : "전화를 ") + "하였습니다." +
           " 취소 또는 확인 버튼을 누르십시요. ";
}

std::int64_t DialBox::steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t DialBox::msNow() const { return milliseconds_ ? milliseconds_() : steadyMilliseconds(); }

void DialBox::changed()
{
    if (changed_)
        changed_();
}

void DialBox::closePort()
{
    if (port_.isOpen())
        port_.close();
}

void DialBox::redial(const DialSettings& settings, std::optional<CallParty> party)
{
    closePort();
    dial(settings, std::move(party));
}

void DialBox::dial(const DialSettings& settings, std::optional<CallParty> party)
{
    // A call while another is under way is dropped silently.
    if (state_ != DialState::Idle)
        return;
    DialStringParts parts;
    parts.mode = request_.mode;
    parts.outsideLine = settings.outsideLine;
    parts.number = request_.number;
    parts.callBack = request_.mode == DialMode::Pager ? request_.callBack : std::string();
    parts.voiceMailbox = request_.voiceMailbox;
    std::string refusal;
    const std::optional<std::string> dialString = phonebook::dialString(parts, refusal);
    if (!dialString) {
        // The refusal comes before party_, the display flags or the port are touched, so the box
        // stays idle as it was.
        outcome_ = DialOutcome::Refused;
        dialogs_.inform(refusal, "전화걸기", ui::Icon::Stop);
        return;
    }

    party_ = std::move(party);
    shown_ = true;
    dialButtonsShown_ = false;
    changed();
    dialString_ = *dialString;
    try {
        port_.open(ports_.deviceOf(settings.port), ModemPorts::nameOf(settings.port), serial::PortSettings{});
        port_.clearInput();
        received_.clear();
        port_.write(initString(settings.tone));
        port_.write(kEchoOff);
    } catch (...) {
        // state_ is still Idle here, so undoing the port and the display flags is enough before
        // the error goes on.
        closePort();
        shown_ = false;
        dialButtonsShown_ = true;
        changed();
        throw;
    }
    // The answers to the set-up strings are awaited and then dropped, so that none of them
    // (an ERROR to the init string) is taken for the answer to the dial.
    startedAt_ = msNow();
    outcome_ = DialOutcome::None;
    state_ = DialState::SettingUp;
    changed();
    poll();
}

void DialBox::sendDialString()
{
    // Cleared before the write to drop late set-up answers, and again after it to drop what came
    // in during the write.
    port_.clearInput();
    port_.write(dialString_);
    received_.clear();
    port_.clearInput();
    // The wait counts from here, so time spent on the set-up does not shorten it.
    startedAt_ = msNow();
    state_ = DialState::Waiting;
}

void DialBox::poll()
{
    if (state_ == DialState::SettingUp) {
        if (port_.bytesToWrite() != 0 && msNow() - startedAt_ <= kSetUpAnswerMs)
            return;
        if (port_.bytesAvailable() > 0)
            received_ += port_.readAll();
        // Two commands went out, so two answers end the set-up, ERROR included. With fewer, the
        // dial string goes out at the first poll after 2000 ms.
        if (answersIn(received_) >= 2 || msNow() - startedAt_ > kSetUpAnswerMs) {
            try {
                sendDialString();
            } catch (...) {
                confirm();
                throw;
            }
            changed();
        }
        return;
    }
    if (state_ != DialState::Waiting)
        return;
    // Replies are added to what came before, so that one split over two reads is still seen.
    if (port_.bytesToWrite() == 0 && received_.size() + port_.bytesAvailable() > kReplyThreshold) {
        received_ += port_.readAll();
        if (received_.find("BUSY") != std::string::npos)
            return endWait(DialOutcome::Busy, "BUSY");
        for (std::string_view reply : kFailureReplies)
            if (received_.find(reply) != std::string::npos)
                return endWait(DialOutcome::Failed, std::string(reply));
    }
    // Silence is success: with no known reply, a wait of 10001 ms ends as Connected, while one of
    // 10000 ms goes on.
    if (msNow() - startedAt_ > kWaitMs)
        endWait(DialOutcome::Connected, {});
}

void DialBox::escape()
{
    if (!waiting())
        return;
    outcome_ = DialOutcome::Cancelled;
    cancel();
    notices_.show({"전화걸기가 취소되었습니다.", 0, true});
}

void DialBox::endWait(DialOutcome outcome, const std::string& reply)
{
    // Leaving Waiting first makes poll() do nothing from here on, so the wait cannot end twice
    // while the log and the notice are handled.
    state_ = DialState::Reporting;
    outcome_ = outcome;
    try {
        writeCallLog();
    } catch (...) {
        confirm();
        throw;
    }
    switch (outcome) {
    case DialOutcome::Busy:
        // Only a busy line leads to cancel(), which closes the window as well; the other outcomes
        // confirm and leave it open.
        notices_.show({"통화 중 입니다.", 1, true}, [this] { cancel(); });
        break;
    case DialOutcome::Failed:
        notices_.show({"전화를 걸지 못했습니다. (모뎀 응답: " + reply + ")", 3, true}, [this] { confirm(); });
        break;
    default:
        notices_.show({connectedText(request_.mode), 20, true}, [this] { confirm(); });
        break;
    }
}

void DialBox::writeCallLog()
{
    dbf::WorkArea* area = callLog_ ? callLog_() : nullptr;
    if (!area)
        return;
    dbf::WorkArea& log = *area;
    const std::string number = text::trim(request_.number);
    // The seek is by number, so the othertel order is chosen first. A number found again has its
    // row overwritten, so a repeated call adds no second row.
    log.setOrder("othertel");
    if (!log.seek(number, dbf::SeekMode::Exact))
        log.appendBlank();
    const os::TimeOfDay t = clock_.now();
    // The time part is in milliseconds since midnight: 13:05:09 is 47109 s and gives 47109000.
    const dbf::DateTime when{clock_.today(), ((t.hour * 60 + t.minute) * 60 + t.second) * 1000};
    const std::string callBack = request_.mode == DialMode::Pager ? text::trim(request_.callBack) : std::string();
    log.update([&](dbf::Record& row) {
        if (party_) {
            row.setText("name", party_->name);
            row.setText("company", party_->company);
            row.setNumber("vms", party_->voiceMailbox ? 1 : 0);
        }
        row.setText("othertel", number);
        // Written for phone calls too, where the empty text clears a call-back number left by an
        // earlier pager call.
        row.setText("mytel", callBack);
        row.setValue("nalja", when);
    });
}

// Also the clean-up after a failed dial string or log write, so it must work from SettingUp and
// Reporting alike.
void DialBox::confirm()
{
    closePort();
    state_ = DialState::Idle;
    shown_ = false;
    dialButtonsShown_ = true;
    redialEnabled_ = true;
    changed();
}

void DialBox::cancel()
{
    // confirm() comes first, so the port is closed and the box idle before the window's callback
    // runs.
    confirm();
    if (closeWindow_)
        closeWindow_();
}

} // namespace phonebook
