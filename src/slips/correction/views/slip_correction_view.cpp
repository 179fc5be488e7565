/*
 * Draws the work copy in a grid and turns clicks and keys into calls on the SlipCorrection
 * controller. User events go through run, which drops them once the controller is closed; the
 * answer comes back through changed, which reloads the rows, follows the cursor or closes the
 * window. An event filter on the grid and the buttons catches the action keys before those widgets
 * use them. Grid columns count from 0 here and from 1 in the controller, so the calls add or take
 * away one.
 */
#include "slips/correction/views/slip_correction_view.h"

#include "core/screens/views/icon_folder_picture.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace slips {
namespace {

const QColor kRowBack(40, 148, 255);
const QColor kCurrentRowBack(240, 208, 48);

constexpr int kLeft = 8;
constexpr int kGridTop = 48;
constexpr int kGridHeight = 430;

std::vector<ui::Column> slipColumns()
{
    using ui::Align;
    constexpr auto c = &ui::readOnlyColumn;
    // The order of this list gives the columns their numbers in slipLookUpOf and
    // slipOrderOfColumn: TIME is eleventh here and column 11 there. An inserted or moved column
    // shifts both.
    return {
        c("송장No", "CONO", 46, "", Align::Right),        c("예정No", "CODE", 34, "99", Align::Right),
        c("거래처No", "SCODE", 1, "999999", Align::Left), c("거래처명", "SAHO", 70, "", Align::Left),
        c("현장No", "HCODE", 1, "9999", Align::Left),     c("현장명", "HYUN", 72, "", Align::Left),
        c("배합No", "BCODE", 44, "9-999", Align::Left),   c("배합명", "BHAP", 72, "99-999-99XXX", Align::Left),
        c("출하량", "LUBE", 44, "99.99", Align::Right),   c("출하누계", "NUGE2", 54, "9999.99", Align::Right),
        c("시간", "TIME", 36, "9999", Align::Center),     c("차번", "CNO", 36, "9999", Align::Center),
        c("기사명", "NAME", 48, "", Align::Left),         c("대수", "NUGE1", 32, "9999", Align::Right),
        c("호기", "BNO", 30, "9", Align::Center),         c("골 재", "GOL", 44, "", Align::Left),
        c("시 멘 트", "SIMEN", 44, "", Align::Left),      c("몰탈", "MOLTAL", 30, "9", Align::Center),
        c("몰탈No", "M_BCODE", 44, "9-999", Align::Left), c("몰탈배합", "M_BHAP", 56, "99-999-99XXX", Align::Left),
        c("몰탈량", "MOLLUBE", 40, "9.99", Align::Right), c("구 분", "CHEK_CONT", 36, "", Align::Center),
    };
}

// The slip grid's model: the slip-number cell tells how a row is copied.
class SlipModel final : public ui::RecordTableModel {
public:
    using RecordTableModel::RecordTableModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Other cells and roles fall through to the base model.
        if (role == Qt::ToolTipRole && index.column() == 0)
            return QString::fromUtf8(kSlipNumberTooltip);
        return RecordTableModel::data(index, role);
    }
};

struct ButtonSpec {
    const char* name;
    const char* caption;
    int key;
};

// Each key is the code passed to del_input, so a button and its keyboard shortcut start the same
// action.
constexpr ButtonSpec kButtons[] = {
    {"Command2", "회차발행(F2)", slip_key::ReturnLoad}, {"Command3", "재발행(F3)", slip_key::Reissue},
    {"Command4", "수정발행(F4)", slip_key::Corrected},  {"Command7", "호기수정(F5)", slip_key::UnitSwap},
    {"Command8", "탕수수정(F6)", slip_key::TripMark},   {"Command5", "삭제(Del)", slip_key::Delete},
    {"Command6", "복구(Ins)", slip_key::Restore},
};

// A key code the slip actions take: the actions' own, and Esc (no action there, but the cell and
// the buttons keep it from the window).
bool isSlipActionKey(int code)
{
    return code == 27 || code == slip_key::PeriodReview || !slipActionQuestion(code).empty();
}

} // namespace

SlipCorrectionView::SlipCorrectionView(std::unique_ptr<SlipCorrection> controller, core::Session& session)
    : controller_(std::move(controller))
{
    // Set before the controller is opened, so that the notices sent during open reach the grid.
    controller_->setListener(this);
    build(session);
}

// The controller is a member and outlives this body; detached here, it cannot notify a view that
// is being torn down.
SlipCorrectionView::~SlipCorrectionView() { controller_->setListener(nullptr); }

// Gives the code del_input expects, or 0 for a key without one, such as an arrow.
int SlipCorrectionView::keyCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return slip_key::Delete;
    case Qt::Key_Insert: return slip_key::Restore;
    case Qt::Key_F2: return slip_key::ReturnLoad;
    case Qt::Key_F3: return slip_key::Reissue;
    case Qt::Key_F4: return slip_key::Corrected;
    case Qt::Key_F5: return slip_key::UnitSwap;
    case Qt::Key_F6: return slip_key::TripMark;
    default: break;
    }
    const QString text = event.text();
    // Printable ASCII starts at 32, so a typed character cannot be taken for Delete (7) or Restore
    // (22). Case is kept.
    if (text.size() == 1 && text[0].unicode() < 128 && text[0].isPrint())
        return text[0].unicode(); // "M" 77, "m" 109
    return 0;
}

void SlipCorrectionView::build(core::Session& session)
{
    setObjectName(core::kSlipCorrectionScreen);
    setWindowTitle(QString::fromUtf8(kSlipCorrectionCaption));
    // A title bar without a close button: the window is left through the quit button, Esc or an
    // action that releases the screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(kLeft * 2 + 960, 540);

    QLabel* title = ui::placedLabel(kSlipCorrectionCaption, this, kLeft, 6, 200, 34);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    title->setFont(big);
    label4_ = ui::placedLabel(kSlipCorrectionHint, this, 220, 16, 520);
    label4_->setObjectName("Label4");
    // A label has no click signal of its own, so eventFilter watches for the mouse press.
    label4_->installEventFilter(this);

    command1_ = new QPushButton(this);
    command1_->setObjectName("Command1");
    command1_->setIcon(core::iconFolderPicture(session, "quit.ico", QStyle::SP_DialogCloseButton, command1_));
    command1_->setIconSize(QSize(28, 28));
    command1_->setToolTip(QString::fromUtf8(kSlipQuitTooltip));
    command1_->setGeometry(kLeft + 960 - 44, 2, 44, 42);
    command1_->installEventFilter(this);
    connect(command1_, &QPushButton::clicked, this, [this] { run("Command1.Click", [this] { controller_->quit(); }); });

    model_ = new SlipModel(slipColumns(), this);
    model_->setRowStyle([](const dbf::Record&, int, bool) { return ui::CellStyle{{}, kRowBack, true}; });
    model_->setCurrentRowStyle({{}, kCurrentRowBack, true});
    // The area is named by its number because the view is built before open fills the work copy,
    // and later refills close and reopen that area.
    model_->showArea(session.areas, core::area::kSlipWorkCopy.number);

    ui::GridOptions options;
    grid1_ = new ui::RecordGrid(model_, options, this);
    grid1_->setObjectName("Grid1");
    grid1_->setToolTip(QString::fromUtf8(kSlipGridTooltip));
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont bold = grid1_->font();
    bold.setBold(true);
    grid1_->horizontalHeader()->setFont(bold);
    // The customer and site codes are one pixel wide: hidden, still there to double-click.
    grid1_->horizontalHeader()->setMinimumSectionSize(1);
    // Counted from 0: these are SCODE and HCODE, columns 3 and 5 of the controller, and both have
    // a look-up.
    for (const int column : {2, 4})
        grid1_->setColumnWidth(column, 1);
    grid1_->setGeometry(kLeft, kGridTop, 960, kGridHeight);
    grid1_->installEventFilter(this);

    connect(grid1_, &ui::RecordGrid::currentRowChanged, this, [this](int row) {
        const std::uint32_t recno = model_->recnoAt(row);
        // A row without a record gives 0 and leaves the work copy's cursor alone.
        if (recno != 0)
            run("Grid1.AfterRowColChange", [this, recno] { controller_->rowChanged(recno); });
    });
    // The keys typed in the grid always reach the slip-number cell of the current row.
    connect(grid1_, &ui::RecordGrid::currentCellChanged, this, [this](int, int column) {
        // Put off until the current event is done, because moving the cell inside its own change
        // signal would re-enter the grid. The move lands on column 0, which this test lets pass,
        // so it does not repeat.
        if (column > 0)
            QTimer::singleShot(0, this, [this] { toSlipNumberCell(); });
    });
    connect(grid1_, &ui::RecordGrid::headerClicked, this,
            [this](int column) { run("Header.Click", [this, column] { controller_->headerClicked(column + 1); }); });
    // The cursor goes to the clicked row first, since lookUp reads the field from the work copy's
    // current record.
    connect(grid1_, &ui::RecordGrid::cellDoubleClicked, this, [this](int row, int column) {
        const std::uint32_t recno = model_->recnoAt(row);
        run("Column.DblClick", [this, recno, column] {
            controller_->rowChanged(recno);
            controller_->lookUp(column + 1);
        });
    });
    connect(grid1_, &ui::RecordGrid::cellRightClicked, this, [this](int row, int column) {
        if (column != 0)
            return;
        const std::uint32_t recno = model_->recnoAt(row);
        // The same order as for the double-click: copyRow copies whatever record the cursor is on.
        run("Column1.Text1.RightClick", [this, recno] {
            controller_->rowChanged(recno);
            controller_->copyRow();
        });
    });

    int x = kLeft;
    for (const ButtonSpec& spec : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(spec.caption), this);
        button->setObjectName(spec.name);
        button->setGeometry(x, kGridTop + kGridHeight + 12, 128, 34);
        button->installEventFilter(this);
        const int nkey = spec.key;
        connect(button, &QPushButton::clicked, this, [this, nkey] { key(nkey); });
        // Kept so that actionButton can find the button by its code and eventFilter can recognise
        // it.
        actions_.push_back({nkey, button});
        // Buttons 128 wide with gaps of 8. The seven start at 8 and the last ends at 8 + 6 * 136 +
        // 128 = 952, within the grid's right edge at 968.
        x += 136;
    }
}

QPushButton* SlipCorrectionView::actionButton(int nkey) const
{
    for (const Action& a : actions_)
        if (a.key == nkey)
            return a.button;
    // No button carries this code; the period review, for one, starts from the label instead.
    return nullptr;
}

bool SlipCorrectionView::openScreen()
{
    // On false the view is left without focus or current cell, and the caller decides what
    // follows.
    if (!controller_->open())
        return false;
    grid1_->setFocus();
    toSlipNumberCell();
    return true;
}

void SlipCorrectionView::run(const char* statement, const std::function<void()>& action)
{
    // Events can still arrive between the release and the end of the window, for instance from a
    // queued click; they are dropped here.
    if (controller_->closed())
        return;
    controller_->handle(statement, action);
}

void SlipCorrectionView::key(int nkey)
{
    run("del_input", [this, nkey] { controller_->key(nkey); });
}

void SlipCorrectionView::toSlipNumberCell()
{
    // The call may come from the queued timer, after the window has begun to close.
    if (closing_)
        return;
    const int row = model_->currentRow();
    if (row < 0)
        return;
    const QModelIndex at = model_->index(row, 0);
    // Skipped when the cell is already current, so that no needless change signal is raised.
    if (grid1_->currentIndex() != at)
        grid1_->setCurrentIndex(at);
}

void SlipCorrectionView::changed(SlipCorrectionChange change)
{
    switch (change) {
    case SlipCorrectionChange::Rows: model_->reload(); break;
    case SlipCorrectionChange::CurrentRow:
        // The model follows the cursor first, as toSlipNumberCell takes its row from the model's
        // current row.
        model_->followAreaCursor();
        toSlipNumberCell();
        // Not while a screen opened from here (the slip entry form, the period review) has it.
        if (isVisible() && isEnabled() && !closing_)
            grid1_->setFocus();
        break;
    case SlipCorrectionChange::SortMark:
        // Before the first header click nothing is marked, which the model takes as -1; after a
        // click on column 11 it gets 10.
        model_->markSortColumn(controller_->sortColumnMarked() ? controller_->sortColumn() - 1 : -1,
                               ui::SortMark::ColumnAndHeader);
        break;
    case SlipCorrectionChange::Closed:
        // Must be set before close(), which sends the close event at once; closeEvent would
        // otherwise ignore it.
        closing_ = true;
        close();
        break;
    }
}

bool SlipCorrectionView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label4_ && event->type() == QEvent::MouseButtonPress) {
        key(slip_key::PeriodReview);
        return true;
    }
    // The label is left out: it is filtered for the mouse press alone.
    const bool passesKeys = watched == grid1_ || watched == command1_
        || std::any_of(actions_.begin(), actions_.end(), [watched](const Action& a) { return a.button == watched; });
    if (passesKeys && event->type() == QEvent::KeyPress) {
        const int code = keyCode(*static_cast<QKeyEvent*>(event));
        // Only codes the actions know are taken. Others, such as the arrow keys, go on to the
        // widget, so the grid can still be moved through.
        if (isSlipActionKey(code)) {
            key(code);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SlipCorrectionView::keyPressEvent(QKeyEvent* event)
{
    // Reached when the focus is on neither the grid nor a button, since eventFilter takes Esc from
    // those and sends it to del_input as 27.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        run("KeyPress 27", [this] { controller_->escape(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void SlipCorrectionView::closeEvent(QCloseEvent* event)
{
    // A close request from elsewhere, such as the window system, is ignored: the window goes only
    // after the controller's release, which has lowered the plant event flags.
    if (closing_)
        event->accept();
    else
        event->ignore();
}

} // namespace slips
