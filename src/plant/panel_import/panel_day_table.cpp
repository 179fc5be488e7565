#include "plant/panel_import/panel_day_table.h"

#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/files/file_copy.h"

#include <stdexcept>

namespace plant {

namespace {

std::string pdata(PlantUnit unit) { return unit.folder() + "pdata\\"; }

} // namespace

std::string panelDayTemplate(PlantUnit unit) { return pdata(unit) + "dS000000.DBF"; }

std::string panelDayTable(PlantUnit unit, const text::Date& date)
{
    return pdata(unit) + "dS" + date.dayStamp() + ".DBF";
}

std::string localPanelCopy(PlantUnit unit, const text::Date& date)
{
    return pdata(unit) + "da" + date.dayStamp() + ".dat";
}

std::size_t fillPanelDayTable(core::Session& session, PlantUnit unit, const text::Date& date, const PanelDay& day)
{
    const int area = core::area::kPlantPanelDay.number;
    // A copy over the table that the area still holds from the day's last import would not
    // be seen by the open table.
    if (session.areas.isOpen(area))
        session.areas.close(area);
    const auto table = session.resolve(panelDayTable(unit, date));
    files::copyFile(session.resolve(panelDayTemplate(unit)), table);
    dbf::WorkArea& panel =
        session.areas.openTable(area, table, std::string(core::area::kPlantPanelDay.alias), dbf::OpenMode::Exclusive);
    panel.zap();
    const dbf::StructurePtr& structure = panel.source().structure();
    for (const PanelLine& line : day.rows) {
        if (static_cast<int>(line.fields.size()) != structure->fieldCount())
            throw std::invalid_argument("panel day line " + std::to_string(line.line) + " does not fit the table");
        dbf::Record row(structure);
        for (int f = 0; f < structure->fieldCount(); ++f) {
            if (static_cast<int>(line.fields[static_cast<std::size_t>(f)].size()) != structure->field(f).width)
                throw std::invalid_argument("panel day line " + std::to_string(line.line) + " does not fit the table");
            row.setFieldBytes(f, line.fields[static_cast<std::size_t>(f)]);
        }
        panel.append(row);
    }
    panel.goTop();
    return day.rows.size();
}

} // namespace plant
