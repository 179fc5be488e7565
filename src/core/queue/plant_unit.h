// The two plant units of the load queues and what each of them names: its queue, print
// buffer, messages, and the program-wide variables of its queue handling.
#pragma once

#include "core/session/globals.h"
#include "core/session/work_area_map.h"

#include <array>
#include <string_view>

namespace core {

inline constexpr int kQueueRows = 5;    // rows 1 to 5 always exist
inline constexpr int kSpareRow = 6;     // the return-load slip's row

struct PlantUnit {
    int number;                        // 1 or 2
    area::Slot queue;                  // CH_IP1 / CH_IP2
    area::Slot printBuffer;            // SONG_PRT / SONG2_PRT
    std::string_view panno;            // PANNO while its slip is issued
    std::string_view streamArgument;   // print_data's argument: "" / "2"
    std::string_view refusedMessage;   // the row's slip was issued already
    std::string_view notFoundMessage;  // no schedule entry of the row's number
    bool copiesPanelSchedule;          // unit 1 refreshes panyejung after a slip
};

// Unit 1 or 2; std::invalid_argument for another number.
const PlantUnit& plantUnit(int unit);

// The unit's variables in the session's program-wide ones.
struct PlantUnitState {
    int& currentRow;                  // ip_pos / ip_pos2
    std::array<bool, 6>& issued;      // sj1_prt / sj2_prt, element r-1 for row r
    int& printRequest;                // PRT_FLAG / PRT_FLAG2
    int& nextTruckRequest;            // 다음차1 / 다음차2
    int& linkOn;                      // bp1_on / bp2_on
    bool& deferred;                   // bInSong1 / bInSong2
};
PlantUnitState plantUnitState(Globals& g, int unit);

} // namespace core
