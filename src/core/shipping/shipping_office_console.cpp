/*
 * Runs the shipping-office console over two queue tables, the schedule table and the session's
 * globals. Opening prepares the tables in numbered steps and sets the running flag; closing lets
 * go of the flag and the print buffers. Typed queue values are checked on a copy of the row,
 * written as changed fields and announced through notify. Plant requests are flags in the globals:
 * raising one only sets it, and runHandler later passes the unit to prt_chk. While that runs,
 * handlingUnit_ tells setStatusText and data_send whose work is in hand.
 */
#include "core/shipping/shipping_office_console.h"

#include "core/queue/issue_journal.h"
#include "core/queue/plant_events.h"
#include "core/queue/plant_unit.h"
#include "core/queue/queue_row_values.h"
#include "core/queue/slip_issue.h"
#include "core/records/day_file_layouts.h"
#include "core/records/slip_status.h"
#include "core/screens/quit_texts.h"
#include "core/session/running_flag.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/dbf/work_area.h"
#include "platform/files/flag_file.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"
#include "platform/text/number_value.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace core {
namespace {

constexpr int kFilledRows = 5;   // rows 1 to 5 always exist

// Code page 949 bytes as UTF-8 without a double-byte character cut in half at the end.
std::string wholeCharacters(std::string_view cp949)
{
    // A lead byte in the very last position counts as a one-byte character and is dropped: five
    // bytes holding two Korean characters and half of a third give the first four.
    std::size_t whole = 0;
    while (whole < cp949.size()) {
        const std::size_t n = text::charBytesAt(cp949, whole);
        if (n == 1 && text::isLeadByte(static_cast<unsigned char>(cp949[whole])) && whole + 1 == cp949.size())
            break;
        whole += n;
    }
    return text::cp949ToUtf8(cp949.substr(0, whole));
}

// The print buffer of a unit, in the station's SODBF: made with one blank record where it is
// missing, and given one where it is empty, so that its record 1 is there to write.
void openPrintBuffer(Session& session, const area::Slot& slot, int buffer)
{
    const std::string name = std::string(slot.alias) + ".DBF";
    const std::filesystem::path file = session.resolve("SODBF\\" + name);
    if (!std::filesystem::exists(file))
        dbf::Table::create(file, printBufferLayout(buffer));
    dbf::WorkArea& area = session.areas.openTable(slot.number, file, std::string(slot.alias));
    if (area.recordCount() == 0)
        area.appendBlank();
    area.goTop();
}

// A scope that keeps the unit whose handler runs.
class Handling {
public:
    // Puts back the earlier value, not 0, so a handler started inside another leaves the outer
    // unit in place. The destructor does this on an exception too.
    Handling(int& slot, int unit) : slot_(slot), before_(slot) { slot_ = unit; }
    ~Handling() { slot_ = before_; }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

private:
    int& slot_;
    int before_;
};

} // namespace

ShippingOfficeConsole::ShippingOfficeConsole(Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session)
{
}

ShippingOfficeConsole::~ShippingOfficeConsole()
{
    // Lets go of the flag guard when close() never ran; after close() the pointer is already
    // empty.
    runningFlag_.reset();
}

bool ShippingOfficeConsole::runScriptStep(int line, const std::string& statement, const std::function<void()>& action)
{
    return step("script", line, statement, action);
}

bool ShippingOfficeConsole::open()
{
    Session& s = session_;
    constexpr const char* m = "chul.Init";
    s.g.mave = this;   // the console the closing master forms hand their plant events to
    // The steps are chained with &&, so the first that returns false ends the opening. The running
    // flag in step 5 is therefore set only after the buffers, the queue rows and an interrupted
    // issue have been dealt with.
    return step(m, 1, "USE SODBF\\SONG_PRT IN 14", [&] { openPrintBuffer(s, area::kPrintBuffer1, 1); })
        && step(m, 2, "USE SODBF\\SONG2_PRT IN 17", [&] { openPrintBuffer(s, area::kPrintBuffer2, 2); })
        && step(m, 3, "CH_IP1, CH_IP2 1~5 줄",
                [&] {
                    for (const int unit : {1, 2})
                        if (dbf::WorkArea* queue = queueArea(unit)) {
                            queue->refresh();
                            // A table of 3 records gains 2 blank ones and a table of 5 or more is
                            // left alone, so queueAt() has a record to go to for rows 1 to 5. A
                            // unit whose table is not open is skipped.
                            while (queue->recordCount() < kFilledRows)
                                queue->appendBlank();
                            queue->goTop();
                        }
                })
        && step(m, 4, "송장 발행 마무리",
                [&] {
                    // An issue this station did not finish: its booking, the row's flag, a word.
                    const auto finished = settleInterruptedIssue(s, *this);
                    markRowsWithTheirSlip(s);
                    // Only a slip that was written but not booked is raised as an error; no
                    // interrupted issue, or one without a written slip, lets the step pass.
                    if (finished && finished->slipWritten && !finished->booked)
                        throw std::runtime_error(finished->message);
                })
        && step(m, 5, "CHUL.$$$",
                [&] {
                    runningFlag_ =
                        std::make_unique<files::FlagFileGuard>(s.resolve(runningFlagPath(s.g)), kRunningFlagContent);
                })
        && step(m, 6, "tot_yejung()", [&] { tot_yejung(); });
}

void ShippingOfficeConsole::close()
{
    // Closes just the two buffers that open() added; the queue and schedule areas are shared with
    // other screens and stay open.
    runningFlag_.reset();
    session_.areas.close(area::kPrintBuffer1.number);
    session_.areas.close(area::kPrintBuffer2.number);
}

bool ShippingOfficeConsole::quitByButton()
{
    // No returns false with everything still open. Yes closes first, so the caller gets true with
    // the flag guard and the buffers already released.
    if (!session_.dialogs.confirm(kQuitButtonQuestion, kQuitTitle, ui::Icon::Question))
        return false;
    close();
    return true;
}

bool ShippingOfficeConsole::quitByEsc()
{
    if (!session_.dialogs.confirm(kQuitEscQuestion, kQuitTitle, ui::Icon::Question))
        return false;
    close();
    return true;
}

// ---- ShippingConsole ----

void ShippingOfficeConsole::setStatusText(const std::string& utf8)
{
    status_ = utf8;
    // handlingUnit_ is non-zero only while runHandler() is inside prt_chk; the same text set at
    // another time is an ordinary message, and an empty text is never an error.
    statusIsError_ = handlingUnit_ != 0 && !utf8.empty(); // what a handler says is a refusal or a failure
    // Counts every write, even of an empty or unchanged text, since runHandler() compares the
    // count to learn whether the handler said something.
    ++statusWrites_;
    notify(ShippingChange::Status);
}

void ShippingOfficeConsole::tot_yejung()
{
    dbf::WorkArea& schedule = session_.areas.at(area::kSchedule.number);
    schedule.refresh();
    // The session's hide-deleted setting goes in inverted: hiding switched on passes false.
    totals_ = sumSchedule(schedule, !session_.areas.hideDeleted());
    notify(ShippingChange::Totals);
}

void ShippingOfficeConsole::redraw()
{
    // Announces the changes without summing the schedule again; tot_yejung() does that.
    notify(ShippingChange::Queues);
    notify(ShippingChange::Schedule);
    notify(ShippingChange::Link);
}

void ShippingOfficeConsole::refreshSchedule() { notify(ShippingChange::Schedule); }

void ShippingOfficeConsole::refreshQueues() { notify(ShippingChange::Queues); }

void ShippingOfficeConsole::programEnds()
{
    if (isOpen())
        close();
}

void ShippingOfficeConsole::focusUnitButton(int unit)
{
    focusedUnit_ = unit;
    notify(ShippingChange::Focus);
}

std::filesystem::path ShippingOfficeConsole::dataSendLog() const
{
    return session_.stationFolder() / kDataSendLog;
}

// The load of row 1 goes to the plant unit: here one line of the log, appended whole.
void ShippingOfficeConsole::data_send()
{
    // Inside a handler the unit being handled wins over PANNO. Outside one PANNO decides, and any
    // value but "2" means unit 1.
    sendRowOneToPlant(handlingUnit_ != 0 ? handlingUnit_ : (session_.g.PANNO == "2" ? 2 : 1));
}

void ShippingOfficeConsole::sendRowOneToPlant(int unit)
{
    const dbf::Record row = queueAt(unit, 1).current();
    const os::TimeOfDay now = session_.clock.now();
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    std::string line = session_.clock.today().dotted() + " " + time + " " + std::to_string(unit) + "호기";
    line += " CODE=" + std::to_string(row.number("CODE").toInt());
    line += " BCODE=" + text::trim(row.text("BCODE"));
    line += " LUBE=" + text::trim(text::str(row.number("LUBE"), 5, 2));
    line += " CNO=" + text::trim(row.text("CNO"));
    // Customer and site are converted because table text is code page 949 while the log line is
    // UTF-8.
    line += " 거래처=" + text::cp949ToUtf8(text::trim(row.text("SAHO")));
    line += " 현장=" + text::cp949ToUtf8(text::trim(row.text("HYUN")));
    line += "\n";

    // Binary mode keeps the line end a single \n on Windows as well; append mode leaves the
    // earlier lines in place.
    std::ofstream log(dataSendLog(), std::ios::binary | std::ios::app);
    log.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Flushed before the stream is tested, because a failed write may show only when the buffered
    // bytes go out.
    log.flush();
    if (!log)
        throw std::runtime_error("data_send 기록을 쓰지 못했습니다: " + dataSendLog().string());
}

// Ins (22) in the entry-number box: the current row of the queue a dialog works on (BP2_SELE
// 1 for unit 2) takes customer, site, mix code and spec of the entry its CODE names.
void ShippingOfficeConsole::key_chk(int key)
{
    if (key != 22)
        return;
    const Globals& g = session_.g;
    const int unit = g.plant.BP2_SELE == 1 ? 2 : 1;
    const int row = unit == 1 ? g.ip_pos : g.plant.ip_pos2;
    const int code = static_cast<int>(queueAt(unit, row).number("CODE").toInt());
    // completeRow() returns false before it writes anything, so an unknown number leaves the row
    // as it was.
    if (!completeRow(unit, row, code))
        refuse("예정에 없는 번호입니다: " + std::to_string(code));
}

// ---- what the view shows ----

bool ShippingOfficeConsole::showsUnit2Queue() const
{
    return session_.g.BPan == "2";
}

// The result can be null, which callers have to test; queueAt() turns a null into a NoTableOpen
// error.
dbf::WorkArea* ShippingOfficeConsole::queueArea(int unit)
{
    if (unit == 1)
        return session_.areas.find(area::kQueue1.number);
    if (unit == 2)
        return session_.areas.find(area::kQueue2.number);
    return nullptr;
}

dbf::WorkArea* ShippingOfficeConsole::scheduleArea()
{
    return session_.areas.find(area::kSchedule.number);
}

dbf::WorkArea& ShippingOfficeConsole::queueAt(int unit, int row)
{
    dbf::WorkArea* queue = queueArea(unit);
    if (!queue)
        throw dbf::Error(dbf::ErrorCode::NoTableOpen, unit == 1 ? "CH_IP1" : "CH_IP2");
    // Moves the position of the shared work area, so a reference obtained for one row stands on
    // another after the next call. Callers copy the record or update it at once.
    queue->go(static_cast<std::uint32_t>(row));
    return *queue;
}

// ---- queue rows ----

void ShippingOfficeConsole::refuse(const std::string& utf8)
{
    setStatusText(utf8);
    // Set after the text, because outside a handler setStatusText() has just cleared it.
    statusIsError_ = true;
}

// A refusal or a handler's message still in text8 goes once something later has succeeded.
void ShippingOfficeConsole::clearStaleError()
{
    // An ordinary message stays on show; writing the empty text also resets the error mark.
    if (statusIsError_)
        setStatusText("");
}

bool ShippingOfficeConsole::completeRow(int unit, int row, int code)
{
    // Looked up before the row is touched, so a missing entry changes neither the row nor its
    // issued mark.
    const auto entry = SessionQueueLookups(session_).entry(code);
    if (!entry)
        return false;
    queueAt(unit, row).update([&](dbf::Record& r) { completeQueueRow(r, unit, *entry); });
    // Rows count from 1 and the issued marks from 0: row 3 is index 2.
    plantUnitState(session_.g, unit).issued[static_cast<std::size_t>(row - 1)] = false; // a new load
    notify(ShippingChange::Queues);
    return true;
}

bool ShippingOfficeConsole::setQueueField(int unit, int row, std::string_view field, const std::string& utf8)
{
    return setQueueFields(unit, row, {{std::string(field), utf8}});
}

bool ShippingOfficeConsole::setQueueFields(int unit, int row,
                                           const std::vector<std::pair<std::string, std::string>>& fields)
{
    if (unit == 2 && !showsUnit2Queue()) {
        refuse("2 호기가 없는 설비입니다.");
        return false;
    }
    // Checked before queueAt(), so that the work area moves only to a row from 1 to 5 and the
    // index row - 1 stays within 0 to 4.
    if ((unit != 1 && unit != 2) || row < 1 || row > kFilledRows) {
        refuse("호기는 1 또는 2, 줄은 1에서 5까지입니다.");
        return false;
    }
    const dbf::Record before = queueAt(unit, row).current();
    // Every value is tried on this copy first: when the third of three fields is refused, the
    // first two are not written either.
    dbf::Record typed = before;
    SessionQueueLookups lookups(session_);
    for (const auto& [field, value] : fields) {
        const QueueValueCheck check = putQueueValue(typed, unit, field, value, lookups);
        if (check.verdict == QueueValueCheck::Verdict::Refused) {
            refuse(check.message);
            return false;
        }
        // Yes goes on to the next field; No ends the whole call with the check's own refusal text
        // and nothing written.
        if (check.verdict == QueueValueCheck::Verdict::Ask
            && !session_.dialogs.confirm(check.message, kQueueValueTitle, ui::Icon::Question)) {
            refuse(check.refusal);
            return false;
        }
    }
    // One write of the fields that changed, the rest of the row as it stands.
    if (typed.bytes() != before.bytes())
        queueAt(unit, row).update([&](dbf::Record& r) {
            // Comparing all fields by their bytes also picks up those that putQueueValue() changed
            // beyond the one it was given.
            for (int i = 0; i < typed.structure().fieldCount(); ++i)
                if (typed.fieldBytes(i) != before.fieldBytes(i))
                    r.setFieldBytes(i, typed.fieldBytes(i));
        });
    // Entering CODE counts as a new load even when the number is the one already there. A
    // resulting CODE of 0 does not, and the issued mark then stays as it is.
    const bool newLoad = std::any_of(fields.begin(), fields.end(), [](const auto& f) { return f.first == "CODE"; })
        && !typed.number("CODE").isZero();
    if (newLoad)
        plantUnitState(session_.g, unit).issued[static_cast<std::size_t>(row - 1)] = false;
    clearStaleError();
    notify(ShippingChange::Queues);
    return true;
}

std::vector<EntryChoice> ShippingOfficeConsole::entryChoices()
{
    std::vector<EntryChoice> choices;
    const dbf::WorkArea& schedule = session_.areas.at(area::kSchedule.number);
    const dbf::RecordSource& source = schedule.source();
    dbf::forEachRecord(source, true, [&](std::uint32_t, const dbf::Record& entry) {
        const int code = static_cast<int>(entry.number("CODE").toInt());
        // Code 0 is no entry number that a queue row could take, so such records are not offered.
        if (code == 0)
            return;
        choices.push_back({code, text::cp949ToUtf8(entry.trimmed("SAHO")), text::cp949ToUtf8(entry.trimmed("HYUN")),
                           text::cp949ToUtf8(entry.trimmed("BCODE")), wholeCharacters(entry.trimmed("BHAP"))});
    });
    return choices;
}

bool ShippingOfficeConsole::chooseEntry(int unit, int row, int code)
{
    // A picked entry takes the same course as a typed number, with the same checks, questions and
    // reset of the issued mark.
    return setQueueField(unit, row, "CODE", std::to_string(code));
}

// ---- the unit-1 volume cell ----

void ShippingOfficeConsole::enterVolumeCell(int row)
{
    Globals& g = session_.g;
    // Holds unit 1's plant events back while the volume is being typed; leaveVolumeCell() releases
    // them.
    g.bInSong1 = true;
    g.ip_pos = row;
    const dbf::Record queueRow = queueAt(1, row).current();
    const bool mortar = text::val(queueRow.trimmed("MOLTAL")) != text::Decimal(0);
    // Only a mortar load in row 3 enlarges the grid, and grown_ keeps a repeated entry from
    // announcing the size again.
    if (mortar && row == 3 && !grown_) {
        grown_ = true;
        notify(ShippingChange::GridSize);
    }
    // Mortar comes first in the choice of text: a row with both mortar and a returned volume of
    // 1.5 shows the mortar text with 1.50.
    const text::Decimal returned = queueRow.number("MOLLUBE");
    if (mortar)
        setStatusText("1 호기 몰탈(" + text::str(returned, 4, 2) + ")추가임 생산량을 입력하세요.");
    else if (returned != text::Decimal(0))
        setStatusText("1 호기 회차량(" + text::str(returned, 4, 2) + ")있음 생산량을 입력하세요.");
    else
        setStatusText(kEnterVolume);
}

void ShippingOfficeConsole::leaveVolumeCell(int row)
{
    Globals& g = session_.g;
    // Undone before the early return below, so the grid shrinks back even when the row has no
    // load.
    if (grown_) {
        grown_ = false;
        notify(ShippingChange::GridSize);
    }
    const dbf::Record queueRow = queueAt(1, row).current();
    const bool noLoad = queueRow.isBlank(queueRow.structure().require("CODE"))
                        || queueRow.number("CODE") == text::Decimal(0);
    // BATCH_COUNT1 concerns row 1 alone: with one batch made, leaving row 1 keeps bInSong1 set,
    // while leaving row 2 with a load goes on to the handler.
    if (noLoad || (row == 1 && g.plant.BATCH_COUNT1 >= 1))
        return;   // the events stay held back
    // Both are reset before the handler runs, so that requests raised during the typing can be
    // taken now.
    g.MOLTAL_IP = 0;
    g.bInSong1 = false;
    runHandler(1);
}

// ---- the plant link ----

void ShippingOfficeConsole::setLink(int unit, bool on)
{
    (unit == 1 ? session_.g.bp1_on : session_.g.plant.bp2_on) = on ? 1 : 0;
    notify(ShippingChange::Link);
}

bool ShippingOfficeConsole::linkOn(int unit) const
{
    return (unit == 1 ? session_.g.bp1_on : session_.g.plant.bp2_on) == 1;
}

// Only sets the flag and has the link shown again; the request waits for runPendingHandlers() or
// leaveVolumeCell(). Raising it twice before then still leaves one request.
void ShippingOfficeConsole::raisePrintRequest(int unit)
{
    (unit == 1 ? session_.g.plant.PRT_FLAG : session_.g.plant.PRT_FLAG2) = 1;
    notify(ShippingChange::Link);
}

void ShippingOfficeConsole::raiseNextTruck(int unit)
{
    (unit == 1 ? session_.g.plant.다음차1 : session_.g.plant.다음차2) = 1;
    notify(ShippingChange::Link);
}

bool ShippingOfficeConsole::printRequested(int unit) const
{
    return (unit == 1 ? session_.g.plant.PRT_FLAG : session_.g.plant.PRT_FLAG2) == 1;
}

bool ShippingOfficeConsole::nextTruckRequested(int unit) const
{
    return (unit == 1 ? session_.g.plant.다음차1 : session_.g.plant.다음차2) == 1;
}

void ShippingOfficeConsole::setBatchCount(int batches)
{
    // A negative count is stored as 0; from 1 upward, leaveVolumeCell() keeps row 1's events held
    // back.
    session_.g.plant.BATCH_COUNT1 = batches < 0 ? 0 : batches;
    notify(ShippingChange::Link);
}

int ShippingOfficeConsole::batchCount() const
{
    return session_.g.plant.BATCH_COUNT1;
}

void ShippingOfficeConsole::runPendingHandlers()
{
    // Unit 1 goes first, and unit 2's flags are read only after that handler has returned. If unit
    // 1's handler throws, unit 2's requests stay raised for a later call.
    for (const int unit : {1, 2})
        if (printRequested(unit) || nextTruckRequested(unit))
            runHandler(unit);
}

void ShippingOfficeConsole::runHandler(int unit)
{
    // Noted before the call, because a request counts as handled only if it was up before and is
    // down afterwards.
    const bool print = printRequested(unit), next = nextTruckRequested(unit);
    const auto writes = statusWrites_;
    try {
        // Ends with the try block, so handlingUnit_ has its earlier value again before the
        // notifications below or in the catch go out.
        const Handling handling(handlingUnit_, unit);
        prt_chk(session_, *this, unit);
    } catch (...) {
        notify(ShippingChange::Queues); // a request may have been taken before the failure
        notify(ShippingChange::Link);
        throw;
    }
    // A request that prt_chk leaves raised does not count, so an older refusal then stays in the
    // status line.
    const bool handled = (print && !printRequested(unit)) || (next && !nextTruckRequested(unit));
    if (handled && writes == statusWrites_) // taken without a word: it went well
        clearStaleError();
    notify(ShippingChange::Queues);
    notify(ShippingChange::Link);
}

void ShippingOfficeConsole::setPrintSwitch(int value)
{
    session_.g.송장인쇄 = value;
    notify(ShippingChange::Link);
}

int ShippingOfficeConsole::printSwitch() const
{
    return session_.g.송장인쇄;
}

} // namespace core
