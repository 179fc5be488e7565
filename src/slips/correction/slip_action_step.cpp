/*
 * Lets a script run one slip action without the correction screen. The check function vets the
 * words with the same two parsers that run uses later, so run can dereference their results. The
 * run function refills the work copy, puts its cursor on the slip and then calls del_input, which
 * acts on that current record.
 */
#include "slips/correction/slip_action_step.h"

#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "platform/dbf/work_area.h"
#include "slips/actions/slip_actions.h"
#include "slips/correction/slip_work_copy.h"

#include <charconv>
#include <string>

namespace slips {
namespace {

constexpr const char* kUsage = "slip 송장번호 delete|restore|reissue|swap|mark";

std::optional<int> slipNumberIn(const std::string& word)
{
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be digits in range: "12a" stops the parse before the end and is refused,
    // while "0012" passes as 12.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < 1 || value > 999999)
        return std::nullopt;
    return value;
}

void say(core::Session& session, const std::string& utf8)
{
    if (session.g.mave)
        session.g.mave->setStatusText(utf8);
}

} // namespace

std::optional<int> slipStepKey(std::string_view word)
{
    if (word == "delete")
        return slip_key::Delete;
    if (word == "restore")
        return slip_key::Restore;
    if (word == "reissue")
        return slip_key::Reissue;
    if (word == "swap")
        return slip_key::UnitSwap;
    if (word == "mark")
        return slip_key::TripMark;
    return std::nullopt;
}

core::ScriptVerb slipActionVerb()
{
    core::ScriptVerb verb;
    verb.verb = "slip";
    verb.onShippingConsole = true;
    verb.check = [](const std::vector<std::string>& words) -> std::optional<std::string> {
        if (words.size() != 3)
            return std::string("단계의 형식: ") + kUsage;
        if (!slipNumberIn(words[1]))
            return "송장번호는 1에서 999999까지입니다: " + words[1];
        if (!slipStepKey(words[2]))
            return std::string("처리는 delete, restore, reissue, swap, mark 가운데 하나입니다: ") + words[2];
        return std::nullopt;
    };
    verb.run = [](core::Session& session, ui::ScreenHost& screens, const std::vector<std::string>& words,
                  std::ostream&) {
        // Dereferenced without a test, as check has to have accepted these words first.
        const int cono = *slipNumberIn(words[1]);
        dbf::WorkArea& copy = fillSlipWorkCopy(session);
        // The cursor must stand on the slip before del_input is called.
        if (!findSlip(copy, cono)) {
            say(session, "송장 " + std::to_string(cono) + "번이 오늘 송장에 없습니다.");
            return false;
        }
        // The empty callback stands where the screen passes its release: there is no window to
        // close here.
        SlipActions actions(session, screens, core::kSlipCorrectionReferenceName, {});
        const SlipActionResult result = actions.del_input(*slipStepKey(words[2]));
        return result.kind == SlipActionResult::Kind::Done;
    };
    return verb;
}

} // namespace slips
