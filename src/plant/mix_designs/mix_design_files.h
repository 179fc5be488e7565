// The mix-design file dialog: the tables MDESIGN1 to MDESIGN9 of the mix-design folder on drive
// C: as whole files. A series is added as a copy of series 1, deleted, and the missing series
// listed; "0" means no action, and a choice that is no digit 0-9 is refused.
#pragma once

#include "platform/ui/screen.h"

#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace plant {

enum class MixFilesChange { Everything, Focus };

class MixDesignFiles final : public ui::ScreenController<MixFilesChange> {
public:
    MixDesignFiles(core::Session& session, ui::ScreenHost& screens);
    std::string_view formName() const override;

    // Both boxes show "0" at open.
    bool open();

    // The add and delete boxes confirmed or left with `series`: true when a file was changed.
    // Series 1 cannot be its own copy, an existing table is not replaced, a missing one is not
    // deleted, and the series the settings form shows is not deleted: each with a message.
    bool addChosen(const std::string& series);
    bool deleteChosen(const std::string& series);
    // "확  인": the list of missing series 1 to 9; the text shown.
    std::string check();

private:
    bool acted(const std::string& series);
    core::Session& session_;
};

} // namespace plant
