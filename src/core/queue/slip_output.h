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

// Prints record 1 of the unit's print buffer as slipOutput says; the layout is
// print\SONG<unit><prt>, prt being the slip form of the entry.
void outputIssuedSlip(Session& session, const PlantUnit& unit, int prt);

} // namespace core
