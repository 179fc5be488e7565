/*
 * Draws the status console and passes clicks, keys and timer ticks to the StatusConsole it owns.
 * Button clicks, Esc and the refresh go through run(), which uses the handler gate and the
 * console's handle(), stops the view when the console is to end and then catches up on a refresh
 * that had to wait. In return the console reports through changed(), which redraws the part
 * concerned, and asks for dialogs through the ConsoleTools methods. The widgets must exist before
 * the view becomes the listener, the timers start after a successful open(), and stop() detaches
 * the grids before the tables close.
 */
#include "core/console/views/status_console_view.h"

#include "core/queue/views/queue_grid_columns.h"
#include "core/sales/views/sales_menu.h"
#include "core/schedule/views/schedule_grid_view.h"
#include "core/schedule/views/schedule_work_controls.h"
#include "core/screens/views/icon_folder_picture.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"
#include "platform/ui/qt/table_browse_window.h"
#include "platform/ui/qt/table_structure_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace core {
namespace {

constexpr int kRefreshInterval = 30'000;   // Timer1
constexpr int kLinkInterval = 2'000;       // Timer2
constexpr int kClockInterval = 1'000;

constexpr int kTripRowHeight = 25;

// Places on the console (its client area is about 1000 x 700 in the main window).
constexpr int kLeft = 6, kLeftWidth = 700;
constexpr int kRight = 716, kRightWidth = 280;
constexpr int kTripGridTop = 80, kTripGridHeight = 186;
// 80 + 186 + 4 = 270. placeTripGrid() adds the same extra height to the grid and to this top, so
// the gap of 4 stays when the grid is enlarged.
constexpr int kEnlargeButtonTop = kTripGridTop + kTripGridHeight + 4;
// The title label ends at 6 + 400 = 406, so the band starts just right of it.
constexpr int kBandLeft = 410;   // the band right of the title, for what the enlarged trip grid covers
// The schedule's title, the schedule-work controls beside it, and the schedule grid below.
constexpr int kScheduleTitleWidth = 110;
constexpr int kScheduleWorkTop = 33, kScheduleWorkHeight = 26;
constexpr int kScheduleGridTop = 62, kScheduleGridHeight = 256;

QString q(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QColor colourOf(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

std::vector<ui::Column> tripColumns()
{
    using ui::Align;
    constexpr auto column = &ui::readOnlyColumn;
    return {
        column("코드", "CNO", 50, "9999", Align::Left),
        column("기사명", "NAME", 110, "", Align::Left),
        column("회전수", TruckTrips::kCountField, 60, "999", Align::Right),
    };
}

} // namespace

StatusConsoleView::StatusConsoleView(std::unique_ptr<StatusConsole> console, Session& session)
    : session_(session), console_(std::move(console))
{
    console_->setTools(*this);
    setWindowTitle(QString::fromUtf8(kConsoleCaption));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1000, 700);
    build();
    // Comes after build(), because changed() writes to widgets that build() creates.
    console_->setListener(this);
    installEventFilter(this);   // a right click on the console's background offers the phone book
}

StatusConsoleView::StatusConsoleView(Session& session, ui::ScreenHost& screens, QWidget* parent)
    : StatusConsoleView(std::make_unique<StatusConsole>(session, screens), session)
{
    setParent(parent);
}

StatusConsoleView::~StatusConsoleView()
{
    // The console is a member and outlives this body, so it is detached here; otherwise it could
    // report a change to a view that is already being taken down.
    console_->setListener(nullptr);
}

void StatusConsoleView::quitAsked()
{
    // Clicking the button sends the request down the same path as a user's click, gate included.
    // While the console is disabled the request is dropped.
    if (isEnabled())
        command1_->click();
}

void StatusConsoleView::build()
{
    auto* title = ui::placedLabel("레미콘 출하 현황", this, kLeft, 2, 400, 30);   // Label1
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);

    // The schedule and its totals
    ui::placedLabel("레미콘 예정현황 ", this, kLeft, kScheduleWorkTop + 3, kScheduleTitleWidth);   // Label2
    scheduleView_ = new ScheduleGridView(console_->scheduleGrid(), console_->scheduleWork(), session_, *this, this);
    scheduleView_->grid()->setGeometry(kLeft, kScheduleGridTop, kLeftWidth, kScheduleGridHeight);
    // The controls start at 6 + 110 + 4 = 120 and get 706 - 120 = 586 in width, so they end flush
    // with the schedule grid's right edge.
    const int workLeft = kLeft + kScheduleTitleWidth + 4;
    scheduleWorkControls_ = new ScheduleWorkControls(
        console_->scheduleWork(), session_, *this, this,
        QRect(workLeft, kScheduleWorkTop, kLeft + kLeftWidth - workLeft, kScheduleWorkHeight));

    // Holds the address of the member pointer, so that the loop below can fill the members. The
    // box starts where its label ends: the third label is at 270 and 44 wide, so its box runs from
    // 314 to 384, and the next label starts at 390.
    struct TotalPlace {
        const char* caption;
        QLineEdit** box;
        int x, labelWidth, boxWidth;
    };
    const TotalPlace totals[] = {
        {"총예정량", &text3_, kLeft, 56, 70},   {"총출하량", &text4_, kLeft + 132, 56, 70},
        {"총잔량", &text6_, kLeft + 264, 44, 70}, {"출하율(%)", &text7_, kLeft + 384, 64, 60},
        {"차대수", &text1_, kLeft + 514, 44, 50},
    };
    for (const TotalPlace& t : totals) {
        ui::placedLabel(t.caption, this, t.x, 325, t.labelWidth);
        *t.box = ui::displayBox(this, t.x + t.labelWidth, 324, t.boxWidth, Qt::AlignRight);
    }
    text3_->setObjectName("Text3");
    text4_->setObjectName("Text4");
    text6_->setObjectName("Text6");
    text7_->setObjectName("Text7");
    text1_->setObjectName("Text1");

    ui::placedLabel("메세지", this, kLeft, 353, 50);   // Label9
    text5_ = ui::displayBox(this, kLeft + 50, 352, kLeftWidth - 50);
    text5_->setObjectName("Text5");

    // The load queues
    queue1Model_ = new ui::RecordTableModel(queueGridColumns(), this);
    grid1_ = new ui::RecordGrid(queue1Model_, queueGridOptions(), this);
    grid1_->setObjectName("Grid1");
    grid1_->setGeometry(kLeft, 380, kLeftWidth, kQueueGridHeight);
    // A disabled grid takes no clicks or keys, so the queue is for display and its highlighted row
    // comes from the work area's cursor through reloadQueues().
    grid1_->setEnabled(false);
    queue2Model_ = new ui::RecordTableModel(queueGridColumns(), this);
    grid5_ = new ui::RecordGrid(queue2Model_, queueGridOptions(), this);
    grid5_->setObjectName("Grid5");
    // The height is 21 * 7 + 4 = 151, so this grid starts at 535 and ends at 686, inside the
    // minimum height of 700.
    grid5_->setGeometry(kLeft, 380 + kQueueGridHeight + 4, kLeftWidth, kQueueGridHeight);
    grid5_->setEnabled(false);
    // Stays hidden until open() has asked the console whether the second unit's queue is shown.
    grid5_->setVisible(false);

    // The shipper, the trips per truck and the buttons
    ui::placedLabel("출하자", this, kRight, 36, 50);   // Label24
    text20_ = ui::displayBox(this, kRight + 50, 35, kRightWidth - 50);
    text20_->setObjectName("Text20");

    label10_ = ui::placedLabel("차량별 현황", this, kRight, 60, kRightWidth, kTripGridTop - 60);
    label10_->setObjectName("Label10");
    // QLabel has no double-click signal, so eventFilter() picks the event up.
    label10_->installEventFilter(this);
    tripsModel_ = new ui::RecordTableModel(tripColumns(), this);
    ui::GridOptions tripOptions;
    tripOptions.rowHeight = kTripRowHeight;
    tripOptions.verticalScrollBar = true;
    grid2_ = new ui::RecordGrid(tripsModel_, tripOptions, this);
    grid2_->setObjectName("Grid2");
    grid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid2_->setToolTip(QStringLiteral("헤더를 클릭하면 그 순으로 정렬됩니다."));

    command9_ = new QPushButton(this);
    command9_->setObjectName("Command9");
    command9_->setToolTip(QStringLiteral("자료를 많이 보이게함"));

    clock_ = new QLabel(this);
    clock_->setObjectName("clock");
    clock_->setAlignment(Qt::AlignCenter);
    QFont clockFont = clock_->font();
    clockFont.setPointSize(clockFont.pointSize() + 4);
    clockFont.setBold(true);
    clock_->setFont(clockFont);

    command2_ = new QPushButton(QStringLiteral("지난일자 출하확인"), this);
    command2_->setObjectName("Command2");

    command1_ = new QPushButton(this);
    command1_->setObjectName("Command1");
    command1_->setToolTip(QStringLiteral("출하관리 프로그램을 끝냄니다."));
    command1_->setIcon(iconFolderPicture(session_, "quit.ico", QStyle::SP_DialogCloseButton, this));

    label12_ = new QLabel(this);
    label12_->setObjectName("Label12");
    label12_->setWordWrap(true);
    label12_->setAlignment(Qt::AlignCenter);
    label12_->installEventFilter(this);

    // Over what lies below them when the trip grid is enlarged.
    placeTripGrid();
    grid2_->raise();
    command9_->raise();

    // A grid row is a position in the order shown, which changes with sorting, so recnoAt() turns
    // it into the record number the console works with. A negative row means that no row is
    // current and is passed over.
    connect(grid2_, &ui::RecordGrid::currentRowChanged, this,
            [this](int row) {
                if (row >= 0)
                    console_->selectTrip(tripsModel_->recnoAt(row));
            });
    connect(grid2_, &ui::RecordGrid::headerClicked, this, [this](int column) {
        // The row and column are captured by value here and below, along with the view, so the
        // action does not depend on the signal's arguments staying alive.
        run("Grid2.Column.Header.Click", [this, column] {
            console_->sortTrips(column);
            return true;
        });
    });
    connect(grid2_, &ui::RecordGrid::cellRightClicked, this, [this](int row, int column) {
        run("Grid2.Column1.RightClick", [this, row, column] {
            // The clicked row becomes the current one, highlight and cursor alike, before the
            // truck load view opens for it.
            tripsModel_->setCurrentRow(row);
            console_->tripCellRightClicked(tripsModel_->recnoAt(row), column);
            return true;
        });
    });
    connect(command9_, &QPushButton::clicked, this, [this] {
        run("Command9.Click", [this] {
            console_->toggleTripGridSize();
            return true;
        });
    });
    connect(command1_, &QPushButton::clicked, this, [this] {
        run("Command1.Click", [this] {
            console_->quitByButton();
            return true;
        });
    });
    connect(command2_, &QPushButton::clicked, this, [this] {
        run("Command2.Click", [this] {
            console_->openPeriodReview();
            return true;
        });
    });

    timer1_ = new QTimer(this);
    timer1_->setInterval(kRefreshInterval);
    connect(timer1_, &QTimer::timeout, this, &StatusConsoleView::refreshTick);
    timer2_ = new QTimer(this);
    timer2_->setInterval(kLinkInterval);
    connect(timer2_, &QTimer::timeout, this, &StatusConsoleView::linkTick);
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(kClockInterval);
    connect(clockTimer_, &QTimer::timeout, this, &StatusConsoleView::showClock);
}

bool StatusConsoleView::open()
{
    // The console opens inside the gate, so a timer or click that arrives while it shows a box
    // finds the gate busy. Any outcome but GoingOn detaches the grids again and reports failure,
    // before anything is drawn or a timer started.
    if (gate_.run([this] { return console_->open(); }) != ui::HandlerGate::Ran::GoingOn) {
        stop();
        return false;
    }
    grid5_->setVisible(console_->showsUnit2Queue());
    // Fills the whole view once from the opened console, so the user does not wait for the first
    // tick to see data; the same goes for the clock below.
    changed(ConsoleChange::Everything);
    showClock();
    timer1_->start();
    timer2_->start();
    clockTimer_->start();
    return true;
}

void StatusConsoleView::stop()
{
    // The gate is stopped first, so that a tick which still arrives returns at its stopped()
    // check. This method can run twice for one ending, once from endProgram() inside a handler and
    // again from run(), so its steps have to stand repetition.
    gate_.stop();
    timer1_->stop();
    timer2_->stop();
    clockTimer_->stop();
    // The tables close after this; the grids keep only what they show.
    scheduleView_->release();
    // The models point into work areas they do not own, so they have to let go before the tables
    // are closed.
    queue1Model_->setWorkArea(nullptr);
    queue2Model_->setWorkArea(nullptr);
    tripsModel_->setWorkArea(nullptr);
}

void StatusConsoleView::refreshTick()
{
    if (gate_.stopped())
        return;
    if (gate_.busy()) { // a handler or its box is open: the refresh runs when it has ended
        console_->refreshLater();
        return;
    }
    run("Timer1.Timer", [this] { return console_->refresh(); });
}

void StatusConsoleView::linkTick()
{
    // The check may open a box, whose event loop keeps the timers running. The flag turns away a
    // second tick that arrives while the first is still in here.
    if (gate_.stopped() || linkChecking_)
        return;
    linkChecking_ = true;
    if (!gate_.busy()) {
        // The tables are reread only if the link check returned true. False from either call makes
        // run() stop the view.
        run("Timer2.Timer", [this] { return console_->linkCheck() && console_->rereadShownTables(); });
    } else {
        // A handler or its box is open: only the flag and the status line, the refresh waits.
        bool goOn = true;
        // Calls handle() directly instead of going through run(), since the gate is held by the
        // handler that is open. The action's own answer comes out through goOn: the view stops if
        // the statement was not handled or if the check itself said not to go on.
        const bool handled = console_->handle("Timer2.Timer", [&] { goOn = console_->linkCheckWhileBusy(); });
        if (!handled || !goOn)
            stop();
    }
    linkChecking_ = false;
}

void StatusConsoleView::run(const char* statement, const std::function<bool()>& action)
{
    // Two answers are joined here: handle() tells whether the statement got through, and goOn
    // carries what the action returned. With handle() true and the action false the result is
    // false, so the action can end the console without an error.
    const auto ran = gate_.run([&] {
        bool goOn = true;
        return console_->handle(statement, [&] { goOn = action(); }) && goOn;
    });
    if (ran == ui::HandlerGate::Ran::End) {
        stop();
        return;
    }
    // Looked at after the gate has returned, so the refresh that refreshTick() put off runs as a
    // handler of its own. The call is recursive and comes to an end when no refresh waits any
    // more.
    if (ran == ui::HandlerGate::Ran::GoingOn && console_->refreshWaits())
        run("Timer1.Timer", [this] { return console_->runWaitingRefresh(); });
}

void StatusConsoleView::runHandler(const char* statement, const std::function<void()>& action)
{
    // For actions that give no answer of their own: true means go on, so the console ends through
    // them only if handle() fails or the gate is stopped.
    run(statement, [&action] {
        action();
        return true;
    });
}

// ---- ConsoleTools ----

void StatusConsoleView::browseTable(dbf::WorkArea& area, const std::string& title)
{
    ui::browseTable(area, this, q(title));
}

std::optional<std::filesystem::path> StatusConsoleView::chooseTableFile()
{
    QFileDialog dialog(this);
    // Qt's own dialog is asked for because a platform dialog may not take over the labels set
    // below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(QStringLiteral("*.DBF *.dbf"));
    dialog.setDirectory(QString::fromStdString(session_.stationFolder().string()));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("화일이름(N)"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("확인"));
    // Cancelling gives no path. While exec() runs, its event loop keeps delivering ticks, which is
    // why the tick methods look at the gate first.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

void StatusConsoleView::showTableStructure(const dbf::Structure& structure, const std::string& title)
{
    ui::showTableStructure(structure, q(title), this);
}

void StatusConsoleView::endProgram()
{
    // The timers and grids are let go before the callback, which may tear down more of the
    // program. The callback is optional, so it is tested before the call.
    stop();
    if (endProgram_)
        endProgram_();
}

// ---- drawing what the console holds ----

void StatusConsoleView::changed(ConsoleChange change)
{
    switch (change) {
    case ConsoleChange::Status: showStatus(); break;
    case ConsoleChange::Totals: showTotals(); break;
    case ConsoleChange::Queues: reloadQueues(); break;
    // TruckTrips::rebuild() destroys the work area the model points to. The grid therefore has to
    // let go before a rebuild and is bound to the new area by Trips afterwards.
    case ConsoleChange::TripsUnbound: tripsModel_->setWorkArea(nullptr); break;
    case ConsoleChange::Trips: bindTrips(); break;
    case ConsoleChange::TripOrder: showTripOrder(); break;
    case ConsoleChange::Label: label12_->setText(q(console_->labelText())); break;
    case ConsoleChange::TripGridSize: placeTripGrid(); break;
    case ConsoleChange::ScheduleWork:
        // Both parts show the state of the schedule work, so they are redrawn together.
        scheduleWorkControls_->show();
        scheduleView_->showLook();
        break;
    // Reloads the trip grid from the area it already has and does not bind it; binding is left to
    // Trips.
    case ConsoleChange::Everything:
        showStatus();
        showTotals();
        reloadQueues();
        scheduleView_->reloadRows();
        scheduleWorkControls_->show();
        scheduleView_->showLook();
        tripsModel_->reload();
        label12_->setText(q(console_->labelText()));
        text20_->setText(q(console_->shipperName()));
        break;
    }
}

void StatusConsoleView::showStatus()
{
    const StatusLine& status = console_->statusLine();
    text5_->setText(q(status.text()));
    // The palette is copied, changed in its text colour and set again, so the box keeps its other
    // colours.
    QPalette palette = text5_->palette();
    palette.setColor(QPalette::Text, colourOf(status.colour()));
    text5_->setPalette(palette);
}

void StatusConsoleView::showTotals()
{
    const ConsoleTotals& totals = console_->totals();
    for (const TotalBox box : {TotalBox::Ordered, TotalBox::Shipped, TotalBox::Remaining, TotalBox::Rate,
                               TotalBox::Loads})
        totalBox(box)->setText(q(totals.text(box)));
}

void StatusConsoleView::reloadQueues()
{
    // By the area's number: a queue table opened again by another screen shows afresh.
    const auto show = [this](ui::RecordTableModel* model, int unit, int number) {
        // Number 0 stands for no area. If unit 2 has no queue area, shown is 0: a model that
        // showed one is detached, and a model that showed none is merely reloaded.
        const int shown = console_->queueArea(unit) ? number : 0;
        // Binding again is needed only when the area number differs from the one shown. With the
        // same number a reload is enough, even if the table behind it was reopened, because the
        // model finds its area by number.
        if (shown != model->shownArea()) {
            if (shown)
                model->showArea(session_.areas, shown);
            else
                model->setWorkArea(nullptr);
        } else {
            model->reload();
        }
        // Done after both branches, since the cursor may stand on another row even when the area
        // is the same.
        model->followAreaCursor();
    };
    show(queue1Model_, 1, area::kQueue1.number);
    show(queue2Model_, 2, area::kQueue2.number);
}

void StatusConsoleView::bindTrips()
{
    // The pointer is good until the next rebuild, which replaces the area.
    tripsModel_->setWorkArea(&console_->trips().area());
    // A rebuilt result has no sort column, so the mark of the former sorting is cleared.
    tripsModel_->markSortColumn(-1, ui::SortMark::None);
    tripsModel_->followAreaCursor();
}

void StatusConsoleView::showTripOrder()
{
    // Sorting keeps the work area and changes its order, so the rows are read again without a new
    // binding. The current record may now be at another position, hence the step to the cursor at
    // the end.
    tripsModel_->reload();
    tripsModel_->markSortColumn(console_->trips().sortColumn(), ui::SortMark::ColumnAndHeader);
    tripsModel_->followAreaCursor();
}

// Enlarged, the trip grid takes the right column down to its button; the clock, the period
// review and quit buttons and the alternating label move up into the band beside the title.
void StatusConsoleView::placeTripGrid()
{
    const bool enlarged = console_->tripGridEnlarged();
    // The extra height goes to both the grid and its button. Both branches below place the same
    // four widgets and set the same icon size, so switching back restores the layout in full; a
    // widget moved in one branch must be placed in the other too.
    const int extra = enlarged ? kTripGridEnlargement : 0;
    grid2_->setGeometry(kRight, kTripGridTop, kRightWidth, kTripGridHeight + extra);
    command9_->setGeometry(kRight, kEnlargeButtonTop + extra, 80, 26);
    command9_->setText(q(console_->enlargeCaption()));
    if (enlarged) {
        label12_->setGeometry(kBandLeft, 2, 250, 32);
        command2_->setGeometry(kBandLeft + 254, 2, 150, 30);
        command1_->setGeometry(kBandLeft + 408, 2, 30, 30);
        command1_->setIconSize(QSize(22, 22));
        // Ends at 410 + 442 + 130 = 982, within the minimum width of 1000.
        clock_->setGeometry(kBandLeft + 442, 4, 130, 26);
    } else {
        clock_->setGeometry(kRight + 150, kEnlargeButtonTop, 130, 26);
        command2_->setGeometry(kRight, 330, 190, 40);
        command1_->setGeometry(kRight + 200, 320, 60, 60);
        command1_->setIconSize(QSize(40, 40));
        label12_->setGeometry(kRight, 400, kRightWidth, 60);
    }
}

void StatusConsoleView::showClock()
{
    const os::TimeOfDay now = session_.clock.now();
    // Two digits, padded with zeros: 9 h 5 min 3 s shows as 09:05:03.
    clock_->setText(QStringLiteral("%1:%2:%3")
                        .arg(now.hour, 2, 10, QLatin1Char('0'))
                        .arg(now.minute, 2, 10, QLatin1Char('0'))
                        .arg(now.second, 2, 10, QLatin1Char('0')));
}

// ---- the controls ----

ui::RecordGrid* StatusConsoleView::grid(int number) const
{
    // The numbers are those in the grids' object names, with 3 for the grid inside the schedule
    // view. Other numbers, 4 among them, give null, so callers have to check.
    switch (number) {
    case 1: return grid1_;
    case 2: return grid2_;
    case 3: return scheduleView_->grid();
    case 5: return grid5_;
    default: return nullptr;
    }
}

QLineEdit* StatusConsoleView::totalBox(TotalBox box) const
{
    switch (box) {
    case TotalBox::Ordered: return text3_;
    case TotalBox::Shipped: return text4_;
    case TotalBox::Remaining: return text6_;
    case TotalBox::Rate: return text7_;
    case TotalBox::Loads: return text1_;
    }
    return nullptr;
}

bool StatusConsoleView::hasOwnFocus() const
{
    // focusWidget() gives the child that last took the focus within this widget, or null if none
    // did; null counts as the console's own focus.
    const QWidget* focus = focusWidget();
    return !focus || focus == this;
}

// Esc asks to quit only while the console itself has the focus: a grid cell or a button that
// has it keeps its Esc, which Qt would otherwise pass on to the console.
void StatusConsoleView::keyPressEvent(QKeyEvent* event)
{
    // Esc with a modifier such as Shift goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && hasOwnFocus()) {
        event->accept();
        run("KeyPress (Esc)", [this] {
            console_->quitByEsc();
            return true;
        });
        return;
    }
    QWidget::keyPressEvent(event);
}

void StatusConsoleView::closeEvent(QCloseEvent* event)
{
    // Closing the window is refused until closeAllowed_ is set, so a close request by itself does
    // not get round the quit handlers.
    if (closeAllowed_)
        event->accept();
    else
        event->ignore();
}

bool StatusConsoleView::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here; events that no branch takes go to the base class at the
    // end.
    if (watched == label10_ && event->type() == QEvent::MouseButtonDblClick) {
        run("Label10.DblClick", [this] {
            console_->openTruckMaster();
            return true;
        });
        return true;
    }
    // childAt() returns null where no child widget lies under the pointer, so a right click on a
    // grid, label or button does not bring up this menu.
    if (watched == this && event->type() == QEvent::ContextMenu &&
        !childAt(static_cast<QContextMenuEvent*>(event)->pos())) {
        QMenu menu;
        QAction* phoneBook = menu.addAction(QStringLiteral("전화번호부"));
        const sales::SalesMenu salesMenu(menu, session_);   // on a station with the sales program
        // exec() waits for the choice and returns null if the menu is dismissed, which does not
        // match the phone book entry.
        QAction* chosen = menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        if (chosen == phoneBook)
            console_->screens().open(kPhoneBookScreen, {}); // the phone book disables nothing
        else if (const auto procedure = salesMenu.procedureOf(chosen))
            run(sales::statementOf(*procedure), [this, procedure] {
                // The tools live on the stack for the length of this one procedure. The procedure
                // runs inside run(), so a refresh that falls due meanwhile is put off until it
                // ends.
                sales::QtSalesTools tools(this);
                sales::SalesProcedures(session_, tools).run(*procedure);
                return true;
            });
        return true;
    }
    // Taking the event here keeps the right click from travelling on to the parent widget.
    if (watched == label12_ && event->type() == QEvent::ContextMenu) {
        run("Label12.RightClick", [this] {
            console_->maintenanceAccess();
            return true;
        });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace core
