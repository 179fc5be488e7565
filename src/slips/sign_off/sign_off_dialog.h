// The sign-off boxes dialog "gul" ("결재"), opened by the daily report screen's "결재난 수정":
// the five titles and the box count of the current report's sign-off row, each written into
// the row as its box is left. "완 료" loads the boxes again (gul) and closes; "취  소" closes.
// It edits the row of the report it was opened for, also when the report screen prints
// another kind meanwhile.
#pragma once

#include "core/screens/screen_names.h"
#include "platform/ui/screen.h"
#include "slips/sign_off/sign_off.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace slips {

enum class SignOffChange { Row };

inline constexpr const char* kSignOffCaption = "결재";

class SignOffDialog final : public ui::ScreenController<SignOffChange> {
public:
    SignOffDialog(core::Session& session, ui::ScreenHost& screens);
    std::string_view formName() const override { return core::kSignOffDialog; }

    // gul: the current report's row, made when missing. False when a failure ended the program.
    bool open();
    std::uint32_t row() const { return recno_; }
    SignOffRow shown() const;

    // A title box (1 to 5) left with `utf8`.
    bool titleLeft(int box, const std::string& utf8);
    // The count box left with `typed`: 1 to 5, else a message and nothing written; false then.
    bool countLeft(const std::string& typed);
    // "완 료": the boxes loaded again (gul).
    bool done();

private:
    core::Session& session_;
    std::uint32_t recno_ = 0;
};

} // namespace slips
