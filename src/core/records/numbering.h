// Numbers of new schedule entries (CODE) and new slips (CONO).
//
// Several stations add to one day file at once, and a station's in-memory orders do not show
// what the others appended. So a number is taken from the file as it is on disk, under the
// header lock, and the record that carries it is appended before that lock is let go.
#pragma once

#include "platform/dbf/record.h"
#include "platform/dbf/table.h"
#include "platform/dbf/work_area.h"

#include <cstdint>
#include <stdexcept>

namespace core {

// A number past what its field holds. what() is the Korean (UTF-8) text for the operator.
class NumberingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Numbered {
    std::uint32_t recno = 0;   // of the appended record
    int number = 0;            // CODE or CONO it was given
};

// One more than the largest CODE in the file, delete-marked entries included; 1 in an empty
// file. A CODE that is not a number throws DamagedNumberError (number_check.h) and nothing is
// numbered. Throws NumberingError when that is more than CODE holds (99), dbf::Error(FileInUse)
// when the header lock cannot be had.
int nextEntryCode(dbf::Table& schedule);

// Appends `entry` (a schedule-layout record of this table; a blank entry when none is given)
// numbered as above. On NumberingError nothing is written.
Numbered appendScheduleEntry(dbf::Table& schedule);
Numbered appendScheduleEntry(dbf::Table& schedule, dbf::Record entry);
// The same through a work area, so that its orders hold the new entry and its cursor stands
// on it. An in-memory table is numbered without a lock.
Numbered appendScheduleEntry(dbf::WorkArea& schedule);
Numbered appendScheduleEntry(dbf::WorkArea& schedule, dbf::Record entry);

// CONO of the last record that is not delete-marked, plus 1, whatever that slip's status;
// 1 when there is none. Throws NumberingError past what CONO holds (999999), and
// DamagedNumberError when that CONO is not a number.
int nextSlipNumber(dbf::Table& slips);

// The same as the source holds it now, without the lock: a check before anything is written.
int slipNumberAsRead(const dbf::RecordSource& slips);

// Appends `slip` (a slip-layout record) with the next CONO, under one hold of the header lock.
Numbered appendSlip(dbf::Table& slips, dbf::Record slip);
Numbered appendSlip(dbf::WorkArea& slips, dbf::Record slip);

} // namespace core
