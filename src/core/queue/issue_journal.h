// The note a slip issue keeps in the station folder while it writes: from just before the new
// slip is appended until its entry is booked. The slip goes into the day's slip file first and
// the booking onto its entry second; a process that dies between the two leaves this note, and
// the next issue (or the shipping-office console when it opens) finishes the booking from it.
// So the day's files never keep a slip without its booking, nor a booking without its slip.
#pragma once

#include "platform/dbf/record.h"

#include <cstdint>
#include <filesystem>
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
};

void writeIssueJournal(const Session& session, const IssueJournal& journal);   // synced, whole or not at all
std::optional<IssueJournal> readIssueJournal(const Session& session);
void clearIssueJournal(const Session& session);

// What finishing an interrupted issue found.
struct FinishedIssue {
    bool slipWritten = false;     // the slip is in the file (its booking is there now, or see message)
    int slipNumber = 0;           // its CONO
    std::string message;          // UTF-8, for the status line when the booking could not be settled
};

// Finishes the issue the journal names, when there is one: no slip in the file means that
// nothing was written and the journal is dropped; a slip in the file whose entry still shows
// its state before the booking gets the booking. An entry that holds neither state (changed by
// another station since) is left alone and reported in `message`. Areas 4 and 10 are refreshed.
std::optional<FinishedIssue> finishInterruptedIssue(Session& session);

} // namespace core
