// The plant events of a unit: a print request (issue the slip of the load in row 1) and a
// next-truck request (the queue moves up one row), raised by the plant link as flags and
// handled here when the console or a closing screen runs the handler.
#pragma once

#include "core/queue/slip_issue.h"

#include <string>

namespace core {

class Session;
class ShippingConsole;

// Shown when the queue moves up while a print request of row 1 is still waiting (its link is
// off, or its entry was not found): the request belonged to the load that left, so it is
// withdrawn rather than spent on the next load. Unit 1 and unit 2.
std::string withdrawnRequestMessage(int unit);

// The handler of a unit. Nothing happens while its deferral flag (bInSong1 / bInSong2) is set.
// 1. A print request while the link is on: the current row becomes 1 and its slip is issued;
//    the request is spent, except when the row's entry was not found (it stays raised, so the
//    slip is issued once the row's entry number is put right) or the issue failed before the
//    slip was written. The console's totals follow.
// 2. Then a next-truck request, whatever the link: the current row becomes 1, the queue moves up
//    and row 5 is written blank (a print request still raised is withdrawn with the message
//    above), the request is spent,
//    the console's sendRowOneToPlant(unit) (data_send) runs when the new row 1 has LUBE above 0,
//    the queue standing on row 1.
// A failure of the slip issue (the printer off) is thrown once step 2 has run.
void prt_chk(Session& session, ShippingConsole& console, int unit = 1, const IssueHooks& hooks = {});
inline void prt_chk2(Session& session, ShippingConsole& console, const IssueHooks& hooks = {})
{
    prt_chk(session, console, 2, hooks);
}

// What the closing screens run (site, customer, mix, truck and cement forms of the shipping
// office): each unit's handler when one of its requests is raised, unit 1 first.
void runPendingPlantEvents(Session& session, ShippingConsole& console);

} // namespace core
