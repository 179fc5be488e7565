// Booking a truckload on its schedule entry, and what the slip of that load takes, at the
// level of records: the slip issue routine finds the entry and the queue row, calls these,
// appends the slip (numbering.h) and fills its print buffer.
//
// Queue rows are records of the load-queue layout (CH_IP1, CH_IP2): CODE, TIME, CNO, NAME,
// S_LUBE, MOLTAL, M_BCODE, M_BHAP, MOLLUBE, BNO are read.
#pragma once

#include "platform/dbf/record.h"
#include "platform/dbf/record_source.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// What booking a load leaves for its slip and print buffer.
struct BookedLoad {
    std::string slipTime;        // HHMM: the slip's TIME and the entry's F_TIME
    std::string previousTruck;   // the entry's F_CARNO before this load; blank on its first
};

// The row's TIME as it stands, or `clockHhmm` when that is blank or holds a "-" anywhere.
std::string slipTime(std::string_view rowTime, std::string_view clockHhmm);

// A record as the operator knows it, for messages: the table's file name and the record number.
struct RecordPlace {
    std::string table;
    std::uint32_t recno = 0;
};
// The file name of a source ("SO261231.DBF"), or its name when it is no file.
std::string tableFileName(const dbf::RecordSource& source);

// The valid slips (neither deleted nor a return load) of entry `code` in a slip file: their
// volume, their count and the record number of the last of them (0: none). A slip whose CODE,
// CHEK or (one of the entry's) LUBE is not a number throws DamagedNumberError.
struct EntryTally {
    text::Decimal volume;
    int loads = 0;
    std::uint32_t lastRecno = 0;
};
EntryTally tallyEntrySlips(const dbf::RecordSource& slips, int code);

// Books the load of `queueRow` on `entry`, whose valid slips in the slip file are `filed` (the
// new one not yet among them): NUGE = their count + 1, CH = their volume + the row's S_LUBE,
// JAN = YE - CH, F_TIME = the slip time, F_CARNO = the row's CNO. So a booking that an earlier
// issue missed is made good by the next one. A number of the entry that is not one throws
// DamagedNumberError naming `place`; a number that does not fit its field throws
// dbf::Error(NumericOverflow); either leaves the entry as it was.
BookedLoad bookLoad(dbf::Record& entry, const dbf::Record& queueRow, std::string_view clockHhmm,
                    const EntryTally& filed, const RecordPlace& place);
// The same on what the entry itself holds: NUGE + 1, CH + S_LUBE.
BookedLoad bookLoad(dbf::Record& entry, const dbf::Record& queueRow, std::string_view clockHhmm);

// Makes CH and NUGE the volume and the count of `filed`, and JAN = YE - CH; F_TIME and F_CARNO
// are left alone. Throws as bookLoad and then leaves the entry as it was.
void settleEntry(dbf::Record& entry, const EntryTally& filed, const RecordPlace& place);

// Writes into a slip-layout record (a new slip or a print buffer) the fields that slip issue
// takes from the queue row and from the entry as booked: CODE, customer, site and mix,
// DATE, TIME, truck and driver, NUGE1 = the entry's NUGE, NUGE2 = its CH, LUBE = S_LUBE,
// the mortar fields, BNO, GOL, SIMEN, PRT, phones and remarks. CONO, CHEK, CHEK_CONT and
// the print buffers' own fields are left alone.
void writeIssuedSlip(dbf::Record& slip, const dbf::Record& bookedEntry, const dbf::Record& queueRow,
                     const BookedLoad& booked, const text::Date& today);

// A new slip for the day file: the fields above, status 0 and a blank status text.
// Its CONO is given when it is appended (appendSlip).
dbf::Record newIssuedSlip(const dbf::StructurePtr& slipLayout, const dbf::Record& bookedEntry,
                          const dbf::Record& queueRow, const BookedLoad& booked, const text::Date& today);

// A valid slip stops counting on its entry (delete, return load): CH - volume, NUGE - 1.
// A slip counts again (restore): CH + volume, NUGE + 1. JAN is left as it was; both leave
// the entry unchanged when a number does not fit.
void withdrawLoad(dbf::Record& entry, const text::Decimal& volume);
void restoreLoad(dbf::Record& entry, const text::Decimal& volume);

} // namespace core
