/*
 * Lays out the period review window and carries events between its widgets and the PeriodReview
 * controller. Button, grid and date box actions go through review_->handle with an event name and
 * a callback; results come back through changed(), which refills the boxes, totals or grids. Both
 * grids read the work copies from the session's areas, and rows are passed on by record number,
 * since a row's position changes with the order. Two flags hold back events the window causes
 * itself: following_ while a grid reloads, closing_ once closing has begun.
 */
#include "slips/period_review/views/period_review_window.h"

#include "core/screens/views/icon_folder_picture.h"
#include "core/session/session.h"
#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QHelpEvent>
#include <QToolTip>

#include <stdexcept>
#include <string>

namespace slips {
namespace {

using Box = PeriodReview::Box;

const QColor kNothingLeft(0, 128, 64);
const QColor kLeftByName(215, 215, 255);
const QColor kLeftVolume(255, 128, 255);
// This colour and kShipped are for text; the other five fill the cell behind it.
const QColor kNothingShipped(255, 255, 255);
const QColor kShipped(0, 0, 0);
const QColor kHighlightedRow(240, 208, 48);
const QColor kOtherRow(40, 148, 255);

// Widths pair with kScheduleColumns and kSlipColumns by position, so a column moved there needs
// its width moved here.
constexpr int kScheduleWidths[] = {30, 54, 104, 40, 112, 48, 48, 46, 76, 56, 56, 56, 36, 40, 70};
constexpr int kSlipWidths[] = {46, 36, 56, 66, 36, 66, 36, 40, 50, 32, 44, 50, 40, 40, 46, 50, 40, 50, 40, 28};

// Schedule grid columns (from 0) that the colour rules paint.
constexpr int kCustomerColumn = 2, kSiteColumn = 4, kShippedColumn = 10, kRemainingColumn = 11;

// Colours a schedule cell from the entry's CH and JAN. With CH 0 and JAN 12, customer and site are
// white on pale blue, the shipped cell has white text and the remaining cell is pink. Once JAN
// reaches 0, customer, site and remaining turn green.
ui::CellStyle scheduleCellStyle(const dbf::Record& entry, int column)
{
    // A negative remainder, more shipped than planned, counts as nothing left too.
    const bool nothingLeft = entry.number("JAN") <= text::Decimal(0);
    const QColor text = entry.number("CH").isZero() ? kNothingShipped : kShipped;
    switch (column) {
    case kCustomerColumn:
    case kSiteColumn: return {text, nothingLeft ? kNothingLeft : kLeftByName, false};
    case kShippedColumn: return {text, std::nullopt, false};
    case kRemainingColumn: return {std::nullopt, nothingLeft ? kNothingLeft : kLeftVolume, false};
    default: return {};
    }
}

// Both array lengths are deduced, so a column table and a width table of different lengths stop
// the build instead of reading past the shorter one.
template <std::size_t N, std::size_t M>
std::vector<ui::Column> columnsOf(const std::array<SlipColumn, N>& table, const int (&widths)[M], bool readOnly)
{
    static_assert(N == M);
    std::vector<ui::Column> columns;
    for (std::size_t i = 0; i < N; ++i) {
        ui::Column c;
        c.caption = table[i].header;
        c.field = table[i].field;
        c.width = widths[i];
        c.readOnly = readOnly;
        columns.push_back(std::move(c));
    }
    return columns;
}

// The parent owns the box. Its object name matters beyond lookup: eventFilter builds the
// "LostFocus" event name from it.
QLineEdit* box(QWidget* parent, const char* name, int x, int y, int w, int length)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, w, 22);
    edit->setMaxLength(length);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int x, int y, int w)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setGeometry(x, y, w, 32);
    return b;
}

} // namespace

// The review must be moved in first: the build steps read its form and session to decide what to
// create.
PeriodReviewWindow::PeriodReviewWindow(std::unique_ptr<PeriodReview> review, core::Session& session)
    : review_(std::move(review))
{
    review_->setListener(this);
    setObjectName(review_->form().formName);
    setWindowTitle(QString::fromUtf8(kPeriodReviewCaption));
    resize(970, 640);
    buildDateBoxes();
    buildGrids();
    buildButtons(session);
}

// review_ is destroyed after this body has run, so the listener is taken off first; a change
// announced later would reach a window already being torn down.
PeriodReviewWindow::~PeriodReviewWindow() { review_->setListener(nullptr); }

void PeriodReviewWindow::buildDateBoxes()
{
    QLabel* title = ui::placedLabel("확인 할 날자", this, 10, 9, 90);
    title->setEnabled(false);
    // Year, month and day of the start, then of the end. The position in boxes_ is cast to
    // PeriodReview::Box elsewhere, so this order must match that enumeration. The second half
    // starts at index 3 and x = 350.
    const char* names[] = {"Text24", "Text25", "Text26", "Text8", "Text7", "Text6"};
    for (int half = 0; half < 2; ++half) {
        const int x = 100 + half * 250;
        const auto at = static_cast<std::size_t>(half * 3);
        boxes_[at] = box(this, names[at], x, 8, 48, 4);
        ui::placedLabel("년", this, x + 50, 9, 16);
        boxes_[at + 1] = box(this, names[at + 1], x + 68, 8, 30, 2);
        ui::placedLabel("월", this, x + 100, 9, 16);
        boxes_[at + 2] = box(this, names[at + 2], x + 118, 8, 30, 2);
        ui::placedLabel("일", this, x + 150, 9, 16);
        ui::placedLabel(half == 0 ? "부터" : "까지", this, x + 170, 9, 36);
    }
    for (QLineEdit* b : boxes_)
        b->installEventFilter(this);

    text1_ = ui::displayBox(this, 610, 8, 350);
    text1_->setObjectName("Text1");

    const char* captions[] = {"총예정량(m3)", "총출하량(m3)", "잔량(m3)", "출하율(%)"};
    // Planned, shipped, remaining, rate: changed() fills totals_ by the same positions.
    const char* totalNames[] = {"Text2", "Text3", "Text4", "Text5"};
    for (std::size_t i = 0; i < 4; ++i) {
        const int x = 10 + static_cast<int>(i) * 190;
        ui::placedLabel(captions[i], this, x, 41, 86);
        totals_[i] = ui::displayBox(this, x + 88, 40, 90, Qt::AlignRight);
        totals_[i]->setObjectName(totalNames[i]);
    }
}

// Each model is tied to a work area by number and shows the copy held there. The schedule is read
// only; slips are edited in place, so a failed write needs a handler here.
void PeriodReviewWindow::buildGrids()
{
    core::Session& session = review_->session();
    const PeriodReviewForm& form = review_->form();

    auto* schedule = new ui::RecordTableModel(columnsOf(kScheduleColumns, kScheduleWidths, true), this);
    schedule->setCellStyle(
        [](const dbf::Record& entry, int, int column, bool) { return scheduleCellStyle(entry, column); });
    schedule->setCurrentRowStyle({});
    schedule->showArea(session.areas, form.scheduleCopy.number);
    grid3_ = new ui::RecordGrid(schedule, ui::GridOptions{}, this);
    grid3_->setObjectName("Grid3");
    grid3_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid3_->setGeometry(10, 70, 950, 230);
    grid3_->horizontalHeader()->setSectionsClickable(false);

    auto* slips = new ui::RecordTableModel(columnsOf(kSlipColumns, kSlipWidths, false), this);
    if (form.currentRowColours) {
        // The lit row is found by record number, so the highlight stays with its slip when the
        // order changes.
        slips->setRowStyle([this, slips](const dbf::Record&, int row, bool) {
            const bool lit = slips->recnoAt(row) == review_->highlightedSlip();
            return ui::CellStyle{std::nullopt, lit ? kHighlightedRow : kOtherRow, false};
        });
        slips->setCellStyle([this](const dbf::Record&, int, int column, bool) {
            // Grid columns count from 0 and the controller's from 1, here and in the click
            // handlers below.
            return ui::CellStyle{std::nullopt, std::nullopt, column + 1 == review_->sortColumn()};
        });
        // The highlight belongs to the controller and need not be the grid's current row, so the
        // current row gets no style of its own.
        slips->setCurrentRowStyle({});
    }
    slips->showArea(session.areas, form.slipCopy.number);
    // The error is thrown again inside handle, so a failed cell write takes the same path as a
    // failure in another event. Only its message is carried over, not its type.
    slips->setWriteFailureHandler([this](const std::exception& error) {
        const std::string what = error.what();
        review_->handle("Grid1.Valid", [&what] { throw std::runtime_error(what); });
    });
    grid1_ = new ui::RecordGrid(slips, ui::GridOptions{}, this);
    grid1_->setObjectName("Grid1");
    grid1_->setToolTip(QStringLiteral("헤더를 클릭하면 그 순으로 정렬됩니다."));
    grid1_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid1_->setGeometry(10, 306, 950, 280);
    // Key presses arrive at the grid itself, tool tip events at the viewports, so both kinds of
    // object are watched.
    grid1_->installEventFilter(this);
    grid1_->viewport()->installEventFilter(this);
    grid3_->viewport()->installEventFilter(this);

    connect(grid1_, &ui::RecordGrid::headerClicked, this, [this](int column) {
        review_->handle("Grid1.Header.Click", [this, column] { review_->sortSlips(column + 1); });
    });
    connect(grid1_, &ui::RecordGrid::currentRowChanged, this, [this, slips](int row) {
        // A reload in showRows also moves the current row; without this test that would return to
        // the controller as a move by the user. A negative row means there is no current row.
        if (following_ || row < 0)
            return;
        const std::uint32_t recno = slips->recnoAt(row);
        review_->handle("Grid1.AfterRowColChange", [this, recno] { review_->slipMoved(recno); });
    });
    connect(grid1_, &ui::RecordGrid::cellDoubleClicked, this, [this, slips](int row, int column) {
        // The record number is read before the controller runs, because a reload there could put
        // another record in this row.
        const std::uint32_t recno = slips->recnoAt(row);
        review_->handle("Grid1.DblClick",
                        [&] { review_->slipCellClicked(recno, column + 1, PeriodReview::Click::Double); });
    });
    connect(grid1_, &ui::RecordGrid::cellRightClicked, this, [this, slips](int row, int column) {
        const std::uint32_t recno = slips->recnoAt(row);
        review_->handle("Grid1.RightClick",
                        [&] { review_->slipCellClicked(recno, column + 1, PeriodReview::Click::Right); });
    });
    connect(grid3_, &ui::RecordGrid::cellDoubleClicked, this, [this, schedule](int row, int column) {
        const std::uint32_t recno = schedule->recnoAt(row);
        review_->handle("Grid3.DblClick",
                        [&] { review_->scheduleCellClicked(recno, column + 1, PeriodReview::Click::Double); });
    });
    connect(grid3_, &ui::RecordGrid::cellRightClicked, this, [this, schedule](int row, int column) {
        const std::uint32_t recno = schedule->recnoAt(row);
        review_->handle("Grid3.RightClick",
                        [&] { review_->scheduleCellClicked(recno, column + 1, PeriodReview::Click::Right); });
    });
}

void PeriodReviewWindow::buildButtons(core::Session& session)
{
    command2_ = button(this, "Command2", "일보 인쇄", 10, 598, 100);
    connect(command2_, &QPushButton::clicked, this,
            [this] { review_->handle("Command2.Click", [this] { review_->printDailyReport(); }); });
    // These two are created together or not at all, so openScreen tests command5_ for both.
    // Command5 is unit 1 and Command3 unit 2.
    if (review_->form().plantUnitButtons) {
        command5_ = button(this, "Command5", "동하중(1)관리", 120, 598, 110);
        command3_ = button(this, "Command3", "동하중(2)관리", 240, 598, 110);
        connect(command5_, &QPushButton::clicked, this,
                [this] { review_->handle("Command5.Click", [this] { review_->openPlantUnit(1); }); });
        connect(command3_, &QPushButton::clicked, this,
                [this] { review_->handle("Command3.Click", [this] { review_->openPlantUnit(2); }); });
    }
    if (review_->form().adHocSlipButton) {
        command6_ = button(this, "Command6", "송장임의발행", 360, 598, 110);
        connect(command6_, &QPushButton::clicked, this,
                [this] { review_->handle("Command6.Click", [this] { review_->issueAdHocSlip(); }); });
    }
    command1_ = new QPushButton(this);
    command1_->setObjectName("Command1");
    command1_->setIcon(core::iconFolderPicture(session, "quit.ico", QStyle::SP_DialogCloseButton, command1_));
    command1_->setIconSize(QSize(28, 28));
    command1_->setGeometry(912, 592, 48, 44);
    connect(command1_, &QPushButton::clicked, this, [this] { quit(PeriodReview::QuitWay::Button); });
}

bool PeriodReviewWindow::openScreen()
{
    // A window of its own or a sub-window: a title, neither close box nor maximise button.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Inside an MDI area the sub-window carries the title bar, so the flags must go to it and not
    // to this widget.
    QWidget* frame = this;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame = sub, flags |= Qt::SubWindow;
    else
        flags |= Qt::Window;
    // Qt hides a widget when its window flags are set, so visibility is noted first and restored
    // afterwards.
    const bool shown = frame->isVisible();
    frame->setWindowFlags(flags);
    if (shown)
        frame->show();

    if (command5_) {
        command5_->setVisible(review_->unitButtonShown(1));
        command3_->setVisible(review_->unitButtonShown(2));
    }
    return review_->open();
}

// Refills a grid and puts it on the area's current record. The reload comes first, so that the
// cursor's record is among the rows when the grid looks for it; following_ covers both steps, as
// either may change the current row.
void PeriodReviewWindow::showRows(ui::RecordGrid* grid)
{
    following_ = true;
    grid->recordModel()->reload();
    grid->recordModel()->followAreaCursor();
    following_ = false;
}

void PeriodReviewWindow::changed(PeriodReviewChange change)
{
    switch (change) {
    case PeriodReviewChange::DateBoxes:
        // setText causes no loss of focus, so writing the boxes back does not call boxLeft again.
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            boxes_[i]->setText(QString::fromStdString(review_->box(static_cast<Box>(i))));
        break;
    case PeriodReviewChange::Status: text1_->setText(QString::fromStdString(review_->statusText())); break;
    case PeriodReviewChange::Loaded: {
        const PeriodTotals& t = review_->totals();
        const std::string texts[] = {t.plannedText(), t.shippedText(), t.remainingText(), t.rateText()};
        for (std::size_t i = 0; i < 4; ++i)
            totals_[i]->setText(QString::fromStdString(texts[i]));
        // A fresh load drops the old sort mark; -1 stands for no column. The next SlipOrder change
        // sets it again.
        grid1_->recordModel()->markSortColumn(-1, ui::SortMark::None);
        showRows(grid3_);
        showRows(grid1_);
        break;
    }
    case PeriodReviewChange::SlipOrder:
        // Sort column 8 marks grid column 7. The form with row colours marks just the header here,
        // because its cell style already sets off the sorted column.
        grid1_->recordModel()->markSortColumn(review_->sortColumn() - 1,
                                              review_->form().currentRowColours ? ui::SortMark::HeaderOnly
                                                                                : ui::SortMark::ColumnAndHeader);
        showRows(grid1_);
        break;
    case PeriodReviewChange::SlipRows: showRows(grid1_); break;
    // The rows are unchanged, so a repaint is enough: the row style asks for the highlighted slip
    // again.
    case PeriodReviewChange::Highlight: grid1_->viewport()->update(); break;
    }
}

// Beside the last column the column number is -1: the slip grid then gives its general tip, the
// schedule grid none.
QString PeriodReviewWindow::cellToolTip(const ui::RecordGrid* grid, int column) const
{
    if (grid == grid1_)
        return column == 0 ? QStringLiteral("추가 하려면 오른쪽 마우스를 클릭하세요") : grid1_->toolTip();
    switch (column) {
    case 5: return QStringLiteral("우측 마우스를 클릭하면 골재관리 화면이 표시됩니다!!!");
    case 6: return QStringLiteral("우측 마우스를 클릭하면 시멘트관리 화면이 표시됩니다!!!");
    case 7: return QStringLiteral("우측 마우스를 클릭하면 배합관리 화면이 표시됩니다!!!");
    default: return {};
    }
}

// Returning true keeps an event from the watched widget; false lets the widget handle it as usual.
bool PeriodReviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && (watched == grid1_->viewport() || watched == grid3_->viewport())) {
        const ui::RecordGrid* grid = watched == grid1_->viewport() ? grid1_ : grid3_;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = cellToolTip(grid, grid->columnAt(help->pos().x()));
        // An empty tip must hide the one still showing from a neighbouring column.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, grid->viewport());
        return true;
    }
    if (watched == grid1_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // With 5 rows this is 4. In an empty grid it is -1, which equals the row of an invalid
        // current index, so Down there also asks for a new slip.
        const int last = grid1_->model()->rowCount() - 1;
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier && !grid1_->isEditing()
            && grid1_->currentIndex().row() == last) {
            // Read right after handle, so the callback must have run by then. It stays false if no
            // slip was added, and the grid then treats the key normally; true swallows the key, so
            // the grid does not move once more.
            bool added = false;
            review_->handle("Grid1.KeyPress", [&] { added = review_->moveDownFromLastSlip(); });
            return added;
        }
        return false;
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (watched != boxes_[i])
            continue;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Moving the focus raises FocusOut on this box, so Enter hands the value over by
                // the same path as Tab or a click elsewhere.
                focusNextChild();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && !closing_) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening a popup menu is not leaving the box, so a
            // half-typed date is not handed over.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            // Copied before the call, because boxLeft may rewrite the boxes through changed().
            const std::string typed = boxes_[i]->text().toStdString();
            review_->handle(boxes_[i]->objectName().toStdString() + ".LostFocus",
                            [this, i, &typed] { review_->boxLeft(static_cast<Box>(i), typed); });
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

// Qt passes a key press up to this widget when the focused child ignores it, so an Esc consumed by
// a cell editor does not quit the review.
void PeriodReviewWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        quit(PeriodReview::QuitWay::Esc);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Button and Esc share one event name; `way` tells the controller which it was. The window stays
// open unless the controller confirms, and a callback that fails leaves confirmed false.
void PeriodReviewWindow::quit(PeriodReview::QuitWay way)
{
    bool confirmed = false;
    review_->handle("Command1.Click", [&] { confirmed = review_->quit(way); });
    if (!confirmed)
        return;
    // Set before close(), so that a date box losing focus during closing does not start another
    // boxLeft.
    closing_ = true;
    close();
}

void PeriodReviewWindow::closeEvent(QCloseEvent* event)
{
    // Set here too, since the host can close the window without going through quit().
    closing_ = true;
    review_->handle("Destroy", [this] { review_->closed(); });
    QWidget::closeEvent(event);
}

} // namespace slips
