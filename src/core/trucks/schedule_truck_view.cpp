/*
 * Shows the trucks that carried the current schedule entry. open reads that entry from area 10,
 * totals its valid volume from the slips in area 4, lists its loads from a slip file opened
 * separately, and creates the flag last. The entry's code, kept in code_, links these stages, so
 * readEntry must come first.
 */
#include "core/trucks/schedule_truck_view.h"

#include "core/records/schedule_entry.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/trucks/truck_loads.h"
#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"
#include "platform/text/text_mask.h"

namespace core {
namespace {

// The mask is applied to the CP949 bytes, before the conversion to UTF-8; an empty mask leaves the
// text unformatted.
std::string shown(std::string_view cp949, std::string_view mask = {})
{
    return text::cp949ToUtf8(mask.empty() ? std::string(cp949) : text::formatTextMask(cp949, mask));
}

} // namespace

ScheduleTruckView::ScheduleTruckView(Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session)
{
}

bool ScheduleTruckView::open()
{
    const char* m = "car_disp.Init";
    // The && chain stops at the first step that returns false, so the flag is made only after the
    // other three succeed. notify is called in either case.
    const bool opened = step(m, 1, "예정 자료 읽기 (작업영역 10)", [this] { readEntry(); })
        && step(m, 2, "LUBE_TOTAL = 유효 출하량 (작업영역 4)", [this] {
               const dbf::WorkArea& slips = session_.areas.at(area::kSlips.number);
               session_.g.LUBE_TOTAL = validVolume(slips.source(), session_.areas.hideDeleted(), loadsOfEntry(code_));
           })
        && step(m, 3, "차량 현황 (송장 파일)", [this] { listLoads(); })
        && step(m, 4, std::string(kScheduleTruckViewFlag) + " 만들기", [this] {
               flag_.emplace(session_.stationFolder() / kScheduleTruckViewFlag, kScheduleTruckViewFlagContent);
           });
    notify(TruckViewChange::Everything);
    return opened;
}

void ScheduleTruckView::readEntry()
{
    const dbf::WorkArea& schedule = session_.areas.at(area::kSchedule.number);
    // Without a current record this throws before code_ or entry_ changes.
    if (schedule.eof() || schedule.recno() == 0)
        throw dbf::Error(dbf::ErrorCode::RecordOutOfRange, std::string(area::kSchedule.alias));
    const ScheduleEntryView e(schedule.current());
    code_ = e.code();
    entry_.code = text::formatMask(text::Decimal(code_), "99");
    entry_.customerCode = shown(e.customerCode(), "999999");
    entry_.customerName = shown(e.customerName());
    entry_.siteCode = shown(e.siteCode(), "9999");
    entry_.siteName = shown(e.siteName());
    entry_.mixCode = shown(e.mixCode(), "9-999");
    entry_.mixSpec = shown(e.mixSpec());
}

void ScheduleTruckView::listLoads()
{
    const auto file = listedSlipFile(session_);
    // A read-only table of its own, so listing does not move the record position in area 4.
    const auto slips = dbf::Table::open(file, dbf::OpenMode::ReadOnly, session_.areas.lockPolicy);
    loads_ = core::listLoads(*slips, session_.areas.hideDeleted(), loadsOfEntry(code_));
}

std::string ScheduleTruckView::totalText() const
{
    // Reads the session's variable, not a copy in the view, so the text follows later changes to
    // LUBE_TOTAL.
    return text::formatMask(session_.g.LUBE_TOTAL, kTruckViewTotalMask);
}

void ScheduleTruckView::rowChanged(std::uint32_t recno)
{
    session_.g.NOW_RECNO = recno;
}

} // namespace core
