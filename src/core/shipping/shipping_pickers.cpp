// The shipping-office console's master pickers: the schedule grid's customer, site and mix
// cells open their forms as a pick for the entry, a queue row's truck cell opens the truck form
// for that row. What the forms hand back reaches the console through its pick target.
#include "core/shipping/shipping_office_console.h"

#include "core/masters/customer_form.h"
#include "core/masters/master_form_opener.h"
#include "core/masters/site_form.h"
#include "core/queue/plant_unit.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "platform/text/bytes.h"

namespace core {

void ShippingOfficeConsole::pickForEntry(std::uint32_t entry, int column)
{
    Globals& g = session_.g;
    if (g.임의발행 != 0 || g.수정발행 != 0 || g.회차발행 != 0 || g.재발행 != 0)
        return;
    const char* form = nullptr;
    const char* codeField = nullptr;
    switch (column + 1) {
    case static_cast<int>(ScheduleColumn::CustomerCode):
    case static_cast<int>(ScheduleColumn::CustomerName): form = kCustomerFormName; codeField = "SCODE"; break;
    case static_cast<int>(ScheduleColumn::SiteCode):
    case static_cast<int>(ScheduleColumn::SiteName): form = kSiteFormName; codeField = "HCODE"; break;
    case static_cast<int>(ScheduleColumn::MixCode):
    case static_cast<int>(ScheduleColumn::MixSpec):
        form = kMixFormName;
        codeField = "BCODE";
        break;
    default: return;
    }
    dbf::WorkArea* schedule = scheduleArea();
    if (!schedule || entry == 0 || entry > schedule->recordCount())
        return;
    schedule->go(entry);
    openMasterForm(g, *this, form, kMainScreenReferenceName,
                   {0, text::trim(schedule->text(codeField)), false, entry, {}});
}

void ShippingOfficeConsole::pickTruck(int unit, int row)
{
    Globals& g = session_.g;
    dbf::WorkArea* queue = queueArea(unit);
    if (!queue || row < 1 || static_cast<std::uint32_t>(row) > queue->recordCount())
        return;
    queue->go(static_cast<std::uint32_t>(row));
    openMasterForm(g, *this, kTruckFormName, kMainScreenReferenceName,
                   {1, text::trim(queue->text("CNO")), false, std::nullopt, [unit, row](Globals& v) {
                        plantUnitState(v, unit).currentRow = row;
                        v.plant.BP1_SELE = unit == 1 ? 1 : 0;
                        v.plant.BP2_SELE = unit == 2 ? 1 : 0;
                        v.plant.HEAD1 = 0;
                        v.NO_RECNO = 0;
                    }});
}

void ShippingOfficeConsole::putScheduleCell(ScheduleColumn column, const std::string& value)
{
    (void)column;
    (void)value;
    notify(ShippingChange::Schedule);   // the entry holds it already: the grid shows the table
}

} // namespace core
