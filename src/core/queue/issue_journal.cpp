#include "core/queue/issue_journal.h"

#include "core/records/load_booking.h"
#include "core/records/number_check.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/files/flag_file.h"
#include "platform/files/replacement_file.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace core {

namespace {

const std::string kDamaged = std::string("송장 발행 기록 ") + kIssueJournalFile +
                             " 이(가) 손상되었습니다. 마지막 송장과 예정 출하량을 확인하고 이 파일을 지우십시오.";

std::string hex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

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
    const int cono = stored.structure().require("CONO");
    for (int f = 0; f < stored.structure().fieldCount(); ++f)
        if (f != cono && stored.fieldBytes(f) != expected.fieldBytes(f))
            return false;
    return !stored.deleted();
}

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
        if (required)
            throw std::runtime_error(kDamaged);
        return 0;
    }
    const std::string& text = it->second;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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
        if (entry.deleted() || checkedNumber(entry, "CODE", place.table, place.recno) != text::Decimal(code)) {
            found = false;
            return;
        }
        slips->refresh();
        const EntryTally filed = tallyEntrySlips(*slips, code);
        settleEntry(entry, filed, place);
        if (withLastLoad && filed.lastRecno == slipRecno)
            for (const char* field : {"F_TIME", "F_CARNO"}) {
                const int i = entry.structure().require(field);
                entry.setFieldBytes(i, booked.fieldBytes(i));
            }
    });
    return found;
}

} // namespace

std::string storedNotBookedMessage(int slipNumber, int code, const std::string& cause)
{
    return "송장 " + std::to_string(slipNumber) + "번은 저장되었으나 예정 " + std::to_string(code)
        + "번의 출하량에 반영하지 못했습니다 (" + cause + "). 다음 발행 때 반영합니다.   확인요.";
}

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
        << "queue_row=" << hex(journal.rowBytes) << '\n'
        << "end\n";
    files::ReplacementFile file(journalPath(session));
    file.write(out.str());
    file.commit();
}

std::optional<IssueJournal> readIssueJournal(const Session& session)
{
    const std::filesystem::path path = journalPath(session);
    if (!files::flagExists(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::map<std::string, std::string> values;
    std::string line;
    bool ended = false;
    while (std::getline(in, line)) {
        if (line == "end") {
            ended = true;
            break;
        }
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
    journal.unit = static_cast<int>(count(values, "unit", false));
    journal.row = static_cast<int>(count(values, "row", false));
    journal.rowBytes = bytesOf(values, "queue_row", false);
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

} // namespace core
