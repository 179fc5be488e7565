// Where an issued slip goes: the slip printer stream, its report layout on the printer, a
// preview, or nowhere.
#pragma once

#include <string_view>

namespace core {

class Session;
struct PlantUnit;

enum class SlipOutput {
    Stream,     // print switch 1 and prt_use "DOS": the slip printer stream
    Printer,    // print switch 1, another prt_use: the slip layout on the printer, no dialog
    Preview,    // print switch not 1 on a station with config.etc: the slip layout previewed
    None,       // print switch not 1 elsewhere: booked and recorded, not printed
};

SlipOutput slipOutput(int printSwitch, bool printsAsText, bool hasTestMarker);
SlipOutput slipOutput(const Session& session);

// Prints a slip of print buffer `buffer` (1 SONG_PRT, 2 SONG2_PRT, 3 SONG3_PRT) as slipOutput
// says: the buffer's slip printer stream, or record 1 in the layout print\SONG<buffer><prt>,
// prt being the slip form. A buffer outside 1..3 throws std::invalid_argument.
void outputSlip(Session& session, int buffer, int prt);

// The issued slip of the unit's print buffer: outputSlip of the unit's buffer.
void outputIssuedSlip(Session& session, const PlantUnit& unit, int prt);

} // namespace core
