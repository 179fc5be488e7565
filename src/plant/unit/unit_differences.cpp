/*
 * Keeps one row of differences per unit and returns a reference that stays valid throughout.
 */
#include "plant/unit/unit_differences.h"

#include "core/screens/screen_names.h"

namespace plant {

namespace {

// Unit 1 comes first, as differencesOf indexes by position.
constexpr UnitDifferences kUnits[] = {
    {nullptr, true, false, SecondChoice::PanelImport, core::kPlantUnit1SettingsForm, core::kPlantUnit1DaySlipListForm},
    {"VURUZO\\", false, true, SecondChoice::OldPanelText, core::kPlantUnit2SettingsForm,
     core::kPlantUnit2DaySlipListForm},
};

} // namespace

const UnitDifferences& differencesOf(PlantUnit unit) { return kUnits[unit == PlantUnit::first() ? 0 : 1]; }

} // namespace plant
