// The batch computation's inputs read from a plant unit's tables: a row of the day slip list,
// the unit's settings of PP record 1, RAND record 1, the ETC print conditions and the BATCH
// rows, and a mix-design record as its list of field values.
#pragma once

#include "plant/batch_sheet/batch_computation.h"

#include <array>
#include <string>

namespace dbf {
class Record;
class WorkArea;
} // namespace dbf

namespace plant {

// TIME, SNO, BCODE, LUBE and the moisture, grading and recycled-water fields of a day-list row.
LoadRow loadRowOf(const dbf::Record& row);
// MOISS1, MOISS2, MOISS3, MOISG1, MOISG2: the moistures the sheet prints under each batch.
std::array<text::Decimal, 5> printedMoistures(const dbf::Record& row);

// The record's fields in field order as numbers; a field that is not a number counts 0.
MixDesignFields mixFieldsOf(const dbf::Record& mix);

// The ETC print conditions a run takes.
struct PrintConditions {
    std::string startTime, endTime; // stime, etime as stored (four characters)
    text::Decimal dilution1, dilution2;
    int startPage = 0;
};
PrintConditions printConditionsOf(const dbf::Record& etc);

// PP record 1, RAND record 1, the dilution ratios and every BATCH row in the area's order;
// `moistureMethod` is HHON.
UnitSettings unitSettingsOf(const dbf::Record& pp, const dbf::Record& rand, const PrintConditions& conditions,
                            dbf::WorkArea& batch, int moistureMethod);

} // namespace plant
