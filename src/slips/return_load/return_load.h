// The return load: a loaded truck whose slip was issued for one schedule entry goes on to
// another. The old slip becomes a return load (CHEK 5, "회차") in today's slip file and in the
// slip work copy, its entry's CH and NUGE count its valid slips again, the spare queue row 6 of
// the unit the new slip kind names is filled through the shipping-office console, and the new
// slip is issued from that row.
#pragma once

#include "core/queue/slip_issue.h"

#include <cstdint>
#include <string>

namespace core {
class Session;
class ShippingConsole;
} // namespace core

namespace slips {

// What the dialog takes, as typed (UTF-8).
struct ReturnLoadRequest {
    std::uint32_t slip = 0;  // SO_POS: the old slip's record number in today's slip file
    std::string targetEntry; // the entry the truck goes on to, "1" to "99"
    std::string loadTime;    // HHMM, or "-" (or blank) for the clock at the issue
    std::string kind;        // new slip kind "1" to "4"; blank: unit 2's ordinary kind
};

struct ReturnLoadResult {
    // False: refused before anything was written; `refusal` says why (also in text8).
    bool done = false;
    std::string refusal;
    int unit = 0; // the unit whose row 6 was used
    core::IssueOutcome issue = core::IssueOutcome::NothingToPrint;
};

// The status text a return load leaves when its slip was issued: "1 호기 송장인쇄".
std::string returnLoadPrintedText(int unit);

// Carries out the return load. Refused, with nothing written: a slip that is not in the file,
// is deleted or is a return load already; a target entry not in today's schedule; a kind
// other than 1 to 4 or a time that is not HHMM or "-"; a slip of no volume. Otherwise the old
// slip is marked and its entry settled under the entry's record lock (the slip's status checked
// again under the slip's lock, so a second return load of it does nothing), then row 6 is
// filled and issued. When the issue does not happen (the target entry gone meanwhile) the
// issue's message stays in text8; otherwise text8 reads returnLoadPrintedText.
ReturnLoadResult returnLoad(core::Session& session, core::ShippingConsole& console, const ReturnLoadRequest& request,
                            const core::IssueHooks& hooks = {});

// The record number in today's slip file (area 4) of the slip numbered `cono`, 0 when none.
std::uint32_t slipRecordOf(core::Session& session, int cono);

} // namespace slips
