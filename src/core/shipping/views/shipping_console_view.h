// The shipping-office console's window: the status line text8, the totals, the schedule grid,
// the two queue grids with editable rows and their entry choosers, the plant link's simulator
// per unit and the print switch; every event passed to the ShippingOfficeConsole controller.
#pragma once

#include "core/shipping/shipping_office_console.h"
#include "platform/ui/handler_gate.h"
#include "platform/ui/qt/screen_window.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace ui {
class RecordGrid;
class RecordTableModel;
} // namespace ui

namespace core {

class ShippingConsoleView final : public QWidget, public ShippingListener, public ui::MainScreen {
    Q_OBJECT
public:
    // The view over `console`, which it keeps (the screen's declaration makes it so).
    ShippingConsoleView(std::unique_ptr<ShippingOfficeConsole> console, Session& session);
    // The view with a console of its own over `session` and `screens`.
    ShippingConsoleView(Session& session, ui::ScreenHost& screens, QWidget* parent = nullptr);
    ~ShippingConsoleView() override;

    // What a confirmed quit does beyond closing the console: end the event loop.
    void setEndProgram(std::function<void()> endProgram) override { endProgram_ = std::move(endProgram); }

    // Opens the console and starts re-reading the shown tables. False when a failure was
    // answered with "end the program".
    bool open();
    bool openScreen() override { return open(); }
    // The main window's close box: the quit button's question, while the console is enabled.
    void quitAsked() override;
    // The timer stops, the grids let go of the tables, the running flag goes.
    void stop();

    ShippingOfficeConsole& console() { return *console_; }

    // ShippingListener
    void changed(ShippingChange change) override;

    // The entry chooser of a unit's current row: the schedule's entries in a list.
    void chooseEntry(int unit);
    // What the 2-second timer runs: the queues (a grid being edited once its edit ends), the
    // schedule and the totals read again.
    void rereadTick();

    // The controls, by their names on the console (for the wiring and its tests).
    ui::RecordGrid* grid(int number) const;   // 1, 3, 5
    QLineEdit* statusBox() const { return text8_; }
    QLineEdit* totalBox(TotalBox box) const;
    QCheckBox* linkBox(int unit) const { return unit == 1 ? link1_ : link2_; }
    QPushButton* printRequestButton(int unit) const { return unit == 1 ? command2_ : command3_; }
    QPushButton* nextTruckButton(int unit) const { return unit == 1 ? next1_ : next2_; }
    QSpinBox* batchCountBox() const { return batch1_; }
    QCheckBox* printSwitchBox() const { return printSwitch_; }
    QPushButton* quitButton() const { return command1_; }
    QLabel* flagsLabel(int unit) const { return unit == 1 ? flags1_ : flags2_; }
    // Opens the slip correction screen (sujung).
    QPushButton* slipCorrectionButton() const { return slipCorrection_; }

    // Closing is refused unless the console quits.
    void allowClose() override { closeAllowed_ = true; }

    // The volume column of the queue grids (m3, LUBE).
    static constexpr int kVolumeColumn = 5;
    // The truck column of the queue grids (CNO): a right-click opens the truck picker.
    static constexpr int kTruckColumn = 7;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const char* statement, const std::function<void()>& action);
    void build();
    QGroupBox* buildLinkBox(int unit);
    void showStatus();
    void showTotals();
    void showLink();
    void reloadQueues();
    void reloadQueue(int unit); // waits while a cell of that grid is being edited
    void queueEditorOpened(QWidget* editor);
    void placeQueueGrids();
    void queueCellChanged(int row, int column);
    void volumeCellAt(int row);
    void quit();

    Session& session_;
    std::unique_ptr<ShippingOfficeConsole> console_;
    std::function<void()> endProgram_;
    ui::HandlerGate gate_;
    bool closeAllowed_ = false;
    int volumeRow_ = 0;   // the unit-1 queue row whose volume cell has the cursor, or 0
    bool reloadWaits_[2] = {false, false}; // a queue grid's rows to read once its edit ends

    ui::RecordTableModel* scheduleModel_ = nullptr;
    ui::RecordTableModel* queue1Model_ = nullptr;
    ui::RecordTableModel* queue2Model_ = nullptr;
    ui::RecordGrid* grid3_ = nullptr;
    ui::RecordGrid* grid1_ = nullptr;
    ui::RecordGrid* grid5_ = nullptr;
    QLineEdit* text8_ = nullptr;
    QLineEdit* totals_[5] = {};
    QGroupBox* unit2Box_ = nullptr;
    QCheckBox* link1_ = nullptr;
    QCheckBox* link2_ = nullptr;
    QPushButton* command2_ = nullptr;   // unit 1's print request; focused after its slip
    QPushButton* command3_ = nullptr;   // unit 2's
    QPushButton* next1_ = nullptr;
    QPushButton* next2_ = nullptr;
    QSpinBox* batch1_ = nullptr;
    QLabel* flags1_ = nullptr;
    QLabel* flags2_ = nullptr;
    QCheckBox* printSwitch_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* chooser1_ = nullptr;
    QPushButton* chooser5_ = nullptr;
    QTimer* rereadTimer_ = nullptr;
    QPushButton* slipCorrection_ = nullptr;
};

} // namespace core
