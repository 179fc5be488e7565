/*
 * Controls the sign-off dialog: open() fixes the row, and each box that is left writes straight
 * into it. No copy of the row is kept; the view gets it through shown(), which reads the table
 * each time.
 */
#include "slips/sign_off/sign_off_dialog.h"

#include "core/session/session.h"
#include "platform/text/bytes.h"

#include <charconv>

namespace slips {

SignOffDialog::SignOffDialog(core::Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session)
{
}

bool SignOffDialog::open()
{
    const bool opened = step("결재난대화상자.Load", 1, "DO gul", [this] { recno_ = gul(session_); });
    notify(SignOffChange::Row);
    return opened;
}

// Record 0 means open() found no row, and then the boxes are empty.
SignOffRow SignOffDialog::shown() const { return recno_ == 0 ? SignOffRow{} : readSignOffRow(session_, recno_); }

bool SignOffDialog::titleLeft(int box, const std::string& utf8)
{
    return step("결재난대화상자.Text.LostFocus", box, "REPLACE man" + std::to_string(box),
                [this, box, &utf8] { writeSignOffTitle(session_, recno_, box, utf8); });
}

bool SignOffDialog::countLeft(const std::string& typed)
{
    const std::string digits = text::trim(typed);
    int count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // from_chars stops at the first character that is no digit, so "3x" gives 3 with `end` short
    // of the text and is refused.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || count < 1
        || count > kMaxSignOffBoxes) {
        session_.dialogs.inform("결재 칸수는 1에서 5까지만 넣을 수 있습니다.", kSignOffCaption, ui::Icon::Exclamation);
        // Makes the view put the stored count back over the refused one.
        notify(SignOffChange::Row);
        return false;
    }
    return step("결재난대화상자.Text6.LostFocus", 1, "REPLACE no1",
                [this, count] { writeSignOffCount(session_, recno_, count); });
}

bool SignOffDialog::done()
{
    // Goes by the FINAME of this moment, not by recno_.
    return step("결재난대화상자.Command1.Click", 1, "DO gul", [this] { gul(session_); });
}

} // namespace slips
