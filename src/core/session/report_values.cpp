/*
 * Gives report layouts a fixed list of value names, and the sign-off titles picked from the
 * globals by box count; neither function changes the globals.
 */
#include "core/session/report_values.h"

#include "core/session/globals.h"

#include <algorithm>
#include <array>

namespace core {

const print::ValueNames& reportValueNames()
{
    static const print::ValueNames names = {
        "결재칸수", "결재11",     "결재21",   "결재22",   "결재31",     "결재32",   "결재33",   "결재41",
        "결재42",   "결재43",     "결재44",   "결재51",   "결재52",     "결재53",   "결재54",   "결재55",
        "FINAME",   "START_DATE", "END_DATE", "LCYY",     "LUBE_TOTAL", "GA_TOTAL", "PO_TOTAL", "CNT1_TOTAL",
        "TMG1",     "TMG2",       "TCAR",     "총회전수", "총삭제수",   "총회차수", "출하자",
    };
    return names;
}

std::vector<std::string> signOffTitles(const Globals& g)
{
    // Row n holds the titles 결재<n>1 to 결재<n><n>.
    const std::array<std::vector<const std::string*>, 5> rows = {{
        {&g.결재11},
        {&g.결재21, &g.결재22},
        {&g.결재31, &g.결재32, &g.결재33},
        {&g.결재41, &g.결재42, &g.결재43, &g.결재44},
        {&g.결재51, &g.결재52, &g.결재53, &g.결재54, &g.결재55},
    }};
    // Clamped before it serves as an index into the five rows: -1 becomes 0 and 9 becomes 5.
    const int count = std::clamp(g.결재칸수, 0, 5);
    std::vector<std::string> titles;
    // A count of 3 gives 결재33, 결재32, 결재31; with 0 the body never runs, so no row is indexed.
    for (int box = count; box >= 1; --box)
        titles.push_back(*rows[static_cast<std::size_t>(count - 1)][static_cast<std::size_t>(box - 1)]);
    return titles;
}

} // namespace core
