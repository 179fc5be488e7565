/*
 * Loads the station's settings from one table record into the session's globals and answers yes/no
 * questions from them. A column table pairs each field with its variable and cleaning rule, so a
 * single loop serves them all. Defaults for the computer and share names are applied after
 * cleaning. The yes/no functions look only at the globals, so their answers follow the latest
 * copy.
 */
#include "core/startup/settings_record.h"

#include "core/session/session.h"
#include "platform/dbf/table.h"
#include "platform/files/ini_file.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

enum class Taken { Trimmed, AsStored, BlanksRemoved };

struct SettingsColumn {
    const char* field;
    std::string Globals::*variable;
    Taken taken;
};

// A further setting needs a row here and a larger array size. prt_ini has no row because
// readSettingsRecord handles it itself.
constexpr std::array<SettingsColumn, 10> kColumns{{
    {"name_tel", &Globals::nname_tel, Taken::Trimmed},
    {"edit1", &Globals::eedit1, Taken::AsStored},
    {"yejung", &Globals::YYEJUNG, Taken::AsStored},
    {"dong", &Globals::dDONG, Taken::AsStored},
    {"fdrv_name", &Globals::ffdrv_name, Taken::AsStored},
    {"sdrv_name", &Globals::ssdrv_name, Taken::AsStored},
    {"f_dir", &Globals::ff_dir, Taken::AsStored},
    {"s_dir", &Globals::ss_dir, Taken::AsStored},
    {"com_name", &Globals::ccom_name, Taken::BlanksRemoved},
    {"sha_name", &Globals::ssha_name, Taken::BlanksRemoved},
}};

// Drops inner blanks too: " CH UL " becomes "CHUL". Working byte by byte cannot split a Korean
// character, since no CP949 trail byte equals the space.
std::string withoutBlanks(std::string_view s)
{
    std::string out(s);
    out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
    return out;
}

std::string taken(const std::string& stored, Taken how)
{
    switch (how) {
    case Taken::Trimmed: return text::trim(stored);
    case Taken::AsStored: return stored;
    case Taken::BlanksRemoved: return withoutBlanks(stored);
    }
    return stored;
}

// The record the table's first position shows.
dbf::Record firstRecord(const dbf::Table& table, bool hideDeleted)
{
    // Record numbers start at 1. With records 1 and 2 deleted and hidden, record 3 is returned.
    for (std::uint32_t recno = 1; recno <= table.recordCount(); ++recno) {
        if (!hideDeleted || !table.isDeleted(recno))
            return table.read(recno);
    }
    // Built from the table's structure, so field lookups still succeed and the blank names then
    // take their defaults.
    return dbf::Record(table.structure());
}

} // namespace

std::string defaultComputerName(const Session& session)
{
    const auto ini = files::IniFile::load(session.stationFolder() / "station.ini");
    // Converted to CP949 to match the table text that shares the same variable.
    const auto name = withoutBlanks(text::utf8ToCp949(ini.value("share", "computer").value_or("")));
    return name.empty() ? std::string(kBuiltInComputerName) : name;
}

void copySettings(const dbf::Record& record, Globals& g, std::string_view defaultComputer)
{
    // Two passes: text() can throw on a missing field, so every value is collected before the
    // first global is assigned.
    std::array<std::string, kColumns.size()> values;
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        values[i] = taken(record.text(kColumns[i].field), kColumns[i].taken);
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        g.*kColumns[i].variable = std::move(values[i]);
    // Blanks are already gone here, so a field holding only spaces counts as empty.
    if (g.ccom_name.empty())
        g.ccom_name = std::string(defaultComputer);
    if (g.ssha_name.empty())
        g.ssha_name = "C";
}

void copySettings(const dbf::Record& record, Session& session)
{
    copySettings(record, session.g, defaultComputerName(session));
}

void readSettingsRecord(Session& session)
{
    const auto table = dbf::Table::open(session.resolve(kSettingsTable), dbf::OpenMode::Exclusive,
                                        session.areas.lockPolicy);
    const dbf::Record record = firstRecord(*table, session.areas.hideDeleted());
    // Read ahead of copySettings, so that a missing prt_ini throws while the globals are still
    // unchanged; the assignment waits until the copy has succeeded.
    std::string printMode = record.text("prt_ini");
    const std::string computer = defaultComputerName(session);
    copySettings(record, session.g, computer);
    session.g.prt_use = std::move(printMode);
}

bool printsAsText(const Globals& g)
{
    // The value is untrimmed: "DOS2" matches, " DOS" does not.
    return g.prt_use.starts_with("DOS");
}

bool mayWorkOnOtherDays(const Globals& g)
{
    return g.YYEJUNG.starts_with("Y");
}

bool showsPlantUnitButtons(const Globals& g)
{
    return g.dDONG.starts_with("Y");
}

} // namespace core
