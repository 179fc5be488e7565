// The direct mix entry "MIXBROW": the mix-design table the day slip list opened in its work
// area, in an editable browse window in CODE order; the record current when the window closes
// becomes the load's mix. Before the window opens, GOL1 to GOL4 of every mix take its gravels.
#pragma once

#include "plant/settings/settings_grids.h"
#include "platform/ui/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Session;
} // namespace core

namespace plant {

enum class MixEntryChange { Everything, Rows };

inline constexpr const char* kMixEntryTitle = " >  배합재료량 직접입력   [종료=ESC키 ]  < ";

class DirectMixEntry final : public ui::ScreenController<MixEntryChange> {
public:
    DirectMixEntry(core::Session& session, ui::ScreenHost& screens);
    std::string_view formName() const override;

    bool open();
    // The 22 columns; G1 to G4 are the fields PP's map names (empty where it names none).
    const std::vector<GridColumn>& columns() const { return columns_; }

    bool storeCell(std::uint32_t recno, int column, const std::string& utf8);
    std::optional<std::uint32_t> appendRow(std::uint32_t current);
    bool toggleDeleteMark(std::uint32_t recno);
    // The row the cursor stands on.
    void rowChanged(std::uint32_t recno) { current_ = recno; }
    // The window has closed: the current mix (a new blank one when there is none) goes to the
    // day slip list.
    void closed();

private:
    core::Session& session_;
    std::vector<GridColumn> columns_;
    std::uint32_t current_ = 0;
    bool closed_ = false;
};

} // namespace plant
