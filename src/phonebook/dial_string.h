// What the dialler sends to the modem, byte for byte, and the rules for the numbers in it: a
// number may hold only what a dial string may hold, so a stored number can never add a
// command or a line end of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phonebook {

enum class DialMode { Phone = 1, Mobile = 2, Pager = 3 };

// The volume choice of the settings page: 1 "크게", 2 "중간", 3 "작게", 4 "MUTE".
// The speaker volume of the modem: "AT&C1X3L3\r" loud, L2 medium, L1 soft, L0 mute (the lowest
// setting, off on most modems). Any other value is the medium volume.
std::string initString(int tone);
inline constexpr std::string_view kEchoOff = "ATE0\r";

// The number as it goes into a dial string: "+" becomes a pause of six commas. Refuses (with
// the Korean message) a number holding anything but digits, "*", "#", ",", "-", "+", "W", "P"
// and "T".
struct CleanNumber {
    std::string digits;        // empty with a message when refused
    std::string refusal;
};
CleanNumber dialable(std::string_view number, std::string_view what);

struct DialStringParts {
    DialMode mode = DialMode::Phone;
    std::string outsideLine;   // the outside-line digit, trimmed; empty for none
    std::string number;        // trimmed
    std::string callBack;      // trimmed; pager calls only
    bool voiceMailbox = false;
};
// "ATDT" [d ","] number [",,,,," ["1,"] callback "*,*"] CR; std::nullopt with `refusal` set
// when a part holds what a dial string may not (or the number is empty).
std::optional<std::string> dialString(const DialStringParts& parts, std::string& refusal);

// The numbers of a `tel` text: one per comma-separated part, in order.
std::vector<std::string> numbersOf(std::string_view tel);
// A picked number: trimmed; digits and "-" kept, "+" made six commas, everything else dropped.
std::string pickedNumber(std::string_view row);

} // namespace phonebook
