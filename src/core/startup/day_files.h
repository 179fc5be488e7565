// Day files: one schedule file YEyymmdd.DBF and one slip file SOyymmdd.DBF per calendar day,
// made from the empty templates YEJUNG.DBF and SONGJANG.DBF of their folders when first
// needed, and never deleted.
#pragma once

#include "core/session/session.h"
#include "platform/text/date.h"

#include <filesystem>
#include <string>

namespace core {

enum class DayFileKind { Schedule, Slips };

// "090305" for 5 March 2009: the last six digits of yyyymmdd.
std::string dayStamp(const text::Date& day);
// "YE090305.DBF" / "SO090305.DBF".
std::string dayFileName(DayFileKind kind, const text::Date& day);
// "YEJUNG.DBF" / "SONGJANG.DBF".
std::string templateFileName(DayFileKind kind);
// PATH_YEDBF / PATH_SODBF as the session holds them (Windows path ending with "\").
const std::string& dayFolder(const Globals& g, DayFileKind kind);

// What a new day file holds: nothing, or (today's schedule at start-up) one blank entry
// whose CODE is 1, so that the console's grid has a row to fill.
enum class FirstEntry { None, NumberedOne };

// Makes `dayFile` from `templateFile` when it does not exist; returns true when this call
// made it, false when it was there already (or another station made it meanwhile).
// The copy is built under a temporary name in the day file's folder, emptied, given its
// first entry, flushed, and only then linked into place under a name that must not exist
// yet. Two stations starting at once make one file; a crash leaves at most a stray
// temporary file, never a half day file.
// Throws files::CopyError for a missing template or folder, dbf::Error for a template that
// is no table, files::FileError when the file cannot be put in place.
bool createDayFile(const std::filesystem::path& templateFile, const std::filesystem::path& dayFile,
                   FirstEntry first);

// The same for the day file `fileName` in the session's folder of `kind`.
bool ensureDayFile(Session& session, DayFileKind kind, const std::string& fileName, FirstEntry first);

// Opens the schedule day file `fileName` of PATH_YEDBF shared in area 10 as MAVE_YEJUNG with
// its five orders (A_IDX CODE, B_IDX SCODE, C_IDX SAHO, D_IDX BCODE, E_IDX BHAP), none active,
// and sets lcYJfname. The file must exist. When it cannot be opened the area keeps what it held.
void openScheduleFile(Session& session, const std::string& fileName);
// Opens the slip day file `fileName` of PATH_SODBF shared in area 4 as MAVE_SONG, sets
// lcSJfname and SO_POS (record number of the last record; 1 on an empty file). The file
// must exist. When it cannot be opened the area keeps what it held.
void openSlipFile(Session& session, const std::string& fileName);

// The day switching: opens `day`'s schedule in area 10 or its slips in area 4 as above,
// making a missing file from its template first, empty (no first entry). When anything
// fails the area keeps the day it had.
void openDay(Session& session, DayFileKind kind, const text::Date& day);

} // namespace core
