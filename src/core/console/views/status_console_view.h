// The status console's window: the controls of the console laid out, the three timers, and
// every event passed to the StatusConsole controller.
#pragma once

#include "core/console/status_console.h"
#include "core/schedule/views/schedule_view_host.h"
#include "platform/ui/handler_gate.h"
#include "platform/ui/qt/screen_window.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace ui {
class RecordGrid;
class RecordTableModel;
class ScreenHost;
} // namespace ui

namespace core {

class Session;

class ScheduleGridView;
class ScheduleWorkControls;

class StatusConsoleView final : public QWidget,
                                public ConsoleTools,
                                public ConsoleListener,
                                public ui::MainScreen,
                                public ScheduleViewHost {
    Q_OBJECT
public:
    // The view over `console`, which it keeps (the screen's declaration makes it so).
    StatusConsoleView(std::unique_ptr<StatusConsole> console, Session& session);
    // The view with a console of its own over `session` and `screens`.
    StatusConsoleView(Session& session, ui::ScreenHost& screens, QWidget* parent = nullptr);
    ~StatusConsoleView() override;

    // What a confirmed quit does beyond stopping the console: end the event loop, give the main
    // window its menu bar back.
    void setEndProgram(std::function<void()> endProgram) override { endProgram_ = std::move(endProgram); }

    // Opens the console (its opening steps) and starts the timers. False when a failure was
    // answered with "end the program".
    bool open();
    bool openScreen() override { return open(); }
    // The main window's close box: the quit button's question, while the console is enabled.
    void quitAsked() override;
    // The timers stop and the grids let go of the tables: the program is ending.
    void stop();
    bool stopped() const { return gate_.stopped(); }

    StatusConsole& console() { return *console_; }

    // What Timer1 (30 s) and Timer2 (2 s) run. While a handler or its box is open the link
    // check still shows the shipping office's state and the refresh waits for it to end;
    // neither is ever run inside itself.
    void refreshTick();
    void linkTick();

    // ConsoleTools
    void browseTable(dbf::WorkArea& area, const std::string& title) override;
    std::optional<std::filesystem::path> chooseTableFile() override;
    void showTableStructure(const dbf::Structure& structure, const std::string& title) override;
    void endProgram() override;

    // ConsoleListener
    void changed(ConsoleChange change) override;

    // ScheduleViewHost: the schedule grid's and the schedule-work controls' handlers run
    // the console's way.
    void runHandler(const char* statement, const std::function<void()>& action) override;
    bool handlerRunning() const override { return gate_.busy(); }

    // The controls, by their names on the console (for the wiring and its tests).
    ui::RecordGrid* grid(int number) const;   // 1, 2, 3, 5
    QLineEdit* totalBox(TotalBox box) const;
    QLineEdit* statusBox() const { return text5_; }
    QLineEdit* shipperBox() const { return text20_; }
    QLabel* alternatingLabel() const { return label12_; }
    QLabel* tripTitle() const { return label10_; }
    QPushButton* quitButton() const { return command1_; }
    QPushButton* periodReviewButton() const { return command2_; }
    QPushButton* enlargeButton() const { return command9_; }
    QLabel* clock() const { return clock_; }
    QTimer* refreshTimer() const { return timer1_; }
    QTimer* linkTimer() const { return timer2_; }
    // Grid3's wiring and the schedule-work controls.
    ScheduleGridView& scheduleView() const { return *scheduleView_; }
    ScheduleWorkControls& scheduleWorkControls() const { return *scheduleWorkControls_; }

    // Closing is refused unless the console quits (it has no close box).
    void allowClose() override { closeAllowed_ = true; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a handler: no other handler runs while one (and its dialogs) is running; a failure
    // goes to the error dialog. A refresh that waited runs after it.
    void run(const char* statement, const std::function<bool()>& action);
    void build();
    void placeTripGrid();
    void showStatus();
    void showTotals();
    void reloadQueues();
    void bindTrips();
    void showTripOrder();
    void showClock();
    bool hasOwnFocus() const;

    Session& session_;
    std::unique_ptr<StatusConsole> console_;
    std::function<void()> endProgram_;
    ui::HandlerGate gate_;
    bool linkChecking_ = false; // the link check is running
    bool closeAllowed_ = false;

    ui::RecordTableModel* queue1Model_ = nullptr;
    ui::RecordTableModel* queue2Model_ = nullptr;
    ui::RecordTableModel* tripsModel_ = nullptr;
    ScheduleGridView* scheduleView_ = nullptr;
    ScheduleWorkControls* scheduleWorkControls_ = nullptr;
    ui::RecordGrid* grid1_ = nullptr;
    ui::RecordGrid* grid5_ = nullptr;
    ui::RecordGrid* grid2_ = nullptr;
    QLineEdit* text3_ = nullptr;   // 총예정량
    QLineEdit* text4_ = nullptr;   // 총출하량
    QLineEdit* text6_ = nullptr;   // 총잔량
    QLineEdit* text7_ = nullptr;   // 출하율(%)
    QLineEdit* text1_ = nullptr;   // 차대수
    QLineEdit* text5_ = nullptr;   // status line
    QLineEdit* text20_ = nullptr;  // 출하자
    QLabel* label10_ = nullptr;
    QLabel* label12_ = nullptr;
    QLabel* clock_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command9_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    QTimer* clockTimer_ = nullptr;
};

} // namespace core
