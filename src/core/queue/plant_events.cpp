/*
 * Carries out the two requests a plant unit raises in the session's state: issue a slip for queue
 * row 1, and move on to the next truck. prt_chk takes them in that order and rethrows a failed
 * issue at its end. A request stands until its flag is cleared, so one left at 1 is tried again on
 * a later call.
 */
#include "core/queue/plant_events.h"

#include "core/queue/plant_unit.h"
#include "core/queue/queue_advance.h"
#include "core/queue/shipping_console.h"
#include "core/session/session.h"

#include <exception>
#include <string>

namespace core {

std::string withdrawnRequestMessage(int unit)
{
    return std::to_string(unit) + " 호기 발행요청 취소: 송장 없이 다음 차로 넘어갔습니다.";
}

void prt_chk(Session& session, ShippingConsole& console, int unitNumber, const IssueHooks& hooks)
{
    const PlantUnit& unit = plantUnit(unitNumber);
    const PlantUnitState state = plantUnitState(session.g, unitNumber);
    if (state.deferred)
        return;

    // A failure of the issue (the printer off) is reported after the next-truck step, which
    // runs whatever the issue did.
    std::exception_ptr failure;
    if (state.printRequest == 1 && state.linkOn == 1) {
        state.currentRow = 1;
        IssueOutcome outcome = IssueOutcome::Issued;
        try {
            outcome = song_prt(session, console, unitNumber, hooks);
        } catch (...) {
            failure = std::current_exception();
        }
        const bool slipWritten = state.issued[0];
        // After a failure the request goes only if the slip was written, since a retry would issue
        // a second one. Without a failure, only EntryNotFound leaves it standing.
        if (failure ? slipWritten : outcome != IssueOutcome::EntryNotFound)
            state.printRequest = 0;
        if (!failure)
            console.tot_yejung();
    }

    if (state.nextTruckRequest == 1) {
        state.currentRow = 1;
        advanceQueue(session, unitNumber);
        clearQueueRow(session, unitNumber, kQueueRows); // row 5 is free for the next load
        // A print request still standing was meant for the truck that has just left row 1; kept,
        // it would issue a slip for the next one.
        if (state.printRequest == 1) {
            state.printRequest = 0;
            console.setStatusText(withdrawnRequestMessage(unitNumber));
        }
        state.nextTruckRequest = 0;
        dbf::WorkArea& queue = session.areas.at(unit.queue.number);
        queue.go(1);
        if (queue.number("LUBE") > text::Decimal(0))
            console.sendRowOneToPlant(unitNumber);
    }
    if (failure)
        std::rethrow_exception(failure);
}

void runPendingPlantEvents(Session& session, ShippingConsole& console)
{
    for (int unit : {1, 2}) {
        const PlantUnitState state = plantUnitState(session.g, unit);
        if (state.printRequest == 1 || state.nextTruckRequest == 1)
            prt_chk(session, console, unit);
    }
}

} // namespace core
