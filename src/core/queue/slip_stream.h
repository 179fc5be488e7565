// The slip printer stream: a slip as one fixed-form text, values at fixed places between the
// printer's control codes, for printing straight to the slip printer (prt_use "DOS").
#pragma once

#include "platform/dbf/record.h"

#include <string>
#include <string_view>

namespace core {

class Session;

// Printer control codes (ESC = 27). The arguments of the width and height codes are the
// characters "1" and "0"; those of the page length are the bytes 66 and 1.
namespace printer {
inline constexpr std::string_view kWideOn{"\x1bW1", 3};     // 확대X
inline constexpr std::string_view kWideOff{"\x1bW0", 3};    // 해제X
inline constexpr std::string_view kTallOn{"\x1by1", 3};     // 확대Y
inline constexpr std::string_view kTallOff{"\x1by0", 3};    // 해제Y
inline constexpr std::string_view kPageLength66{"\x1b" "C" "\x42", 3};
inline constexpr std::string_view kPageLength1{"\x1b" "C" "\x01", 3};
} // namespace printer

// The stream of `slip` (a print-buffer record, F_CARNO included) with `shipper` (the 출하자
// field of HOCHING, whole) on its shipper line; code page 949 bytes. A text cut to a byte
// width keeps that width, a Korean character cut by it printed as a blank, so that no
// half of a Korean character runs into the control code after it.
std::string slipStream(const dbf::Record& slip, std::string_view shipper);

inline constexpr const char* kReportFile = "REPORT.txt";

// print_data: the stream of the current record of the print buffer that `argument` names
// ("" SONG_PRT, "2" SONG2_PRT, "3" SONG3_PRT), written whole as REPORT.txt in the station
// folder (which keeps the last stream), then the same bytes to the raw printer port.
// Another argument throws std::invalid_argument; a port that fails throws its error after
// REPORT.txt was written.
void print_data(Session& session, std::string_view argument);

} // namespace core
