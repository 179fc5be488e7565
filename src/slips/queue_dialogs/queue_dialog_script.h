// The script mode's steps of the queue-row dialogs, on queue row ROW (1 to 6) of unit U:
//     returned U ROW VOLUME          the returned-volume dialog with VOLUME m3
//     mortar U ROW VOLUME RATIO      the mortar add-on dialog with VOLUME m3 and the ratio digit
//                                    RATIO (1 to 9), its mix found in the mix master by the
//                                    ratio ("9": none looked for)
#pragma once

#include "core/session/script_verb.h"

namespace slips {

core::ScriptVerb returnedVolumeVerb();
core::ScriptVerb mortarAddOnVerb();

} // namespace slips
