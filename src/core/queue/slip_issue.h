// Slip issue from a queue row: the load of the unit's current row gets its delivery slip,
// booked on its schedule entry, appended to today's slips, copied into the unit's print
// buffer, printed, and (unit 1) the panel schedule copy refreshed.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace core {

class Session;
class ShippingConsole;
struct FinishedIssue;

enum class IssueOutcome {
    Issued,          // slip appended and booked; the row's flag is set
    AlreadyIssued,   // the row's flag was set: the refused-row message, nothing written
    NothingToPrint,  // S_LUBE and MOLLUBE both 0: nothing written, no message
    EntryNotFound,   // no schedule entry of the row's number: the message, nothing written
};

// The writes of an issue in their order; IssueHooks::afterWrite is told of each.
enum class IssueWrite {
    Journal,          // the note of the issue in progress (issue_journal.h)
    Slip,             // the new slip in today's slip file
    Entry,            // the booking on the schedule entry
    JournalCleared,
    PrintBuffer,      // record 1 of the unit's print buffer
    Output,           // the slip printed (stream, layout, preview) or not
    PanelSchedule,    // unit 1: the panel schedule copy
};

struct IssueHooks {
    // The pause after the refused-row message; empty: 2 seconds of elapsed time.
    std::function<void(std::chrono::milliseconds)> pause;
    std::function<void(IssueWrite)> afterWrite;
};

// Finishes this station's interrupted issue (issue_journal.h), if any: the row its slip was
// issued from gets its flag while it still holds that load, and what the operator must know
// goes to the status line.
std::optional<FinishedIssue> settleInterruptedIssue(Session& session, ShippingConsole& console);

// After a start: the row-issued flag of row 1 of each queue is set when that row still holds
// the load of the unit's last slip (its print buffer: today's date, and the same entry,
// truck, driver, volume, kind, mortar and, unless the row takes the clock, time) and that slip
// is in the day's slip file. So the load in row 1 does not get a second slip after a restart.
void markRowsWithTheirSlip(Session& session);

// Issues the slip of the unit's current row (ip_pos / ip_pos2; 1 on a print request, 6 for a
// return load). PANNO becomes the unit. An interrupted issue left by this station is finished
// first; while its booking still fails, that is thrown (naming its slip) and nothing is issued. The entry is found in
// area 10 in its current order, then read again under its record lock, where its CH and NUGE become the volume and
// count of its valid slips in the file with this one; one deleted or renumbered meanwhile counts as not found. The
// row's flag is set as soon as its slip is in the file; a booking that fails after that names the slip in the status
// line and in what is thrown. A field that is not a number (the row's volumes, the entry's, the
// slips') throws DamagedNumberError before anything is written. A failure while printing is
// thrown after the console was refreshed and the panel copy made.
IssueOutcome song_prt(Session& session, ShippingConsole& console, int unit = 1, const IssueHooks& hooks = {});
inline IssueOutcome song2_prt(Session& session, ShippingConsole& console, const IssueHooks& hooks = {})
{
    return song_prt(session, console, 2, hooks);
}

} // namespace core
