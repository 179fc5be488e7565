// What the program hands to its report layouts: the names of the program-wide values a layout
// may show, and the titles of the sign-off block.
#pragma once

#include "platform/print/report_values.h"

#include <string>
#include <vector>

namespace core {

struct Globals;

// The sign-off boxes (결재칸수, 결재11 to 결재55), the report's period and totals, and the
// shipper printed on a slip.
const print::ValueNames& reportValueNames();

// The titles of the sign-off boxes from left to right: 결재칸수 boxes (0 to 5; anything else is
// taken as the nearest of those), box k of n titled 결재<n><k>, box n leftmost, so that the
// first title of the sign-off row stands first.
std::vector<std::string> signOffTitles(const Globals& g);

} // namespace core
