// Which screen start-up opens as the main window's screen: the installation kind decides.
#pragma once

#include "core/screens/screen_names.h"

#include <string>

namespace core {

struct Globals;

// "chul" in the shipping-office installation (ch_mave "CHUL"), "mave" on a status station.
std::string mainScreenName(const Globals& g);

} // namespace core
