// The shipping office's running flag <SHA_D>\<Def_dir>VONTA\CHUL.$$$: the shipping-office
// console keeps it while it is open, the status console's link check looks for it, start-up
// removes one left over.
#pragma once

#include "core/session/globals.h"

#include <string>

namespace core {

// The flag's Windows path.
inline std::string runningFlagPath(const Globals& g) { return g.SHA_D + "\\" + g.Def_dir + "VONTA\\CHUL.$$$"; }

} // namespace core
