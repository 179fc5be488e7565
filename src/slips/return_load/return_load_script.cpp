/*
 * Gives script mode the same return load as the dialog, with the slip chosen by number instead of
 * by SO_POS. The verb holds two functions: one checks the words and returns a message or nothing,
 * the other looks up the record and runs returnLoad.
 */
#include "slips/return_load/return_load_script.h"

#include "core/queue/shipping_console.h"
#include "slips/return_load/return_load.h"

#include <stdexcept>

namespace slips {

namespace {

// The digit limit also bounds the value: six digits end at 999999, which std::stoi can take.
bool isNumber(const std::string& word, std::size_t maxDigits)
{
    return !word.empty() && word.size() <= maxDigits && word.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

core::ScriptVerb returnLoadVerb()
{
    return {
        "return-load",
        true,
        [](const std::vector<std::string>& w) -> std::optional<std::string> {
            // w[0] is the verb itself, so four words mean no time was given. Only the form is
            // checked here; "0" passes as an entry and is left to returnLoad.
            if (w.size() < 4 || w.size() > 5 || !isNumber(w[1], 6) || !isNumber(w[2], 2))
                return std::string("return-load 송장번호 예정번호 송장구분(1-4) [시간] 입니다.");
            if (w[3].size() != 1 || w[3][0] < '1' || w[3][0] > '4')
                return std::string("송장구분은 1에서 4까지입니다: ") + w[3];
            return std::nullopt;
        },
        [](core::Session& session, ui::ScreenHost&, const std::vector<std::string>& w, std::ostream&) {
            auto* console = dynamic_cast<core::ShippingConsole*>(session.g.mave.get());
            if (!console)
                throw std::runtime_error("회차발행은 출하실 화면에서만 할 수 있습니다.");
            const std::uint32_t recno = slipRecordOf(session, std::stoi(w[1]));
            if (recno == 0) {
                console->setStatusText("송장번호 " + w[1] + "번 송장이 없습니다.");
                return false;
            }
            // SO_POS stays on this record even when the return load is then refused.
            session.g.SO_POS = recno;
            const ReturnLoadResult result =
                returnLoad(session, *console, {recno, w[2], w.size() == 5 ? w[4] : std::string("-"), w[3]});
            // Stricter than the dialog, which closes on `done` alone: a slip marked but not issued
            // anew counts as a failed step.
            return result.done && result.issue == core::IssueOutcome::Issued;
        },
    };
}

} // namespace slips
