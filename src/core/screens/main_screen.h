// Which screen start-up opens as the main window's screen: the installation kind decides.
#pragma once

#include <string>

namespace core {

struct Globals;

// Form names of the two main screens; both are known by the reference name "vonta".
inline constexpr const char* kStatusConsoleScreen = "mave";
inline constexpr const char* kShippingConsoleScreen = "chul";
inline constexpr const char* kMainScreenReferenceName = "vonta";

// "chul" in the shipping-office installation (ch_mave "CHUL"), "mave" on a status station.
std::string mainScreenName(const Globals& g);

} // namespace core
