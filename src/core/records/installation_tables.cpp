/*
 * Lists the DBF tables and folders that the core part of an installation consists of, and turns a
 * list row into a file path. A row carries its layout as a function pointer, so building the list
 * builds no field lists; these come from calling the pointer. coreInstallationPart passes on the
 * two list functions in the same way, and fileOf joins a row's path to the root that its home
 * selects. The lists are function-local statics, built on the first call and shared by reference
 * from then on.
 */
#include "core/records/installation_tables.h"

#include "core/records/day_file_layouts.h"
#include "core/records/master_layouts.h"

namespace core {

namespace {

using enum TableHome;
using enum NewContent;
using dbf::HeaderType;

// The layout member of a row is a function pointer without parameters, so each buffer number needs
// a wrapper of its own.
std::vector<dbf::FieldDef> printBuffer1() { return printBufferLayout(1); }
std::vector<dbf::FieldDef> printBuffer2() { return printBufferLayout(2); }
std::vector<dbf::FieldDef> printBuffer3() { return printBufferLayout(3); }

} // namespace

const std::vector<InstallationTable>& installationTables()
{
    // The folder part of a row's path has to appear in installationFolders for the same home, and
    // in the same case, because some file systems tell "madbf" from "MADBF".
    static const std::vector<InstallationTable> tables = {
        // The data folder VONTA: templates of the day files, masters and the load queues.
        {Vonta, "YEDBF/YEJUNG.DBF", scheduleLayout, HeaderType::Plain, Empty},
        {Vonta, "SODBF/SONGJANG.DBF", slipLayout, HeaderType::Plain, Empty},
        {Vonta, "MADBF/CH_IP1.DBF", loadQueueLayout, HeaderType::Plain, Data},
        {Vonta, "MADBF/CH_IP2.DBF", loadQueueLayout, HeaderType::Plain, Data},
        {Vonta, "MADBF/CARNO.DBF", truckLayout, HeaderType::Plain, Data},
        {Vonta, "MADBF/BAEHAP.DBF", mixLayout, HeaderType::Plain, Data},
        {Vonta, "MADBF/GER.DBF", customerLayout, HeaderType::Plain, Data},
        {Vonta, "MADBF/HYUN.DBF", siteLayout, HeaderType::Plain, Data},
        {Vonta, "MADBF/HOCHING.DBF", shipperLayout, HeaderType::Plain, Data},
        {Vonta, "MADBF/GOLJAE.DBF", aggregateLayout, HeaderType::Plain, Data},
        {Vonta, "MADBF/SIMENT.DBF", cementLayout, HeaderType::Plain, Data},
        // The station's own tables.
        {Station, "madbf/etc.dbf", settingsRecordLayout, HeaderType::Plain, Settings},
        {Station, "GRDBF/GRAPH.DBF", chartLayout, HeaderType::PlainMemo, OneBlank},
        {Station, "GRDBF/GRAPH1.DBF", chartLayout, HeaderType::PlainMemo, OneBlank},
        {Station, "GRDBF/GRAPH2.DBF", chartLayout, HeaderType::PlainMemo, OneBlank},
        {Station, "SODBF/SONG_PRT.DBF", printBuffer1, HeaderType::Plain, OneBlank},
        {Station, "SODBF/SONG2_PRT.DBF", printBuffer2, HeaderType::Plain, OneBlank},
        {Station, "SODBF/SONG3_PRT.DBF", printBuffer3, HeaderType::Plain, OneBlank},
        {Station, "SODBF/IM_SONG.DBF", slipLayout, HeaderType::Plain, Empty},
        {Station, "SODBF/O_SONGJANG.DBF", slipLayout, HeaderType::Plain, Empty},
        {Station, "YEDBF/IM_YEJUNG.DBF", scheduleLayout, HeaderType::Plain, Empty},
        {Station, "YEDBF/o_YEJUNG.DBF", scheduleLayout, HeaderType::Plain, Empty},
        {Station, "YEDBF/panyejung.DBF", scheduleLayout, HeaderType::Plain, Empty},
        {Station, "YEDBF/MAVE.DBF", stationStatusLayout, HeaderType::Plain, Empty},
        {Station, "TDBF/SEO.DBF", signOffLayout, HeaderType::Plain, Empty},
        {Station, "SUPER1/SDBF/PP.DBF", plantUnitSettingsLayout, HeaderType::Plain, Data},
    };
    return tables;
}

const std::vector<std::string_view>& installationFolders(TableHome home)
{
    static const std::vector<std::string_view> vonta = {"MADBF", "YEDBF", "SODBF"};
    static const std::vector<std::string_view> station = {"idx",  "madbf",       "GRDBF", "SODBF", "YEDBF",
                                                          "TDBF", "SUPER1/SDBF", "print", "bmpico"};
    // The choice tests for Vonta alone, here and in fileOf, so a further TableHome value would be
    // treated as Station until both places handle it.
    return home == Vonta ? vonta : station;
}

const InstallationPart& coreInstallationPart()
{
    static const InstallationPart part{"core", installationTables, installationFolders};
    return part;
}

std::filesystem::path fileOf(const InstallationTable& table, const std::filesystem::path& vonta,
                             const std::filesystem::path& station)
{
    // With `vonta` = "D:/V", the row "MADBF/GER.DBF" gives "D:/V/MADBF/GER.DBF". The row's path
    // must stay relative, since joining an absolute path would discard the root. Nothing is looked
    // up on disk.
    return (table.home == Vonta ? vonta : station) / std::filesystem::path(table.path);
}

} // namespace core
