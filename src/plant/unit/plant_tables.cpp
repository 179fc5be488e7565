/*
 * Describes the plant tables as data: functions that return each table's field list, and a list
 * that ties file paths below the station folder to those functions. The order, width and decimals
 * of the fields are the record format, so a change here no longer fits files that already exist.
 * Material columns come from one name generator, which keeps their order alike in the tables that
 * use it. plantInstallationPart hands out the table and folder lists, both built on first use and
 * kept for the life of the program.
 */
#include "plant/unit/plant_tables.h"

#include "core/records/master_layouts.h"

#include <string>

namespace plant {

using dbf::C;
using dbf::D;
using dbf::N;

namespace {

// The seventeen materials' field names with a prefix: "g1".."g5", "s1".."s3", "c1".."c3",
// "w1", "w2", then `admixture` + "1".."4".
std::vector<std::string> materialFields(const std::string& prefix, const std::string& admixture)
{
    // The order is that of kMaterials: 5 + 3 + 3 + 2 + 4 = 17 names. The prefix is not put before
    // the admixtures, so callers pass their full stem: ("h", "ha") gives "hg1" to "hw2" and then
    // "ha1" to "ha4".
    std::vector<std::string> names;
    for (int i = 1; i <= 5; ++i)
        names.push_back(prefix + "g" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        names.push_back(prefix + "s" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        names.push_back(prefix + "c" + std::to_string(i));
    for (int i = 1; i <= 2; ++i)
        names.push_back(prefix + "w" + std::to_string(i));
    for (int i = 1; i <= 4; ++i)
        names.push_back(admixture + std::to_string(i));
    return names;
}

// Appends in the order of the names, all with one width. The width counts the decimal point, so 5
// with 2 decimals holds up to 99.99.
void addNumbers(std::vector<dbf::FieldDef>& fields, const std::vector<std::string>& names, int width, int decimals)
{
    for (const std::string& name : names)
        fields.push_back(N(name, width, decimals));
}

} // namespace

std::vector<dbf::FieldDef> etcLayout()
{
    return {C("fdrv_name", 20), C("sdrv_name", 20), C("com_name", 20), C("sha_name", 20), C("qc_dir", 30),
            C("mdes_chk", 1),   C("c_yn", 1),       C("admult", 5),    C("admult1", 5),   C("stime", 4),
            C("etime", 4),      N("pg", 4),         C("habini", 1),    C("dtot_time", 5)};
}

std::vector<dbf::FieldDef> randLayout()
{
    // 17 ranges, 17 units and two counters make 36 fields. The "e" keeps the second set's names
    // apart from the first: "g1" and "eg1", "ad1" and "ead1".
    std::vector<dbf::FieldDef> fields;
    addNumbers(fields, materialFields("", "ad"), 5, 2);   // error range in per cent
    addNumbers(fields, materialFields("e", "ead"), 6, 2); // rounding unit in kg
    fields.push_back(N("kan", 3));
    fields.push_back(N("bno", 5));
    return fields;
}

std::vector<dbf::FieldDef> batchLayout()
{
    // One load volume and up to eight batches: nine fields, each up to 99.99.
    std::vector<dbf::FieldDef> fields = {N("bm3", 5, 2)};
    for (int i = 1; i <= 8; ++i)
        fields.push_back(N("bno" + std::to_string(i), 5, 2));
    return fields;
}

std::vector<dbf::FieldDef> revLayout() { return {N("m3", 5, 2)}; }

std::vector<dbf::FieldDef> habLayout()
{
    std::vector<dbf::FieldDef> fields = {N("sno", 4), C("type", 12), N("m3", 9, 2)};
    addNumbers(fields, materialFields("", "ad"), 12, 2);
    return fields;
}

std::vector<dbf::FieldDef> dayHabLayout()
{
    std::vector<dbf::FieldDef> fields = {N("tm3", 9, 2)};
    addNumbers(fields, materialFields("h", "ha"), 12, 2);
    fields.push_back(N("tt5", 10, 4));
    return fields;
}

std::vector<dbf::FieldDef> monHabLayout()
{
    // The running totals are two digits wider than the day totals: 14 with 2 decimals reaches
    // 99999999999.99, where 12 stops at 999999999.99.
    std::vector<dbf::FieldDef> fields = {D("mdate"), N("mtm3", 11, 2)};
    addNumbers(fields, materialFields("mh", "mha"), 14, 2);
    return fields;
}

// Also the first eight fields of daySlipLayout, so a change here alters both tables.
std::vector<dbf::FieldDef> stagingLayout()
{
    return {N("NO", 4),    D("DATE"),     C("TIME", 4),    C("SNO", 6),
            C("BCODE", 6), C("BHAP", 12), N("LUBE", 5, 2), C("CNO", 4)};
}

std::vector<dbf::FieldDef> daySlipLayout()
{
    std::vector<dbf::FieldDef> fields = stagingLayout();
    fields.push_back(C("MSX", 1));
    const auto percent = [&fields](const std::string& name) { fields.push_back(N(name, 5, 2)); };
    for (int s = 1; s <= 3; ++s)
        percent("MOISS" + std::to_string(s));
    for (int g = 1; g <= 5; ++g)
        percent("MOISG" + std::to_string(g));
    // The two blocks nest the other way round. JANS runs through the gravels within each sand
    // (JANS1G1, JANS1G2, ...), GULG through the sands within each gravel (GULG1S1, GULG1S2, ...).
    // Each adds 12 fields, and the record has 43 in all.
    for (int s = 1; s <= 3; ++s)
        for (int g = 1; g <= 4; ++g)
            percent("JANS" + std::to_string(s) + "G" + std::to_string(g));
    for (int g = 1; g <= 4; ++g)
        for (int s = 1; s <= 3; ++s)
            percent("GULG" + std::to_string(g) + "S" + std::to_string(s));
    percent("HOY1");
    percent("HOY2");
    return fields;
}

// Widths differ within one material: CEMENT takes whole numbers up to 9999, CEMENT2 and CEMENT3
// one decimal up to 999.9. Inserting a field anywhere but at the end shifts the positions of those
// after it.
std::vector<dbf::FieldDef> mixDesignLayout()
{
    return {N("CODE", 4),    C("GMAX", 2),       N("HCGD", 3),     N("SLMP", 2),       N("GRAVEL1", 4),
            N("GRAVEL2", 4), N("GRAVEL3", 4),    N("GRAVEL4", 4),  N("SAND", 4),       N("SAND2", 4),
            N("CEMENT", 4),  N("CEMENT2", 5, 1), N("WATER", 5, 1), N("WATER2", 5, 1),  N("ADM", 5, 2),
            N("ADM1", 5, 2), N("GRAVEL5", 4),    N("SAND3", 4),    N("CEMENT3", 5, 1), N("ADM2", 5, 2),
            N("ADM3", 5, 2), N("WC", 5, 1),      N("SA", 5, 1),    N("UTW", 5),        N("GOL1", 4),
            N("GOL2", 4),    N("GOL3", 4),       N("GOL4", 4)};
}

// The sands come before the gravels here, unlike in kMaterials, so materialFields cannot supply
// the names. The widths add up to 30 + 14 * 6 + 13 * 5 = 179 characters.
std::vector<dbf::FieldDef> panelDayLayout()
{
    std::vector<dbf::FieldDef> fields = {C("BNO", 4), C("CNO", 4), C("TYPE", 9), C("SNO", 4), C("M3", 5), C("TIME", 4)};
    for (const char* name : {"S1", "S2", "S3", "G1", "G2", "C1", "C2", "C3", "W1", "W2", "AD1", "AD2", "AD3", "AD4"})
        fields.push_back(C(name, 6));
    for (const char* name :
         {"PS1", "PS2", "PS3", "PG1", "PG2", "S1G1", "S1G2", "S2G1", "S2G2", "G1S1", "G1S2", "G2S1", "G2S2"})
        fields.push_back(C(name, 5));
    return fields;
}

namespace {

using enum core::TableHome;
using enum core::NewContent;
using dbf::HeaderType;

// `sdbf` must hold nine paths in the order used below, since the index alone pairs a path with its
// layout. Entry 0 is read only with `withSettings`.
std::vector<core::InstallationTable> unitTables(bool withSettings, std::string_view sdbf[], std::string_view data,
                                                std::string_view panel)
{
    std::vector<core::InstallationTable> tables;
    if (withSettings)
        tables.push_back({Station, sdbf[0], core::plantUnitSettingsLayout, HeaderType::Plain, Data});
    tables.push_back({Station, sdbf[1], stagingLayout, HeaderType::Plain, Empty});
    tables.push_back({Station, sdbf[2], etcLayout, HeaderType::Plain, Data});
    tables.push_back({Station, sdbf[3], randLayout, HeaderType::Plain, Data});
    tables.push_back({Station, sdbf[4], batchLayout, HeaderType::Plain, Data});
    tables.push_back({Station, sdbf[5], revLayout, HeaderType::Plain, Empty});
    tables.push_back({Station, sdbf[6], habLayout, HeaderType::Plain, Empty});
    tables.push_back({Station, sdbf[7], dayHabLayout, HeaderType::Plain, Empty});
    tables.push_back({Station, sdbf[8], monHabLayout, HeaderType::Plain, Empty});
    tables.push_back({Station, data, daySlipLayout, HeaderType::Plain, Empty});
    tables.push_back({Station, panel, panelDayLayout, HeaderType::Plain, Empty});
    return tables;
}

const std::vector<core::InstallationTable>& tables()
{
    // The empty first entry keeps the other indexes equal to unit 2's; unit 1 is built without
    // settings, so it is not read. Swapping two paths would compile and give each file the other's
    // layout.
    static std::string_view unit1[] = {"",
                                       "SUPER1/SDBF/SUPPAN.DBF",
                                       "SUPER1/SDBF/ETC.DBF",
                                       "SUPER1/SDBF/RAND.DBF",
                                       "SUPER1/SDBF/BATCH.DBF",
                                       "SUPER1/SDBF/REV.DBF",
                                       "SUPER1/SDBF/HAB.DBF",
                                       "SUPER1/SDBF/DAYHAB.DBF",
                                       "SUPER1/SDBF/MONHAB.DBF"};
    static std::string_view unit2[] = {"SUPER2/SDBF/PP.DBF",   "SUPER2/SDBF/SUPPAN.DBF", "SUPER2/SDBF/ETC.DBF",
                                       "SUPER2/SDBF/RAND.DBF", "SUPER2/SDBF/BATCH.DBF",  "SUPER2/SDBF/REV.DBF",
                                       "SUPER2/SDBF/HAB.DBF",  "SUPER2/SDBF/DAYHAB.DBF", "SUPER2/SDBF/MONHAB.DBF"};
    // Built once, on the first call: 10 tables for unit 1, then 11 for unit 2, 21 in all.
    static const std::vector<core::InstallationTable> all = [] {
        std::vector<core::InstallationTable> t =
            unitTables(false, unit1, "SUPER1/DATA/SUP_SONG.DBF", "SUPER1/pdata/dS000000.DBF");
        const auto second = unitTables(true, unit2, "SUPER2/DATA/SUP_SONG.DBF", "SUPER2/pdata/dS000000.DBF");
        t.insert(t.end(), second.begin(), second.end());
        return t;
    }();
    return all;
}

const std::vector<std::string_view>& folders(core::TableHome home)
{
    // Any home but Station gets the empty list. The six station folders cover every path in
    // tables(), so a table placed elsewhere needs its folder added here.
    static const std::vector<std::string_view> none;
    static const std::vector<std::string_view> station = {"SUPER1/SDBF", "SUPER1/DATA", "SUPER1/pdata",
                                                          "SUPER2/SDBF", "SUPER2/DATA", "SUPER2/pdata"};
    return home == Station ? station : none;
}

} // namespace

const core::InstallationPart& plantInstallationPart()
{
    // Passes the functions themselves.
    static const core::InstallationPart part{"plant", tables, folders};
    return part;
}

} // namespace plant
