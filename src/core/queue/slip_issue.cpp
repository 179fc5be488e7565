#include "core/queue/slip_issue.h"

#include "core/queue/issue_journal.h"
#include "core/queue/panel_schedule.h"
#include "core/queue/plant_unit.h"
#include "core/queue/shipping_console.h"
#include "core/queue/slip_output.h"
#include "core/records/delivery_slip.h"
#include "core/records/load_booking.h"
#include "core/records/number_check.h"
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

// The slip is in the slip file, its booking on the entry failed: what() says which slip.
class StoredNotBooked : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

// Steps 7 and 8 under the entry's record lock: the entry's valid slips in the file are counted,
// the slip is appended and the booking written, with the journal around them.
Booked bookAndAppend(Session& session, dbf::WorkArea& schedule, const dbf::Record& row, int code, const PlantUnit& unit,
                     int r, const IssueHooks& hooks)
{
    dbf::WorkArea& slips = session.areas.at(area::kSlips.number);
    dbf::Table* slipTable = slips.table();
    dbf::Table* scheduleTable = schedule.table();
    const std::string hhmm = session.clock.hhmm();
    const text::Date today = session.clock.today();
    const RecordPlace place{tableFileName(schedule.source()), schedule.recno()};

    std::optional<Booked> booked;
    try {
        schedule.update([&](dbf::Record& entry) {
            if (!isEntry(entry, code))
                throw EntryGone{};
            const dbf::Record before = entry;
            slips.refresh();
            const EntryTally filed = tallyEntrySlips(slips.source(), code);
            slipNumberAsRead(slips.source()); // a damaged last number stops the issue here
            const BookedLoad load = bookLoad(entry, row, hhmm, filed, place);
            const dbf::Record slip = newIssuedSlip(slips.source().structure(), entry, row, load, today);

            if (slipTable && scheduleTable) {
                IssueJournal journal;
                journal.scheduleFile = scheduleTable->path();
                journal.slipFile = slipTable->path();
                journal.entryRecno = schedule.recno();
                journal.slipsBefore = slipTable->countOnDisk();
                journal.slip = slip.bytes();
                journal.entryBefore = before.bytes();
                journal.entryBooked = entry.bytes();
                journal.unit = unit.number;
                journal.row = r;
                journal.rowBytes = row.bytes();
                writeIssueJournal(session, journal);
                told(hooks, IssueWrite::Journal);
            }
            const Numbered numbered = appendSlip(slips, slip);
            told(hooks, IssueWrite::Slip);
            booked = Booked{entry, load, numbered.number};
        });
    } catch (const EntryGone&) {
        throw;
    } catch (const std::exception& e) {
        if (!booked)
            throw;
        throw StoredNotBooked(std::to_string(unit.number) + " 호기 "
                              + storedNotBookedMessage(booked->slipNumber, code, e.what()));
    }
    told(hooks, IssueWrite::Entry);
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

std::optional<FinishedIssue> settleInterruptedIssue(Session& session, ShippingConsole& console)
{
    std::optional<FinishedIssue> finished = finishInterruptedIssue(session);
    if (!finished)
        return finished;
    if (finished->slipWritten && finished->unit >= 1 && finished->unit <= 2 && finished->row >= 1
        && finished->row <= kSpareRow) {
        // The load whose slip is stored is issued while its row still holds it.
        dbf::WorkArea& queue = session.areas.at(plantUnit(finished->unit).queue.number);
        queue.refresh();
        const auto row = static_cast<std::uint32_t>(finished->row);
        if (row <= queue.recordCount() && queue.source().read(row).bytes() == finished->rowBytes)
            plantUnitState(session.g, finished->unit).issued[static_cast<std::size_t>(row - 1)] = true;
    }
    if (!finished->message.empty())
        console.setStatusText(finished->message);
    else if (finished->slipWritten)
        console.setStatusText((finished->unit > 0 ? std::to_string(finished->unit) + " 호기 " : std::string()) + "송장 "
                              + std::to_string(finished->slipNumber)
                              + "번은 저장되었으나 인쇄되지 않았습니다.   확인요.");
    return finished;
}

namespace {

bool holdsTheSlipsLoad(const dbf::Record& row, const dbf::Record& slip)
{
    for (const char* field : {"CNO", "NAME", "BNO", "MOLTAL", "M_BCODE", "M_BHAP"})
        if (row.trimmed(field) != slip.trimmed(field))
            return false;
    const std::string time = row.text("TIME");
    if (slipTime(time, "") == time && row.trimmed("TIME") != slip.trimmed("TIME"))
        return false;
    return row.number("CODE") == slip.number("CODE") && row.number("S_LUBE") == slip.number("LUBE")
        && row.number("MOLLUBE") == slip.number("MOLLUBE");
}

bool inSlipFile(const dbf::RecordSource& slips, const dbf::Record& slip)
{
    for (std::uint32_t recno = slips.recordCount(); recno >= 1; --recno) {
        if (slips.isDeleted(recno))
            continue;
        const dbf::Record stored = slips.read(recno);
        if (stored.number("CONO") == slip.number("CONO"))
            return stored.number("CODE") == slip.number("CODE") && stored.trimmed("CNO") == slip.trimmed("CNO");
    }
    return false;
}

} // namespace

void markRowsWithTheirSlip(Session& session)
{
    dbf::WorkArea* slips = session.areas.find(area::kSlips.number);
    if (!slips)
        return;
    slips->refresh();
    for (const int number : {1, 2}) {
        const PlantUnit& unit = plantUnit(number);
        dbf::WorkArea* queue = session.areas.find(unit.queue.number);
        dbf::WorkArea* buffer = session.areas.find(unit.printBuffer.number);
        if (!queue || !buffer)
            continue;
        queue->refresh();
        buffer->refresh();
        if (queue->recordCount() < 1 || buffer->recordCount() < 1)
            continue;
        const dbf::Record row = queue->source().read(1);
        const dbf::Record last = buffer->source().read(1);
        if (row.number("CODE").isZero() || last.number("CONO").isZero() || last.date("DATE") != session.clock.today())
            continue;
        if (holdsTheSlipsLoad(row, last) && inSlipFile(slips->source(), last))
            plantUnitState(session.g, number).issued[0] = true;
    }
}

IssueOutcome song_prt(Session& session, ShippingConsole& console, int unitNumber, const IssueHooks& hooks)
{
    const PlantUnit& unit = plantUnit(unitNumber);
    const PlantUnitState state = plantUnitState(session.g, unitNumber);

    // A stored slip whose booking still fails waits with its journal; no slip is issued over it.
    if (const auto finished = settleInterruptedIssue(session, console); finished && finished->kept)
        throw std::runtime_error(finished->message);

    session.g.PANNO = std::string(unit.panno);
    const int r = state.currentRow;
    if (r < 1 || r > kSpareRow)
        throw std::out_of_range(std::to_string(unit.number) + " 호기 송장 발행: 입력 줄 " + std::to_string(r) +
                                "은 없습니다.");
    const std::size_t flag = static_cast<std::size_t>(r - 1);

    dbf::WorkArea& queue = session.areas.at(unit.queue.number);
    queue.refresh();
    queue.go(static_cast<std::uint32_t>(r));
    const dbf::Record row = queue.current();

    if (state.issued[flag]) {
        console.setStatusText(std::string(unit.refusedMessage));
        pause(hooks);
        return IssueOutcome::AlreadyIssued;
    }
    const std::string queueTable = tableFileName(queue.source());
    if (checkedNumber(row, "S_LUBE", queueTable, static_cast<std::uint32_t>(r)).isZero()
        && checkedNumber(row, "MOLLUBE", queueTable, static_cast<std::uint32_t>(r)).isZero())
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
        booked = bookAndAppend(session, schedule, row, code, unit, r, hooks);
    } catch (const EntryGone&) {
        console.setStatusText(std::string(unit.notFoundMessage));
        return IssueOutcome::EntryNotFound;
    } catch (const StoredNotBooked& e) {
        // The slip is the load's: the row is issued, the journal stays for the booking.
        state.issued[flag] = true;
        console.setStatusText(e.what());
        throw;
    }
    state.issued[flag] = true;

    fillPrintBuffer(session, unit, *booked, row);
    told(hooks, IssueWrite::PrintBuffer);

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
