// The truck load view `car_disp1` ("차량별 현장 현황"), opened by the status console under
// CDIS_name for the truck of its trip grid's current row: every load of that truck from the
// slip file of the day on show with customer, site, time, mix, volume, plant unit and status,
// the trip count and the valid volume. Read only; the console stays disabled while it is open.
#pragma once

#include "core/screens/screen_names.h"
#include "core/trucks/schedule_truck_view.h"
#include "platform/dbf/mem_table.h"
#include "platform/ui/screen.h"

#include <memory>
#include <string>
#include <string_view>

namespace core {

class Session;

inline constexpr const char* kTruckLoadViewTitle = "차량별 현장 현황";

class TruckLoadView final : public ui::ScreenController<TruckViewChange> {
public:
    TruckLoadView(Session& session, ui::ScreenHost& screens);
    std::string_view formName() const override { return kTruckLoadViewForm; }

    // The truck from the console, the total (LUBE_TOTAL), the list, the trip count.
    // False when a failure was answered with "end the program".
    bool open();

    // Whether the truck has a slip in the file; without one the view shows no list, no trip
    // count, no truck and no total.
    bool hasLoads() const { return loads_ && loads_->recordCount() > 0; }
    const dbf::MemTable* loads() const { return loads_.get(); }
    int trips() const { return trips_; }
    // "총 3 회", the truck box ("1234호(홍길동    )") and the total box (UTF-8).
    std::string tripText() const;
    std::string truckText() const;
    std::string totalText() const;

    void rowChanged(std::uint32_t recno);

private:
    void takeTruck();
    void listLoads();

    Session& session_;
    std::string truck_, driver_;   // as stored (code page 949)
    std::unique_ptr<dbf::MemTable> loads_;
    int trips_ = 0;
};

} // namespace core
