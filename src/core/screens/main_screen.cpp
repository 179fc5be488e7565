/*
 * Any ch_mave other than exactly "CHUL", unset included, gives the status console.
 */
#include "core/screens/main_screen.h"

#include "core/session/globals.h"

namespace core {

std::string mainScreenName(const Globals& g)
{
    return g.ch_mave == "CHUL" ? kShippingConsoleScreen : kStatusConsoleScreen;
}

} // namespace core
