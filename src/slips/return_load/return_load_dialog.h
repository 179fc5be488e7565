// The return-load dialog `hoycar` ("회차발행"): the slip at SO_POS of today's slip file shown,
// the target entry, the load time and the new slip kind taken; Enter in the kind box carries
// out the return load (return_load.h) through the shipping-office console and closes it.
#pragma once

#include "core/screens/screen_names.h"
#include "platform/ui/screen.h"

#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace slips {

inline constexpr const char* kReturnLoadCaption = "회차발행";
// What the console's status line says while an editable box has the focus (UTF-8).
inline constexpr const char* kTargetEntryPrompt = "회차할곳의 예정코드를 입력하세요";
inline constexpr const char* kLoadTimePrompt = "시간을 입력하세요 -- 『-』는 자동";
inline constexpr const char* kNewKindPrompt = "『Enter』확인";

enum class ReturnLoadChange {
    Boxes,  // every box
    Closed, // the dialog is done
};

// The old slip as the read-only boxes show it (UTF-8).
struct ReturnLoadSlip {
    std::string code, customer, site, mixCode, mixSpec, volume, truck, driver, time, kind;
};

class ReturnLoadDialog final : public ui::ScreenController<ReturnLoadChange> {
public:
    ReturnLoadDialog(core::Session& session, ui::ScreenHost& screens);
    std::string_view formName() const override { return core::kReturnLoadDialog; }

    // Reads the slip at SO_POS; the target entry starts as its entry, the time as "-", the
    // kind as its kind. False when a failure was answered with "end the program".
    bool open();

    const ReturnLoadSlip& slip() const { return slip_; }
    const std::string& targetEntry() const { return target_; }
    const std::string& loadTime() const { return time_; }
    const std::string& newKind() const { return kind_; }
    void setTargetEntry(std::string utf8) { target_ = std::move(utf8); }
    void setLoadTime(std::string utf8) { time_ = std::move(utf8); }
    void setNewKind(std::string utf8) { kind_ = std::move(utf8); }

    // An editable box got the focus: its prompt in the console's status line.
    void focusTargetEntry();
    void focusLoadTime();
    void focusNewKind();

    // Enter in the kind box. A refused value keeps the dialog open (the refusal in the status
    // line) unless the slip itself cannot be returned (deleted, returned already, gone) or the
    // main console is no shipping-office console; then, as after a return load, it is closed.
    void enterInNewKind();
    bool closed() const { return closed_; }

private:
    void status(const std::string& utf8);

    core::Session& session_;
    ReturnLoadSlip slip_;
    std::string target_, time_ = "-", kind_;
    bool closed_ = false;
};

} // namespace slips
