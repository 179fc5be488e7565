/*
 * Fills a read-only view of one truck's loads. open() takes the truck from the console first,
 * since the two later steps pick slips by it, then sums the volume and builds the list with its
 * trip count. The total lives in the session's LUBE_TOTAL, where totalText() reads it back, while
 * list and count stay in the object.
 */
#include "core/trucks/truck_load_view.h"

#include "core/session/main_console.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/trucks/truck_loads.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"

#include <stdexcept>

namespace core {

TruckLoadView::TruckLoadView(Session& session, ui::ScreenHost& screens) : ScreenController(screens), session_(session)
{
    session_.g.CDIS_name = this;
}

bool TruckLoadView::open()
{
    const char* m = "car_disp1.Init";
    // The && chain stops at the first step that returns false; the listeners are notified in
    // either case.
    const bool opened = step(m, 1, "차량 코드 (Grid2)", [this] { takeTruck(); })
        && step(m, 2, "LUBE_TOTAL = 유효 출하량 (작업영역 4)", [this] {
               const dbf::WorkArea& slips = session_.areas.at(area::kSlips.number);
               session_.g.LUBE_TOTAL = validVolume(slips.source(), session_.areas.hideDeleted(), loadsOfTruck(truck_));
           })
        && step(m, 3, "차량별 현장 현황 (송장 파일)", [this] { listLoads(); });
    notify(TruckViewChange::Everything);
    return opened;
}

// The truck and driver the console's trip grid stood on when it opened this view.
void TruckLoadView::takeTruck()
{
    const MainConsole* console = session_.g.mave.get();
    const auto truck = console ? console->truckForLoadViewOf() : std::nullopt;
    if (!truck)
        throw std::runtime_error("차량별 현황에서 차량을 고르지 않았습니다.");
    truck_ = truck->truck;
    driver_ = truck->driver;
}

void TruckLoadView::listLoads()
{
    const auto slips = dbf::Table::open(listedSlipFile(session_), dbf::OpenMode::ReadOnly, session_.areas.lockPolicy);
    // The qualifier is needed because the member listLoads() hides the free function.
    loads_ = core::listLoads(*slips, session_.areas.hideDeleted(), loadsOfTruck(truck_));
    trips_ = tripCount(*loads_);
}

std::string TruckLoadView::tripText() const
{
    return "총 " + std::to_string(trips_) + " 회";
}

std::string TruckLoadView::truckText() const
{
    // truck_ and driver_ hold code page 949 bytes, so the literal joins them in that encoding
    // before the whole goes to UTF-8.
    return text::cp949ToUtf8(truck_ + text::utf8ToCp949("호(") + driver_ + ")");
}

std::string TruckLoadView::totalText() const
{
    return text::formatMask(session_.g.LUBE_TOTAL, kTruckViewTotalMask);
}

void TruckLoadView::rowChanged(std::uint32_t recno)
{
    session_.g.NOW_RECNO = recno;
}

} // namespace core
