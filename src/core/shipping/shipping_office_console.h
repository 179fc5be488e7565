// The shipping-office console `chul`, the main window `vonta` of a shipping-office station: the
// status line text8, the day's totals, the two load queues with editable rows, the schedule,
// the entry chooser, the print buffers of both units, the running flag CHUL.$$$ and the plant
// link's simulator (per unit: link on/off, print request, next-truck request; unit 1's batch
// count). Plain C++: the view draws what this holds and forwards its events here; the script
// mode drives it without a view.
#pragma once

#include "core/masters/pick_target.h"
#include "core/queue/shipping_console.h"
#include "core/records/console_totals.h"
#include "core/screens/main_screen.h"
#include "core/session/screen.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dbf {
class WorkArea;
} // namespace dbf

namespace files {
class FlagFileGuard;
} // namespace files

namespace core {

class Session;

inline constexpr const char* kShippingCaption = "레미콘 출하 관리";
// The plain-text log of data_send in the station folder, one line per load handed over.
inline constexpr const char* kDataSendLog = "data_send.log";
// What the running flag holds; its presence alone counts.
inline constexpr const char* kRunningFlagContent = "CHUL";

// Status texts of the unit-1 volume cell (UTF-8).
inline constexpr const char* kEnterVolume = "1 호기 생산량을 입력하세요.";
// The title of the questions a typed queue value asks (a truck the master lacks, a load above
// the entry's remaining volume).
inline constexpr const char* kQueueValueTitle = "입력 확인";

// What changed, for the view to redraw.
enum class ShippingChange {
    Status,      // text8
    Totals,      // the five totals boxes
    Queues,      // a queue's rows
    Schedule,    // the schedule's rows
    Link,        // the plant link's state (link, requests, batch count, print switch)
    GridSize,    // the unit-1 queue grid grown or back
    Focus,       // command2 / command3 asked for the focus
};

using ShippingListener = ui::ChangeListener<ShippingChange>;

// One schedule entry the entry chooser offers (UTF-8 texts).
struct EntryChoice {
    int code = 0;
    std::string customer, site, mixCode, mixSpec;
};

// Failures inside the console's steps go to the screen host's error dialog (or to the handler
// set with setFailureHandler): Yes goes on with the next step, No ends the program.
class ShippingOfficeConsole final : public ui::ScreenController<ShippingChange>, public ShippingConsole, public PickTarget {
public:
    ShippingOfficeConsole(Session& session, ui::ScreenHost& screens);
    ~ShippingOfficeConsole() override;
    std::string_view formName() const override { return kShippingConsoleScreen; }

    // Opening: the print buffers SONG_PRT (area 14) and SONG2_PRT (17) from the station's
    // SODBF (made with one blank record where missing or empty), rows 1 to 5 of both queues,
    // the issue a killed run left half done finished (its slip named in text8; a booking that
    // fails goes to the failure handler as well), row 1 of each queue flagged issued while it
    // holds the load whose slip is in the day file, the running flag, the totals. False when a failure was answered
    // with "end the program".
    bool open();
    // Quitting: the running flag goes, the print buffers close. Also done when destroyed.
    void close();
    bool isOpen() const { return runningFlag_ != nullptr; }
    // The quit button and Esc ask the status console's questions; Yes closes the console.
    // True for Yes.
    bool quitByButton();
    bool quitByEsc();

    // Runs a step of a script (its line, its text): a failure goes to the failure handler.
    // False when the program is to end.
    bool runScriptStep(int line, const std::string& statement, const std::function<void()>& action);

    // ---- ShippingConsole ----
    void setStatusText(const std::string& utf8) override;
    void tot_yejung() override;
    void redraw() override;
    void refreshSchedule() override;
    void refreshQueues() override;
    void programEnds() override; // closes the console if open
    void focusUnitButton(int unit) override;
    void data_send() override;                   // the queue whose handler runs, else PANNO's
    void sendRowOneToPlant(int unit) override;   // one line of the data_send log
    void key_chk(int key) override;

    // ---- what the view shows ----
    const std::string& statusText() const { return status_; }
    const ConsoleTotals& totals() const { return totals_; }
    bool showsUnit2Queue() const;                  // BPan "2"
    dbf::WorkArea* queueArea(int unit);            // 1 or 2; nothing when not open
    dbf::WorkArea* scheduleArea();                 // area 10
    int focusedUnit() const { return focusedUnit_; }   // 0, or the unit whose button was focused
    std::filesystem::path dataSendLog() const;

    // ---- queue rows ----
    // A field of a queue row as typed (UTF-8), checked by putQueueValue (queue_row_values.h):
    // a value refused, or a question answered No, gets its Korean message in text8 and changes
    // nothing (false). A CODE of a schedule entry completes the row from it and, being a new
    // load, clears the row's issued flag; a truck number brings its driver.
    bool setQueueField(int unit, int row, std::string_view field, const std::string& utf8);
    // Several fields of one row, in order: all of them are stored in one write, or none.
    bool setQueueFields(int unit, int row, const std::vector<std::pair<std::string, std::string>>& fields);
    // The entry chooser: the entries of the schedule not marked deleted, in record order.
    std::vector<EntryChoice> entryChoices();
    // The chooser's choice for a row: as typing the entry's number.
    bool chooseEntry(int unit, int row, int code);

    // ---- the unit-1 volume cell ----
    // Entering: plant events of unit 1 held back, ip_pos the row, the prompt in text8; a
    // mortar load's row 3 grows the grid by one row (once).
    void enterVolumeCell(int row);
    // Leaving: the grid back to its size; unless the row holds no load, or it is row 1 while
    // the plant batches it, the events are let go and prt_chk runs.
    void leaveVolumeCell(int row);
    bool queueGridGrown() const { return grown_; }

    // ---- the master pickers ----
    // A double-click on a cell of the schedule grid (`column` 0-based, as the grid counts): the
    // customer, site or mix form as a pick for that entry, starting from its code, while no
    // issue mode is on. A form that does not open leaves the picker variables as they were.
    void pickForEntry(std::uint32_t entry, int column);
    // A double-click on the truck cell of a queue row: the truck form, whose choice goes into
    // that row (ip_pos / ip_pos2 the row, BP1_SELE / BP2_SELE the unit, HEAD1 0).
    void pickTruck(int unit, int row);
    // PickTarget: what a pick wrote into the entry shows in the schedule grid.
    void putScheduleCell(ScheduleColumn column, const std::string& value) override;

    // ---- the plant link ----
    void setLink(int unit, bool on);                // bp1_on / bp2_on
    bool linkOn(int unit) const;
    void raisePrintRequest(int unit);               // PRT_FLAG / PRT_FLAG2 = 1
    void raiseNextTruck(int unit);                  // 다음차1 / 다음차2 = 1
    bool printRequested(int unit) const;
    bool nextTruckRequested(int unit) const;
    void setBatchCount(int batches);                // BATCH_COUNT1, 0 or more
    int batchCount() const;
    // Runs the handler of each unit with a pending request, unit 1 first (as the plant link
    // hands its events over, and as the closing forms do).
    void runPendingHandlers();
    // The print switch 송장인쇄: 1 to the printer, 0 a preview.
    void setPrintSwitch(int value);
    int printSwitch() const;

private:
    void runHandler(int unit);
    dbf::WorkArea& queueAt(int unit, int row);
    bool completeRow(int unit, int row, int code);
    void refuse(const std::string& utf8);
    void clearStaleError();

    Session& session_;
    std::unique_ptr<files::FlagFileGuard> runningFlag_;

    std::string status_;
    ConsoleTotals totals_;
    int focusedUnit_ = 0;
    int handlingUnit_ = 0;   // the unit whose handler runs now, for data_send
    bool grown_ = false;
    bool statusIsError_ = false; // text8 holds a refusal or a handler's message
    unsigned long statusWrites_ = 0;
};

} // namespace core
