/*
 * Writes the plant units' sample data: settings and mix-design tables go through TableWriter,
 * while the unit environments and panel files are put together as bytes in memory and written in
 * one go. writePlantUnitTable is offered a table and tells by its result whether it was one of its
 * own, which lets the caller try another writer. Quantities come from loop counters and fixed
 * factors, not from random numbers, so equal arguments give equal contents. writeUnit2ShareDay
 * also needs the day's slip file to be on the share already.
 */
#include "sample_plant.h"

#include "core/startup/day_files.h"
#include "plant/unit/plant_tables.h"
#include "table_writer.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace sample {
namespace fs = std::filesystem;
namespace {

using text::Decimal;

// The table holds this one record; fields not set here stay blank.
void writeEtc(const fs::path& file)
{
    TableWriter table(file, plant::etcLayout());
    dbf::Record r = table.row();
    r.setText("fdrv_name", k("출하실"));
    r.setText("sdrv_name", k("판넬"));
    r.setText("admult", "1");
    r.setText("admult1", "1");
    r.setText("stime", "0000");
    r.setText("etime", "2359");
    r.setNumber("pg", 1);
    r.setText("habini", "N");
    table.add(r);
}

void writeRand(const fs::path& file)
{
    TableWriter table(file, plant::randLayout());
    dbf::Record r = table.row();
    // Fields are set by position, so this depends on the column order of randLayout: column f
    // pairs with column f + 17. Columns 0 to 12 get 1.50 and 13 to 16 get 3.00. Their partners get
    // 5, except 1 for columns 8 to 10 and 0.01 for 13 to 16.
    for (int f = 0; f < 17; ++f) {
        const bool admixture = f >= 13;
        r.setNumber(f, admixture ? Decimal::fromMantissa(300, 2) : Decimal::fromMantissa(150, 2));
        r.setNumber(f + 17, admixture ? Decimal::fromMantissa(1, 2) : Decimal(f >= 8 && f < 11 ? 1 : 5));
    }
    r.setNumber("kan", 60);
    r.setNumber("bno", 1);
    table.add(r);
}

// Loads of 1 to 12 m3 in half steps, split into batches of at most 3 m3.
void writeBatch(const fs::path& file)
{
    TableWriter table(file, plant::batchLayout());
    // Counts half cubic metres, giving 23 rows; quantities are kept as whole hundredths, so 7
    // halves are 350, stored as 3.50.
    for (int halves = 2; halves <= 24; ++halves) {
        dbf::Record r = table.row();
        r.setNumber("bm3", Decimal::fromMantissa(halves * 50, 2));
        // Rounds up to the number of batches of six halves: 6 halves need one batch, 7 need two,
        // 24 need four.
        const int batches = (halves + 5) / 6;
        int left = halves * 50;
        for (int b = 1; b <= batches; ++b) {
            // Divides what is left by the batches still to come, so rounding never loses a
            // hundredth. A load of 6.50 in three batches becomes 2.16, 2.17 and 2.17. The bno
            // fields past the last batch stay blank.
            const int share = left / (batches - b + 1);
            r.setNumber("bno" + std::to_string(b), Decimal::fromMantissa(share, 2));
            left -= share;
        }
        table.add(r);
    }
}

// Builds a 60-byte record whose fields are found by position; the first 36 bytes are left blank.
void writeEnvironment(const fs::path& file, const std::string& panelFolder)
{
    std::string bytes(36, ' ');
    bytes += "I";         // 37 panel drive
    bytes += "00";        // 38-39
    bytes += panelFolder; // 40-59 panel folder
    // Pads the folder name to its 20 bytes, or cuts a longer one, so that byte 60 stays in place;
    // PANEL1 gets 14 blanks.
    bytes.resize(59, ' ');
    bytes += ' '; // 60
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("파일을 쓰지 못했습니다: " + file.string());
}

} // namespace

// Recognises a table by its layout function, not its file name, so renaming a file in the
// description does not matter here. On false nothing has been written.
bool writePlantUnitTable(const core::InstallationTable& table, const fs::path& file)
{
    if (table.layout == plant::etcLayout)
        writeEtc(file);
    else if (table.layout == plant::randLayout)
        writeRand(file);
    else if (table.layout == plant::batchLayout)
        writeBatch(file);
    else
        return false;
    return true;
}

void writeUnitEnvironments(const fs::path& station)
{
    // writePanelDay writes below a folder of this same name; change both together.
    writeEnvironment(station / "config.su1", "PANEL1");
    writeEnvironment(station / "config.su2", "PANEL2");
}

namespace {

// A panel day file line: the values right-aligned in their fields' widths, blank elsewhere.
std::string panelLine(const std::map<std::string, std::string>& values)
{
    // The layout sets the order and width of the columns, not the map. A field without a value
    // becomes blanks, and a key the layout does not have is dropped without notice. Each value
    // must fit its field's width.
    std::string line;
    for (const dbf::FieldDef& field : plant::panelDayLayout()) {
        const auto v = values.find(field.name);
        const std::string value = v == values.end() ? std::string() : v->second;
        line += std::string(static_cast<std::size_t>(field.width) - value.size(), ' ') + value;
    }
    return line;
}

// Turns hundredths into text with the given decimals: 750 with 2 gives 7.50, and 10480 with 1
// gives 104.8.
std::string fixed(int hundredths, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, hundredths / 100.0);
    return text;
}

} // namespace

void writePanelDay(const fs::path& panel, const text::Date& day)
{
    const fs::path folder = panel / "PANEL1" / "day";
    fs::create_directories(folder);
    char name[16];
    // The name has month and day but no year, so the same date in another year uses the same file
    // name.
    std::snprintf(name, sizeof name, "day%02d%02d.dat", day.month(), day.day());
    std::string bytes;
    for (int b = 0; b < 12; ++b) {
        // Batches 4, 8 and 12 are 2 m3, the rest 3 m3.
        const int m3 = b % 4 == 3 ? 200 : 300; // hundredths of a m3
        // Scales an amount per m3 to the batch: 480 gives 1440 for 3 m3 and 960 for 2 m3.
        const auto set = [&](int perM3) { return std::to_string(perM3 * m3 / 100); };
        const auto weighed = [&](int perM3, int off) { return std::to_string(perM3 * m3 / 100 + off); };
        // Runs from -2 to 2 and starts over every five batches. The weighed values add it with
        // differing signs and factors: in the first batch S1 is 1438 against a set 1440, S2 is
        // 1082 against 1080, and G1 is 1496 against 1500.
        const int off = (b % 5) - 2;
        // First line of the batch: the set amounts and percentages, without a batch number.
        bytes += panelLine({{"S1", set(480)},
                            {"S2", set(360)},
                            {"G1", set(500)},
                            {"G2", set(450)},
                            {"C1", set(300)},
                            {"C2", fixed(3500 * m3 / 100, 1)},
                            {"W1", set(175)},
                            {"AD1", fixed(250 * m3 / 100, 2)},
                            {"PS1", "4.5"},
                            {"PS2", "3.8"},
                            {"PG1", "1.2"},
                            {"PG2", "0.9"},
                            {"S1G1", "12.5"},
                            {"S1G2", "3.0"},
                            {"G1S1", "88.0"},
                            {"G2S1", "92.5"}})
            + "\r\n";
        // The middle line carries nothing but the batch number, yet it is needed to keep three
        // lines a batch.
        bytes += panelLine({{"BNO", std::to_string(b + 1)}}) + "\r\n";
        char time[8];
        // Two batches an hour, at 5 and 35 minutes past, from 0805 to 1335.
        std::snprintf(time, sizeof time, "%02d%02d", 8 + b / 2, (b % 2) * 30 + 5);
        // Third line: the batch's identification and weighed amounts. C2 and AD1 are reckoned in
        // hundredths, so the offset is times 10 for C2 to show in its single decimal: 105.0 set
        // becomes 104.8 weighed in the first batch.
        bytes += panelLine({{"BNO", std::to_string(b + 1)},
                            {"CNO", "12" + std::to_string(10 + b % 4)},
                            {"TYPE", b % 2 ? "25 240 15" : "25 210 12"},
                            {"SNO", std::to_string(1 + b / 3)},
                            {"M3", fixed(m3, 2)},
                            {"TIME", time},
                            {"S1", weighed(480, off)},
                            {"S2", weighed(360, -off)},
                            {"G1", weighed(500, 2 * off)},
                            {"G2", weighed(450, off)},
                            {"C1", weighed(300, off)},
                            {"C2", fixed(3500 * m3 / 100 + 10 * off, 1)},
                            {"W1", weighed(175, -off)},
                            {"AD1", fixed(250 * m3 / 100 + off, 2)}})
            + "\r\n";
    }
    std::ofstream out(folder / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("파일을 쓰지 못했습니다: " + (folder / name).string());
}

void writeMixDesigns(const Masters& masters, const fs::path& drive)
{
    const fs::path folder = drive / "RIRA" / "MDBF";
    fs::create_directories(folder);
    // Both tables are created even when no mix belongs to the series.
    for (const char series : {'1', '2'}) {
        TableWriter table(folder / (std::string("MDESIGN") + series + ".DBF"), plant::mixDesignLayout());
        for (const Mix& mix : masters.mixes) {
            // A blank slump marks a mortar mix, which is left out; std::stoi below would throw on
            // the empty text.
            if (mix.code.empty() || mix.code[0] != series || mix.slump.empty())
                continue;
            dbf::Record r = table.row();
            const int strength = std::stoi(mix.strength);
            // Skips the series digit and hyphen, so "1-005" gives 5.
            r.setNumber("CODE", std::stoi(mix.code.substr(2)));
            r.setText("GMAX", mix.size);
            r.setNumber("HCGD", strength);
            r.setNumber("SLMP", std::stoi(mix.slump));
            r.setNumber("GRAVEL1", 500);
            r.setNumber("GRAVEL2", 450);
            r.setNumber("GRAVEL3", 0);
            r.setNumber("GRAVEL4", 0);
            r.setNumber("SAND", 480);
            r.setNumber("SAND2", 360);
            // The cement follows the strength: a 240 mix gets 300. The other material amounts are
            // the same for each mix.
            r.setNumber("CEMENT", strength + 60);
            r.setNumber("CEMENT2", Decimal::fromMantissa(350, 1));
            r.setNumber("WATER", Decimal::fromMantissa(1750, 1));
            r.setNumber("WATER2", Decimal(0));
            r.setNumber("ADM", Decimal::fromMantissa(250, 2));
            r.setNumber("ADM1", Decimal::fromMantissa(50, 2));
            r.setNumber("WC", Decimal::fromMantissa(1750 * 10 / (strength + 60), 1));
            r.setNumber("SA", Decimal::fromMantissa(460, 1));
            table.add(r);
        }
    }
}

void writeUnit2ShareDay(const fs::path& share, const text::Date& day)
{
    const std::string name = core::dayFileName(core::DayFileKind::Slips, day);
    const fs::path slips = share / "VURUZO" / "VONTA" / "SODBF";
    fs::create_directories(slips);
    // Throws when the source is absent, so writeDay must have run for this day; a copy already
    // there is replaced.
    fs::copy_file(share / "VONTA" / "SODBF" / name, slips / name, fs::copy_options::overwrite_existing);

    // A heading, then a line a batch: its time in the first 8 bytes, then "//" and the batch.
    std::string text = k("  2호기 생산 자료   ") + day.dotted() + "\r\n\r\n";
    // Batches come nine minutes apart from 07:00, the seconds moving by 7 and wrapping at 60; the
    // last of the 24 is at 10:27:41. The small remainders make the mix number and amounts vary
    // from line to line.
    for (int batch = 0; batch < 24; ++batch) {
        const int minute = 7 * 60 + batch * 9;
        char line[96];
        std::snprintf(line, sizeof line, "%02d:%02d:%02d//%04d 2-%4d 25-240-12 %5.2f  %4d %4d %4d %4d\r\n", minute / 60,
                      minute % 60, (batch * 7) % 60, batch + 1, 10 + batch % 3, 2.0, 1010 + batch % 5, 905 + batch % 4,
                      301 + batch % 3, 175 + batch % 2);
        text += line;
    }
    const fs::path panel = share / "VURUZO" / "chul_sup" / "pdata";
    fs::create_directories(panel);
    std::ofstream out(panel / ("da" + day.dayStamp() + ".dat"), std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out)
        throw std::runtime_error("파일을 쓰지 못했습니다: " + (panel / ("da" + day.dayStamp() + ".dat")).string());
}

} // namespace sample
