// Slip issue from a queue row: the load of the unit's current row gets its delivery slip,
// booked on its schedule entry, appended to today's slips, copied into the unit's print
// buffer, printed, and (unit 1) the panel schedule copy refreshed.
#pragma once

#include <chrono>
#include <functional>

namespace core {

class Session;
class ShippingConsole;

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

// Issues the slip of the unit's current row (ip_pos / ip_pos2; 1 on a print request, 6 for a
// return load). PANNO becomes the unit. An interrupted issue left by this station is finished
// first. The entry is found in area 10 in its current order, then read again under its record
// lock: an entry another station booked meanwhile is booked on top of what it now holds, and
// one deleted or renumbered meanwhile counts as not found. The row's flag is set as soon as
// its slip is in the file. A failure while printing is thrown after the console was
// refreshed and the panel copy made.
IssueOutcome song_prt(Session& session, ShippingConsole& console, int unit = 1, const IssueHooks& hooks = {});
inline IssueOutcome song2_prt(Session& session, ShippingConsole& console, const IssueHooks& hooks = {})
{
    return song_prt(session, console, 2, hooks);
}

} // namespace core
