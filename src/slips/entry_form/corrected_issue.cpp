/*
 * Moves a corrected slip to the schedule entry it now belongs to, in a fixed order of steps. An
 * interrupted issue is settled first, then the slip, the work copy and the entries are read and
 * checked. If no entry matches, one is appended. The journal is written next, the rewrite is
 * applied from that journal, and the journal is cleared last. The helpers above the main function
 * search entries, copy fields by name and report each finished write to the hook.
 */
#include "slips/entry_form/corrected_issue.h"

#include "core/records/load_booking.h"
#include "core/records/number_check.h"
#include "core/records/numbering.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/dbf/work_area.h"

#include <stdexcept>
#include <string>

namespace slips {

namespace {

namespace area = core::area;

// The hook may be empty, as it is by default, and calling an empty std::function would throw.
void tell(const core::RewriteHook& told, core::RewriteWrite write)
{
    if (told)
        told(write);
}

// The fields a new entry takes from the corrected slip, where both have them.
constexpr const char* kEntryFields[] = {"SCODE", "SAHO",  "HCODE", "HYUN",  "BCODE", "BHAP",  "HONHWA", "GNO",    "GOL",
                                        "SNO",   "SIMEN", "PRT",   "S_TEL", "S_GER", "H_TEL", "S_HYUN", "F_CARNO"};

// Fields that `from` lacks keep the value they have in `to`.
void copyByName(dbf::Record& to, const dbf::Record& from)
{
    const dbf::Structure& layout = to.structure();
    for (int f = 0; f < layout.fieldCount(); ++f)
        if (const int i = from.structure().indexOf(layout.field(f).name); i >= 0)
            to.setValue(f, from.value(i));
}

// The table name and record number go along for the check of the number; the searches pass 0, as
// their predicate is given no record number.
int codeOf(const dbf::Record& record, const std::string& table, std::uint32_t recno)
{
    return static_cast<int>(core::checkedNumber(record, "CODE", table, recno).toInt());
}

// The first live entry, in the schedule's current order, that `matches` accepts; 0: none.
std::uint32_t firstEntry(dbf::WorkArea& schedule, const std::function<bool(const dbf::Record&)>& matches)
{
    // locate leaves the area on the record it found, which is why recno() gives the answer. The
    // schedule's position therefore moves with each search.
    if (!schedule.locate([&](const dbf::Record& e) { return !e.deleted() && matches(e); }))
        return 0;
    return schedule.recno();
}

dbf::Table& tableOf(dbf::WorkArea& area)
{
    if (dbf::Table* table = area.table())
        return *table;
    throw std::runtime_error("작업영역 " + std::to_string(area.number())
                             + "에 송장 또는 예정 파일이 열려 있지 않습니다.");
}

} // namespace

CorrectedIssue writeBackCorrectedIssue(core::Session& session, const core::RewriteHook& told)
{
    // A result marked as kept stops the correction before it writes a journal of its own.
    if (const auto finished = core::finishInterruptedIssue(session); finished && finished->kept)
        throw std::runtime_error(finished->message);

    core::Globals& g = session.g;
    dbf::WorkArea& buffer = session.areas.at(area::kPrintBuffer3.number);
    dbf::WorkArea& slips = session.areas.at(area::kSlips.number);
    dbf::WorkArea& schedule = session.areas.at(area::kSchedule.number);
    // The work copy is optional, so find may give nullptr here, while the areas above are
    // required.
    dbf::WorkArea* workCopy = session.areas.find(area::kSlipWorkCopy.number);
    dbf::Table& slipTable = tableOf(slips);
    dbf::Table& scheduleTable = tableOf(schedule);

    buffer.go(1);
    const dbf::Record corrected = buffer.current();
    const std::string bufferTable = core::tableFileName(buffer.source());
    const text::Decimal volume = core::checkedNumber(corrected, "LUBE", bufferTable, 1);

    slips.refresh();
    const std::uint32_t pos = g.SO_POS;
    // Record numbers start at 1: with 120 slips, 1 to 120 pass, and 0 and 121 are refused.
    if (pos == 0 || pos > slips.recordCount())
        throw std::runtime_error("수정할 송장이 송장 파일에 없습니다 (레코드 " + std::to_string(pos) + ").");
    const std::string slipFile = core::tableFileName(slips.source());
    const dbf::Record before = slips.source().read(pos);
    const int oldCode = codeOf(before, slipFile, pos);
    // Called for its check alone; the number itself is not used.
    core::checkedNumber(before, "LUBE", slipFile, pos);
    // The comparison is made just where the work copy has a record at this position. CONO has to
    // agree there, since the same record number is used for both files.
    if (workCopy && workCopy->table() && pos <= workCopy->recordCount()) {
        const dbf::Record row = workCopy->source().read(pos);
        if (row.structure().has("CONO") && row.number("CONO") != before.number("CONO"))
            throw std::runtime_error("작업 사본의 " + std::to_string(pos)
                                     + "번 줄이 송장 파일의 송장과 다릅니다. "
                                       "송장 수정 화면을 다시 여십시오.");
    }

    CorrectedIssue issue;
    issue.oldCode = oldCode;
    schedule.refresh();
    const std::string scheduleFile = core::tableFileName(schedule.source());
    // CODE 0 means that the slip belonged to no entry. oldEntry then stays 0, as it does when no
    // live entry has the number.
    if (oldCode != 0)
        issue.oldEntry =
            firstEntry(schedule, [&](const dbf::Record& e) { return codeOf(e, scheduleFile, 0) == oldCode; });
    const std::string customer = corrected.trimmed("SCODE"), site = corrected.trimmed("HCODE"),
                      mix = corrected.trimmed("BCODE");
    // An entry taken off with the grid's Del (CODE 0) receives no slip.
    issue.newEntry = firstEntry(schedule, [&](const dbf::Record& e) {
        return codeOf(e, scheduleFile, 0) != 0 && e.trimmed("SCODE") == customer && e.trimmed("HCODE") == site
            && e.trimmed("BCODE") == mix;
    });
    if (issue.newEntry) {
        // The match was made by customer, site and mix, so the entry's number is still to be read
        // from its record.
        issue.newCode = codeOf(schedule.source().read(issue.newEntry), scheduleFile, issue.newEntry);
    } else {
        // No load on it until the slip is rewritten: whatever happens next, its CH and NUGE
        // count its valid slips.
        dbf::Record entry(schedule.source().structure());
        for (const char* field : kEntryFields)
            if (entry.structure().has(field) && corrected.structure().has(field))
                entry.setValue(field, corrected.value(field));
        // Both fields start with the full volume of the slip: a LUBE of 6 gives YE 6 and JAN 6.
        entry.setNumber("YE", volume);
        entry.setNumber("JAN", volume);
        const core::Numbered added = core::appendScheduleEntry(schedule, entry);
        issue.newEntry = added.recno;
        issue.newCode = added.number;
        issue.entryAdded = true;
        tell(told, core::RewriteWrite::EntryAdded);
    }

    // Starting from the stored slip keeps the fields that the print buffer does not have.
    dbf::Record after = before;
    copyByName(after, corrected);
    // Set after the copy, which may have brought the buffer's own CODE along. A slip moved from
    // entry 12 to entry 15 gets 15 here, and the journal records 12 as oldCode.
    after.setNumber("CODE", issue.newCode);
    // The deletion mark follows the stored slip and not the print buffer.
    after.setDeleted(before.deleted());

    core::IssueJournal journal;
    journal.scheduleFile = scheduleTable.path();
    journal.slipFile = slipTable.path();
    journal.entryRecno = issue.newEntry;
    journal.slipsBefore = slipTable.countOnDisk();
    // The journal holds the slip as it will be and, in slipBefore, as it was, so the rewrite does
    // not depend on the print buffer.
    journal.slip = after.bytes();
    journal.rewrite = true;
    journal.slipRecno = pos;
    journal.slipBefore = before.bytes();
    journal.oldCode = oldCode;
    journal.newCode = issue.newCode;
    journal.oldEntryRecno = issue.oldEntry;
    if (workCopy && workCopy->table())
        journal.workCopyFile = workCopy->table()->path();
    // Must come before the rewrite: from here on the journal describes all of its writes. If
    // applySlipRewrite throws, the clearing below is not reached and the journal stays for
    // finishInterruptedIssue.
    core::writeIssueJournal(session, journal);
    tell(told, core::RewriteWrite::Journal);

    core::applySlipRewrite(session, journal, told);
    core::clearIssueJournal(session);
    tell(told, core::RewriteWrite::JournalCleared);

    // Set after all writes are done, so a failed correction leaves RECPOS as this function found
    // it.
    g.RECPOS = issue.newEntry;
    return issue;
}

} // namespace slips
