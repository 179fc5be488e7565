// The note a slip issue keeps in the station folder while it writes: from just before the new
// slip is appended until its entry is booked. The slip goes into the day's slip file first and
// the booking onto its entry second; a process that dies between the two leaves this note, and
// the next issue (or the shipping-office console when it opens) finishes the booking from it.
// The booking makes the entry's CH and NUGE the volume and count of its valid slips in the
// file, so finishing it is right whatever other stations booked on the entry meanwhile, and
// a booking any station makes later on that entry makes good one that was missed.
#pragma once

#include "platform/dbf/record.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace core {

class Session;

inline constexpr const char* kIssueJournalFile = "SONG_PRT.JNL";

struct IssueJournal {
    std::filesystem::path scheduleFile;   // real paths of the two day files
    std::filesystem::path slipFile;
    std::uint32_t entryRecno = 0;
    std::uint32_t slipsBefore = 0;        // records of the slip file on disk before the append
    std::string slip;                     // the new slip's record bytes, CONO not yet given
    std::string entryBefore;              // the entry's record bytes before and after booking
    std::string entryBooked;
    int unit = 0; // the queue row the slip was issued from (0: unknown)
    int row = 0;
    std::string rowBytes; // that row's record bytes at the issue
    // A rewrite of a slip already in the file (the corrected issue) instead of an append:
    // record `slipRecno` goes from `slipBefore` to `slip` (CONO included), then the entries of
    // the numbers `oldCode` (at `oldEntryRecno`, 0: none) and `newCode` (at `entryRecno`) are
    // settled on their valid slips. `workCopyFile` is the station's slip work copy (empty: none).
    bool rewrite = false;
    std::uint32_t slipRecno = 0;
    std::string slipBefore;
    int oldCode = 0, newCode = 0;
    std::uint32_t oldEntryRecno = 0;
    std::filesystem::path workCopyFile;
};

void writeIssueJournal(const Session& session, const IssueJournal& journal);   // synced, whole or not at all
// Throws std::runtime_error with the journal's damaged-file message when it cannot be read.
std::optional<IssueJournal> readIssueJournal(const Session& session);
void clearIssueJournal(const Session& session);

// What finishing an interrupted issue found.
struct FinishedIssue {
    bool slipWritten = false;     // the slip is in the file
    bool booked = false;          // and its entry is booked
    bool kept = false;            // the booking failed: the journal stays for the next try
    int slipNumber = 0;           // its CONO
    int unit = 0, row = 0;        // the queue row it was issued from, as the journal names it
    std::string rowBytes;
    std::string message; // UTF-8, for the status line when something needs the operator
};

// Finishes the issue the journal names, when there is one: no slip in the file means that
// nothing was written and the journal is dropped; a slip in the file gets its booking, under
// the entry's record lock, from the entry's valid slips in the file (F_TIME and F_CARNO its own
// when it is the entry's last). A booking that fails keeps the journal and says so in
// `message`; so does an entry gone meanwhile, and a day file that cannot be read, whose journal
// is dropped. A lock held elsewhere is thrown, the journal kept. Areas 4 and 10 are refreshed.
// A rewrite journal is carried out again (applySlipRewrite below) and says so in `message`.
std::optional<FinishedIssue> finishInterruptedIssue(Session& session);

// The status text of a slip that is in the slip file but not booked on its entry `code`.
std::string storedNotBookedMessage(int slipNumber, int code, const std::string& cause);

// The writes of a slip rewrite in their order; the hook is told of each. EntryAdded: the entry
// that receives the slip was appended (with no load on it yet), before the journal.
enum class RewriteWrite { EntryAdded, Journal, Slip, WorkCopy, OldEntry, NewEntry, JournalCleared };
using RewriteHook = std::function<void(RewriteWrite)>;

// Carries out a rewrite journal: the slip record (while it still holds `slipBefore`), the work
// copy's record of that number (while it is that slip and the file holds the rewritten one;
// a slip another station changed meanwhile keeps that change) and the settlement of both entries,
// each under its record lock, the entries from their valid slips in the file. Each step may be
// run again: one done already changes nothing. Areas 4, 10 and 13 are refreshed.
void applySlipRewrite(Session& session, const IssueJournal& journal, const RewriteHook& told = {});

} // namespace core
