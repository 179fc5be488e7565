// The write-back of a corrected issue: the slip in record 1 of the print buffer SONG3_PRT goes
// back into record SO_POS of the day slip file and of the slip work copy, and its volume moves
// from the entry it belonged to onto the entry of its customer, site and mix (a new entry when
// there is none). Both entries end with CH and NUGE the volume and count of their valid slips,
// recomputed under each entry's record lock, so no difference is ever applied twice. The
// writes go through the station's issue journal: a process that dies among them leaves the
// journal, and the next issue finishes them.
#pragma once

#include "core/queue/issue_journal.h"

#include <cstdint>

namespace core {
class Session;
} // namespace core

namespace slips {

struct CorrectedIssue {
    int oldCode = 0;            // the entry the slip belonged to (its CODE in the day file)
    std::uint32_t oldEntry = 0; // that entry's record (0: no entry of that number)
    int newCode = 0;            // the entry that received the volume
    std::uint32_t newEntry = 0; // its record (RECPOS)
    bool entryAdded = false;    // appended for the slip
};

// Runs the write-back (`told` hears each write). An interrupted issue of this station is
// finished first; one that still cannot be finished is thrown and nothing is written. SO_POS
// outside the day file, or a work copy whose record SO_POS is another slip, is refused with
// a Korean message before anything is written.
CorrectedIssue writeBackCorrectedIssue(core::Session& session, const core::RewriteHook& told = {});

} // namespace slips
