// The schedule grid's master forms: the pickers opened from its cells, the typed customer,
// site and mix codes looked up in their masters, the header clicks and the remark's truck view.
#include "core/schedule/schedule_grid.h"

#include "core/masters/master_form_opener.h"
#include "core/masters/mix_spec.h"
#include "core/schedule/schedule_console.h"
#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/record.h"
#include "platform/dbf/work_area.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/ui/screen_host.h"

namespace core {
namespace {

// The first row of `master`, in its current order, whose `field` begins with `prefix`; the
// master stands on it, or at its end when there is none.
bool findByPrefix(dbf::WorkArea& master, const char* field, const std::string& prefix)
{
    master.goTop();
    return master.locate([field, &prefix](const dbf::Record& r) { return r.text(field).rfind(prefix, 0) == 0; });
}

} // namespace

bool ScheduleGrid::openPicker(const char* form, int head, std::string lookCode, std::uint32_t recpos)
{
    return openMasterForm(session_.g, console_.consoleScreen(), form, kMainScreenReferenceName,
                          {head, std::move(lookCode), false, recpos, {}});
}

void ScheduleGrid::openMaintenance(const char* form)
{
    openMasterForm(session_.g, console_.consoleScreen(), form, kMainScreenReferenceName, MasterFormCall::maintenance());
}

void ScheduleGrid::lookUpCustomer(std::uint32_t recno, const std::string& typed)
{
    dbf::WorkArea* schedule = entry(recno);
    dbf::WorkArea* customers = session_.areas.find(area::kCustomers.number);
    if (!schedule || !customers)
        return;
    if (schedule->number("CH") > text::Decimal(0)) {
        notify(ScheduleChange::Rows); // the stored code shows again
        return;
    }
    const std::string look = text::trim(text::utf8ToCp949(typed));
    if (look.empty() || !findByPrefix(*customers, "GCODE", look)) {
        customers->goTop();
        openPicker(kCustomerFormName, 1, look, recno);
        return;
    }
    const std::string code = customers->text("GCODE"), name = customers->text("GERAE");
    schedule->update([&](dbf::Record& r) {
        r.setText("SCODE", code);
        r.setText("SAHO", name);
    });
    notify(ScheduleChange::Rows);
}

void ScheduleGrid::lookUpSite(std::uint32_t recno, const std::string& typed)
{
    dbf::WorkArea* schedule = entry(recno);
    dbf::WorkArea* sites = session_.areas.find(area::kSites.number);
    if (!schedule || !sites)
        return;
    if (schedule->number("CH") > text::Decimal(0)) {
        notify(ScheduleChange::Rows);
        return;
    }
    const std::string look = text::trim(text::utf8ToCp949(typed));
    if (look.empty() || !findByPrefix(*sites, "HCODE", look)) {
        sites->goTop();
        openPicker(kSiteFormName, 1, look, recno);
        return;
    }
    const std::string code = sites->text("HCODE"), name = sites->text("HYUNJANG");
    schedule->update([&](dbf::Record& r) {
        r.setText("HCODE", code);
        r.setText("HYUN", name);
    });
    notify(ScheduleChange::Rows);
}

// A blank mix code opens the picker, as a code no mix begins with does.
void ScheduleGrid::lookUpMix(std::uint32_t recno, const std::string& typed)
{
    dbf::WorkArea* schedule = entry(recno);
    dbf::WorkArea* mixes = session_.areas.find(area::kMixes.number);
    if (!schedule || !mixes)
        return;
    const std::string look = text::utf8ToCp949(typed);
    const std::string prefix = text::trim(look);
    if (prefix.empty() || !findByPrefix(*mixes, "BCODE", prefix)) {
        openPicker(kMixFormName, 0, look, recno);
        return;
    }
    // The spec string without the class bytes the mix picker appends: the master's TYPE
    // holds it so until the next pick of that mix rebuilds it.
    const std::string spec = mixSpecString(mixes->text("BGMAX"), mixes->text("BHCGD"), mixes->text("BSLMP"), "", "");
    mixes->update([&spec](dbf::Record& r) { r.setText("TYPE", spec); });
    const std::string code = mixes->text("BCODE"), admixture = mixes->text("HONHWA");
    schedule->update([&](dbf::Record& r) {
        r.setText("BCODE", code);
        r.setText("BHAP", spec);
        r.setText("HONHWA", admixture);
    });
    notify(ScheduleChange::Rows);
}

void ScheduleGrid::headerClicked(ScheduleCell cell)
{
    switch (cell) {
    case ScheduleCell::Customer: openMaintenance(kCustomerFormName); break;
    case ScheduleCell::Site: openMaintenance(kSiteFormName); break;
    case ScheduleCell::Aggregate: openMaintenance("gol"); break;
    case ScheduleCell::Cement: openMaintenance("siment"); break;
    case ScheduleCell::MixCode:
    case ScheduleCell::MixSpec: openMaintenance(kMixFormName); break;
    case ScheduleCell::No:
    case ScheduleCell::Remaining:
        if (dbf::WorkArea* schedule = scheduleArea()) {
            // "No": customer code order (B_IDX); "잔량": entry-number order (A_IDX).
            schedule->setOrder(cell == ScheduleCell::No ? "B_IDX" : "A_IDX");
            schedule->goTop();
            initializeGrid(false);
        }
        break;
    default: break;
    }
}

void ScheduleGrid::rightClicked(ScheduleCell cell, std::uint32_t recno)
{
    if (cell != ScheduleCell::Remark)
        return;
    dbf::WorkArea* schedule = entry(recno);
    if (!schedule || !(schedule->number("CH") > text::Decimal(0)))
        return;
    console_.consoleScreen().screens().open(kScheduleTruckViewForm, kMainScreenReferenceName);
}

void ScheduleGrid::picked() { notify(ScheduleChange::Rows); }

} // namespace core
