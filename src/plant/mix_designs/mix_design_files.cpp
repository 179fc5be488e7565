/*
 * Adds, deletes and checks whole mix-design tables, one per series digit. Both changing calls go
 * through acted(), which filters the choice and leaves the accepted digit in the session's
 * combo10, from where they read it back. The file work runs inside step(), whose result decides
 * whether success is reported. A Focus notice follows each add, delete or check, also when nothing
 * was changed.
 */
#include "plant/mix_designs/mix_design_files.h"

#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "plant/unit/plant_unit.h"
#include "platform/files/file_copy.h"

#include <filesystem>

namespace plant {
namespace fs = std::filesystem;

namespace {

constexpr const char* kModule = "mdesign";

} // namespace

MixDesignFiles::MixDesignFiles(core::Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session)
{
    session_.g.FORM_NAME = this;
}

std::string_view MixDesignFiles::formName() const { return core::kPlantMixDesignFilesForm; }

bool MixDesignFiles::open()
{
    // Resets the shared choice, so a digit left from an earlier use does not remain.
    session_.g.combo10 = "0";
    notify(MixFilesChange::Everything);
    return true;
}

// A digit other than "0" chosen: combo10 takes it. A choice that is no digit is refused.
bool MixDesignFiles::acted(const std::string& series)
{
    // This test comes first, so a non-digit gets a message, while "0" is turned away silently
    // below; in both cases combo10 keeps its value.
    if (!isSeries(series)) {
        session_.dialogs.inform(seriesError(series), "배합 자료", ui::Icon::Exclamation);
        return false;
    }
    if (series == "0")
        return false;
    session_.g.combo10 = series;
    return true;
}

bool MixDesignFiles::addChosen(const std::string& series)
{
    bool added = false;
    if (acted(series)) {
        const std::string d = session_.g.combo10;
        const fs::path target = session_.resolve(mixDesignTable("C:", d));
        // Series 1 is tested before the file's existence, so it gets its own message whether or
        // not its table is there, and the copy below never has the same source and target.
        if (d == "1") {
            session_.dialogs.inform("1번 배합화일은 복사의 원본입니다. 추가하지 않았습니다.", "배합 자료");
        } else if (fs::exists(target)) {
            session_.dialogs.inform(d + "번 배합화일이 이미 있습니다. 추가하지 않았습니다.", "배합 자료");
        } else {
            added = step(kModule, 1, "COPY FILE MDESIGN1.DBF TO MDESIGN" + d + ".DBF",
                         [&] { files::copyFile(session_.resolve(mixDesignTable("C:", "1")), target); });
            if (added)
                session_.dialogs.inform(d + "번 배합화일 추가했습니다.");
        }
    }
    notify(MixFilesChange::Focus);
    return added;
}

bool MixDesignFiles::deleteChosen(const std::string& series)
{
    bool deleted = false;
    if (acted(series)) {
        const std::string d = session_.g.combo10;
        const fs::path target = session_.resolve(mixDesignTable("C:", d));
        // A missing table is reported first; the settings form's series counts as in use just
        // while super_name is set.
        if (!fs::exists(target)) {
            session_.dialogs.inform(d + "번 배합화일이 없습니다.", "배합 자료");
        } else if (session_.g.super_name && d == session_.g.MMSX_org) {
            session_.dialogs.inform(d + "번 배합화일은 설정 화면에서 쓰고 있어 삭제할 수 없습니다.", "배합 자료",
                                    ui::Icon::Exclamation);
        } else {
            deleted = step(kModule, 2, "DELETE FILE MDESIGN" + d + ".DBF", [&] { fs::remove(target); });
            if (deleted)
                session_.dialogs.inform(d + "번 배합화일 삭제했습니다.");
        }
    }
    notify(MixFilesChange::Focus);
    return deleted;
}

std::string MixDesignFiles::check()
{
    std::string list;
    step(kModule, 3, "FILE(MDESIGN<d>.DBF)", [&] {
        // Each missing digit is followed by a carriage return: with 2 and 5 missing the list is
        // "2\r5\r" and the message text is appended to it. An empty list means all nine exist.
        for (char d = '1'; d <= '9'; ++d)
            if (!fs::exists(session_.resolve(mixDesignTable("C:", std::string(1, d)))))
                list += std::string(1, d) + "\r";
    });
    const std::string shown = list.empty() ? "배합자료 화일이 모두 있습니다." : list + "번 배합자료 화일 없습니다.";
    session_.dialogs.inform(shown);
    notify(MixFilesChange::Focus);
    return shown;
}

} // namespace plant
