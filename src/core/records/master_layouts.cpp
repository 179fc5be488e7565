/*
 * Returns the columns of a table as a new vector of field definitions, where the order of the
 * elements is the order of the columns. Most lists are written out in full, while the status list
 * is taken over from the schedule and the plant unit list is put together in loops. The functions
 * share no state and can be called in any order.
 */
#include "core/records/master_layouts.h"

#include "core/records/day_file_layouts.h"

#include <string>

namespace core {

using dbf::C;
using dbf::M;
using dbf::N;

// Names and texts are as wide as the schedule and slip fields they are copied into.

std::vector<dbf::FieldDef> truckLayout()
{
    return {C("CNO", 4), C("NAME", 10)};
}

// TYPE is the 12-byte spec string; HONHWA is REMK followed by HONH.
std::vector<dbf::FieldDef> mixLayout()
{
    // HONHWA has to stay as wide as its two parts together: REMK 6 plus HONH 14 makes 20.
    return {
        C("BCODE", 5), C("BGMAX", 2), C("BHCGD", 3), C("BSLMP", 2),
        C("REMK", 6),  C("HONH", 14), C("TYPE", 12), C("HONHWA", 20),
    };
}

std::vector<dbf::FieldDef> customerLayout()
{
    return {C("GCODE", 6), C("GERAE", 30), C("TEL", 15), C("REMK", 30)};
}

std::vector<dbf::FieldDef> siteLayout()
{
    return {C("HCODE", 4), C("HYUNJANG", 40), C("TEL", 15), C("REMK", 30)};
}

std::vector<dbf::FieldDef> aggregateLayout()
{
    return {C("GNO", 1), C("GOL", 20)};
}

std::vector<dbf::FieldDef> cementLayout()
{
    return {C("SNO", 1), C("SIMENT", 20)};
}

std::vector<dbf::FieldDef> shipperLayout()
{
    return {C("출하자", 10)};
}

std::vector<dbf::FieldDef> loadQueueLayout()
{
    // A numeric width counts the decimal point, so N 5,2 holds up to 99.99, MOLLUBE with N 4,2 up
    // to 9.99 and TOT_YE with N 7,2 up to 9999.99.
    return {
        C("BNO", 1),     N("CODE", 2),    C("SAHO", 30),    C("HYUN", 40),
        C("BCODE", 6),   C("TYPE", 12),   N("LUBE", 5, 2),  N("S_LUBE", 5, 2),
        C("CNO", 4),     C("NAME", 10),   C("TIME", 4),     C("MOLTAL", 1),
        C("M_BCODE", 6), C("M_BHAP", 12), N("MOLLUBE", 4, 2),
        C("SLMP", 2),    N("TOT_YE", 7, 2),
    };
}

// A station copy of the schedule; nothing reads it.
std::vector<dbf::FieldDef> stationStatusLayout()
{
    // Delegating keeps the copy in step with the schedule: a field added there appears here too.
    return scheduleLayout();
}

// gen1 holds the chart's data block.
std::vector<dbf::FieldDef> chartLayout()
{
    return {M("gen1")};
}

std::vector<dbf::FieldDef> signOffLayout()
{
    return {
        C("seo", 20),  N("no1", 1),   C("man1", 10), C("man2", 10), C("man3", 10),
        C("man4", 10), C("man5", 10), C("seono", 1),
    };
}

std::vector<dbf::FieldDef> plantUnitSettingsLayout()
{
    std::vector<dbf::FieldDef> fields = {C("sx", 1)};
    // Seventeen whole numbers of two digits, so 99 is the largest value each can hold.
    for (const char* name : {"g1", "g2", "g3", "g4", "g5", "sand", "sand2", "sand3", "cement", "cement2",
                             "cement3", "water", "water2", "adm", "adm1", "adm2", "adm3"})
        fields.push_back(N(name, 2));
    fields.push_back(C("wqc", 2));
    fields.push_back(C("W1W2", 5));
    fields.push_back(N("lq1", 3));
    fields.push_back(N("lq2", 3));
    fields.push_back(N("spc_time", 3));
    fields.push_back(C("wchk", 1));
    fields.push_back(C("gg_drv", 20));
    fields.push_back(C("hh_drv", 20));

    // Time bands: surface moisture and grading in per cent, "99.99".
    fields.push_back(C("time", 4));
    const auto percent = [&fields](const std::string& name) { fields.push_back(N(name, 5, 2)); };
    // The numbers are built into the names, smg1 to smg4 here. With the loops below and the two
    // hoy fields this gives 33 percent fields.
    for (int g = 1; g <= 4; ++g)
        percent("smg" + std::to_string(g));
    for (int s = 1; s <= 3; ++s)
        percent("sms" + std::to_string(s));
    // The second number runs fastest: ejg1s1, ejg1s2, ejg1s3, ejg2s1 and so on, 12 fields.
    for (int g = 1; g <= 4; ++g)
        for (int s = 1; s <= 3; ++s)
            percent("ejg" + std::to_string(g) + "s" + std::to_string(s));
    // The same 12 pairs with the s number outermost: ejs1g1 to ejs1g4, then ejs2g1.
    for (int s = 1; s <= 3; ++s)
        for (int g = 1; g <= 4; ++g)
            percent("ejs" + std::to_string(s) + "g" + std::to_string(g));
    percent("hoy1");
    percent("hoy2");
    return fields;
}

std::vector<dbf::FieldDef> settingsRecordLayout()
{
    return {
        C("name_tel", 40),  C("edit1", 1),      C("yejung", 1),     C("dong", 1),
        C("fdrv_name", 20), C("sdrv_name", 20), C("f_dir", 30),     C("s_dir", 30),
        C("com_name", 20),  C("sha_name", 20),  C("prt_ini", 10),
    };
}

} // namespace core
