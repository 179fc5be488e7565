#include "core/records/day_file_layouts.h"

#include <stdexcept>

namespace core {

using dbf::C;
using dbf::D;
using dbf::N;

std::vector<dbf::FieldDef> scheduleLayout()
{
    return {
        N("CODE", 2),       C("SCODE", 6),      C("SAHO", 30),      C("HCODE", 4),
        C("HYUN", 40),      C("GNO", 1),        C("GOL", 20),       C("SNO", 1),
        C("SIMEN", 20),     C("BCODE", 6),      C("BHAP", 12),      C("HONHWA", 20),
        N("YE", 7, 2),      N("CH", 7, 2),
        N("JAN", 8, 2),     // YE - CH goes below -999.99 on an entry shipped past its order
        N("NUGE", 4),       C("F_TIME", 4),     C("F_CARNO", 4),    C("SPC_TIME", 3),
        N("PRT", 1),        C("REMK", 40),      C("S_TEL", 15),     C("S_GER", 30),
        C("H_TEL", 15),     C("S_HYUN", 30),    C("MG", 10),
    };
}

// The slip takes customer, site and mix from its entry, so those fields are as wide there.
// GNO and SNO are not in the slip files: a copy into SONG3_PRT must leave its own codes.
std::vector<dbf::FieldDef> slipLayout()
{
    return {
        N("CODE", 2),       C("SCODE", 6),      C("SAHO", 30),      C("HCODE", 4),
        C("HYUN", 40),      C("BCODE", 6),      C("BHAP", 12),      C("HONHWA", 20),
        D("DATE"),          C("TIME", 4),       N("CONO", 6),       C("CNO", 4),
        C("NAME", 10),      N("NUGE1", 4),      N("NUGE2", 7, 2),   N("LUBE", 7, 2),
        C("MOLTAL", 1),     C("M_BCODE", 6),    C("M_BHAP", 12),    N("MOLLUBE", 4, 2),
        C("BNO", 1),        C("GOL", 20),       C("SIMEN", 20),     N("PRT", 1),
        C("S_TEL", 15),     C("H_TEL", 15),     C("S_GER", 30),     C("S_HYUN", 30),
        N("CHEK", 1),       C("CHEK_CONT", 4),
    };
}

std::vector<dbf::FieldDef> printBufferLayout(int buffer)
{
    if (buffer < 1 || buffer > 3)
        throw std::invalid_argument("print buffer " + std::to_string(buffer));
    std::vector<dbf::FieldDef> fields = slipLayout();
    fields.push_back(C("F_CARNO", 4));
    if (buffer == 3) {
        fields.push_back(C("GNO", 1));
        fields.push_back(C("SNO", 1));
    }
    return fields;
}

} // namespace core
