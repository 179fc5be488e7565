// The schedule grid's initialization, its row change and the cell events that pass each key,
// click and move on to the routine of its cell.
#include "core/schedule/schedule_grid.h"

#include "core/records/schedule_entry.h"
#include "core/schedule/schedule_console.h"
#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/record.h"
#include "platform/dbf/work_area.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

namespace core {
namespace {

// "name(code)" for the status line: the trimmed name, the code as stored.
std::string nameWithCode(const dbf::WorkArea& schedule, const char* name, const char* code)
{
    // The parts are joined as CP949 bytes and converted once at the end; SAHO "ABC  " with SCODE
    // "1203" gives "ABC(1203)".
    return text::cp949ToUtf8(text::trim(schedule.text(name)) + "(" + schedule.text(code) + ")");
}

} // namespace

ScheduleGrid::ScheduleGrid(Session& session, ScheduleConsole& console) : session_(session), console_(console) {}

void ScheduleGrid::initialize()
{
    initializeGrid(true);
}

// Resets the order, the code columns and the cursor before the view is told, because its redraw
// reads them. Row 0 in the cursor stands for the first row, which noteCursorRow resolves to a real
// record.
void ScheduleGrid::initializeGrid(bool recordOrder)
{
    if (dbf::WorkArea* schedule = session_.areas.find(area::kSchedule.number); schedule && recordOrder)
        schedule->setOrder(0);
    codeColumns_ = session_.g.work == 1;
    cursor_ = {0, ScheduleCell::Remark};
    noteCursorRow(0);
    notify(ScheduleChange::Grid);
}

// Gives no area while SHA_D is drive C:, even if area 10 is open. The handlers that go through
// entry() then do nothing, so callers must expect null.
dbf::WorkArea* ScheduleGrid::scheduleArea() const
{
    const std::string& drive = session_.g.SHA_D;
    if (drive == "C:" || drive == "c:")
        return nullptr;
    return session_.areas.find(area::kSchedule.number);
}

// Moves area 10 to the record as a side effect, and the handlers read their fields from that
// position. Null means no usable area, record 0, or a number past the end.
dbf::WorkArea* ScheduleGrid::entry(std::uint32_t recno) const
{
    dbf::WorkArea* schedule = scheduleArea();
    if (!schedule || recno == 0)
        return nullptr;
    schedule->refresh();   // what the shipping office booked a moment ago
    // Checked after the refresh, so the number is compared with the table's count as re-read.
    if (recno > schedule->recordCount())
        return nullptr;
    schedule->go(recno);
    return schedule->eof() ? nullptr : schedule;
}

bool ScheduleGrid::issuing() const
{
    return session_.g.임의발행 == 1 || session_.g.수정발행 == 1;
}

// Asks and tells in one: true means the user has already seen the message and the caller should
// just stop. Only a CH above 0 refuses; a CH of 0 lets the change through.
bool ScheduleGrid::refusedForShipped(const dbf::WorkArea& schedule) const
{
    if (!(schedule.number("CH") > text::Decimal(0)))
        return false;
    session_.dialogs.inform(kShippedNoChange);
    return true;
}

// The view moves its cursor without telling the row change again, so the row change's
// bookkeeping (RECPOS, GRID3_REC, the codes, JAN) is done here for the row it goes to.
void ScheduleGrid::moveCursor(std::uint32_t recno, ScheduleCell cell)
{
    cursor_ = {recno, cell};
    noteCursorRow(recno);
    notify(ScheduleChange::Cursor);
}

void ScheduleGrid::noteCursorRow(std::uint32_t recno)
{
    // Record 0 becomes the top row in the area's current order, which need not be record 1. With
    // no area or an empty schedule, both row numbers in the session are set to 0.
    std::uint32_t target = recno;
    if (target == 0)
        if (dbf::WorkArea* schedule = scheduleArea()) {
            schedule->goTop();
            target = schedule->eof() ? 0 : schedule->recno();
        }
    if (target != 0)
        rowOrCellChanged(target);
    else
        session_.g.RECPOS = session_.g.GRID3_REC = 0;
}

// Decides by column first and looks at the entry only for the customer and site codes, which close
// once something has been shipped. The site name opens after the first site pick and applies to
// the whole grid, not to one row.
bool ScheduleGrid::acceptsTyping(ScheduleCell cell, std::uint32_t recno) const
{
    switch (inputOf(cell)) {
    case CellInput::Stored: return true;
    case CellInput::SiteName: return siteNameEditable_;
    case CellInput::None: return false;
    case CellInput::Code: break;
    }
    if (cell == ScheduleCell::MixCode)
        return true;   // typing alone changes nothing: Enter looks the code up
    // Asked for every cell the view draws: the entry as last read, without going to the disk.
    const dbf::WorkArea* schedule = scheduleArea();
    // The range is checked before the read because the view may ask about a row that the area does
    // not have.
    if (!schedule || recno == 0 || recno > schedule->recordCount())
        return false;
    return !(schedule->source().read(recno).number("CH") > text::Decimal(0));
}

// Brings the session in line with the new row: its codes for the sales procedures, then RECPOS, a
// corrected JAN, and GRID3_REC. When the entry cannot be read, the codes of the previous row stay,
// but both row numbers still change.
void ScheduleGrid::rowOrCellChanged(std::uint32_t recno)
{
    dbf::WorkArea* schedule = entry(recno);
    if (schedule) {
        // The current entry's codes, for the sales-data procedures.
        const dbf::Record& current = schedule->current();
        const ScheduleEntryView view(current);
        session_.g.S_11CODE = current.trimmed("SCODE");
        session_.g.H_16CODE = current.trimmed("HCODE");
        session_.g.B_14CODE = view.salesMixKey();
    }
    session_.g.RECPOS = recno;
    // JAN is stored, so it can lag behind the volumes it comes from: with YE 60, CH 12 and JAN 54
    // the row is stale and 48 is written. A matching JAN causes no write and no re-read of the
    // rows.
    const bool janStale =
        schedule && schedule->number("JAN") != schedule->number("YE") - schedule->number("CH");
    if (janStale) {
        // Computed from the record as the write reads it, so a load booked meanwhile counts.
        schedule->update([](dbf::Record& r) {
            const text::Decimal remaining = r.number("YE") - r.number("CH");
            if (r.number("JAN") != remaining)
                r.setNumber("JAN", remaining);
        });
    }
    session_.g.GRID3_REC = recno;
    // The view repaints the current row's colours itself; the rows are re-read only for a new JAN.
    if (janStale)
        notify(ScheduleChange::Rows);
}

// Keeps the cursor out of the code cells of a shipped entry, and fills a blank YE or PRT with 0
// when the cursor reaches a cell that needs it.
void ScheduleGrid::cellEntered(ScheduleCell cell, std::uint32_t recno, Arrival arrival)
{
    dbf::WorkArea* schedule = entry(recno);
    if (!schedule)
        return;
    const bool shipped = schedule->number("CH") > text::Decimal(0);
    switch (cell) {
    case ScheduleCell::CustomerCode:
        // Steps on in the direction of travel, so the left arrow passes the locked cell instead of
        // being sent back to where it came from.
        if (shipped)
            moveCursor(recno, arrival == Arrival::LeftArrow ? ScheduleCell::No : ScheduleCell::Customer);
        break;
    case ScheduleCell::SiteCode:
        if (shipped)
            moveCursor(recno, arrival == Arrival::LeftArrow ? ScheduleCell::Customer : ScheduleCell::Site);
        break;
    case ScheduleCell::MixSpec:
    case ScheduleCell::Planned:
        if (schedule->current().isBlank("YE")) {
            schedule->update([](dbf::Record& r) {
                // Tested again on the record being written, so a value stored since the first test
                // is not replaced with 0.
                if (r.isBlank("YE"))
                    r.setNumber("YE", text::Decimal(0));
            });
            notify(ScheduleChange::Rows);
        }
        break;
    case ScheduleCell::SlipForm:
        if (schedule->current().isBlank("PRT")) {
            schedule->update([](dbf::Record& r) {
                if (r.isBlank("PRT"))
                    r.setNumber("PRT", text::Decimal(0));
            });
            notify(ScheduleChange::Rows);
        }
        break;
    default: break;
    }
}

// Leaving a customer or site code starts its lookup with the typed text. A mix code is looked up
// on Enter instead, so leaving it only redraws the stored one.
void ScheduleGrid::cellLeft(ScheduleCell cell, std::uint32_t recno, const std::string& typed)
{
    switch (cell) {
    case ScheduleCell::CustomerCode: lookUpCustomer(recno, typed); break;
    case ScheduleCell::SiteCode: lookUpSite(recno, typed); break;
    case ScheduleCell::MixCode:
    case ScheduleCell::MixSpec:
        notify(ScheduleChange::Rows); // the stored mix shows again
        break;
    case ScheduleCell::Planned: console_.tot_yejung(); break;
    case ScheduleCell::Interval:
        // Passes the stored interval, not the typed text, through storeTyped once more; a blank
        // interval is left alone.
        if (dbf::WorkArea* schedule = entry(recno); schedule && !schedule->current().isBlank("SPC_TIME"))
            storeTyped(cell, recno, schedule->trimmed("SPC_TIME"));
        break;
    default: break;
    }
}

void ScheduleGrid::cellEdited(ScheduleCell cell, std::uint32_t recno, const std::string& typed)
{
    // Code cells are turned away even where typing is accepted, since their text goes to a lookup
    // and must not be written into the entry as it stands.
    if (!acceptsTyping(cell, recno) || inputOf(cell) == CellInput::Code)
        return;
    storeTyped(cell, recno, typed);
}

// The mix name takes no typing, so a click on it puts the cursor in the code cell of the same row.
void ScheduleGrid::cellClicked(ScheduleCell cell, std::uint32_t recno)
{
    if (cell == ScheduleCell::MixSpec)
        moveCursor(recno, ScheduleCell::MixCode);
}

// Opens the picker that belongs to the cell, with the entry's stored code as the starting point
// for most cells. Nothing opens while either issue mode is on.
void ScheduleGrid::doubleClicked(ScheduleCell cell, std::uint32_t recno)
{
    if (issuing())
        return;
    dbf::WorkArea* schedule = entry(recno);
    if (!schedule)
        return;
    switch (cell) {
    case ScheduleCell::Customer:
        if (!refusedForShipped(*schedule))
            openPicker(kCustomerFormName, 0, text::trim(schedule->text("SCODE")), recno);
        break;
    case ScheduleCell::Site:
        if (!refusedForShipped(*schedule)) {
            const std::string look = text::trim(schedule->text("HCODE"));
            // The view is told once, on the first pick, and before the picker opens, so the column
            // is already editable by then.
            if (!siteNameEditable_) {
                siteNameEditable_ = true;
                notify(ScheduleChange::Look);
            }
            openPicker(kSiteFormName, 0, look, recno);
        }
        break;
    case ScheduleCell::Aggregate: {
        // Where the aggregate form last left its master.
        std::string look;
        // At the end of the table there is no current record to take GNO from, so the picker
        // starts with an empty key.
        if (const dbf::WorkArea* aggregates = session_.areas.find(area::kAggregates.number);
            aggregates && !aggregates->eof())
            look = text::trim(aggregates->text("GNO"));
        openPicker("gol", 0, look, recno);
        break;
    }
    case ScheduleCell::Cement: openPicker("siment", 0, text::trim(schedule->text("SNO")), recno); break;
    case ScheduleCell::MixCode:
    case ScheduleCell::MixSpec:
        if (!refusedForShipped(*schedule))
            openPicker(kMixFormName, 0, text::trim(schedule->text("BCODE")), recno);
        break;
    case ScheduleCell::Remark: console_.setStatusText(text::cp949ToUtf8(text::trim(schedule->text("REMK")))); break;
    default: break;
    }
}

// Unlike a double-click, Enter on an aggregate or cement cell starts the picker from the typed
// text, converted to the tables' CP949. On the customer and site names it only shows the name and
// code in the status line.
void ScheduleGrid::enterPressed(ScheduleCell cell, std::uint32_t recno, const std::string& typed)
{
    dbf::WorkArea* schedule = entry(recno);
    if (!schedule)
        return;
    // The one pick that runs in the issue modes too: a site for an entry that has none.
    if (cell == ScheduleCell::Site && schedule->current().isBlank("HCODE")) {
        if (!siteNameEditable_) {
            siteNameEditable_ = true;
            notify(ScheduleChange::Look);
        }
        openPicker(kSiteFormName, 0, "", recno);
        return;
    }
    // Has to come after the blank-site case above, which must still work while issuing.
    if (issuing())
        return;
    switch (cell) {
    case ScheduleCell::Customer: console_.setStatusText(nameWithCode(*schedule, "SAHO", "SCODE")); break;
    case ScheduleCell::Site: console_.setStatusText(nameWithCode(*schedule, "HYUN", "HCODE")); break;
    case ScheduleCell::Aggregate:
        if (!refusedForShipped(*schedule))
            openPicker("gol", 0, text::trim(text::utf8ToCp949(typed)), recno);
        break;
    case ScheduleCell::Cement:
        if (!refusedForShipped(*schedule))
            openPicker("siment", 0, text::trim(text::utf8ToCp949(typed)), recno);
        break;
    case ScheduleCell::MixCode:
        if (!refusedForShipped(*schedule))
            lookUpMix(recno, typed);
        break;
    case ScheduleCell::MixSpec:
        if (!refusedForShipped(*schedule))
            openPicker(kMixFormName, 0, text::trim(schedule->text("BCODE")), recno);
        break;
    default: break;
    }
}

void ScheduleGrid::insertPressed(ScheduleCell cell)
{
    if (addsOnInsert(cell))
        yun_input();
}

void ScheduleGrid::blankAreaDoubleClicked()
{
    yun_input();
}

} // namespace core
