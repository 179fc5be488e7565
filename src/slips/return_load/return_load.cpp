/*
 * Takes a slip back as a return load and issues its volume again to the schedule entry asked for.
 * returnLoad checks the slip, target entry, time and kind before any slip is written; it then
 * marks the slip, settles its old entry, mirrors the status in the work copy, and fills and issues
 * the spare queue row of the unit the kind selects. Marking comes before issuing, so a refused
 * issue does not undo the return: `done` and `issue` have to be read separately.
 */
#include "slips/return_load/return_load.h"

#include "core/queue/plant_unit.h"
#include "core/queue/queue_row_values.h"
#include "core/queue/shipping_console.h"
#include "core/records/load_booking.h"
#include "core/records/number_check.h"
#include "core/records/slip_status.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"

#include <optional>

namespace slips {

namespace {

using core::Session;

// The slip's status changed under its lock since it was read: nothing is written.
struct NoLongerValid {
    std::string message;
};

std::string notValidMessage(int chek)
{
    return chek == static_cast<int>(core::SlipStatus::Deleted) ? "삭제된 송장은 회차할 수 없습니다."
                                                               : "이미 회차된 송장입니다.";
}

// Accepts one or two digits with blanks around them, from 1 to 99: " 07 " gives 7, while 0, 100
// and 4a give nothing. The length test also keeps std::stoi within range.
std::optional<int> entryNumber(const std::string& typed)
{
    const std::string digits = [&] {
        const auto first = typed.find_first_not_of(' ');
        const auto last = typed.find_last_not_of(' ');
        return first == std::string::npos ? std::string() : typed.substr(first, last - first + 1);
    }();
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int code = std::stoi(digits);
    return code >= 1 ? std::optional<int>(code) : std::nullopt;
}

// The unit of a new slip kind: odd 1, otherwise (blank too) 2.
int unitOfKind(const std::string& kind)
{
    // Only the first character counts: 3 gives unit 1, 4 gives unit 2.
    const int k = kind.empty() ? 0 : kind[0] - '0';
    return k % 2 == 1 ? 1 : 2;
}

// Writes the status into the work copy's record of the slip when the work copy is open and
// holds that slip there (the same CONO).
void markInWorkCopy(Session& session, std::uint32_t recno, const dbf::Record& slip)
{
    dbf::WorkArea* copy = session.areas.find(core::area::kSlipWorkCopy.number);
    if (!copy || !session.areas.isOpen(core::area::kSlipWorkCopy.number) || recno > copy->recordCount())
        return;
    const std::uint32_t was = copy->recno();
    copy->go(recno);
    // The slip is looked for at its record number in the slip table; the CONO comparison keeps
    // another slip from being marked when the two tables do not line up.
    if (copy->current().number("CONO") == slip.number("CONO"))
        copy->update([](dbf::Record& r) { core::writeSlipStatus(r, core::SlipStatus::ReturnLoad); });
    if (was >= 1 && was <= copy->recordCount())
        copy->go(was);
}

// Steps 1 and 2: the slip marked 5 "회차" under its lock, its entry (the first of its number,
// when there is one) settled on its valid slips under the entry's lock around it.
void markAndSettle(Session& session, std::uint32_t recno, int oldCode)
{
    dbf::WorkArea& slips = session.areas.at(core::area::kSlips.number);
    dbf::WorkArea& schedule = session.areas.at(core::area::kSchedule.number);
    std::optional<dbf::Record> before;
    // The status is checked again here, because the slip may have changed since returnLoad read
    // it. `before` is taken ahead of the status change, as the restore below needs the old values.
    const auto mark = [&] {
        slips.go(recno);
        slips.update([&](dbf::Record& slip) {
            const int chek =
                static_cast<int>(core::checkedNumber(slip, "CHEK", core::tableFileName(slips.source()), recno).toInt());
            if (!core::isValidSlip(chek))
                throw NoLongerValid{notValidMessage(chek)};
            before = slip;
            core::writeSlipStatus(slip, core::SlipStatus::ReturnLoad);
        });
    };
    schedule.refresh();
    const bool found = oldCode != 0 && schedule.locate([oldCode](const dbf::Record& e) {
        return !e.deleted() && e.number("CODE") == text::Decimal(oldCode);
    });
    // Without an entry to settle, for CODE 0 or a number not found, the slip is only marked.
    if (!found) {
        mark();
        return;
    }
    const core::RecordPlace place{core::tableFileName(schedule.source()), schedule.recno()};
    schedule.update([&](dbf::Record& entry) {
        // Stays outside the try: when mark throws NoLongerValid, `before` is still empty and there
        // is nothing to restore.
        mark();
        try {
            // Read again so that the tally works on the slip's new status and no longer counts it
            // as valid.
            slips.refresh();
            core::settleEntry(entry, core::tallyEntrySlips(slips.source(), oldCode), place);
        } catch (...) {
            // The entry stays as it was, and so does the slip.
            slips.go(recno);
            slips.update([&](dbf::Record& slip) {
                for (const char* field : {"CHEK", "CHEK_CONT"})
                    slip.setValue(field, before->value(field));
            });
            throw;
        }
    });
}

} // namespace

std::string returnLoadPrintedText(int unit) { return std::to_string(unit) + " 호기 송장인쇄"; }

std::uint32_t slipRecordOf(Session& session, int cono)
{
    dbf::WorkArea& slips = session.areas.at(core::area::kSlips.number);
    slips.refresh();
    const dbf::RecordSource& source = slips.source();
    // Takes the first undeleted record with this number; 0 can stand for none because record
    // numbers start at 1.
    for (std::uint32_t recno = 1; recno <= source.recordCount(); ++recno)
        if (!source.isDeleted(recno) && source.read(recno).number("CONO") == text::Decimal(cono))
            return recno;
    return 0;
}

ReturnLoadResult returnLoad(Session& session, core::ShippingConsole& console, const ReturnLoadRequest& request,
                            const core::IssueHooks& hooks)
{
    ReturnLoadResult result;
    // Shows the message on the console and returns it in the result, leaving `done` untouched.
    const auto refuse = [&](std::string message) {
        console.setStatusText(message);
        result.refusal = std::move(message);
        return result;
    };

    dbf::WorkArea& slips = session.areas.at(core::area::kSlips.number);
    slips.refresh();
    const std::uint32_t recno = request.slip;
    if (recno < 1 || recno > slips.recordCount() || slips.source().isDeleted(recno))
        return refuse("회차할 송장이 없습니다.");
    const dbf::Record old = slips.source().read(recno);
    const std::string slipTable = core::tableFileName(slips.source());
    const int chek = static_cast<int>(core::checkedNumber(old, "CHEK", slipTable, recno).toInt());
    if (!core::isValidSlip(chek))
        return refuse(notValidMessage(chek));
    const text::Decimal volume = core::checkedNumber(old, "LUBE", slipTable, recno);
    if (volume.isZero())
        return refuse("출하량이 없는 송장은 회차할 수 없습니다.");
    const int oldCode = static_cast<int>(core::checkedNumber(old, "CODE", slipTable, recno).toInt());

    const std::optional<int> target = entryNumber(request.targetEntry);
    core::SessionQueueLookups lookups(session);
    if (!target || !lookups.entry(*target))
        return refuse("회차할 예정번호가 예정에 없습니다: " + request.targetEntry);

    const int unitNumber = unitOfKind(request.kind);
    const core::PlantUnit& unit = core::plantUnit(unitNumber);
    dbf::WorkArea& queue = session.areas.at(unit.queue.number);
    queue.refresh();

    // The typed time and kind, checked as the queue grids check them.
    dbf::Record typed(queue.source().structure());
    // `typed` is a scratch record that only takes the checked values, so a refusal here comes
    // before the queue row is written. A blank kind is not checked; its default is filled in with
    // the row.
    for (const auto& [field, value] : {std::pair{"TIME", request.loadTime}, std::pair{"BNO", request.kind}}) {
        if (std::string(field) == "BNO" && value.empty())
            continue;
        const core::QueueValueCheck check = core::putQueueValue(typed, unitNumber, field, value, lookups);
        if (check.verdict == core::QueueValueCheck::Verdict::Refused)
            return refuse(check.message);
    }

    // Only NoLongerValid becomes a refusal; other exceptions go on to the caller.
    try {
        markAndSettle(session, recno, oldCode);
    } catch (const NoLongerValid& e) {
        return refuse(e.message);
    }
    markInWorkCopy(session, recno, old);
    result.done = true;
    result.unit = unitNumber;

    // Step 3: the unit.
    session.g.plant.BP1_SELE = unitNumber == 1 ? 1 : 0;
    session.g.plant.BP2_SELE = unitNumber == 2 ? 1 : 0;
    const core::PlantUnitState state = core::plantUnitState(session.g, unitNumber);

    // Step 4: row 6 filled through the console, then issued.
    const std::uint32_t remembered = queue.recno();
    // A queue of 4 records gets two blank ones, so that row 6 exists before the go below.
    while (queue.recordCount() < static_cast<std::uint32_t>(core::kSpareRow))
        queue.appendBlank();
    queue.go(core::kSpareRow);
    // The order counts: the code is stored and the row made current before key_chk(22) runs, and
    // volume, truck, time and kind are written after it, so they stand whatever the call put in
    // those fields.
    queue.update([&](dbf::Record& r) { r.setNumber("CODE", *target); });
    state.currentRow = core::kSpareRow;
    console.key_chk(22);
    queue.go(core::kSpareRow);
    queue.update([&](dbf::Record& r) {
        r.setNumber("LUBE", volume);
        r.setNumber("S_LUBE", volume);
        r.setText("CNO", old.text("CNO"));
        r.setText("NAME", old.text("NAME"));
        r.setText("TIME", typed.text("TIME"));
        r.setText("BNO", request.kind.empty() ? core::slipKind(unitNumber, false) : typed.text("BNO"));
    });
    state.currentRow = core::kSpareRow;
    // Rows count from 1 and this array from 0, so row 6 is element 5. The flag is cleared before
    // song_prt runs.
    state.issued[core::kSpareRow - 1] = false;

    result.issue = core::song_prt(session, console, unitNumber, hooks);
    // A refusal of the issue keeps its own message in the status line.
    if (result.issue == core::IssueOutcome::Issued)
        console.setStatusText(returnLoadPrintedText(unitNumber));
    console.tot_yejung();

    queue.refresh();
    // The earlier position is restored only if that record still exists after the issue.
    if (remembered >= 1 && remembered <= queue.recordCount())
        queue.go(remembered);
    console.refreshQueues();
    return result;
}

} // namespace slips
