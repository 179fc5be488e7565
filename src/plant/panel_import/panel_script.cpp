#include "plant/panel_import/panel_script.h"

#include "plant/panel_import/batch_list.h"
#include "plant/panel_import/panel_import.h"
#include "plant/settings/settings_form.h"
#include "platform/files/file_bytes.h"
#include "platform/files/replacement_file.h"

#include <ostream>

namespace plant {

namespace {

std::optional<std::string> check(const std::vector<std::string>& w)
{
    if (w.size() != 5)
        return "plant panel 단계는 'plant 1 panel yyyy.mm.dd 화일' 입니다.";
    const auto date = text::Date::fromDotted(w[3]);
    if (!date || date->isBlank())
        return "날짜가 올바르지 않습니다 (yyyy.mm.dd): " + w[3];
    return std::nullopt;
}

bool run(core::Session& session, ui::ScreenHost& screens, const std::vector<std::string>& w, std::ostream& out)
{
    const PlantUnit unit = *PlantUnit::fromHogi(w[1]);
    const std::string line = "plant " + w[1] + " panel " + w[3];
    if (unit != PlantUnit::first()) {
        out << line << ": 판넬 자료 읽기는 1호기만 있습니다.\n";
        return false;
    }
    try {
        session.g.HOGI = unit.hogi();
        // The settings form's opening steps put the unit's tables in their areas and read
        // config.su1 into PSHA_D and PDef_dir; the form itself is not shown.
        SettingsForm form(session, screens, unit);
        std::string failure;
        form.setFailureHandler([&failure](const ui::ErrorReport& report) {
            failure = report.statement + ": " + report.text;
            return false;
        });
        if (!form.open()) {
            out << line << ": " << failure << '\n';
            return false;
        }
        const auto date = panelWorkDate(session, w[3]);
        if (!date || !loadPanelDay(session, unit, *date)) {
            out << line << ": 읽지 않았습니다.\n";
            return false;
        }
        const BatchList list = writeBatchList(session);
        files::ReplacementFile copy{std::filesystem::path(w[4])};
        copy.write(files::readFileBytes(list.file));
        copy.commit();
        out << line << " batches " << list.batches << " m3 " << list.m3.toString() << '\n';
        return true;
    } catch (const std::exception& error) {
        out << line << ": " << error.what() << '\n';
        return false;
    }
}

} // namespace

core::ScriptVerb plantPanelVerb()
{
    core::ScriptVerb verb;
    verb.verb = "panel";
    verb.onShippingConsole = false;
    verb.check = check;
    verb.run = run;
    return verb;
}

} // namespace plant
