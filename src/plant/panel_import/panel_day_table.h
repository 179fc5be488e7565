// The unit's pdata folder: the local copies of the panel day file, the panel day table's
// template and the panel day table that an import fills from the parsed day file.
#pragma once

#include "plant/panel_import/panel_day_file.h"
#include "plant/unit/plant_unit.h"
#include "platform/text/date.h"

#include <string>

namespace core {
class Session;
} // namespace core

namespace plant {

// "SUPER1\pdata\dS000000.DBF"
std::string panelDayTemplate(PlantUnit unit);
// "SUPER1\pdata\dS030520.DBF" for 2003.05.20
std::string panelDayTable(PlantUnit unit, const text::Date& date);
// "SUPER1\pdata\da030520.dat"
std::string localPanelCopy(PlantUnit unit, const text::Date& date);

// Copies the template over the panel day table of `date`, opens it exclusively in its work
// area (closing the day's table first when that area holds it) and appends the kept rows of
// `day`, each field's bytes as parsed. Returns the records written. Table and copy failures
// throw.
std::size_t fillPanelDayTable(core::Session& session, PlantUnit unit, const text::Date& date, const PanelDay& day);

} // namespace plant
