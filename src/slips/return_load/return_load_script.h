// The script mode's step of the return load:
//     return-load CONO ENTRY KIND [TIME]   the slip numbered CONO goes on to entry ENTRY as a slip
//                                          of kind KIND (1 to 4), TIME as the dialog takes it
//                                          ("-", the default, for the clock)
#pragma once

#include "core/session/script_verb.h"

namespace slips {

core::ScriptVerb returnLoadVerb();

} // namespace slips
