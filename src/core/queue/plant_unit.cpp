/*
 * Maps a unit number to its fixed settings and to its variables in the globals, so the queue
 * handlers can serve both units with the same code.
 */
#include "core/queue/plant_unit.h"

#include <stdexcept>
#include <string>

namespace core {

namespace {

// Unit n must stand at index n - 1, which is how the lookup finds it.
const PlantUnit kUnits[] = {
    {1, area::kQueue1, area::kPrintBuffer1, "1", "", "1 호기 이미 발행되었습니다.",
     "1 호기 송장 발행실패.   확인요.", true},
    {2, area::kQueue2, area::kPrintBuffer2, "2", "2", "2 호기 이미 발행되었습니다.",
     "2 호기 송장 발행실패.   확인요.", false},
};

void checkUnit(int unit)
{
    if (unit != 1 && unit != 2)
        throw std::invalid_argument("plant unit " + std::to_string(unit));
}

} // namespace

const PlantUnit& plantUnit(int unit)
{
    checkUnit(unit);
    return kUnits[unit - 1];
}

PlantUnitState plantUnitState(Globals& g, int unit)
{
    checkUnit(unit);
    // The members are bound as references in declaration order; assigning through the result
    // changes the globals themselves.
    if (unit == 1)
        return {g.ip_pos, g.sj1_prt, g.plant.PRT_FLAG, g.plant.다음차1, g.bp1_on, g.bInSong1};
    return {g.plant.ip_pos2, g.sj2_prt, g.plant.PRT_FLAG2, g.plant.다음차2, g.plant.bp2_on, g.bInSong2};
}

} // namespace core
