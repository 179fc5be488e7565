// The status console's 2-second check of the shipping office's program: the running flag
// <SHA_D>\<Def_dir>VONTA\CHUL.$$$ and, when it is missing, the share marker in the share
// drive's root <SHA_D>\ws1.bat decide the status line's text and colour and the link state
// EXT_CNT (3 off or not yet seen, 1 just came on, 0 steady).
#pragma once

#include "core/session/running_flag.h"
#include "platform/ui/rgb.h"

#include <string>
#include <string_view>

namespace core {

class Session;
struct Globals;

using ui::kBlue;
using ui::kRed;
using ui::Rgb;

// Status line texts of the check (UTF-8).
inline constexpr const char* kLinkComingOn = "출하관리 시스템이 작동중(자료확인중...)";
inline constexpr const char* kLinkRunning = "출하관리 시스템이 작동중";
inline constexpr const char* kShippingStopped = "출하 중지";
inline constexpr const char* kLinkOff = "출하관리 씨스템이 꺼졌슴.( 또는 연결이상)";

struct LinkInputs {
    bool runningFlag = false;   // CHUL.$$$ exists
    bool rootMarker = false;    // <SHA_D>\ws1.bat exists
    std::string_view shaD;      // the share drive, "G:"
    int extCnt = 3;             // EXT_CNT before the check
};

struct LinkStep {
    int extCnt = 3;        // EXT_CNT the check sets (the refresh it runs may lower 1 to 0)
    Rgb colour;            // of the status line's text
    bool refreshNow = false;   // the program just came on: run the 30-second refresh at once,
                               // before the text is written
    std::string status;    // UTF-8
};

// One check, as a pure function of what was found.
LinkStep shippingLinkStep(const LinkInputs& in);

// The Windows path of the root marker (the running flag's is runningFlagPath).
std::string rootMarkerPath(const Globals& g);

// Looks for both files through the session's drive map; a drive that is no drive or has no
// folder set counts as a missing file.
LinkInputs probeLink(const Session& session);

// The alternating label (Label12): the fixed contact line and the station text in turn,
// starting with the contact line.
enum class LabelShows { ContactLine, StationText };
inline constexpr const char* kContactLine = "레미콘 출하현황 시스템 문의: 전산실";
inline LabelShows alternated(LabelShows shows)
{
    return shows == LabelShows::ContactLine ? LabelShows::StationText : LabelShows::ContactLine;
}

} // namespace core
