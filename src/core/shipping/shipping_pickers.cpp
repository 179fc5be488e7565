// The shipping-office console's master pickers: the schedule grid's customer, site and mix
// cells open their forms as a pick for the entry, a queue row's truck cell opens the truck form
// for that row. What the forms hand back reaches the console through its pick target.
#include "core/shipping/shipping_office_console.h"

#include "core/masters/customer_form.h"
#include "core/masters/picker_variables.h"
#include "core/masters/site_form.h"
#include "core/queue/plant_unit.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"

namespace core {
namespace {

std::string trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

// The picker variables and the queue row's plant-link choices, put back when the form did not open.
class ShippingPickerVariables final : public PickerVariables {
public:
    explicit ShippingPickerVariables(Globals& g)
        : PickerVariables(g), ipPos_(g.ip_pos), ipPos2_(g.plant.ip_pos2), head1_(g.plant.HEAD1),
          bp1_(g.plant.BP1_SELE), bp2_(g.plant.BP2_SELE), noRecno_(g.NO_RECNO)
    {
    }
    void restore()
    {
        PickerVariables::restore();
        g_.ip_pos = ipPos_;
        g_.plant.ip_pos2 = ipPos2_;
        g_.plant.HEAD1 = head1_;
        g_.plant.BP1_SELE = bp1_;
        g_.plant.BP2_SELE = bp2_;
        g_.NO_RECNO = noRecno_;
    }

private:
    int ipPos_, ipPos2_, head1_, bp1_, bp2_;
    std::uint32_t noRecno_;
};

} // namespace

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
    case static_cast<int>(ScheduleColumn::MixSpec): form = kMixFormName; codeField = "BCODE"; break;
    default: return;
    }
    dbf::WorkArea* schedule = scheduleArea();
    if (!schedule || entry == 0 || entry > schedule->recordCount())
        return;
    schedule->go(entry);
    ShippingPickerVariables before(g);
    g.HEAD = 0;
    g.LOOK_CODE = trimmed(schedule->text(codeField));
    g.form_chk = FormCheck::of(this);
    g.RECPOS = entry;
    g.isEditing = false;
    if (!screens().open(form, kMainScreenReferenceName))
        before.restore();
}

void ShippingOfficeConsole::pickTruck(int unit, int row)
{
    Globals& g = session_.g;
    dbf::WorkArea* queue = queueArea(unit);
    if (!queue || row < 1 || static_cast<std::uint32_t>(row) > queue->recordCount())
        return;
    queue->go(static_cast<std::uint32_t>(row));
    ShippingPickerVariables before(g);
    plantUnitState(g, unit).currentRow = row;
    g.plant.BP1_SELE = unit == 1 ? 1 : 0;
    g.plant.BP2_SELE = unit == 2 ? 1 : 0;
    g.plant.HEAD1 = 0;
    g.HEAD = 1;
    g.LOOK_CODE = trimmed(queue->text("CNO"));
    g.NO_RECNO = 0;
    g.form_chk = FormCheck::of(this);
    g.isEditing = false;
    if (!screens().open(kTruckFormName, kMainScreenReferenceName))
        before.restore();
}

void ShippingOfficeConsole::putScheduleCell(ScheduleColumn column, const std::string& value)
{
    (void)column;
    (void)value;
    notify(ShippingChange::Schedule);   // the entry holds it already: the grid shows the table
}

} // namespace core
