// The slip actions `del_input`: one routine over the key codes that the slip correction screen
// passes from its buttons and from the keys typed in its grid. Each works on the current slip
// of the work copy IM_SONG (area 13) and writes the same change into the day slip file (area 4)
// at the same record number (SO_POS), each under that record's lock; the day file's record
// decides, and the work copy's row takes what was written there.
//
// Delete and restore settle the slip's schedule entry from its valid slips
// (entry_settlement.h). Reissue, corrected issue, unit swap and trip-count mark refuse a
// deleted or return-load slip, which they would make valid again without its volume on its
// entry; the return-load issue refuses one too, having no load to send on. A row whose
// day-file record of the same number is another slip (or none: a row copied in the
// correction screen) is refused, as is a unit swap of a BNO outside 1-4. A refusal writes
// nothing into the day file and says why in the main console's status line.
#pragma once

#include <functional>
#include <string>

namespace core {
class Session;
} // namespace core

namespace ui {
class ScreenHost;
} // namespace ui

namespace slips {

// The key codes as the key events deliver them, and as the buttons pass them.
namespace slip_key {
inline constexpr int Delete = 7;        // Del
inline constexpr int Restore = 22;      // Ins
inline constexpr int ReturnLoad = -1;   // F2
inline constexpr int Reissue = -2;      // F3
inline constexpr int Corrected = -3;    // F4
inline constexpr int UnitSwap = -4;     // F5
inline constexpr int TripMark = -5;     // F6
inline constexpr int PeriodReview = 77; // capital M
} // namespace slip_key

// The title of every action's question.
inline constexpr const char* kSlipActionTitle = "아니오 예";

struct SlipActionResult {
    enum class Kind {
        NoAction, // the key is no action
        Declined, // No at the question: nothing changed
        Refused,  // nothing written into the day file; `message` says why
        Done,     // the action ran (or opened its screen)
    };
    Kind kind = Kind::NoAction;
    std::string message; // UTF-8: the refusal or what was done, as the status line shows it
};

class SlipActions {
public:
    // `opener`: the reference name the screens opened from here are opened for (the slip
    // correction screen's, sujung_name). `release`: releases the slip correction screen, its
    // closing steps run (the return-load issue).
    SlipActions(core::Session& session, ui::ScreenHost& screens, std::string opener, std::function<void()> release);

    // The action of key code `nkey` on the work copy's current record.
    SlipActionResult del_input(int nkey);

private:
    SlipActionResult writeStatus(int nkey);
    SlipActionResult returnLoad();
    SlipActionResult periodReview();

    core::Session& session_;
    ui::ScreenHost& screens_;
    std::string opener_;
    std::function<void()> release_;
};

// The question of an action key; empty for a key that asks none (period review, no action).
std::string slipActionQuestion(int nkey);

} // namespace slips
