#include "plant/settings/views/settings_form_screen.h"

#include "core/screens/screen_names.h"
#include "plant/conditions/views/data_conditions_view.h"
#include "plant/settings/views/settings_form_view.h"

namespace plant {

core::ScreenDeclaration settingsFormScreen(PlantUnit unit)
{
    core::ScreenDeclaration d;
    d.formName = unit.settingsForm();
    d.referenceName = core::kPlantSettingsReferenceName;
    d.controller = [unit](core::Session& session, ui::ScreenHost& host) -> std::unique_ptr<ui::Screen> {
        return std::make_unique<SettingsForm>(session, host, unit);
    };
    d.view = [](std::unique_ptr<ui::Screen> controller, core::Session& session) -> QWidget* {
        return new SettingsFormView(std::unique_ptr<SettingsForm>(static_cast<SettingsForm*>(controller.release())),
                                    session);
    };
    return d;
}

core::ScreenDeclaration dataConditionsScreen()
{
    return ui::declareScreen<DataConditions, DataConditionsView, core::Session>(core::kPlantDataConditionsForm);
}

} // namespace plant
