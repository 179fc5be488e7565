/*
 * Carries one queue row through to a printed slip. The row is checked, its schedule entry is
 * found, and booking and slip are written under the entry's lock with a journal around them; print
 * buffer, output, console and panel copy follow from the booked result. The issued flag divides
 * the two halves: it is set once the slip exists, so that later failures cannot lead to a second
 * slip for the same load.
 */
#include "core/queue/slip_issue.h"

#include "core/queue/issue_journal.h"
#include "core/queue/panel_schedule.h"
#include "core/queue/plant_unit.h"
#include "core/queue/shipping_console.h"
#include "core/queue/slip_output.h"
#include "core/records/delivery_slip.h"
#include "core/records/load_booking.h"
#include "core/records/numbering.h"
#include "core/records/schedule_entry.h"
#include "core/session/session.h"
#include "platform/dbf/table.h"

#include <exception>
#include <stdexcept>
#include <thread>

namespace core {

namespace {

constexpr std::chrono::milliseconds kRefusedPause{2000};

// The entry was deleted or renumbered between finding it and locking it.
struct EntryGone {};

void told(const IssueHooks& hooks, IssueWrite write)
{
    if (hooks.afterWrite)
        hooks.afterWrite(write);
}

void pause(const IssueHooks& hooks)
{
    if (hooks.pause)
        hooks.pause(kRefusedPause);
    else
        std::this_thread::sleep_for(kRefusedPause);   // a steady clock: midnight does not count
}

int codeOf(const dbf::Record& record)
{
    return static_cast<int>(record.number("CODE").toInt());
}

// Used both for the search and for the recheck under the lock, so the two agree on what counts as
// the row's entry.
bool isEntry(const dbf::Record& record, int code)
{
    return !record.deleted() && codeOf(record) == code;
}

// Keeps the entry as booked, for the print buffer and the slip form after the lock is gone.
struct Booked {
    dbf::Record entry;
    BookedLoad load;
    int slipNumber = 0;
};

// Steps 7 and 8 under the entry's record lock: the slip is appended first and the booking
// written second, with the journal around them.
Booked bookAndAppend(Session& session, dbf::WorkArea& schedule, const dbf::Record& row, int code,
                     const IssueHooks& hooks)
{
    dbf::WorkArea& slips = session.areas.at(area::kSlips.number);
    // The journal names real files, so it is written and cleared only when both areas are backed
    // by a table.
    dbf::Table* slipTable = slips.table();
    dbf::Table* scheduleTable = schedule.table();
    const std::string hhmm = session.clock.hhmm();
    const text::Date today = session.clock.today();

    std::optional<Booked> booked;
    schedule.update([&](dbf::Record& entry) {
        // Thrown before the journal and the slip are written, so the caller can report the entry
        // as not found with nothing to undo.
        if (!isEntry(entry, code))
            throw EntryGone{};
        // Copied before bookLoad changes the entry in place; the journal needs both states to tell
        // whether the booking reached the file.
        const dbf::Record before = entry;
        const BookedLoad load = bookLoad(entry, row, hhmm);
        const dbf::Record slip = newIssuedSlip(slips.source().structure(), entry, row, load, today);

        if (slipTable && scheduleTable) {
            IssueJournal journal;
            journal.scheduleFile = scheduleTable->path();
            journal.slipFile = slipTable->path();
            journal.entryRecno = schedule.recno();
            // Must be counted before the append, as it marks where the slip file ended without the
            // new slip.
            journal.slipsBefore = slipTable->countOnDisk();
            journal.slip = slip.bytes();
            journal.entryBefore = before.bytes();
            journal.entryBooked = entry.bytes();
            writeIssueJournal(session, journal);
            told(hooks, IssueWrite::Journal);
        }
        const Numbered numbered = appendSlip(slips, slip);
        told(hooks, IssueWrite::Slip);
        booked = Booked{entry, load, numbered.number};
    });
    told(hooks, IssueWrite::Entry);
    // The journal goes only after the update has returned. Cleared any earlier, an interruption
    // could leave a slip whose booking nobody finishes.
    if (slipTable && scheduleTable) {
        clearIssueJournal(session);
        told(hooks, IssueWrite::JournalCleared);
    }
    return std::move(*booked);
}

void fillPrintBuffer(Session& session, const PlantUnit& unit, const Booked& booked, const dbf::Record& row)
{
    dbf::WorkArea& buffer = session.areas.at(unit.printBuffer.number);
    // The buffer's record 1 is reused for each slip, so an empty buffer first gets that record.
    if (buffer.recordCount() == 0)
        buffer.appendBlank();
    buffer.go(1);
    buffer.update([&](dbf::Record& record) {
        writeIssuedSlip(record, booked.entry, row, booked.load, session.clock.today());
        DeliverySlip slip(record);
        // The number exists only since the append, so it is filled in after the other slip fields.
        slip.setSlipNumber(booked.slipNumber);
        slip.setPreviousTruck(booked.load.previousTruck);
    });
}

} // namespace

IssueOutcome song_prt(Session& session, ShippingConsole& console, int unitNumber, const IssueHooks& hooks)
{
    const PlantUnit& unit = plantUnit(unitNumber);
    const PlantUnitState state = plantUnitState(session.g, unitNumber);

    // Runs before anything else, since a new issue writes its own note under the same file name. A
    // message from it does not stop the present issue.
    if (const auto finished = finishInterruptedIssue(session); finished && !finished->message.empty())
        console.setStatusText(finished->message);

    // Set before the row is checked, so PANNO stays on this unit even when the issue is refused.
    session.g.PANNO = std::string(unit.panno);
    const int r = state.currentRow;
    // Rows 1 to 6 match the six flags; row 6 uses index 5.
    if (r < 1 || r > kSpareRow)
        throw std::out_of_range(std::to_string(unit.number) + " 호기 송장 발행: 입력 줄 " + std::to_string(r) +
                                "은 없습니다.");
    const std::size_t flag = static_cast<std::size_t>(r - 1);

    dbf::WorkArea& queue = session.areas.at(unit.queue.number);
    queue.refresh();
    queue.go(static_cast<std::uint32_t>(r));
    // A copy, so the load being issued stays the same whatever later happens to the queue's cursor
    // or record.
    const dbf::Record row = queue.current();

    if (state.issued[flag]) {
        console.setStatusText(std::string(unit.refusedMessage));
        pause(hooks);
        return IssueOutcome::AlreadyIssued;
    }
    if (row.number("S_LUBE").isZero() && row.number("MOLLUBE").isZero())
        return IssueOutcome::NothingToPrint;

    // A row without an entry number (0) would find an entry deleted in the schedule grid.
    const int code = codeOf(row);
    dbf::WorkArea& schedule = session.areas.at(area::kSchedule.number);
    if (code == 0 || !schedule.locate([code](const dbf::Record& e) { return isEntry(e, code); })) {
        console.setStatusText(std::string(unit.notFoundMessage));
        return IssueOutcome::EntryNotFound;
    }

    std::optional<Booked> booked;
    try {
        booked = bookAndAppend(session, schedule, row, code, hooks);
    } catch (const EntryGone&) {
        console.setStatusText(std::string(unit.notFoundMessage));
        return IssueOutcome::EntryNotFound;
    } catch (...) {
        // The slip may be in the file although the booking failed: settle it now if possible.
        try {
            // When the slip turns out to be written, the flag is set although the error is still
            // thrown; prt_chk reads the flag to decide whether the print request is spent.
            if (const auto finished = finishInterruptedIssue(session); finished && finished->slipWritten)
                state.issued[flag] = true;
        } catch (...) {
            // Whether the slip was written is unknown here, so the row is treated as issued rather
            // than risk a duplicate.
            state.issued[flag] = true;   // the journal stays; the next issue settles it
        }
        throw;
    }
    // Set before the buffer and the output, whose failure must not open the row for another slip.
    state.issued[flag] = true;

    fillPrintBuffer(session, unit, *booked, row);
    told(hooks, IssueWrite::PrintBuffer);

    // Held back because slip and booking already stand: the console and the panel copy must show
    // them even when printing failed.
    std::exception_ptr outputFailure;
    try {
        outputIssuedSlip(session, unit, ScheduleEntryView(booked->entry).slipForm());
        told(hooks, IssueWrite::Output);
    } catch (...) {
        outputFailure = std::current_exception();
    }

    console.tot_yejung();
    console.redraw();
    console.focusUnitButton(unit.number);

    if (unit.copiesPanelSchedule) {
        copyPanelSchedule(session);
        told(hooks, IssueWrite::PanelSchedule);
    }
    if (outputFailure)
        std::rethrow_exception(outputFailure);
    return IssueOutcome::Issued;
}

} // namespace core
