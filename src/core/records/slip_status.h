// Slip status (CHEK / CHEK_CONT), slip kind (BNO), slip form (PRT) and the report layout
// a slip is printed with.
#pragma once

#include "platform/dbf/record.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

enum class SlipStatus {
    Normal = 0,        // issued
    Deleted = 1,       // "삭제"
    Reissued = 2,      // "재발"
    Corrected = 3,     // "수정"
    UnitSwapped = 4,   // "호기"
    ReturnLoad = 5,    // "회차"
    TripMark = 6,      // "탕수"
};

// Which table a slip's status is written to: a restored slip reads "복구" only in the work copy.
enum class SlipCopy { DayFile, WorkCopy };

// The status of a CHEK value; nothing for a value outside 0..6.
std::optional<SlipStatus> slipStatusOf(int chek);
// CHEK_CONT of a status as code page 949 bytes; empty for Normal.
std::string slipStatusText(SlipStatus status);
// CHEK_CONT of a restored slip (status 0): "복구" in the work copy, empty in the day file.
std::string restoredStatusText(SlipCopy copy);

// Writes CHEK and CHEK_CONT of a slip record.
void writeSlipStatus(dbf::Record& slip, SlipStatus status);
void writeRestoredStatus(dbf::Record& slip, SlipCopy copy);

// Counts in shipped volumes, totals and reports: neither deleted (1) nor a return load (5).
bool isValidSlip(int chek);
// Counts in the trips per truck: not deleted (1); return loads count.
bool countsAsTrip(int chek);

// Slip kind BNO: "1"/"2" ordinary slip of unit 1/2, "3"/"4" mortar slip of unit 1/2.
// The plant unit of a kind, 1 or 2; nothing for any other value.
std::optional<int> plantUnitOfKind(std::string_view bno);
bool isMortarKind(std::string_view bno);
// The kind of a unit (1 or 2) and mortar or not; throws std::invalid_argument for another unit.
std::string slipKind(int unit, bool mortar);
// The unit swap: "1" <-> "2", "3" <-> "4"; any other value comes back unchanged.
std::string swappedKind(std::string_view bno);

// Slip form PRT: which of the slip layouts of a buffer is printed.
enum class SlipForm { OwnCompany = 0, OtherCompany = 1 };

// The slip report layout "print\SONG<u><p>": u the print buffer (1 SONG_PRT, 2 SONG2_PRT,
// 3 SONG3_PRT), p the PRT digit. Throws std::invalid_argument for a buffer outside 1..3 or
// a PRT outside 0..9.
std::string slipLayoutName(int buffer, int prt);

} // namespace core
