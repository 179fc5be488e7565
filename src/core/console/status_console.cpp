/*
 * Holds the console's state and carries out its controls; the view draws from it and is told of
 * changes through notify(). Opening runs a chain of steps that fill the grids and totals, after
 * which the timers' refresh renews them. Other screens reach the console through the session's
 * mave pointer, which is set before they open. The global work value tells the refresh how much it
 * may do, so the operations that raise it also see to its return.
 */
#include "core/console/status_console.h"

#include "core/masters/master_form_opener.h"
#include "core/records/schedule_entry.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/startup/settings_record.h"
#include "platform/dbf/record.h"
#include "platform/dbf/table.h"
#include "platform/dbf/work_areas.h"
#include "platform/text/cp949.h"
#include "platform/ui/screen_host.h"

#include <utility>

namespace core {
namespace {

// Runs `undo` when the scope is left, however it is left.
class Finally {
public:
    explicit Finally(std::function<void()> undo) : undo_(std::move(undo)) {}
    // Runs during stack unwinding as well, so the action must not throw: an exception leaving a
    // destructor ends the program.
    ~Finally() { undo_(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    std::function<void()> undo_;
};

bool isDriveC(const std::string& drive)
{
    return drive == "C:" || drive == "c:";
}

} // namespace

namespace {
// Until the view gives its own: nothing to draw with, a quit that ends nothing.
class NoTools final : public ConsoleTools {
public:
    void browseTable(dbf::WorkArea&, const std::string&) override {}
    std::optional<std::filesystem::path> chooseTableFile() override { return std::nullopt; }
    void showTableStructure(const dbf::Structure&, const std::string&) override {}
    void endProgram() override {}
};
// One shared object is enough, as it holds no state. The console keeps only a pointer to its
// tools, so tools given later must outlive it.
NoTools noTools;
} // namespace

StatusConsole::StatusConsole(Session& session, ui::ScreenHost& screens) : StatusConsole(session, screens, noTools) {}

StatusConsole::StatusConsole(Session& session, ui::ScreenHost& screens, ConsoleTools& tools)
    : ScreenController(screens), session_(session), tools_(&tools)
{
}

bool StatusConsole::open()
{
    Globals& g = session_.g;
    constexpr const char* m = "mave.Init";
    // The steps run in order and stop at the first one answered with "end the program"; a failure
    // answered with "go on" still lets the next step run.
    return step(m, 1, "prt_kind = 1", [&] { g.prt_kind = 1; })
        && step(m, 2, "Grid3 초기화", [&] { initScheduleGrid(); })
        && step(m, 3, "차량별 현황 (myResult2)", [&] { rebuildTrips(); })
        && step(m, 4, "Grid5.Visible = (BPan = \"2\")", [&] { showsUnit2Queue_ = g.BPan == "2"; })
        && step(m, 5, "work = 0, tot_yejung()", [&] {
               g.work = 0;
               tot_yejung();
           })
        && step(m, 6, "예정 작업 단추 (YYEJUNG = \"Y\")", [&] { scheduleWork_.open(); });
}

void StatusConsole::setStatus(std::string utf8)
{
    status_.write(std::move(utf8));
    notify(ConsoleChange::Status);
}

bool StatusConsole::restoreMode() const
{
    // Restore mode has no field of its own: it is the inverse of the work areas' hide-deleted
    // setting, so the two cannot drift apart.
    return !session_.areas.hideDeleted();
}

void StatusConsole::setRestoreMode(bool on)
{
    session_.areas.setHideDeleted(!on);
}

// ---- what the view shows ----

dbf::WorkArea* StatusConsole::scheduleArea()
{
    if (isDriveC(session_.g.SHA_D))
        return nullptr;
    return session_.areas.find(area::kSchedule.number);
}

void StatusConsole::refreshSchedule()
{
    if (dbf::WorkArea* schedule = scheduleArea())
        schedule->refresh();
    // Sent even without an area, so the view redraws its rows in that case too.
    schedule_.notify(ScheduleChange::Rows);
}

std::optional<ConsoleTruck> StatusConsole::truckForLoadViewOf() const
{
    if (!truckForLoadView_)
        return std::nullopt;
    return ConsoleTruck{truckForLoadView_->truck, truckForLoadView_->driver};
}

void StatusConsole::scheduleRowChanged(std::uint32_t recno)
{
    schedule_.rowOrCellChanged(recno);
}

void StatusConsole::putScheduleCell(ScheduleColumn, const std::string&)
{
    schedule_.picked();
}

void StatusConsole::pickEnded(bool chosen)
{
    schedule_.pickEnded(chosen);
}

dbf::WorkArea* StatusConsole::queueArea(int unit)
{
    // Unit 2 is also refused when the console does not show that queue, even if its table is open.
    // Callers must expect a null pointer.
    if (unit == 1)
        return session_.areas.find(area::kQueue1.number);
    if (unit == 2 && showsUnit2Queue_)
        return session_.areas.find(area::kQueue2.number);
    return nullptr;
}

std::string StatusConsole::shipperName() const
{
    const dbf::WorkArea* shipper = session_.areas.find(area::kShipper.number);
    // No open table, or one positioned past its last record, gives an empty name.
    if (!shipper || shipper->eof())
        return {};
    return text::cp949ToUtf8(shipper->trimmed("출하자"));
}

std::string StatusConsole::labelText() const
{
    return label_ == LabelShows::ContactLine ? std::string(kContactLine) : text::cp949ToUtf8(session_.g.nname_tel);
}

std::string StatusConsole::enlargeCaption() const
{
    return enlarged_ ? "축소" : "확대";
}

// ---- the controls ----

bool StatusConsole::quit(const char* question)
{
    if (!session_.dialogs.confirm(question, kQuitTitle, ui::Icon::Question))
        return false;
    tools_->endProgram();
    return true;
}

bool StatusConsole::quitByButton()
{
    return quit(kQuitButtonQuestion);
}

bool StatusConsole::quitByEsc()
{
    return quit(kQuitEscQuestion);
}

void StatusConsole::toggleTripGridSize()
{
    enlarged_ = !enlarged_;
    notify(ConsoleChange::TripGridSize);
}

void StatusConsole::sortTrips(int column)
{
    // Checked before the cast, so that a number outside the grid, such as -1, never becomes a
    // column value.
    if (column < 0 || column > static_cast<int>(TripColumn::Trips))
        return;
    if (trips_.sortBy(static_cast<TripColumn>(column)))
        notify(ConsoleChange::TripOrder);
}

void StatusConsole::selectTrip(std::uint32_t recno)
{
    trips_.area().go(recno);
}

void StatusConsole::openPeriodReview()
{
    Globals& g = session_.g;
    // Remembered because the review may be opened from schedule work, where work is already 1.
    const int work = g.work;
    g.work = 1;
    g.mave = this;
    // The period review sets work back to 0 when it quits; one that did not open leaves it as
    // it was (1 in schedule work).
    if (!screens().open(kPeriodReviewScreen, kMainScreenReferenceName))
        g.work = work;
}

void StatusConsole::openTruckMaster()
{
    openMasterForm(session_.g, *this, kTruckFormName, kMainScreenReferenceName, MasterFormCall::maintenance());
}

void StatusConsole::openTruckLoadView(std::uint32_t recno)
{
    selectTrip(recno);
    // Without a current row nothing opens, and the truck chosen earlier stays as it was.
    const auto row = trips_.current();
    if (!row)
        return;
    truckForLoadView_ = row;
    session_.g.mave = this;   // the view reads the truck from here
    screens().open(kTruckLoadViewForm, kMainScreenReferenceName);
}

void StatusConsole::openScheduleTruckView(std::uint32_t recno)
{
    schedule_.rightClicked(ScheduleCell::Remark, recno);
}

void StatusConsole::tripCellRightClicked(std::uint32_t recno, int column)
{
    if (column == static_cast<int>(TripColumn::Truck))
        openTruckLoadView(recno);
}

// ---- the maintenance access ----

void StatusConsole::maintenanceAccess()
{
    // The label alternates at every link check, so the same click leads to a different editor
    // depending on the moment it is made.
    if (label_ == LabelShows::ContactLine)
        editSettingsRecord();
    else
        editChosenTable();
}

// The settings record in a browse, then copied into the variables again (prt_ini is not).
void StatusConsole::editSettingsRecord()
{
    Session& s = session_;
    // While the browse is open, work at 1 keeps a refresh to the queues alone.
    s.g.work = 1;
    // Declared before the area's closer, so it is destroyed after it: the area is closed first and
    // then work returns to 0, also when opening the table throws.
    const Finally done([&s] { s.g.work = 0; });
    const dbf::ScopedArea closer(s.areas, area::kMaintenance.number);
    dbf::WorkArea& settings = s.areas.openTable(area::kMaintenance.number, s.resolve(kSettingsTable), {},
                                                dbf::OpenMode::Exclusive);
    tools_->browseTable(settings, settings.alias());
    // The browse may have left any record current; the settings are taken from the first.
    settings.goTop();
    copySettings(settings.current(), s);
}

// The selected area's number, then a chosen table's structure and a browse of it.
void StatusConsole::editChosenTable()
{
    Session& s = session_;
    s.g.work = 1;
    // Taken before anything changes it: this number is shown in the box, for example 10 after a
    // refresh, and is put back on every way out.
    const int remembered = selectedArea_;
    const Finally done([this, &s, remembered] {
        selectedArea_ = remembered;
        s.g.work = 0;
    });
    const dbf::ScopedArea closer(s.areas, area::kMaintenance.number);
    s.dialogs.inform(std::to_string(remembered));
    const auto file = tools_->chooseTableFile();
    // A cancelled dialog leaves here; the guards still restore the selected area and work.
    if (!file)
        return;
    dbf::WorkArea& table = s.areas.openTable(area::kMaintenance.number, *file, {}, dbf::OpenMode::Exclusive);
    // Set only once the table is open, so a failed opening never shows the maintenance area as
    // selected.
    selectedArea_ = area::kMaintenance.number;
    tools_->showTableStructure(table.structure(), table.alias());
    tools_->browseTable(table, table.alias());
}

} // namespace core
