// Where the two plant units' screens differ, as one table: the shared code reads a unit's row
// and behaves alike in everything the row does not name.
#pragma once

#include "plant/unit/plant_unit.h"

namespace plant {

// The data reading's second choice.
enum class SecondChoice {
    PanelImport,  // the batching panel's day file imported and its batch list printed
    OldPanelText, // the old panel text file copied from the share, trimmed and printed
};

struct UnitDifferences {
    // The family folder of the share's day slip file `<SHA_D>\<family>VONTA\SODBF\`:
    // nullptr takes the configured share folder Def_dir, a text is fixed ("VURUZO\").
    const char* fixedShareFamily;
    // The slip reading copies the share's day slip file into the unit's folder and reads the
    // copy; without it, the slips are appended from the share's file, opened read only.
    bool copiesDaySlipFile;
    // The data reading's status boxes show the zero byte counters when it opens.
    bool zeroCountersAtOpen;
    SecondChoice secondChoice;
    // Form names of the unit's settings form and day slip list.
    const char* settingsForm;
    const char* daySlipListForm;
};

const UnitDifferences& differencesOf(PlantUnit unit);

} // namespace plant
