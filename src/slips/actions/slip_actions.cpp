/*
 * Turns a key code into a change of the current slip, or into the opening of the screen that
 * handles it. del_input sends the key to one of three routines; the status actions share
 * writeStatus, which asks the user, checks and writes the day file's record under its lock, and
 * then copies the result into the work copy. Both files are addressed by the same record number,
 * so the record found there is compared with the row before it is used. A refusal found under the
 * lock travels as an exception, which also leaves the entry settlement before the entry is
 * written. Printing, the entry form and the screen refreshes follow only after a successful write.
 */
#include "slips/actions/slip_actions.h"

#include "core/queue/slip_output.h"
#include "core/records/load_booking.h"
#include "core/records/number_check.h"
#include "core/records/slip_status.h"
#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "slips/actions/entry_settlement.h"
#include "slips/actions/slip_records.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace slips {
namespace {

using core::SlipStatus;

// The name is also spliced into messages: slip 12 with the reissue key gives "송장 12번 재발행 하였습니다."
struct ActionText {
    int key;
    const char* question;
    const char* name; // as the status line names what was done
};

constexpr ActionText kActions[] = {
    {slip_key::Delete, "삭제 하시겠습니까?", "삭제"},
    {slip_key::Restore, "복구 하시겠습니까?", "복구"},
    {slip_key::ReturnLoad, "회차발행 하시겠습니까?", "회차발행"},
    {slip_key::Reissue, "재발행 하시겠습니까?", "재발행"},
    {slip_key::Corrected, "수정발행 하시겠습니까?", "수정발행"},
    {slip_key::UnitSwap, "호기 수정 하시겠습니까?", "호기 수정"},
    {slip_key::TripMark, "탕수 수정 하시겠습니까?", "탕수 수정"},
};

// Null for a key outside the table. PeriodReview is such a key, as it asks no question and writes
// no status.
const ActionText* actionOf(int nkey)
{
    for (const ActionText& a : kActions)
        if (a.key == nkey)
            return &a;
    return nullptr;
}

constexpr const char* kNoSlip = "처리할 송장이 없습니다.";
constexpr const char* kNotInDayFile =
    "이 줄은 송장 파일의 같은 번호 송장이 아닙니다 (복사한 줄이거나 송장 파일이 바뀜). 처리하지 않았습니다.";

// Refused under the day file's record lock; `fromDayFile`: the day file's record is the slip,
// and the work copy's row is brought up to it.
class Refusal : public std::runtime_error {
public:
    Refusal(const std::string& why, bool dayFile) : std::runtime_error(why), fromDayFile(dayFile) {}
    bool fromDayFile;
};

// A plain read; the CHEK value that decides an action is taken through core::checkedNumber
// instead.
int intOf(const dbf::Record& r, const char* field) { return static_cast<int>(r.number(field).toInt()); }

std::string slipName(int cono) { return "송장 " + std::to_string(cono) + "번"; }

// Why the action of `nkey` may not be applied to a slip of status `chek` and kind `bno`.
std::optional<std::string> refusalOf(int nkey, int chek, std::string_view bno)
{
    const bool deleted = chek == static_cast<int>(SlipStatus::Deleted);
    const bool returned = chek == static_cast<int>(SlipStatus::ReturnLoad);
    switch (nkey) {
    // A return-load slip may still be deleted; only a second deletion is refused.
    case slip_key::Delete:
        if (deleted)
            return "이미 삭제된 송장입니다.";
        return std::nullopt;
    case slip_key::Restore:
        if (core::isValidSlip(chek))
            return "삭제되거나 회차된 송장이 아니어서 복구할 것이 없습니다.";
        return std::nullopt;
    default: break;
    }
    // The lookup is not tested for null, so any key that gets here must be listed in kActions.
    const std::string name = actionOf(nkey)->name;
    if (deleted)
        return "삭제된 송장은 " + name + "할 수 없습니다. 먼저 복구하십시오.";
    if (returned)
        return "회차된 송장은 " + name + "할 수 없습니다.";
    if (nkey == slip_key::UnitSwap && !core::plantUnitOfKind(bno))
        return "송장구분(호기)이 1~4가 아니어서 호기를 바꿀 수 없습니다.";
    return std::nullopt;
}

// Changes only the record it is given and checks nothing: the caller holds the lock and has
// already passed the slip through refusalOf.
void apply(int nkey, dbf::Record& slip)
{
    switch (nkey) {
    case slip_key::Delete: core::writeSlipStatus(slip, SlipStatus::Deleted); break;
    case slip_key::Restore: core::writeRestoredStatus(slip, core::SlipCopy::DayFile); break;
    case slip_key::Reissue: core::writeSlipStatus(slip, SlipStatus::Reissued); break;
    case slip_key::Corrected: core::writeSlipStatus(slip, SlipStatus::Corrected); break;
    case slip_key::UnitSwap:
        core::writeSlipStatus(slip, SlipStatus::UnitSwapped);
        slip.setText("BNO", core::swappedKind(slip.text("BNO")));
        break;
    case slip_key::TripMark: core::writeSlipStatus(slip, SlipStatus::TripMark); break;
    default: break;
    }
}

// The same slip: the day file's record of the row's number holds the row's slip number and
// entry number.
bool sameSlip(const dbf::Record& dayRecord, const dbf::Record& row)
{
    // A record number alone does not identify a slip, since a row added to the work copy can share
    // its number with a different slip in the day file.
    return !dayRecord.deleted() && dayRecord.number("CONO") == row.number("CONO")
        && dayRecord.number("CODE") == row.number("CODE");
}

// The work copy's current row takes the day file's record of the slip; a restored slip keeps
// its "복구" there while the day file still holds it restored.
void takeDayRecord(dbf::WorkArea& copy, const dbf::Record& dayRecord)
{
    copy.update([&](dbf::Record& r) {
        // Worked out before the copy below overwrites both fields. A row marked as restored keeps
        // its work copy text if the day file's CHEK is still 0; if another station has deleted the
        // slip, the deleted status stays as copied.
        const bool restored =
            r.number("CHEK").isZero() && r.text("CHEK_CONT") == core::restoredStatusText(core::SlipCopy::WorkCopy);
        copyFieldsByName(dayRecord, r);
        if (restored && r.number("CHEK").isZero())
            core::writeRestoredStatus(r, core::SlipCopy::WorkCopy);
    });
}

} // namespace

std::string slipActionQuestion(int nkey)
{
    const ActionText* a = actionOf(nkey);
    return a ? a->question : std::string();
}

SlipActions::SlipActions(core::Session& session, ui::ScreenHost& screens, std::string opener,
                         std::function<void()> release)
    : session_(session), screens_(screens), opener_(std::move(opener)), release_(std::move(release))
{
}

SlipActionResult SlipActions::del_input(int nkey)
{
    // Tested before actionOf, which does not know this key and would end the call with NoAction.
    if (nkey == slip_key::PeriodReview)
        return periodReview();
    if (!actionOf(nkey))
        return {};
    // Return load changes no status here, so it must branch off before writeStatus.
    if (nkey == slip_key::ReturnLoad)
        return returnLoad();
    return writeStatus(nkey);
}

namespace {

SlipActionResult refused(core::Session& session, const std::string& message)
{
    if (session.g.mave)
        session.g.mave->setStatusText(message);
    return {SlipActionResult::Kind::Refused, message};
}

SlipActionResult done(core::Session& session, const std::string& message)
{
    if (session.g.mave)
        session.g.mave->setStatusText(message);
    return {SlipActionResult::Kind::Done, message};
}

// Null both when the work copy is not open and when its cursor is past the last record, so callers
// need a single test.
dbf::WorkArea* currentSlip(core::Session& session)
{
    dbf::WorkArea* copy = session.areas.find(core::area::kSlipWorkCopy.number);
    return copy && !copy->eof() ? copy : nullptr;
}

} // namespace

SlipActionResult SlipActions::writeStatus(int nkey)
{
    core::Globals& g = session_.g;
    dbf::WorkArea* copy = currentSlip(session_);
    if (!copy)
        return refused(session_, kNoSlip);
    if (!session_.dialogs.confirm(slipActionQuestion(nkey), kSlipActionTitle, ui::Icon::Question))
        return {SlipActionResult::Kind::Declined, {}};

    const std::uint32_t recno = copy->recno();
    g.SO_POS = recno;
    // A snapshot of the row the user confirmed; the day file's record is compared with it later,
    // under the lock.
    const dbf::Record row = copy->current();
    const int cono = intOf(row, "CONO");
    const int code = intOf(row, "CODE");
    dbf::WorkArea& day = session_.areas.at(core::area::kSlips.number);
    const std::string table = core::tableFileName(day.source());

    // Filled by the write below and needed after it, when the work copy and the print buffer take
    // the same contents.
    std::optional<dbf::Record> written;
    const auto write = [&] {
        day.refresh();
        const CursorKept kept(day);
        // With 40 records in the day file, row 41 of the work copy has no counterpart and is
        // refused before go().
        if (recno > day.recordCount())
            throw Refusal(kNotInDayFile, false);
        day.go(recno);
        day.update([&](dbf::Record& slip) {
            // Checked inside update, because another station may change the record between the
            // refresh and the lock.
            if (!sameSlip(slip, row))
                throw Refusal(kNotInDayFile, false);
            const int chek = static_cast<int>(core::checkedNumber(slip, "CHEK", table, recno).toInt());
            // Raised with true because the record is the right slip and only its state forbids the
            // action; the handler then brings the row up to date.
            if (const auto why = refusalOf(nkey, chek, slip.text("BNO")))
                throw Refusal(*why, true);
            apply(nkey, slip);
        });
        // Must be read before kept goes out of scope, while the cursor is still on the written
        // record.
        written = day.current();
    };
    try {
        // These two change which slips count towards the entry, so the write runs inside the
        // entry's lock and is tallied there. With code 0 or no matching entry it still runs,
        // without a tally. A Refusal passes through the settlement, which catches only its own
        // EntryMoved.
        if (nkey == slip_key::Delete || nkey == slip_key::Restore)
            settleEntryFromValidSlips(session_, code, RemainingVolume::Kept, write);
        else
            write();
    } catch (const Refusal& refusal) {
        if (refusal.fromDayFile) {
            // The row shows the slip as the day file holds it (another station acted on it).
            copy->go(recno);
            takeDayRecord(*copy, day.source().read(recno));
        }
        return refused(session_, slipName(cono) + ": " + refusal.what());
    }

    copy->go(recno);
    // The row takes the record as written, not a second run of apply, so both files agree. Only
    // the restored text differs, as each file has its own wording.
    copy->update([&](dbf::Record& r) {
        copyFieldsByName(*written, r);
        if (nkey == slip_key::Restore)
            core::writeRestoredStatus(r, core::SlipCopy::WorkCopy);
    });

    if (nkey == slip_key::Reissue || nkey == slip_key::Corrected) {
        dbf::WorkArea& buffer = session_.areas.at(core::area::kPrintBuffer3.number);
        // Record 1 is the only one used, so an empty buffer first needs a record for go(1) to land
        // on.
        if (buffer.recordCount() == 0)
            buffer.appendBlank();
        buffer.go(1);
        buffer.update([&](dbf::Record& r) { copySlipLayoutFields(*written, r); });
    }
    if (nkey == slip_key::Delete || nkey == slip_key::Restore)
        if (g.mave)
            g.mave->tot_yejung();
    if (nkey == slip_key::Reissue && g.송장인쇄 == 1)
        core::outputSlip(session_, 3, intOf(*written, "PRT"));
    if (nkey == slip_key::Corrected) {
        // The flags are set before the form opens, so that they already hold while it is being
        // opened. If it does not open, both return to their earlier values; otherwise they stay at
        // 1 and 0.
        const int corrected = g.수정발행, adHoc = g.임의발행;
        g.수정발행 = 1;
        g.임의발행 = 0;
        if (!screens_.open(core::kSlipEntryForm, opener_)) {
            g.수정발행 = corrected;
            g.임의발행 = adHoc;
        }
    }
    if (g.mave)
        g.mave->refreshQueues();
    return done(session_, slipName(cono) + " " + actionOf(nkey)->name + " 하였습니다.");
}

SlipActionResult SlipActions::returnLoad()
{
    core::Globals& g = session_.g;
    dbf::WorkArea* copy = currentSlip(session_);
    if (!copy)
        return refused(session_, kNoSlip);
    if (!session_.dialogs.confirm(slipActionQuestion(slip_key::ReturnLoad), kSlipActionTitle, ui::Icon::Question))
        return {SlipActionResult::Kind::Declined, {}};
    const std::uint32_t recno = copy->recno();
    g.SO_POS = recno;
    const dbf::Record row = copy->current();
    // The return-load dialog writes the day file's record of this number: it must be this slip.
    dbf::WorkArea& day = session_.areas.at(core::area::kSlips.number);
    day.refresh();
    // The bounds test comes first, so that read() is not called for a number beyond the file.
    if (recno > day.recordCount() || !sameSlip(day.source().read(recno), row))
        return refused(session_, slipName(intOf(row, "CONO")) + ": " + kNotInDayFile);
    // A deleted or return-load slip has no load on its entry to send on.
    const dbf::Record slip = day.source().read(recno);
    const int chek =
        static_cast<int>(core::checkedNumber(slip, "CHEK", core::tableFileName(day.source()), recno).toInt());
    // Nothing has been released or opened yet, so a refusal leaves the correction screen in place
    // with its row brought up to date.
    if (const auto why = refusalOf(slip_key::ReturnLoad, chek, slip.text("BNO"))) {
        takeDayRecord(*copy, slip);
        return refused(session_, slipName(intOf(row, "CONO")) + ": " + *why);
    }
    // Releasing comes before opening, and the dialog is opened for the main screen rather than
    // opener_, the screen just released.
    if (release_)
        release_();
    screens_.open(core::kReturnLoadDialog, core::kMainScreenReferenceName);
    g.수정발행 = 0;
    g.임의발행 = 0;
    return {SlipActionResult::Kind::Done, {}};
}

// Needs no current slip and asks nothing, so it also works with an empty work copy.
SlipActionResult SlipActions::periodReview()
{
    screens_.open(core::kSlipPeriodReviewScreen, opener_);
    if (session_.g.mave)
        session_.g.mave->refreshQueues();
    return {SlipActionResult::Kind::Done, {}};
}

} // namespace slips
