/*
 * Gives new schedule entries and slips their numbers and appends them. Every append overload ends
 * in numberAndAppend, which takes the header lock, refreshes, computes the number, sets it and
 * appends before letting go, so that stations sharing a file do not draw the same number. The two
 * number functions differ in rule: entries go by the highest CODE, slips by the last undeleted
 * CONO.
 */
#include "core/records/numbering.h"

#include "core/records/load_booking.h"
#include "core/records/number_check.h"

#include <algorithm>
#include <functional>
#include <string>

namespace core {

namespace {

// The largest value a numeric field without decimals holds: 99 for N2.
std::int64_t largestValue(const dbf::Structure& structure, std::string_view field)
{
    std::int64_t largest = 0;
    const int width = structure.field(structure.require(field)).width;
    // Width 2 gives 9, then 99. The second condition stops the growth at 999999999, so a number
    // within the limit also fits the int that callers cast to.
    for (int i = 0; i < width && largest < INT32_MAX / 10; ++i)
        largest = largest * 10 + 9;
    return largest;
}

// Both read the source as it stands: the caller holds the header lock and has refreshed.
int entryCodeAfter(const dbf::RecordSource& schedule)
{
    const std::string table = tableFileName(schedule);
    std::int64_t highest = 0;
    // Delete-marked records are read as well, so their codes are not given out again, and gaps
    // stay open: codes 1, 2 and 5 lead to 6.
    for (std::uint32_t recno = 1; recno <= schedule.recordCount(); ++recno)
        highest = std::max(highest, checkedNumber(schedule.read(recno), "CODE", table, recno).toInt());
    const std::int64_t largest = largestValue(*schedule.structure(), "CODE");
    if (highest + 1 > largest)
        throw NumberingError("예정번호가 " + std::to_string(largest) + "를 넘어 더 추가할 수 없습니다.");
    return static_cast<int>(highest + 1);
}

int slipNumberAfter(const dbf::RecordSource& slips)
{
    std::int64_t next = 1;
    // Walks back from the end and stops at the first undeleted slip. If the last slip, CONO 42, is
    // delete-marked and the one before holds 41, the next number is 42 again. The unsigned counter
    // ends the loop at 0, and an empty file skips it.
    for (std::uint32_t recno = slips.recordCount(); recno >= 1; --recno) {
        if (!slips.isDeleted(recno)) {
            next = checkedNumber(slips.read(recno), "CONO", tableFileName(slips), recno).toInt() + 1;
            break;
        }
    }
    const std::int64_t largest = largestValue(*slips.structure(), "CONO");
    if (next > largest)
        throw NumberingError("송장번호가 " + std::to_string(largest) + "를 넘어 더 발행할 수 없습니다.");
    return static_cast<int>(next);
}

// The header lock of a table from construction to destruction, with the file re-read as it
// is on disk. An in-memory table, which only this program writes, needs neither.
class NumberingHold {
public:
    explicit NumberingHold(dbf::RecordSource& source)
    {
        // Lock first, refresh second: in the other order another station could append in between
        // and its record would be missed. For a source that is no table, lock_ keeps its default
        // state.
        if (auto* table = dynamic_cast<dbf::Table*>(&source))
            lock_ = table->lockHeader();
        source.refresh();
    }

private:
    dbf::Table::Lock lock_;
};

using Number = int (*)(const dbf::RecordSource&);
using Append = std::function<std::uint32_t(const dbf::Record&)>;

// Numbers `record` and appends it inside one hold of the header lock.
Numbered numberAndAppend(dbf::RecordSource& source, dbf::Record record, std::string_view field, Number number,
                         const Append& append)
{
    NumberingHold hold(source);
    const int n = number(source);
    record.setNumber(field, n);
    // The append runs while the return value is built, before `hold` is destroyed, so it is still
    // under the lock. If numbering or setNumber throws, this line is not reached and nothing is
    // appended.
    return {append(record), n};
}

} // namespace

int nextEntryCode(dbf::Table& schedule)
{
    // The lock ends with this call, so another station may take the returned number before the
    // caller uses it.
    NumberingHold hold(schedule);
    return entryCodeAfter(schedule);
}

Numbered appendScheduleEntry(dbf::Table& schedule)
{
    return appendScheduleEntry(schedule, dbf::Record(schedule.structure()));
}

Numbered appendScheduleEntry(dbf::Table& schedule, dbf::Record entry)
{
    return numberAndAppend(schedule, std::move(entry), "CODE", entryCodeAfter,
                           [&](const dbf::Record& r) { return schedule.append(r); });
}

Numbered appendScheduleEntry(dbf::WorkArea& schedule)
{
    return appendScheduleEntry(schedule, dbf::Record(schedule.source().structure()));
}

Numbered appendScheduleEntry(dbf::WorkArea& schedule, dbf::Record entry)
{
    // The number is computed from the underlying source, by record number and apart from the work
    // area's orders; only the append goes through the work area.
    return numberAndAppend(schedule.source(), std::move(entry), "CODE", entryCodeAfter,
                           [&](const dbf::Record& r) { return schedule.append(r); });
}

int nextSlipNumber(dbf::Table& slips)
{
    NumberingHold hold(slips);
    return slipNumberAfter(slips);
}

int slipNumberAsRead(const dbf::RecordSource& slips) { return slipNumberAfter(slips); }

Numbered appendSlip(dbf::Table& slips, dbf::Record slip)
{
    // The slip was taken by value, so a caller's own copy does not receive the CONO; it comes back
    // in Numbered.
    return numberAndAppend(slips, std::move(slip), "CONO", slipNumberAfter,
                           [&](const dbf::Record& r) { return slips.append(r); });
}

Numbered appendSlip(dbf::WorkArea& slips, dbf::Record slip)
{
    return numberAndAppend(slips.source(), std::move(slip), "CONO", slipNumberAfter,
                           [&](const dbf::Record& r) { return slips.append(r); });
}

} // namespace core
