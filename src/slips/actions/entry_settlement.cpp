/*
 * Recounts one schedule entry from the day's slips while its record lock is held, and runs the
 * caller's slip write inside that same lock. The search itself runs without the lock, so the match
 * is tested again once the lock is held, and a mismatch starts a new search. Whichever path is
 * taken, the caller's write runs at most once.
 */
#include "slips/actions/entry_settlement.h"

#include "core/records/load_booking.h"
#include "core/records/number_check.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "slips/actions/slip_records.h"

#include <stdexcept>

namespace slips {
namespace {

bool isEntryOf(const dbf::Record& entry, int code)
{
    return !entry.deleted() && entry.number("CODE") == text::Decimal(code);
}

// The entry was renumbered or deleted between finding it and locking it.
struct EntryMoved {};

} // namespace

bool settleEntryFromValidSlips(core::Session& session, int code, RemainingVolume remaining,
                               const std::function<void()>& whileLocked)
{
    const auto run = [&] {
        if (whileLocked)
            whileLocked();
    };
    dbf::WorkArea* schedule = session.areas.find(core::area::kSchedule.number);
    // A slip without an entry still needs its own write, so the callback runs although nothing is
    // settled.
    if (code == 0 || !schedule) {
        run();
        return false;
    }
    dbf::WorkArea& slips = session.areas.at(core::area::kSlips.number);
    const CursorKept kept(*schedule);
    // A few tries: another station may renumber the entry between the search and the lock.
    for (int attempt = 0; attempt < 3; ++attempt) {
        schedule->refresh();
        if (!schedule->locate([code](const dbf::Record& e) { return isEntryOf(e, code); })) {
            run();
            return false;
        }
        const core::RecordPlace place{core::tableFileName(schedule->source()), schedule->recno()};
        try {
            schedule->update([&](dbf::Record& entry) {
                // Thrown before run(), so a retry cannot repeat the caller's write.
                if (!isEntryOf(entry, code))
                    throw EntryMoved{};
                run();
                // Read afresh after run(), so that the tally counts the slip as just written.
                slips.refresh();
                const core::EntryTally valid = core::tallyEntrySlips(slips.source(), code);
                // Copied before settleEntry, so that Kept can put the same bytes back afterwards.
                const std::string jan(entry.fieldBytes(entry.structure().require("JAN")));
                core::settleEntry(entry, valid, place);
                if (remaining == RemainingVolume::Kept)
                    entry.setFieldBytes(entry.structure().require("JAN"), jan);
            });
            return true;
        } catch (const EntryMoved&) {
        }
    }
    throw std::runtime_error("예정 " + std::to_string(code)
                             + "번이 다른 곳에서 계속 바뀌어 출하량을 맞추지 못했습니다.");
}

} // namespace slips
