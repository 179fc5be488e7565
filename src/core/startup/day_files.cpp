/*
 * Names, makes and opens the schedule and slip tables of one calendar day. A switch of day runs
 * from openDay through dayFileName and ensureDayFile to openScheduleFile or openSlipFile; start-up
 * calls those last three itself, as separate steps. Making a file and opening it stay apart: the
 * open functions expect an existing file, and createDayFile leaves no table open. Both open
 * functions finish with the fallible work on the new table before they store its name in the
 * session's globals.
 */
#include "core/startup/day_files.h"

#include "core/session/work_area_map.h"
#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/files/errors.h"
#include "platform/files/file_copy.h"

#include <system_error>

namespace core {
namespace fs = std::filesystem;
namespace {

// Tells a missing file from one that cannot be examined. The status is that of the entry itself,
// so a symbolic link counts as present even when its target is gone.
bool fileThere(const fs::path& file)
{
    std::error_code ec;
    const auto status = fs::symlink_status(file, ec);
    // Tested before ec, because a missing file may also be reported through ec; the other order
    // would turn the normal case of a new day into an error.
    if (status.type() == fs::file_type::not_found)
        return false;
    if (ec)
        throw files::FileError("일자 파일을 확인할 수 없습니다: " + file.string() + " (" + ec.message() + ")");
    return true;
}

// Throws WrongType with the field's name unless the field has one of the numeric types listed
// here; a character field that holds only digits is refused too.
void requireNumber(const dbf::Structure& structure, std::string_view name)
{
    const dbf::FieldDef& field = structure.field(structure.require(name));
    switch (field.type) {
    case dbf::FieldType::Numeric:
    case dbf::FieldType::Float:
    case dbf::FieldType::Integer:
    case dbf::FieldType::Currency:
    case dbf::FieldType::Double:
        return;
    default:
        throw dbf::Error(dbf::ErrorCode::WrongType, field.name);
    }
}

// Serves for templates as well as day files, since a template lies in the same folder as the files
// made from it.
fs::path dayFilePath(const Session& session, DayFileKind kind, const std::string& fileName)
{
    return session.resolve(dayFolder(session.g, kind) + fileName);
}

} // namespace

std::string dayStamp(const text::Date& day)
{
    return day.dayStamp();
}

std::string dayFileName(DayFileKind kind, const text::Date& day)
{
    // The parentheses are needed: + binds tighter than ?:, so without them the stamp and extension
    // would join only the "SO" branch. 31 December 2024 gives "SO241231.DBF" for slips.
    return (kind == DayFileKind::Schedule ? "YE" : "SO") + dayStamp(day) + ".DBF";
}

std::string templateFileName(DayFileKind kind)
{
    return kind == DayFileKind::Schedule ? "YEJUNG.DBF" : "SONGJANG.DBF";
}

const std::string& dayFolder(const Globals& g, DayFileKind kind)
{
    return kind == DayFileKind::Schedule ? g.PATH_YEDBF : g.PATH_SODBF;
}

bool createDayFile(const fs::path& templateFile, const fs::path& dayFile, FirstEntry first)
{
    // Only a shortcut that spares the copying on later starts. The deciding check is the
    // OnlyIfFree placing at the end, since the file can appear between the two.
    if (fileThere(dayFile))
        return false;

    // The template's copy is emptied under its temporary name and takes the day file's name
    // only while that is free: another station may make the same day at the same moment.
    const auto copy = files::startCopy(templateFile, dayFile);
    // The table lives only inside this block, so it is released before place gives the copy its
    // final name. Exclusive access is possible because the copy still has a name of its own.
    try {
        auto table = dbf::Table::open(copy->temporaryPath(), dbf::OpenMode::Exclusive);
        table->zap();
        if (first == FirstEntry::NumberedOne) {
            dbf::Record entry(table->structure());
            entry.setNumber("CODE", 1);
            table->append(entry);
        }
    } catch (const dbf::Error& error) {
        // Named by the template the user knows, not by its copy's temporary name.
        std::string detail = error.detail();
        // The full path is replaced before the bare file name. The other way round, "D:\YE\tmp1"
        // would become "D:\YE\D:\YE\YEJUNG.DBF", with the folder doubled. Each search restarts at
        // the beginning, so the loop relies on the template's path not containing the temporary
        // name.
        for (const std::string& temporary : {copy->temporaryPath().string(), copy->temporaryPath().filename().string()})
            for (auto at = detail.find(temporary); at != std::string::npos; at = detail.find(temporary))
                detail.replace(at, temporary.size(), templateFile.string());
        // A detail that named no file, such as a bare field name, gets the template's path in
        // front; an empty detail becomes the path alone.
        if (detail.find(templateFile.string()) == std::string::npos)
            detail = templateFile.string() + (detail.empty() ? "" : ": " + detail);
        throw dbf::Error(error.code(), detail);
    }
    try {
        return copy->place(files::Placing::OnlyIfFree);
    } catch (const files::FileError& error) {
        throw files::FileError(std::string("일자 파일을 만들지 못했습니다: ") + error.what());
    }
}

bool ensureDayFile(Session& session, DayFileKind kind, const std::string& fileName, FirstEntry first)
{
    return createDayFile(dayFilePath(session, kind, templateFileName(kind)), dayFilePath(session, kind, fileName),
                         first);
}

void openScheduleFile(Session& session, const std::string& fileName)
{
    // Opened before the area lets go of its day, so that a failure leaves that day open.
    auto table = dbf::Table::open(dayFilePath(session, DayFileKind::Schedule, fileName), dbf::OpenMode::Shared,
                                  session.areas.lockPolicy);
    for (const char* key : {"CODE", "SCODE", "SAHO", "BCODE", "BHAP"})
        table->structure()->require(key);
    // The entry-number order reads CODE as a number: a file where it is not one is refused
    // here, before the area is touched, not half-way through building the orders.
    requireNumber(*table->structure(), "CODE");

    // From here the area holds the new table; the checks that can refuse the file on its fields
    // have already passed.
    dbf::WorkArea& schedule = session.areas.open(area::kSchedule.number, std::move(table),
                                                 std::string(area::kSchedule.alias));
    // The one order keyed on a number; the other four key on their fields through
    // dbf::keys::field.
    schedule.addOrder("A_IDX", [](const dbf::Record& r) { return dbf::keys::numberField(r, "CODE"); });
    schedule.addOrder("B_IDX", [](const dbf::Record& r) { return dbf::keys::field(r, "SCODE"); });
    schedule.addOrder("C_IDX", [](const dbf::Record& r) { return dbf::keys::field(r, "SAHO"); });
    schedule.addOrder("D_IDX", [](const dbf::Record& r) { return dbf::keys::field(r, "BCODE"); });
    schedule.addOrder("E_IDX", [](const dbf::Record& r) { return dbf::keys::field(r, "BHAP"); });
    // Comes before goTop, so that the top is taken in record order and not by one of the keys just
    // added.
    schedule.setOrder(0);
    schedule.goTop();
    session.g.lcYJfname = fileName;
}

void openSlipFile(Session& session, const std::string& fileName)
{
    auto table = dbf::Table::open(dayFilePath(session, DayFileKind::Slips, fileName), dbf::OpenMode::Shared,
                                  session.areas.lockPolicy);
    dbf::WorkArea& slips = session.areas.open(area::kSlips.number, std::move(table), std::string(area::kSlips.alias));
    // SO_POS is taken from recno below, so the move to the last record has to come first.
    slips.goBottom();
    session.g.lcSJfname = fileName;
    session.g.SO_POS = slips.recno();
}

void openDay(Session& session, DayFileKind kind, const text::Date& day)
{
    const std::string name = dayFileName(kind, day);
    // An existing file is left as it is, and a file made here stays even if opening it then fails;
    // the next call finds it.
    ensureDayFile(session, kind, name, FirstEntry::None);
    if (kind == DayFileKind::Schedule)
        openScheduleFile(session, name);
    else
        openSlipFile(session, name);
}

} // namespace core
