// A schedule entry's shipped volume and load count made what its valid slips say: CH and NUGE
// are counted afresh from the day's slip file under the entry's record lock, never moved by a
// difference, so an action applied twice, or on two stations at once, still leaves them right.
#pragma once

#include <cstdint>
#include <functional>

namespace core {
class Session;
} // namespace core

namespace slips {

// JAN (remaining volume) after the settling: as it was, or YE - CH.
enum class RemainingVolume { Kept, Recomputed };

// The entry of `code`: the first record of the open schedule (area 10) from the top in its
// current order, not marked deleted, whose CODE is `code`. Under its record lock `whileLocked`
// runs first (a slip write whose effect the settling must count), then CH and NUGE become the
// volume and count of the entry's valid slips in the day slip file (area 4, read afresh).
// Without such an entry (or for code 0) `whileLocked` runs alone and false comes back. A
// throw from `whileLocked` leaves the entry unwritten; a slip or entry number that is not one
// throws core::DamagedNumberError and writes nothing. The schedule's cursor is put back.
bool settleEntryFromValidSlips(core::Session& session, int code, RemainingVolume remaining,
                               const std::function<void()>& whileLocked = {});

} // namespace slips
