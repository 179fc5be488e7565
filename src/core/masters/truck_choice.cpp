/*
 * Writes the picked truck's number and driver to the current row of a load queue or to row 1 of
 * the slip buffer; other picks write nothing.
 */
#include "core/masters/truck_choice.h"

#include "core/session/work_area_map.h"

namespace core {

void writeTruckPick(dbf::WorkAreas& areas, const TruckPick& pick, const TruckChoice& choice)
{
    // A queueUnit other than 2 means queue 1.
    if (pick.target == TruckPickTarget::QueueRow) {
        areas.at(pick.queueUnit == 2 ? area::kQueue2.number : area::kQueue1.number)
            .replace({{"CNO", choice.number}, {"NAME", choice.driver}});
    } else if (pick.target == TruckPickTarget::Slip && pick.slipBuffer) {
        dbf::WorkArea& buffer = areas.at(area::kPrintBuffer3.number);
        buffer.go(1);
        buffer.replace({{"CNO", choice.number}, {"NAME", choice.driver}});
    }
}

} // namespace core
