// The status console `mave`, opened once as `vonta`: the day's schedule with its totals, the
// load queues, the trips per truck, the shipping office's link, the shipper, the alternating
// label, and the buttons that leave the program or open the period review, the truck master,
// the truck load view and the maintenance access. Plain C++: the view draws what this holds
// and forwards its events here.
#pragma once

#include "core/console/console_change.h"
#include "core/console/status_line.h"
#include "core/console/truck_trips.h"
#include "core/masters/pick_target.h"
#include "core/records/console_totals.h"
#include "core/schedule/schedule_console.h"
#include "core/schedule/schedule_grid.h"
#include "core/schedule/schedule_work.h"
#include "core/screens/quit_texts.h"
#include "core/screens/screen_names.h"
#include "platform/ui/screen.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace dbf {
class Record;
class Structure;
class WorkArea;
} // namespace dbf

namespace ui {
class ScreenHost;
} // namespace ui

namespace core {

class Session;

inline constexpr const char* kConsoleCaption = "레미콘 출하 현황";

// Marks the 30-second refresh adds to the status line.
inline constexpr const char* kScheduleWorkMark = " --- 예정 작업중--- ";
inline constexpr const char* kRefreshedMark = "!!! ";

// The status line while a refresh cannot read the share's tables.
inline constexpr const char* kTablesUnreadable = "출하실 자료를 읽을 수 없습니다. (공유 폴더의 테이블 확인)";

// The trip grid's enlarged state adds this many pixels to its height and the button's place.
inline constexpr int kTripGridEnlargement = 400;

// What the view draws, shows or asks for the console.
class ConsoleTools {
public:
    virtual ~ConsoleTools() = default;
    // An editable browse of the table in `area`, returning when the user has closed it.
    virtual void browseTable(dbf::WorkArea& area, const std::string& title) = 0;
    // A table file chosen in a file dialog for ".DBF" files, or nothing.
    virtual std::optional<std::filesystem::path> chooseTableFile() = 0;
    // The table's structure (names, types, widths, decimals), read-only, until closed.
    virtual void showTableStructure(const dbf::Structure& structure, const std::string& title) = 0;
    // Quit was confirmed: end the event loop and give the main window its menu bar back.
    virtual void endProgram() = 0;
};

using ConsoleListener = ui::ChangeListener<ConsoleChange>;

// Failures inside the console's steps go to the screen host's error dialog (or to the handler
// set with setFailureHandler): Yes goes on with the next step, No ends the program.
class StatusConsole final : public ui::ScreenController<ConsoleChange>, public ScheduleConsole, public PickTarget {
public:
    // The view gives the console its tools (setTools) before opening it.
    StatusConsole(Session& session, ui::ScreenHost& screens);
    StatusConsole(Session& session, ui::ScreenHost& screens, ConsoleTools& tools);
    std::string_view formName() const override { return kStatusConsoleScreen; }

    void setTools(ConsoleTools& tools) { tools_ = &tools; }

    // Opening: prt_kind 1, the schedule grid and the trip grid, the unit-2 queue's visibility,
    // work 0 and the totals, the schedule-work controls' visibility. False when a failure
    // was answered with "end the program".
    bool open();

    // ---- the live view ----
    // Timer2, every 2 seconds: the link check and the label's alternation.
    // Timer1, every 30 seconds (and at once when the link comes on): the refresh.
    // Both go on after a failed step as the error dialog says; false when it said "end".
    bool linkCheck();
    bool refresh();
    // The link check while another handler or its box is open: the flag and the status line
    // only; a refresh it would run waits until runWaitingRefresh().
    bool linkCheckWhileBusy();
    // A refresh is due (the link came on, or Timer1 fired, while a box was open).
    void refreshLater() { refreshWaits_ = true; }
    bool refreshWaits() const { return refreshWaits_; }
    // Runs the refresh that waits, if one does.
    bool runWaitingRefresh();
    // A refresh found the share's tables unreadable: its failure was shown once; until a
    // refresh reads them again no failure of the live view shows a dialog, and the status
    // line says kTablesUnreadable.
    bool tablesUnreadable() const { return tablesUnreadable_; }
    // Every 2 seconds after the link check: the tables the schedule and queue grids show are
    // read again, so that what other stations and the shipping office wrote shows.
    bool rereadShownTables();
    // tot_yejung: the totals from the schedule in area 10 (restore mode counts deleted entries).
    void tot_yejung() override;

    const ConsoleTotals& totals() const { return totals_; }
    const StatusLine& statusLine() const { return status_; }
    // A message of another operation into the status line (UTF-8); the link check leaves it
    // standing for its next three rounds (at least six seconds).
    void setStatus(std::string utf8);
    // ---- MainConsole ----
    void setStatusText(const std::string& utf8) override { setStatus(utf8); }
    // The schedule's area read again and its rows redrawn.
    void refreshSchedule() override;
    // The queues' areas read again and their grids redrawn.
    void refreshQueues() override;
    std::optional<ConsoleTruck> truckForLoadViewOf() const override;

    // Restore mode (ScheduleWork): the program-wide showing of delete-marked records, so the
    // totals count deleted entries exactly while every table shows them.
    bool restoreMode() const;
    void setRestoreMode(bool on);

    // ---- the schedule grid's editing and the schedule work ----
    ScheduleGrid& scheduleGrid() override { return schedule_; }
    ScheduleWork& scheduleWork() { return scheduleWork_; }
    // ScheduleConsole
    void initScheduleGrid() override;
    void scheduleWorkChanged() override { notify(ConsoleChange::ScheduleWork); }
    void scheduleToFirstRow() override { schedule_.toFirstRow(); }
    ui::Screen& consoleScreen() override { return *this; }
    // PickTarget: what a master form picked into the entry RECPOS shows in the grid.
    void putScheduleCell(ScheduleColumn column, const std::string& value) override;
    void pickEnded(bool chosen) override;

    // ---- what the view shows ----
    bool showsUnit2Queue() const { return showsUnit2Queue_; }        // BPan "2"
    bool showsScheduleWork() const { return scheduleWork_.showsControls(); }   // YYEJUNG "Y", fixed at opening
    // The schedule grid's table: area 10, or nothing on a share drive "C:" (or none open).
    dbf::WorkArea* scheduleArea();
    // The code columns of the schedule grid are shown while work was 1 at its initialization.
    bool scheduleShowsCodeColumns() const { return schedule_.showsCodeColumns(); }
    void scheduleRowChanged(std::uint32_t recno);
    dbf::WorkArea* queueArea(int unit);   // 1 or 2; nothing when not open
    TruckTrips& trips() { return trips_; }
    std::string shipperName() const;      // 출하자 of HOCHING (UTF-8)
    LabelShows labelShows() const { return label_; }
    std::string labelText() const;        // UTF-8
    bool tripGridEnlarged() const { return enlarged_; }
    std::string enlargeCaption() const;   // "확대" / "축소"

    // ---- the controls ----
    // Command1 and Esc: the question; Yes ends the program. True for Yes.
    bool quitByButton();
    bool quitByEsc();
    // Command9.
    void toggleTripGridSize();
    // A click on a trip grid header (0 truck code, 1 driver name, 2 trips).
    void sortTrips(int column);
    // The trip grid's current row, by record number of the result.
    void selectTrip(std::uint32_t recno);
    // Command2: the period review.
    void openPeriodReview();
    // Double-click on Label10: the truck master as a maintenance screen.
    void openTruckMaster();
    // Right-click on the truck code cell of the trip row `recno`: the truck load view.
    void openTruckLoadView(std::uint32_t recno);
    // A right-click on any trip grid cell: only the truck code column opens the truck load view.
    void tripCellRightClicked(std::uint32_t recno, int column);
    // Right-click on the schedule grid's remark cell ("차량현황"): the schedule-entry truck view
    // for the entry `recno` of area 10, only when its shipped volume CH is above 0.
    void openScheduleTruckView(std::uint32_t recno);
    // The truck and driver (code page 949, as stored) the truck load view shows.
    const std::optional<TruckTrips::Row>& truckForLoadView() const { return truckForLoadView_; }
    // Right-click on Label12: the settings record or a chosen table, by what the label shows now.
    // A table that cannot be opened exclusively throws the engine's error (for the error
    // dialog); either way area 62 is closed again, the selected area restored and work back to 0.
    void maintenanceAccess();

    // The work area the console last selected (10 after its own operations).
    int selectedArea() const { return selectedArea_; }

private:
    bool linkCheck(bool refreshMayRun);
    bool refreshSteps();
    void markTablesUnreadable(bool unreadable);
    // A step of the live view that reads the share's tables: while they are known to be
    // unreadable its failure shows nothing; any failure is noted in readFailed_.
    bool readStep(const char* module, int line, const std::string& statement, const std::function<void()>& action);
    void rebuildTrips();
    bool quit(const char* question);
    void editSettingsRecord();
    void editChosenTable();

    Session& session_;
    ConsoleTools* tools_;

    ConsoleTotals totals_;
    StatusLine status_;
    TruckTrips trips_;
    std::optional<TruckTrips::Row> truckForLoadView_;
    LabelShows label_ = LabelShows::ContactLine;
    bool showsUnit2Queue_ = false;
    bool enlarged_ = false;
    int selectedArea_ = 10;
    bool refreshWaits_ = false;
    bool tablesUnreadable_ = false;
    bool readFailed_ = false;
    ScheduleGrid schedule_{session_, *this};
    ScheduleWork scheduleWork_{session_, *this};
};

} // namespace core
