#include "plant/past_day/views/past_day_screens.h"

#include "core/screens/screen_names.h"
#include "plant/day_list/views/day_slip_list_view.h"
#include "plant/mix_designs/views/mix_design_files_view.h"
#include "plant/mix_entry/views/direct_mix_entry_view.h"
#include "plant/past_day/views/data_reading_view.h"
#include "plant/unit/unit_differences.h"

namespace plant {

core::ScreenDeclaration dataReadingScreen()
{
    return ui::declareScreen<DataReading, DataReadingView, core::Session>(core::kPlantDataReadingForm,
                                                                          core::kPlantDataReadingReferenceName);
}

core::ScreenDeclaration daySlipListScreen(PlantUnit unit)
{
    core::ScreenDeclaration d;
    d.formName = differencesOf(unit).daySlipListForm;
    d.referenceName = core::kPlantDaySlipListReferenceName;
    d.controller = [unit](core::Session& session, ui::ScreenHost& host) -> std::unique_ptr<ui::Screen> {
        return std::make_unique<DaySlipList>(session, host, unit);
    };
    d.view = [](std::unique_ptr<ui::Screen> controller, core::Session& session) -> QWidget* {
        return new DaySlipListView(std::unique_ptr<DaySlipList>(static_cast<DaySlipList*>(controller.release())),
                                   session);
    };
    return d;
}

core::ScreenDeclaration directMixEntryScreen()
{
    return ui::declareScreen<DirectMixEntry, DirectMixEntryView, core::Session>(core::kPlantMixEntryForm);
}

core::ScreenDeclaration mixDesignFilesScreen()
{
    return ui::declareScreen<MixDesignFiles, MixDesignFilesView, core::Session>(
        core::kPlantMixDesignFilesForm, core::kPlantMixDesignFilesReferenceName);
}

} // namespace plant
