#include "core/startup/day_files.h"

#include "core/startup/work_area_map.h"
#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/files/errors.h"
#include "platform/files/file_copy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <system_error>
#include <unistd.h>

namespace core {
namespace fs = std::filesystem;
namespace {

std::string systemMessage(int error)
{
    return std::generic_category().message(error);
}

bool fileThere(const fs::path& file)
{
    std::error_code ec;
    const auto status = fs::symlink_status(file, ec);
    if (status.type() == fs::file_type::not_found)
        return false;
    if (ec)
        throw files::FileError("일자 파일을 확인할 수 없습니다: " + file.string() + " (" + ec.message() + ")");
    return true;
}

// A name beside `dayFile` that no other process picks: "YE090305.DBF.~new-<pid>-<random>".
// Removed when the guard goes, whether or not the file was put in place.
class TemporaryCopy {
public:
    explicit TemporaryCopy(const fs::path& dayFile)
    {
        std::random_device random;
        const unsigned long long tag = (static_cast<unsigned long long>(random()) << 32) ^ random();
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".~new-%ld-%llx", static_cast<long>(::getpid()), tag);
        path_ = dayFile;
        path_ += suffix;
    }
    ~TemporaryCopy()
    {
        ::unlink(path_.c_str());
    }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The file's bytes on the disk before its name is published.
void flushToDisk(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        throw files::FileError("일자 파일을 디스크에 쓰지 못했습니다: " + file.string() + " ("
                               + systemMessage(error) + ")");
    }
    ::close(fd);
}

// The new directory entry on the disk; a folder that cannot be synced (some network file
// systems) is left to the server.
void flushFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Gives `from` the name `to` only if `to` does not exist, atomically: false when it exists.
bool placeWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (::link(from.c_str(), to.c_str()) == 0)
        return true;
    int error = errno;
    if (error == EEXIST)
        return false;
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
        // No hard links on this file system: an exclusive rename does the same.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        error = errno;
        if (error == EEXIST)
            return false;
    }
    throw files::FileError("일자 파일을 만들지 못했습니다: " + to.string() + " (" + systemMessage(error) + ")");
}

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
    if (fileThere(dayFile))
        return false;

    TemporaryCopy copy(dayFile);
    files::copyFile(templateFile, copy.path());
    {
        auto table = dbf::Table::open(copy.path(), dbf::OpenMode::Exclusive);
        table->zap();
        if (first == FirstEntry::NumberedOne) {
            dbf::Record entry(table->structure());
            entry.setNumber("CODE", 1);
            table->append(entry);
        }
    }
    flushToDisk(copy.path());
    const bool made = placeWithoutReplacing(copy.path(), dayFile);
    if (made)
        flushFolder(dayFile.parent_path());
    return made;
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

    dbf::WorkArea& schedule = session.areas.open(area::kSchedule.number, std::move(table),
                                                 std::string(area::kSchedule.alias));
    schedule.addOrder("A_IDX", [](const dbf::Record& r) { return dbf::keys::numberField(r, "CODE"); });
    schedule.addOrder("B_IDX", [](const dbf::Record& r) { return dbf::keys::field(r, "SCODE"); });
    schedule.addOrder("C_IDX", [](const dbf::Record& r) { return dbf::keys::field(r, "SAHO"); });
    schedule.addOrder("D_IDX", [](const dbf::Record& r) { return dbf::keys::field(r, "BCODE"); });
    schedule.addOrder("E_IDX", [](const dbf::Record& r) { return dbf::keys::field(r, "BHAP"); });
    schedule.setOrder(0);
    schedule.goTop();
    session.g.lcYJfname = fileName;
}

void openSlipFile(Session& session, const std::string& fileName)
{
    auto table = dbf::Table::open(dayFilePath(session, DayFileKind::Slips, fileName), dbf::OpenMode::Shared,
                                  session.areas.lockPolicy);
    dbf::WorkArea& slips = session.areas.open(area::kSlips.number, std::move(table), std::string(area::kSlips.alias));
    slips.goBottom();
    session.g.lcSJfname = fileName;
    session.g.SO_POS = slips.recno();
}

void openDay(Session& session, DayFileKind kind, const text::Date& day)
{
    const std::string name = dayFileName(kind, day);
    ensureDayFile(session, kind, name, FirstEntry::None);
    if (kind == DayFileKind::Schedule)
        openScheduleFile(session, name);
    else
        openSlipFile(session, name);
}

} // namespace core
