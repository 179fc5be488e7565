// The flags that the shipping-office console and its plant link keep: the plant events they
// raise and the selections of the console's queue dialogs. The queue handlers read and reset
// them; the rest of the program-wide variables of queue handling are in Globals.
#pragma once

namespace core {

struct PlantLinkFlags {
    int PRT_FLAG = 0, PRT_FLAG2 = 0; // 1: print request of unit 1 / 2
    int 다음차1 = 0, 다음차2 = 0;    // 1: next-truck request of unit 1 / 2
    int bp2_on = 0;                  // 1: unit 2's link is on (unit 1's is Globals::bp1_on)
    int BATCH_COUNT1 = 0;            // batches already made of unit 1's row-1 load
    int HEAD1 = 0;                   // 0 while the truck picker may write into the current queue row
    int BP1_SELE = 0, BP2_SELE = 0;  // 1 for the unit a queue dialog works on
    int ip_pos2 = 0;                 // current row of unit 2 (unit 1's is Globals::ip_pos)
};

} // namespace core
