// What the returned-volume dialog and the mortar add-on dialog write into the load queue row
// the shipping-office operator works on: for each unit whose fill flag is 1 (BP1_SELE, then
// BP2_SELE), its current row (ip_pos / ip_pos2). Messages go to the console's status line.
#pragma once

#include "platform/text/decimal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class MainConsole;
class Session;
struct Globals;
} // namespace core

namespace slips {

// A full truck load in m3: a row's LUBE becomes this less the returned or mortar volume.
inline const text::Decimal kFullTruckLoad = text::Decimal(6);

// The units the dialogs act on, unit 1 first.
std::vector<int> selectedUnits(const core::Globals& g);

// Returned volume: row p gets MOLTAL, M_BCODE, M_BHAP blank, MOLLUBE = the volume and LUBE =
// 6 - the volume; text8 " 예정(회차량 : 1.50)을 선택하세요.". Refused, with nothing written:
// a volume that is no number of 0.00 to 6.00 with two decimals at most, a current row outside
// 1 to 5. False when refused (the refusal in text8); true also when no unit is selected.
bool putReturnedVolume(core::Session& session, core::MainConsole& console, std::string_view typedVolume);

// A mortar mix of the mix master (area 6): its code and spec (code page 949).
struct MortarMix {
    std::string code, spec;
};
// The first mix whose strength BHCGD begins with "1:" and `digit`; nothing when none.
std::optional<MortarMix> mortarMixOfRatio(core::Session& session, char digit);

// The mortar add-on: row p gets MOLTAL = the ratio digit, M_BCODE, M_BHAP = the mix,
// MOLLUBE = the volume, LUBE = 6 - the volume; row p + 1, the mortar batch, gets BCODE, TYPE =
// the mix and LUBE = the volume, and its row-issued flag; the queue stands on row p. Refused,
// with nothing written: a volume that is no number above 0.00 up to 6.00, a ratio digit other
// than 1 to 9, a current row outside 1 to 4 (row 5's next row is the spare row, which the
// plant never batches), and a next row holding a load without its slip unless the question
// whether to batch the mortar in its place is answered Yes.
bool putMortarAddOn(core::Session& session, core::MainConsole& console, std::string_view typedVolume,
                    std::string_view ratioDigit, const MortarMix& mix);

// The status texts (UTF-8).
std::string returnedVolumeText(const text::Decimal& volume);
std::string mortarAddOnText(int unit, const text::Decimal& volume, const std::string& specUtf8);

} // namespace slips
