/*
 * Builds a whole sample installation in a temporary folder beside the target and renames it into
 * place as the last step. The subsystems' table descriptions drive most of the work: writeTables
 * creates their folders, then writePart picks a writer for each table from its content kind. One
 * set of masters feeds the share, the local copy, the sales files and the day files, so codes
 * agree between them. Order matters in makeInstallation, because some later steps copy files
 * written by earlier ones.
 */
#include "sample_installation.h"

#include "core/records/day_file_layouts.h"
#include "core/records/installation_tables.h"
#include "core/records/master_layouts.h"
#include "installation_parts.h"
#include "sample_days.h"
#include "sample_masters.h"
#include "sample_layouts.h"
#include "sample_phone_book.h"
#include "sample_plant.h"
#include "sample_sales.h"
#include "sample_shipping_office.h"
#include "table_writer.h"

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace sample {
namespace fs = std::filesystem;
namespace {

void writeFile(const fs::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check lets a failed final flush show up in the stream state too.
    out.close();
    if (!out)
        throw std::runtime_error("파일을 쓰지 못했습니다: " + file.string());
}

// Writes a single record; the Korean texts go through k() for code page 949, while plain ASCII is
// the same in both encodings.
void writeSettingsRecord(const fs::path& file)
{
    TableWriter table(file, core::settingsRecordLayout());
    dbf::Record r = table.row();
    r.setText("name_tel", k("배차실 1번 PC  (내선 201)"));
    r.setText("edit1", "Y");
    r.setText("yejung", "Y");
    r.setText("dong", "Y");
    r.setText("fdrv_name", k("출하실"));
    r.setText("sdrv_name", k("판넬"));
    r.setText("com_name", "CHULHA");
    r.setText("sha_name", "C");
    table.add(r);
}

// Plant unit 1's settings: the unit configuration in record 1, ten time bands.
void writePlantUnitSettings(const fs::path& file)
{
    TableWriter table(file, core::plantUnitSettingsLayout());
    const char* times[] = {"0600", "0700", "0800", "0900", "1000", "1100", "1300", "1500", "1700", "1900"};
    int band = 0;
    for (const char* time : times) {
        dbf::Record r = table.row();
        r.setText("sx", "1");
        r.setText("time", time);
        // Cycles with the band through 2.50, 2.60, 2.70 and 2.80; the sms fields below get 2 more,
        // so band 5 has 2.90 less 0.30, that is 2.60 and 4.60.
        const text::Decimal moisture = text::Decimal::fromMantissa(250 + 10 * (band % 4), 2);
        for (const char* field : {"smg1", "smg2", "smg3", "smg4"})
            r.setNumber(field, moisture);
        for (const char* field : {"sms1", "sms2", "sms3"})
            r.setNumber(field, moisture + text::Decimal(2));
        // Only the first record carries the unit configuration; the other nine leave these fields
        // blank. The position counter runs on across both loops: g1 gets 5, adm1 gets 16, then g5
        // gets 17 and adm3 gets 21.
        if (band == 0) {
            int position = 5;
            for (const char* field : {"g1", "g2", "g3", "g4", "sand", "sand2", "cement", "cement2", "water",
                                      "water2", "adm", "adm1"})
                r.setNumber(field, position++);
            // GRAVEL5, SAND3, CEMENT3, ADM2 and ADM3 follow in the mix-design record.
            for (const char* field : {"g5", "sand3", "cement3", "adm2", "adm3"})
                r.setNumber(field, position++);
            r.setText("wqc", "W1");
            r.setText("W1W2", "W1/W2");
            r.setNumber("lq1", 70);
            r.setNumber("lq2", 30);
            r.setNumber("spc_time", 47);
            r.setText("gg_drv", k("출하실 송장"));
            r.setText("hh_drv", k("판넬 일보"));
        }
        table.add(r);
        ++band;
    }
}

// The tables of one subsystem's part that live in `home`.
void writePart(const Masters& masters, const core::InstallationPart& part, core::TableHome home, const fs::path& vonta,
               const fs::path& station)
{
    // Tables of the other home are skipped, so the caller may pass an empty path for the root that
    // is not in use.
    for (const core::InstallationTable& t : part.tables()) {
        if (t.home != home)
            continue;
        const fs::path file = core::fileOf(t, vonta, station);
        switch (t.content) {
        case core::NewContent::Empty: writeEmpty(file, t.layout(), t.header); break;
        case core::NewContent::OneBlank: TableWriter(file, t.layout(), t.header).addBlank(); break;
        case core::NewContent::Settings: writeSettingsRecord(file); break;
        // Data tables are matched by layout function first, then by file name in writeMaster,
        // which throws std::logic_error for a name it does not know. A new Data table therefore
        // needs a writer here, in writePlantUnitTable or in writeMaster, or the whole run fails.
        case core::NewContent::Data:
            if (t.layout == core::plantUnitSettingsLayout)
                writePlantUnitSettings(file);
            else if (writePlantUnitTable(t, file))
                break;
            else
                writeMaster(masters, file.filename().string(), file);
            break;
        }
    }
}

// Every table of `home` as the subsystems' descriptions say, below `vonta` or `station`.
void writeTables(const Masters& masters, core::TableHome home, const fs::path& vonta, const fs::path& station)
{
    // The folders of all parts are made before any table is written, so a table may lie in a
    // folder that another part lists.
    for (const core::InstallationPart* part : installationParts())
        for (const std::string_view folder : part->folders(home))
            fs::create_directories((home == core::TableHome::Vonta ? vonta : station) / fs::path(folder));
    for (const core::InstallationPart* part : installationParts())
        writePart(masters, *part, home, vonta, station);
}

// The share data folder: masters, queues and the two templates.
void writeVonta(const Masters& masters, const fs::path& vonta)
{
    writeTables(masters, core::TableHome::Vonta, vonta, {});
}

void writeStation(const Masters& masters, const fs::path& station)
{
    // Runs first because it makes the station's folders; the plain file writes below do not create
    // any.
    writeTables(masters, core::TableHome::Station, {}, station);
    writeFile(station / "config.lis", sampleConfigLis());
    // The paths are relative, so they still lead to the sibling folders after the finished
    // installation is renamed.
    writeFile(station / "station.ini",
              "; Drive letters of the sample installation, relative to this folder.\n"
              "[drives]\n"
              "G=../share\n"
              "D=../local\n"
              "; the station's own drive C (the sales program's files) and the sales share\n"
              "C=../c\n"
              "S=../sales\n"
              "; the batching panel's folder, as config.su1 names it (drive I)\n"
              "I=../panel\n");
    writeSampleLayouts(station / "print");
}

} // namespace

// Fields are found by byte position, so a blank or unused field must keep its full width; dropping
// one would shift everything after it.
std::string sampleConfigLis()
{
    std::string bytes;
    bytes += "1";            // 1 config_hok
    bytes += "1";            // 2 config_com
    bytes += "1";            // 3 lpt
    bytes += "C";            // 4 drv
    bytes += "2";            // 5 BPan: two plant units
    bytes += "   ";          // 6-8
    bytes += "109600N81";    // 9-17 serial port 1: port, speed, parity, data, stop
    bytes += "   ";          // 18-20
    bytes += "209600N81";    // 21-29 serial port 2
    bytes += "D";            // 30 ram_d: the local copy's drive
    bytes += "0";            // 31 company: one firm
    bytes += "MAVE";         // 32-35 ch_mave: status station
    bytes += "0";            // 36 as_re
    bytes += "G";            // 37 SHA_D: the share's drive
    bytes += "00";           // 38-39 t_majin
    bytes += "          ";   // 40-49 Def_dir: blank, the share's root
    bytes += " ";            // 50
    // Catches an edit that changes the total length, though not two changes that cancel out.
    if (bytes.size() != 50)
        throw std::logic_error("config.lis is not 50 bytes");
    return bytes;
}

void makeInstallation(const Options& options)
{
    const fs::path dir = fs::absolute(options.dir).lexically_normal();
    // symlink_status does not follow links, so even a dangling link under this name counts as
    // existing and is refused.
    if (fs::exists(fs::symlink_status(dir)))
        throw std::runtime_error("이미 있는 폴더입니다: " + dir.string());
    fs::create_directories(dir.parent_path());

    // The suffix extends the folder's own name, for example /tmp/demo becomes
    // /tmp/demo.~making-4711. Staying in the same parent keeps the final move a plain rename.
    fs::path building = dir;
    building += ".~making-" + std::to_string(::getpid());
    // Clears what an interrupted earlier run with the same process number may have left.
    fs::remove_all(building);
    fs::create_directories(building);
    try {
        const Masters masters = makeMasters(options.customers);
        writeStation(masters, building / "station");
        writePhoneBook(building / "station", options.today);
        writeSalesProgram(masters, building / "c", building / "sales", options.today);
        writeUnitEnvironments(building / "station");
        writeMixDesigns(masters, building / "c");
        // Copies the station as it stands, so it must come after the tables, phone book and unit
        // environments are written there.
        writeShippingOfficeStation(building / "station", building / "chul");
        writeVonta(masters, building / "share" / "VONTA");
        writeFile(building / "share" / "ws1.bat", "");   // the share marker: its presence counts
        // The local copy gets the same masters and templates, but the day files below go to the
        // share alone.
        writeVonta(masters, building / "local" / "VUruzo" / "VONTA");

        // One panel file is enough for any number of past days: it is always yesterday's.
        if (options.days >= 1)
            writePanelDay(building / "panel", options.today.addDays(-1));
        // Oldest day first: with days = 3 this writes today minus 3, minus 2 and minus 1.
        // writeUnit2ShareDay copies the slip file writeDay has just made, so the two calls cannot
        // be swapped.
        for (int back = options.days; back >= 1; --back) {
            writeDay(masters, building / "share" / "VONTA", options.today.addDays(-back), options.loads);
            writeUnit2ShareDay(building / "share", options.today.addDays(-back));
        }
        if (options.withToday)
            writeDay(masters, building / "share" / "VONTA", options.today, options.loads);

        // Still inside the try block, so a failed rename also removes the building folder.
        fs::rename(building, dir);
    } catch (...) {
        // The error code form keeps a cleanup failure from replacing the exception that is being
        // passed on.
        std::error_code ignored;
        fs::remove_all(building, ignored);
        throw;
    }
}

} // namespace sample
