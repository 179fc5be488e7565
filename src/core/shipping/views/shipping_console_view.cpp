/*
 * Builds the console window's controls in code, turns operator actions into calls on the console
 * object, and redraws from that object's state. An action goes through run(), which passes it by
 * the gate to the console's handle(); the console reports back through changed(), which redraws
 * just the part named. The grids read work areas directly: open() attaches the models once the
 * console is open, and stop() detaches them before the console closes. In between, a timer
 * re-reads the shared tables, and a queue grid whose cell is being edited gets its rows only after
 * the editor is gone.
 */
#include "core/shipping/views/shipping_console_view.h"

#include "core/queue/plant_unit.h"
#include "core/queue/views/queue_grid_columns.h"
#include "core/schedule/views/schedule_grid_columns.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace core {
namespace {

// In milliseconds, as QTimer takes it: a tick every two seconds.
constexpr int kRereadInterval = 2'000;   // shared records shown in grids are read again
// Pixels. The left column runs from x 6 to 726 and the right one from 736 to 996, which fits the
// minimum width of 1000 set in the constructor.
constexpr int kLeft = 6, kWidth = 720;
constexpr int kRight = 736, kRightWidth = 260;
// Leaves room above the grid for the chooser button, which starts 26 pixels higher, at y 330,
// below the message box at y 300.
constexpr int kQueue1Top = 356;

// The console's texts are UTF-8; anything shown from them passes through here.
QString q(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The queue columns the operator types in; what the schedule entry gives stays read only.
std::vector<ui::Column> queueColumns()
{
    std::vector<ui::Column> columns = queueGridColumns();
    for (ui::Column& c : columns) {
        // This only clears the read-only mark; a column not named here keeps what
        // queueGridColumns() gave it.
        for (const char* field : {"CODE", "LUBE", "S_LUBE", "CNO", "NAME", "TIME", "BNO"})
            if (c.field == field)
                c.readOnly = false;
    }
    return columns;
}

// A queue grid's rows: what the operator types goes through the console, which checks it and
// completes a row from its entry number; the view reads the rows again.
class QueueModel final : public ui::RecordTableModel {
public:
    using Write = std::function<bool(int row, const std::string& field, const std::string& utf8)>;
    // The model stores nothing itself. Both queue grids share these columns and differ only in the
    // callback, which carries the unit.
    QueueModel(Write write, QObject* parent) : RecordTableModel(queueColumns(), parent), write_(std::move(write)) {}

    // False tells Qt the edit was not taken, either because the cell is not writable or because
    // the callback refused the value.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid() || !isWritable(index.column()))
            return false;
        // The callback gets the record number, not the grid line: a first line (index 0) showing
        // record 1 is passed on as row 1.
        const int row = static_cast<int>(recnoAt(index.row()));
        return write_(row, fieldAt(index.column())->name, value.toString().toStdString());
    }

private:
    Write write_;
};

} // namespace

// The order matters: build() already asks the console for the queue grid's size, so console_ must
// be set and not null, and changed() writes into controls that exist only after build(), so the
// listener is set last.
ShippingConsoleView::ShippingConsoleView(std::unique_ptr<ShippingOfficeConsole> console, Session& session)
    : session_(session), console_(std::move(console))
{
    setWindowTitle(QString::fromUtf8(kShippingCaption));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1000, 700);
    build();
    console_->setListener(this);
}

// The other constructor takes no parent, so the parent is set once it has finished.
ShippingConsoleView::ShippingConsoleView(Session& session, ui::ScreenHost& screens, QWidget* parent)
    : ShippingConsoleView(std::make_unique<ShippingOfficeConsole>(session, screens), session)
{
    setParent(parent);
}

// The console is destroyed after this body, as a member. Detaching first keeps it from calling
// changed() on a view that is already being taken apart.
ShippingConsoleView::~ShippingConsoleView()
{
    console_->setListener(nullptr);
}

void ShippingConsoleView::quitAsked()
{
    // Clicking the button reuses its whole path, question and quit included. While the view is
    // disabled the request is simply dropped.
    if (isEnabled())
        command1_->click();
}

void ShippingConsoleView::build()
{
    auto* title = ui::placedLabel(kShippingCaption, this, kLeft, 2, 400, 30);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);

    // The schedule and its totals
    ui::placedLabel("레미콘 예정현황 ", this, kLeft, 36, 300);
    scheduleModel_ = new ui::RecordTableModel(scheduleGridColumns(), this);
    ui::GridOptions scheduleOptions;
    scheduleOptions.horizontalScrollBar = true;
    grid3_ = new ui::RecordGrid(scheduleModel_, scheduleOptions, this);
    grid3_->setObjectName("Grid3");
    // Cells never open for typing here, which leaves the double-click free for the master pickers.
    grid3_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid3_->setGeometry(kLeft, 56, kWidth, 210);

    const char* captions[] = {"총예정량", "총출하량", "총잔량", "출하율(%)", "차대수"};
    const char* names[] = {"Text3", "Text4", "Text6", "Text7", "Text1"};
    // Each caption and box pair takes 140 pixels: a 64 pixel caption, a 70 pixel box and a gap of
    // 6. For i = 2 the caption starts at x 286 and the box at 350. The index order must match the
    // list in showTotals().
    for (int i = 0; i < 5; ++i) {
        ui::placedLabel(captions[i], this, kLeft + 140 * i, 273, 64);
        totals_[i] = ui::displayBox(this, kLeft + 140 * i + 64, 272, 70, Qt::AlignRight);
        totals_[i]->setObjectName(names[i]);
    }

    ui::placedLabel("메세지", this, kLeft, 301, 50);
    text8_ = ui::displayBox(this, kLeft + 50, 300, kWidth - 50);
    text8_->setObjectName("Text8");

    // The load queues
    const auto writer = [this](int unit) {
        return [this, unit](int row, const std::string& field, const std::string& utf8) {
            // Starts false, so an action that ends before the assignment counts as a refused
            // value.
            bool stored = false;
            run("Column.Text1.Valid", [&] { stored = console_->setQueueField(unit, row, field, utf8); });
            // Reads the row again whether or not the value was stored, since the console may have
            // filled other cells of it too. If the grid still counts as editing, this only notes
            // that a reload is due.
            reloadQueue(unit);
            return stored;
        };
    };
    queue1Model_ = new QueueModel(writer(1), this);
    grid1_ = new ui::RecordGrid(queue1Model_, queueGridOptions(), this);
    grid1_->setObjectName("Grid1");
    queue2Model_ = new QueueModel(writer(2), this);
    grid5_ = new ui::RecordGrid(queue2Model_, queueGridOptions(), this);
    grid5_->setObjectName("Grid5");
    chooser1_ = new QPushButton(QStringLiteral("1호기 예정 선택"), this);
    chooser1_->setObjectName("Chooser1");
    chooser5_ = new QPushButton(QStringLiteral("2호기 예정 선택"), this);
    chooser5_->setObjectName("Chooser5");
    // Needs both grids and both chooser buttons to exist, so it comes after they are created.
    placeQueueGrids();

    for (ui::RecordGrid* grid : {grid1_, grid5_})
        connect(grid, &ui::RecordGrid::editorOpened, this, [this](QWidget* editor) { queueEditorOpened(editor); });
    connect(grid1_, &ui::RecordGrid::currentCellChanged, this,
            [this](int row, int col) { queueCellChanged(row, col); });
    // Focus changes do not move the current cell and so give no currentCellChanged; the filter
    // catches them. The two together drive volumeCellAt(), for unit 1's grid only.
    grid1_->installEventFilter(this);
    connect(grid1_, &ui::RecordGrid::cellDoubleClicked, this, [this](int, int col) {
        if (col == 0)
            chooseEntry(1);
    });
    connect(grid5_, &ui::RecordGrid::cellDoubleClicked, this, [this](int, int col) {
        if (col == 0)
            chooseEntry(2);
    });
    // The master pickers: the schedule grid's code and name cells, a queue row's truck cell.
    connect(grid3_, &ui::RecordGrid::cellDoubleClicked, this, [this](int row, int col) {
        // Taken before the handler starts, so the action holds a record number and not a grid line
        // whose content a re-read could change.
        const std::uint32_t entry = scheduleModel_->recnoAt(row);
        run("Grid3.DblClick", [this, entry, col] { console_->pickForEntry(entry, col); });
    });
    connect(grid1_, &ui::RecordGrid::cellRightClicked, this, [this](int row, int col) {
        const int queueRow = static_cast<int>(queue1Model_->recnoAt(row));
        if (col == kTruckColumn)
            run("Grid1.RightClick", [this, queueRow] { console_->pickTruck(1, queueRow); });
    });
    connect(grid5_, &ui::RecordGrid::cellRightClicked, this, [this](int row, int col) {
        const int queueRow = static_cast<int>(queue2Model_->recnoAt(row));
        if (col == kTruckColumn)
            run("Grid5.RightClick", [this, queueRow] { console_->pickTruck(2, queueRow); });
    });
    connect(chooser1_, &QPushButton::clicked, this, [this] { chooseEntry(1); });
    connect(chooser5_, &QPushButton::clicked, this, [this] { chooseEntry(2); });

    // On a queue grid's current row: F7 the returned-volume dialog, F8 the mortar add-on dialog,
    // opened with that row and unit.
    for (const int unit : {1, 2}) {
        ui::RecordGrid* grid = unit == 1 ? grid1_ : grid5_;
        ui::RecordTableModel* model = unit == 1 ? queue1Model_ : queue2Model_;
        for (const auto& [key, dialog] :
             {std::pair{Qt::Key_F7, kReturnedVolumeDialog}, std::pair{Qt::Key_F8, kMortarAddOnDialog}}) {
            auto* shortcut = new QShortcut(QKeySequence(key), grid);
            // The key works only while this grid or a child of it, such as its cell editor, has
            // the focus. That lets both grids bind F7 and F8 without the shortcuts becoming
            // ambiguous.
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            // The dialog name is copied under a new name because C++17 does not let a lambda
            // capture a structured binding directly, and the lambda outlives the loop.
            connect(shortcut, &QShortcut::activated, this, [this, grid, model, unit, form = dialog] {
                const QModelIndex at = grid->currentIndex();
                // With no current row the key does nothing and no handler is run.
                if (!at.isValid())
                    return;
                const int row = static_cast<int>(model->recnoAt(at.row()));
                run("Grid.KeyPress (F7, F8)", [&] {
                    // The row and unit are put into the session before the dialog opens. Exactly
                    // one of the two selection flags is 1: unit 2 gives BP1_SELE 0 and BP2_SELE 1.
                    plantUnitState(session_.g, unit).currentRow = row;
                    session_.g.plant.BP1_SELE = unit == 1 ? 1 : 0;
                    session_.g.plant.BP2_SELE = unit == 2 ? 1 : 0;
                    console_->screens().open(form, kMainScreenReferenceName);
                });
            });
        }
    }

    // The plant link and the print switch
    auto* linkBox1 = buildLinkBox(1);
    linkBox1->setGeometry(kRight, 56, kRightWidth, 150);
    // Kept in a member, unlike unit 1's box, because open() shows or hides it.
    unit2Box_ = buildLinkBox(2);
    unit2Box_->setGeometry(kRight, 212, kRightWidth, 120);
    printSwitch_ = new QCheckBox(QStringLiteral("송장 인쇄 (끄면 미리보기)"), this);
    printSwitch_->setObjectName("PrintSwitch");
    printSwitch_->setGeometry(kRight, 340, kRightWidth, 24);
    // Connected to clicked, which setChecked() does not emit, so showLink() can set the box
    // without this handler running.
    connect(printSwitch_, &QCheckBox::clicked, this,
            [this](bool on) { run("송장인쇄", [&] { console_->setPrintSwitch(on ? 1 : 0); }); });

    // The slip correction screen: the day's slips and the slip actions.
    slipCorrection_ = new QPushButton(QStringLiteral("송장관리"), this);
    slipCorrection_->setObjectName("SlipCorrection");
    slipCorrection_->setGeometry(kRight, 372, kRightWidth, 30);
    connect(slipCorrection_, &QPushButton::clicked, this, [this] {
        run("SlipCorrection.Click",
            [this] { console_->screens().open(kSlipCorrectionScreen, kMainScreenReferenceName); });
    });

    command1_ = new QPushButton(QStringLiteral("종료"), this);
    command1_->setObjectName("Command1");
    command1_->setToolTip(QStringLiteral("출하관리 프로그램을 끝냄니다."));
    command1_->setGeometry(kRight + kRightWidth - 80, 2, 80, 30);
    connect(command1_, &QPushButton::clicked, this, [this] {
        // Stays false if the handler fails before the answer is in. quit() is called only after
        // run() has returned, so the console is not closed from within its own handler.
        bool yes = false;
        run("Command1.Click", [&] { yes = console_->quitByButton(); });
        if (yes)
            quit();
    });

    // Created stopped; open() starts it and stop() ends it.
    rereadTimer_ = new QTimer(this);
    rereadTimer_->setInterval(kRereadInterval);
    connect(rereadTimer_, &QTimer::timeout, this, &ShippingConsoleView::rereadTick);
}

// Per unit: the link, the print and next-truck requests the plant raises (handed over at
// once, as the plant link does), unit 1's batch count, and the flags as they now stand.
QGroupBox* ShippingConsoleView::buildLinkBox(int unit)
{
    // The caller places the box. The controls made here are stored in the unit's members at the
    // end, where the per-unit accessors find them.
    const std::string u = std::to_string(unit);
    auto* box = new QGroupBox(q(u + "호기 플랜트 연결"), this);
    box->setObjectName(q("Plant" + u));
    auto* layout = new QVBoxLayout(box);
    auto* link = new QCheckBox(QStringLiteral("연결"), box);
    link->setObjectName(q("Link" + u));
    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(QStringLiteral("인쇄 요청"), box);
    print->setObjectName(unit == 1 ? "Command2" : "Command3");
    auto* next = new QPushButton(QStringLiteral("다음차 요청"), box);
    next->setObjectName(q("NextTruck" + u));
    buttons->addWidget(print);
    buttons->addWidget(next);
    auto* flags = new QLabel(box);
    flags->setObjectName(q("Flags" + u));
    layout->addWidget(link);
    layout->addLayout(buttons);
    if (unit == 1) {
        // Only unit 1 has this box, so batch1_ is set by the call for unit 1 and must exist before
        // showLink() runs.
        auto* batches = new QHBoxLayout;
        batches->addWidget(new QLabel(QStringLiteral("배치 수"), box));
        batch1_ = new QSpinBox(box);
        batch1_->setObjectName("BatchCount1");
        batch1_->setRange(0, 99);
        batches->addWidget(batch1_);
        layout->addLayout(batches);
        // valueChanged also fires when the program sets the value, which is why showLink() blocks
        // this box's signals.
        connect(batch1_, &QSpinBox::valueChanged, this,
                [this](int n) { run("BATCH_COUNT1", [&] { console_->setBatchCount(n); }); });
    }
    layout->addWidget(flags);

    connect(link, &QCheckBox::clicked, this, [this, unit](bool on) {
        run("bp_on", [&] {
            console_->setLink(unit, on);
            console_->runPendingHandlers();
        });
    });
    // The request is raised and then handled within one run(), so it does not wait for a later
    // event, and a failure in either step ends up in the same handler.
    connect(print, &QPushButton::clicked, this, [this, unit] {
        run("PRT_FLAG = 1", [&] {
            console_->raisePrintRequest(unit);
            console_->runPendingHandlers();
        });
    });
    connect(next, &QPushButton::clicked, this, [this, unit] {
        run("다음차 = 1", [&] {
            console_->raiseNextTruck(unit);
            console_->runPendingHandlers();
        });
    });
    (unit == 1 ? link1_ : link2_) = link;
    (unit == 1 ? command2_ : command3_) = print;
    (unit == 1 ? next1_ : next2_) = next;
    (unit == 1 ? flags1_ : flags2_) = flags;
    return box;
}

bool ShippingConsoleView::open()
{
    // Uses the gate directly instead of run(), since the result is needed here: anything but
    // GoingOn undoes the opening and returns false.
    if (gate_.run([this] { return console_->open(); }) != ui::HandlerGate::Ran::GoingOn) {
        stop();
        return false;
    }
    // By the areas' numbers: a table another screen opens there again shows afresh.
    scheduleModel_->showArea(session_.areas, area::kSchedule.number);
    queue1Model_->showArea(session_.areas, area::kQueue1.number);
    queue2Model_->showArea(session_.areas, area::kQueue2.number);
    // Without a second queue, unit 2's grid, chooser and link box are hidden. They still exist, so
    // code that loops over both units needs no special case.
    const bool twoUnits = console_->showsUnit2Queue();
    grid5_->setVisible(twoUnits);
    chooser5_->setVisible(twoUnits);
    unit2Box_->setVisible(twoUnits);
    showStatus();
    showTotals();
    showLink();
    // Started last, so the first tick finds the models attached and the boxes filled.
    rereadTimer_->start();
    return true;
}

// The gate and the timer stop first, then the models drop their work areas, and only then does the
// console close, so no grid is left reading a table that is being closed.
void ShippingConsoleView::stop()
{
    gate_.stop();
    rereadTimer_->stop();
    scheduleModel_->setWorkArea(nullptr);
    queue1Model_->setWorkArea(nullptr);
    queue2Model_->setWorkArea(nullptr);
    console_->close();
}

void ShippingConsoleView::quit()
{
    stop();
    // The callback is optional; without one, a quit just closes the console.
    if (endProgram_)
        endProgram_();
}

// Callers pass lambdas that capture locals by reference and read those locals afterwards, so the
// action must have finished when this returns. An End from the gate calls stop(), not quit(), so
// endProgram_ is not called from here.
void ShippingConsoleView::run(const char* statement, const std::function<void()>& action)
{
    if (gate_.run([&] { return console_->handle(statement, action); }) == ui::HandlerGate::Ran::End)
        stop();
}

void ShippingConsoleView::rereadTick()
{
    // The areas are refreshed before the models reload, so the grids show the fresh records, and
    // the totals come last. A queue or schedule with no area is skipped. The refresh goes on
    // during an edit; only that grid's reload waits.
    run("SET REFRESH TO 2", [this] {
        for (const int unit : {1, 2})
            if (dbf::WorkArea* queue = console_->queueArea(unit))
                queue->refresh();
        if (dbf::WorkArea* schedule = console_->scheduleArea())
            schedule->refresh();
        reloadQueues();
        scheduleModel_->reload();
        console_->tot_yejung(); // the totals of the rows the grid now shows
    });
}

// ---- typing in the queue grids ----

// The console checks what is typed and says why it refuses, so the editor takes any text (the
// grid's own editor would drop what does not fit without a word). While it is open the rows
// are not read again: a re-read would put the stored value back into it.
void ShippingConsoleView::queueEditorOpened(QWidget* editor)
{
    // Lifts the limits on a text editor: no validator, and QLineEdit's own default maximum length.
    // Other kinds of editor are left as they are.
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setValidator(nullptr);
        line->setMaxLength(32767);
    }
    connect(editor, &QObject::destroyed, this, [this] {
        // Put off to the next turn of the event loop, because during the destroyed signal the grid
        // may still count as editing and reloadQueue() would go on waiting. With the view as
        // context, the call is dropped if the view is gone by then.
        QTimer::singleShot(0, this, [this] {
            // Which grid the editor belonged to is not recorded, so both are checked;
            // reloadQueue() clears the mark itself.
            for (const int unit : {1, 2})
                if (reloadWaits_[unit - 1])
                    reloadQueue(unit);
        });
    });
}

// ---- the entry chooser ----

void ShippingConsoleView::chooseEntry(int unit)
{
    ui::RecordGrid* grid = unit == 1 ? grid1_ : grid5_;
    // Counts grid lines from 1: the third line, index 2, gives row 3. With no current cell, row 1
    // is used.
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() + 1 : 1;
    // A copy of its own. exec() below runs an event loop in which the re-read timer goes on
    // ticking, and the list's positions must keep matching this vector.
    const std::vector<EntryChoice> choices = console_->entryChoices();

    QDialog dialog(this);
    dialog.setWindowTitle(q(std::to_string(unit) + "호기 " + std::to_string(row) + "번 줄 예정 선택"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName("EntryList");
    for (const EntryChoice& c : choices)
        list->addItem(q(std::to_string(c.code) + "  " + c.customer + "  " + c.site + "  " + c.mixCode + "  "
                        + c.mixSpec));
    // An empty list keeps current row -1, so pressing OK then chooses nothing.
    if (!choices.empty())
        list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("취소"));
    layout->addWidget(list);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    dialog.resize(560, 400);
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return;
    // List items were added in the order of choices, so list position 2 is choices[2].
    const int code = choices[static_cast<std::size_t>(list->currentRow())].code;
    run("Column2.Text2.Click", [&] { console_->chooseEntry(unit, row, code); });
}

// ---- the unit-1 volume cell ----

// The cursor moved in the unit-1 grid: into, out of or between volume cells.
void ShippingConsoleView::queueCellChanged(int row, int column)
{
    // With no focused widget at all the move is still followed; only focus on a control outside
    // the grid makes it ignored.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != grid1_ && !grid1_->isAncestorOf(focus))
        return;   // moved by the program while another control has the focus
    // A cell in another column, or no row, becomes 0, which means no volume cell has the cursor.
    volumeCellAt(column == kVolumeColumn && row >= 0 ? static_cast<int>(queue1Model_->recnoAt(row)) : 0);
}

// The volume cell of queue row `now` has the cursor (0: none): the one left is left first.
void ShippingConsoleView::volumeCellAt(int now)
{
    // A cell change and a focus event can both report the same cell; the second report stops here,
    // so the cell is entered once.
    if (now == volumeRow_)
        return;
    const int left = volumeRow_;
    // Updated before the handlers run, so a focus or cell change they cause is compared with the
    // new cell and the old one is not left twice. From row 2 to row 4 this gives leave 2, then
    // enter 4; from row 2 to 0, only leave 2.
    volumeRow_ = now;
    if (left != 0)
        run("Column6.Text1.LostFocus", [&] { console_->leaveVolumeCell(left); });
    if (now != 0)
        run("Column6.Text1.GotFocus", [&] { console_->enterVolumeCell(now); });
}

// ---- drawing what the console holds ----

void ShippingConsoleView::changed(ShippingChange change)
{
    switch (change) {
    case ShippingChange::Status: showStatus(); break;
    case ShippingChange::Totals: showTotals(); break;
    case ShippingChange::Queues: reloadQueues(); break;
    case ShippingChange::Schedule: scheduleModel_->reload(); break;
    case ShippingChange::Link: showLink(); break;
    case ShippingChange::GridSize: placeQueueGrids(); break;
    case ShippingChange::Focus:
        // The unit picks the print button: 1 gives command2_, any other value command3_.
        if (QPushButton* button = printRequestButton(console_->focusedUnit()))
            button->setFocus();
        break;
    }
}

void ShippingConsoleView::showStatus()
{
    text8_->setText(q(console_->statusText()));
    text8_->repaint(); // shown at once, also before a pause that keeps the event loop waiting
}

void ShippingConsoleView::showTotals()
{
    // In the same left-to-right order as the captions in build(), since the position here is the
    // index into totals_.
    const TotalBox boxes[] = {TotalBox::Ordered, TotalBox::Shipped, TotalBox::Remaining, TotalBox::Rate,
                              TotalBox::Loads};
    for (int i = 0; i < 5; ++i)
        totals_[i]->setText(q(console_->totals().text(boxes[i])));
}

void ShippingConsoleView::showLink()
{
    // Without the blockers, setValue() would emit valueChanged and send the count back to the
    // console through a new handler. They last until the function returns.
    const QSignalBlocker blockLink1(link1_), blockLink2(link2_), blockBatch(batch1_), blockSwitch(printSwitch_);
    link1_->setChecked(console_->linkOn(1));
    link2_->setChecked(console_->linkOn(2));
    batch1_->setValue(console_->batchCount());
    // Only the value 1 shows as checked.
    printSwitch_->setChecked(console_->printSwitch() == 1);
    for (const int unit : {1, 2})
        flagsLabel(unit)->setText(
            q(std::string("인쇄 요청 ") + (console_->printRequested(unit) ? "대기" : "없음") + ", 다음차 요청 "
              + (console_->nextTruckRequested(unit) ? "대기" : "없음")));
}

void ShippingConsoleView::reloadQueues()
{
    reloadQueue(1);
    reloadQueue(2);
}

void ShippingConsoleView::reloadQueue(int unit)
{
    ui::RecordGrid* grid = unit == 1 ? grid1_ : grid5_;
    bool& waits = reloadWaits_[unit - 1];
    // Set anew on each call, so a reload that goes through also clears an earlier wait. Unit 1
    // uses index 0, unit 2 index 1.
    waits = grid->isEditing();
    if (!waits)
        (unit == 1 ? queue1Model_ : queue2Model_)->reload();
}

void ShippingConsoleView::placeQueueGrids()
{
    // Only unit 1's grid grows, by one row height; unit 2's grid and chooser move down by the same
    // amount.
    const int grow = console_->queueGridGrown() ? kQueueRowHeight : 0;
    grid1_->setGeometry(kLeft, kQueue1Top, kWidth, kQueueGridHeight + grow);
    chooser1_->setGeometry(kLeft + kWidth - 120, kQueue1Top - 26, 120, 24);
    // The 34 pixels between the grids hold unit 2's chooser button: 8 above it, 24 for the button
    // and 2 below.
    const int top2 = kQueue1Top + kQueueGridHeight + grow + 34;
    grid5_->setGeometry(kLeft, top2, kWidth, kQueueGridHeight);
    chooser5_->setGeometry(kLeft + kWidth - 120, top2 - 26, 120, 24);
}

// ---- the controls ----

ui::RecordGrid* ShippingConsoleView::grid(int number) const
{
    // The numbers are those in the grids' object names; any other number gives null.
    switch (number) {
    case 1: return grid1_;
    case 3: return grid3_;
    case 5: return grid5_;
    default: return nullptr;
    }
}

QLineEdit* ShippingConsoleView::totalBox(TotalBox box) const
{
    // Uses the enumerator's value as the index, so TotalBox must count from 0 in the order build()
    // creates the boxes.
    return totals_[static_cast<int>(box)];
}

void ShippingConsoleView::keyPressEvent(QKeyEvent* event)
{
    // This is the view's own focus child. Esc asks to quit only when no control inside the view
    // has the focus; otherwise the key goes on to the base class.
    const QWidget* focus = focusWidget();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && (!focus || focus == this)) {
        event->accept();
        bool yes = false;
        run("KeyPress (Esc)", [&] { yes = console_->quitByEsc(); });
        if (yes)
            quit();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The grid losing the focus to another control leaves its volume cell; getting it back with the
// cursor on one enters it again. Its own cell editor is inside it.
bool ShippingConsoleView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid1_ && event->type() == QEvent::FocusOut) {
        // Qt has already moved the focus when FocusOut arrives, so this is the new owner. An
        // opening cell editor is inside the grid and keeps the volume cell entered; null, as when
        // the application loses the focus, leaves it.
        QWidget* now = QApplication::focusWidget();
        if (!now || !grid1_->isAncestorOf(now))
            volumeCellAt(0);
    } else if (watched == grid1_ && event->type() == QEvent::FocusIn) {
        // The cursor may already stand on a volume cell when the focus returns, and then no cell
        // change would report it.
        const QModelIndex at = grid1_->currentIndex();
        if (at.isValid() && at.column() == kVolumeColumn)
            volumeCellAt(static_cast<int>(queue1Model_->recnoAt(at.row())));
    }
    // The events are only watched, so the grid still receives them.
    return QWidget::eventFilter(watched, event);
}

void ShippingConsoleView::closeEvent(QCloseEvent* event)
{
    // quit() and stop() do not set this flag: whoever closes the window must call allowClose()
    // first, or the close is ignored.
    if (closeAllowed_)
        event->accept();
    else
        event->ignore();
}

} // namespace core
