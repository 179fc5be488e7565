/*
 * Writes, reads back and replays the station's journal of one slip issue. The file holds key=value
 * lines closed by `end`, with paths and record bytes in hex so that none of their bytes can pass
 * for a line break. finishInterruptedIssue takes one of two ways: an appended slip is looked for
 * in the slip file and booked on its entry, a rewrite goes through applySlipRewrite. Both settle
 * an entry from the slips on file instead of adding to it, so a replay counts no load twice. The
 * journal is cleared after the writes, and stays when a lock or a failed booking stops them.
 */
#include "core/queue/issue_journal.h"

#include "core/records/load_booking.h"
#include "core/records/number_check.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/text/decimal.h"
#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/files/flag_file.h"
#include "platform/files/replacement_file.h"

#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace core {

namespace {

// Thrown for a malformed or absent value, a missing `end` line and a slip record number outside
// the slip file. In each case the journal stays on disk, which is why the text asks the operator
// to check the last slip and the planned volume before deleting it by hand.
const std::string kDamaged = std::string("송장 발행 기록 ") + kIssueJournalFile +
                             " 이(가) 손상되었습니다. 마지막 송장과 예정 출하량을 확인하고 이 파일을 지우십시오.";

// Two lower-case digits a byte, high half first: the bytes 0x0A 0x3D become "0a3d".
std::string hex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Read as unsigned: where char is signed, a byte above 127 would give a negative index into
    // the digits.
    for (const unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Takes just what hex writes: an odd length, an upper-case digit or another character is damage.
// "3d" gives 3 * 16 + 13 = 61, and an empty text gives an empty string.
std::string unhex(std::string_view text)
{
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        throw std::runtime_error(kDamaged);
    };
    if (text.size() % 2)
        throw std::runtime_error(kDamaged);
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 2)
        out += static_cast<char>(nibble(text[i]) * 16 + nibble(text[i + 1]));
    return out;
}

std::filesystem::path journalPath(const Session& session)
{
    return session.stationFolder() / kIssueJournalFile;
}

// Every field but CONO equal: the slip this journal appended.
bool isTheSlip(const dbf::Record& stored, const dbf::Record& expected)
{
    // The journal's bytes were taken before CONO was given, so that field would differ on the very
    // slip looked for. A record marked deleted does not match either, whatever its fields hold.
    const int cono = stored.structure().require("CONO");
    for (int f = 0; f < stored.structure().fieldCount(); ++f)
        if (f != cono && stored.fieldBytes(f) != expected.fieldBytes(f))
            return false;
    return !stored.deleted();
}

// An area that is not there is passed over. The journal's work runs on tables opened from its own
// paths, so the areas have to be refreshed afterwards to show it.
void refreshArea(Session& session, int number)
{
    if (dbf::WorkArea* area = session.areas.find(number))
        area->refresh();
}


// A lock another station holds: the journal stays for the next try. Any other failure (a day
// file gone or damaged) is reported once and the journal dropped, so that issue goes on.
bool heldElsewhere(const dbf::Error& e)
{
    return e.code() == dbf::ErrorCode::FileInUse || e.code() == dbf::ErrorCode::RecordInUse;
}

// A count in the journal: digits only.
std::uint32_t count(const std::map<std::string, std::string>& values, const char* key, bool required = true)
{
    const auto it = values.find(key);
    if (it == values.end()) {
        // An optional key may be absent and then counts as 0, but once present it must be well
        // formed.
        if (required)
            throw std::runtime_error(kDamaged);
        return 0;
    }
    const std::string& text = it->second;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit without reporting an error: "12x"
    // gives 12 with `end` one short of the text, hence the comparison. A sign is refused as well,
    // and a number beyond 32 bits comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(kDamaged);
    return value;
}

std::string bytesOf(const std::map<std::string, std::string>& values, const char* key, bool required = true)
{
    const auto it = values.find(key);
    if (it == values.end()) {
        if (required)
            throw std::runtime_error(kDamaged);
        return {};
    }
    return unhex(it->second);
}

// The booking of the journal's slip (record `slipRecno`, entry number `code`) on its entry.
// False when the entry no longer holds that number: nothing to book it on.
bool bookFromJournal(Session& session, const IssueJournal& journal, std::uint32_t slipRecno, int code)
{
    // Both files are opened by the journal's paths and not taken from the areas, which may be on
    // other files by now.
    const auto schedule = dbf::Table::open(journal.scheduleFile, dbf::OpenMode::Shared, session.areas.lockPolicy);
    const auto slips = dbf::Table::open(journal.slipFile, dbf::OpenMode::Shared, session.areas.lockPolicy);
    const RecordPlace place{tableFileName(*schedule), journal.entryRecno};
    // Only its last truck and time are taken from the booked entry the journal holds.
    const bool withLastLoad =
        journal.entryBooked.size() == static_cast<std::size_t>(schedule->structure()->recordLength());
    const dbf::Record booked =
        withLastLoad ? dbf::Record(schedule->structure(), journal.entryBooked) : dbf::Record(schedule->structure());
    bool found = true;
    schedule->update(journal.entryRecno, [&](dbf::Record& entry) {
        // The record number alone does not prove the entry: the record may have been deleted or
        // given another number since the journal was written. The check runs inside the update, on
        // the record about to be changed.
        if (entry.deleted() || checkedNumber(entry, "CODE", place.table, place.recno) != text::Decimal(code)) {
            found = false;
            return;
        }
        // The slips are reread and tallied inside the entry's update. A tally taken earlier could
        // miss a slip another station has filed since, and would then put an older total on the
        // entry.
        slips->refresh();
        const EntryTally filed = tallyEntrySlips(*slips, code);
        settleEntry(entry, filed, place);
        // With slips of this entry at records 40 and 42, finishing the one at 40 copies neither
        // field, since the later truck's data belong there.
        if (withLastLoad && filed.lastRecno == slipRecno)
            for (const char* field : {"F_TIME", "F_CARNO"}) {
                const int i = entry.structure().require(field);
                entry.setFieldBytes(i, booked.fieldBytes(i));
            }
    });
    return found;
}

// ---- the rewrite of a slip (corrected issue) ----

// Entry `code` at `recno` settled on its valid slips in the file, under its record lock;
// nothing when that record no longer is a live entry of that number.
void settleOnFile(dbf::Table& schedule, dbf::Table& slips, std::uint32_t recno, int code)
{
    // 0 is the journal's mark for no entry. It and a number past the file's end are passed over
    // without an error, so a rewrite that has no old entry still gets its new one settled.
    if (recno == 0 || recno > schedule.recordCount())
        return;
    const RecordPlace place{tableFileName(schedule), recno};
    schedule.update(recno, [&](dbf::Record& entry) {
        if (entry.deleted() || checkedNumber(entry, "CODE", place.table, recno) != text::Decimal(code))
            return;
        slips.refresh();
        settleEntry(entry, tallyEntrySlips(slips, code), place);
    });
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // equivalent compares the files themselves, so two spellings of one path count as the same.
    // With the error code passed in, a file that cannot be reached gives false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

// The work copy's record of the slip's number, while it holds that slip (the same CONO as
// before), takes every field of the same name from the rewritten slip.
void rewriteWorkCopy(Session& session, const IssueJournal& journal, const dbf::Record& before, const dbf::Record& after)
{
    if (journal.workCopyFile.empty())
        return;
    std::unique_ptr<dbf::Table> opened;
    // Only borrowed: from the session's area when that is on the journal's file, else from
    // `opened`, which must live until the update below is done.
    dbf::Table* copy = nullptr;
    if (dbf::WorkArea* area = session.areas.find(area::kSlipWorkCopy.number);
        area && area->table() && sameFile(area->table()->path(), journal.workCopyFile))
        copy = area->table();
    else if (files::flagExists(journal.workCopyFile)) {
        opened = dbf::Table::open(journal.workCopyFile, dbf::OpenMode::Shared, session.areas.lockPolicy);
        copy = opened.get();
    }
    // One record number serves for both files, so a copy with fewer records cannot hold the slip.
    if (!copy || journal.slipRecno > copy->recordCount())
        return;
    copy->update(journal.slipRecno, [&](dbf::Record& row) {
        if (row.deleted() || !row.structure().has("CONO") || row.number("CONO") != before.number("CONO"))
            return;
        // Fields are paired by name because the two layouts need not agree in order or number. A
        // field the slip does not have keeps its value in the copy.
        const dbf::Structure& layout = row.structure();
        for (int f = 0; f < layout.fieldCount(); ++f)
            if (const int from = after.structure().indexOf(layout.field(f).name); from >= 0)
                row.setValue(f, after.value(from));
    });
}

// A rewrite journal carried out again: the slip stays "written", its entries settled.
FinishedIssue finishRewrite(Session& session, const IssueJournal& journal)
{
    FinishedIssue finished;
    // Assumed from the start, since a rewrite concerns a slip that was already filed. It turns
    // false only when the slip file cannot be opened or read, and then the journal is dropped
    // below.
    finished.slipWritten = true;
    bool keep = false;
    try {
        const auto slips = dbf::Table::open(journal.slipFile, dbf::OpenMode::ReadOnly, session.areas.lockPolicy);
        // The number comes from the journal's own bytes, which for a rewrite include CONO; the
        // file is opened for its structure.
        finished.slipNumber = static_cast<int>(dbf::Record(slips->structure(), journal.slip).number("CONO").toInt());
    } catch (const dbf::Error& e) {
        if (heldElsewhere(e))
            throw;
        finished.slipWritten = false;
        finished.message = std::string("중단된 수정발행을 확인하지 못했습니다 (") + e.what() + ").   확인요.";
    }
    if (finished.slipWritten) {
        try {
            applySlipRewrite(session, journal);
            finished.booked = true;
            finished.message = "수정발행 송장 " + std::to_string(finished.slipNumber) + "번의 기록을 마쳤습니다. 예정 "
                + std::to_string(journal.newCode) + "번에 반영했고 인쇄는 되지 않았습니다.   확인요.";
        } catch (const dbf::Error& e) {
            // Thrown past the clearing below, so the journal is still there for the next try.
            if (heldElsewhere(e))
                throw;
            // Some of the writes may be done and others not. The kept journal lets the next try
            // run them all again.
            keep = true;
            finished.message = storedNotBookedMessage(finished.slipNumber, journal.newCode, e.what());
        } catch (const std::exception& e) {
            // The damage error that applySlipRewrite throws for a slip record number out of range
            // ends here too.
            keep = true;
            finished.message = storedNotBookedMessage(finished.slipNumber, journal.newCode, e.what());
        }
    }
    finished.kept = keep;
    if (!keep)
        clearIssueJournal(session);
    return finished;
}

} // namespace

// The text promises the booking at the next issue, so use it only where the journal is kept.
std::string storedNotBookedMessage(int slipNumber, int code, const std::string& cause)
{
    return "송장 " + std::to_string(slipNumber) + "번은 저장되었으나 예정 " + std::to_string(code)
        + "번의 출하량에 반영하지 못했습니다 (" + cause + "). 다음 발행 때 반영합니다.   확인요.";
}

// The numbers go out as plain decimals and the reader accepts no sign, so unit, row and the two
// codes must not be negative: "-1" would make the whole journal unreadable.
void writeIssueJournal(const Session& session, const IssueJournal& journal)
{
    std::ostringstream out;
    out << "schedule=" << hex(journal.scheduleFile.string()) << '\n'
        << "slips=" << hex(journal.slipFile.string()) << '\n'
        << "entry=" << journal.entryRecno << '\n'
        << "before=" << journal.slipsBefore << '\n'
        << "slip=" << hex(journal.slip) << '\n'
        << "entry_before=" << hex(journal.entryBefore) << '\n'
        << "entry_booked=" << hex(journal.entryBooked) << '\n'
        << "unit=" << journal.unit << '\n'
        << "row=" << journal.row << '\n'
        << "queue_row=" << hex(journal.rowBytes) << '\n';
    // An append writes none of these keys, and the reader takes the missing `rewrite` as 0.
    if (journal.rewrite)
        out << "rewrite=1\n"
            << "slip_recno=" << journal.slipRecno << '\n'
            << "slip_before=" << hex(journal.slipBefore) << '\n'
            << "old_code=" << journal.oldCode << '\n'
            << "new_code=" << journal.newCode << '\n'
            << "old_entry=" << journal.oldEntryRecno << '\n'
            << "work_copy=" << hex(journal.workCopyFile.string()) << '\n';
    // Has to stay the last line: the reader refuses a file without it as cut short.
    out << "end\n";
    files::ReplacementFile file(journalPath(session));
    file.write(out.str());
    file.commit();
}

std::optional<IssueJournal> readIssueJournal(const Session& session)
{
    const std::filesystem::path path = journalPath(session);
    if (!files::flagExists(path))
        return std::nullopt;
    // Binary keeps every byte: in a file saved again with CR LF line ends the last line reads
    // "end\r", does not match and counts as damage.
    std::ifstream in(path, std::ios::binary);
    std::map<std::string, std::string> values;
    std::string line;
    bool ended = false;
    while (std::getline(in, line)) {
        if (line == "end") {
            ended = true;
            break;
        }
        // Split at the first equals sign. A line without one is skipped, an unknown key is never
        // asked for, and of a repeated key the last value counts.
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    if (!ended)
        throw std::runtime_error(kDamaged);
    IssueJournal journal;
    journal.scheduleFile = bytesOf(values, "schedule");
    journal.slipFile = bytesOf(values, "slips");
    journal.entryRecno = count(values, "entry");
    journal.slipsBefore = count(values, "before");
    journal.slip = bytesOf(values, "slip");
    journal.entryBefore = bytesOf(values, "entry_before");
    journal.entryBooked = bytesOf(values, "entry_booked");
    // These three may be missing: they tell the caller which queue row the slip came from, and the
    // booking does not use them.
    journal.unit = static_cast<int>(count(values, "unit", false));
    journal.row = static_cast<int>(count(values, "row", false));
    journal.rowBytes = bytesOf(values, "queue_row", false);
    journal.rewrite = count(values, "rewrite", false) == 1;
    if (journal.rewrite) {
        journal.slipRecno = count(values, "slip_recno");
        journal.slipBefore = bytesOf(values, "slip_before");
        journal.oldCode = static_cast<int>(count(values, "old_code"));
        journal.newCode = static_cast<int>(count(values, "new_code"));
        journal.oldEntryRecno = count(values, "old_entry");
        journal.workCopyFile = bytesOf(values, "work_copy", false);
    }
    return journal;
}

void clearIssueJournal(const Session& session)
{
    files::removeFlagFile(journalPath(session));
}

std::optional<FinishedIssue> finishInterruptedIssue(Session& session)
{
    const std::optional<IssueJournal> journal = readIssueJournal(session);
    if (!journal)
        return std::nullopt;
    if (journal->rewrite) {
        // On this way unit, row and rowBytes keep their defaults, so the result names no queue
        // row.
        FinishedIssue finished = finishRewrite(session, *journal);
        refreshArea(session, area::kSchedule.number);
        refreshArea(session, area::kSlips.number);
        refreshArea(session, area::kSlipWorkCopy.number);
        return finished;
    }

    FinishedIssue finished;
    finished.unit = journal->unit;
    finished.row = journal->row;
    finished.rowBytes = journal->rowBytes;
    std::uint32_t slipRecno = 0;
    int code = 0;
    bool keep = false;
    try {
        const auto slips = dbf::Table::open(journal->slipFile, dbf::OpenMode::ReadOnly, session.areas.lockPolicy);
        const dbf::Record expected(slips->structure(), journal->slip);
        // With 120 records before the append the search starts at 121. Other stations may have
        // appended there too, so each record is compared until the first match.
        for (std::uint32_t recno = journal->slipsBefore + 1; recno <= slips->recordCount(); ++recno) {
            const dbf::Record stored = slips->read(recno);
            if (isTheSlip(stored, expected)) {
                finished.slipWritten = true;
                finished.slipNumber = static_cast<int>(stored.number("CONO").toInt());
                code = static_cast<int>(stored.number("CODE").toInt());
                slipRecno = recno;
                break;
            }
        }
    } catch (const dbf::Error& e) {
        if (heldElsewhere(e))
            throw;
        finished.message = std::string("중단된 송장 발행을 확인하지 못했습니다 (") + e.what() + ").   확인요.";
    }

    if (finished.slipWritten) {
        try {
            // False leaves `keep` unset, so the journal is dropped with a message: the entry is
            // gone and another try would have nothing to book on.
            finished.booked = bookFromJournal(session, *journal, slipRecno, code);
            if (!finished.booked)
                finished.message = "송장 " + std::to_string(finished.slipNumber) + "번의 예정 " + std::to_string(code)
                    + "번이 없어 출하량에 반영하지 못했습니다.   확인요.";
        } catch (const dbf::Error& e) {
            if (heldElsewhere(e))
                throw;
            keep = true;
            finished.message = storedNotBookedMessage(finished.slipNumber, code, e.what());
        } catch (const std::exception& e) {
            keep = true;
            finished.message = storedNotBookedMessage(finished.slipNumber, code, e.what());
        }
    }
    finished.kept = keep;
    if (!keep)
        clearIssueJournal(session);
    refreshArea(session, area::kSchedule.number);
    refreshArea(session, area::kSlips.number);
    return finished;
}

// The order matters: the entries are tallied from the slip file, so the slip must be rewritten
// before they are settled, or the old number would still count it.
void applySlipRewrite(Session& session, const IssueJournal& journal, const RewriteHook& told)
{
    const auto tell = [&told](RewriteWrite write) {
        // The hook is empty by default, and calling an empty std::function throws.
        if (told)
            told(write);
    };
    const auto schedule = dbf::Table::open(journal.scheduleFile, dbf::OpenMode::Shared, session.areas.lockPolicy);
    const auto slips = dbf::Table::open(journal.slipFile, dbf::OpenMode::Shared, session.areas.lockPolicy);
    const dbf::Record before(slips->structure(), journal.slipBefore);
    const dbf::Record after(slips->structure(), journal.slip);
    const auto refreshAll = [&session] {
        refreshArea(session, area::kSlips.number);
        refreshArea(session, area::kSchedule.number);
        refreshArea(session, area::kSlipWorkCopy.number);
    };
    try {
        if (journal.slipRecno == 0 || journal.slipRecno > slips->recordCount())
            throw std::runtime_error(kDamaged);
        // Another station's change to the slip meanwhile is kept; the entries still follow the file.
        const dbf::Record stored = slips->update(journal.slipRecno, [&](dbf::Record& slip) {
            // On a second run the record already equals `after`, so it is left alone, and the work
            // copy is still brought up to date because the comparison below holds.
            if (slip.bytes() == before.bytes())
                slip = after;
        });
        tell(RewriteWrite::Slip);
        if (stored.bytes() == after.bytes()) // the work copy follows only what the file holds
            rewriteWorkCopy(session, journal, before, after);
        // Told even when the copy was skipped: the hook learns that the step is past, not that
        // something was written.
        tell(RewriteWrite::WorkCopy);
        settleOnFile(*schedule, *slips, journal.oldEntryRecno, journal.oldCode);
        tell(RewriteWrite::OldEntry);
        // A slip corrected within entry 3 is settled once, by the call above; one moved from 3 to
        // 5 needs this second call for 5.
        if (journal.entryRecno != journal.oldEntryRecno || journal.newCode != journal.oldCode)
            settleOnFile(*schedule, *slips, journal.entryRecno, journal.newCode);
        tell(RewriteWrite::NewEntry);
    } catch (...) {
        // The slip may already be changed when a later step fails, so the areas are refreshed here
        // too. The rethrow leaves the choice of keeping the journal to the caller.
        refreshAll();
        throw;
    }
    refreshAll();
}

} // namespace core
