/*
 * Puts the rows of the day slip work area in an editable grid and passes cell edits, clicks and
 * keys on to the DaySlipList the window owns. The list answers through changed(), which refreshes
 * the total, the method option and, depending on the change, the rows. Rows travel between grid
 * and list as record numbers, because a grid row is merely a position in the order shown. Leaving
 * a time or volume cell also calls the list, so cursor moves have effects beyond the display.
 */
#include "plant/day_list/views/day_slip_list_view.h"

#include "core/screens/views/icon_folder_picture.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/settings/views/column_grid.h"
#include "plant/printout/views/qt_printout_windows.h"
#include "platform/text/number_format.h"
#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace plant {

DaySlipListView::DaySlipListView(std::unique_ptr<DaySlipList> list, core::Session& session)
    : list_(std::move(list)), session_(session)
{
    // changed() uses grid_, total_ and both options without null checks, so nothing that notifies
    // may run on the list until the constructor has made them all.
    list_->setListener(this);
    setObjectName(QString::fromStdString(std::string(list_->formName())));
    setWindowTitle(QString::fromStdString(list_->caption()));
    resize(1000, 600);

    ui::placedLabel("송장 입력", this, 10, 8, 120);
    ui::placedLabel("표면수(%) 입력", this, 420, 30, 120);
    ui::placedLabel("입도율 입력(%)", this, 600, 30, 120);
    grid_ = columnGrid(
        DaySlipList::columns(), {true, true, 52},
        [this](std::uint32_t recno, int column, const QString& typed) {
            return list_->storeCell(recno, column, typed.toStdString());
        },
        this);
    grid_->setObjectName("Grid1");
    grid_->setGeometry(10, 52, 980, 480);
    grid_->installEventFilter(this);
    connect(grid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Column 0 holds the delete mark, so a click there switches it; clicks in other columns
        // just move the cursor.
        if (index.column() == 0)
            list_->toggleDeleteMark(grid_->recordModel()->recnoAt(index.row()));
    });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Sections 1 to 6 sort, and the list counts them from 0: a click on section 3 calls
        // headerClicked(2). When that succeeds the cursor goes to the top row of the same column.
        if (section < 1 || section > 6)
            return;
        if (list_->headerClicked(section - 1))
            grid_->setCurrentIndex(grid_->recordModel()->index(0, section));
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                // Nothing is left when there was no cell before or the cell is the same, and
                // cursor moves during the quit must not start the time or volume work again.
                if (quitting_ || !before.isValid() || (now.column() == before.column() && now.row() == before.row()))
                    return;
                const std::uint32_t recno = grid_->recordModel()->recnoAt(before.row());
                if (recno == 0)
                    return;
                // The list's column numbers start after the two leading grid columns, hence
                // kLeading is added: list column 3 would be grid column 5.
                if (before.column() == kLeading + DaySlipList::kTimeColumn)
                    list_->timeLeft(recno);
                else if (before.column() == kLeading + DaySlipList::kVolumeColumn)
                    list_->volumeLeft();
            });

    ui::placedLabel("총 루베(M3)", this, 10, 544, 90);
    total_ = ui::displayBox(this, 100, 542, 100, Qt::AlignRight);
    total_->setObjectName("Text1");
    ui::placedLabel("표면수 보정 방법", this, 230, 544, 110);
    auto* methods = new QButtonGroup(this);
    const char* names[] = {"표건방법", "습윤방법"};
    // Methods count from 1 and the array from 0: method 2 sits at x = 340 + 90 = 430, has button
    // id 2 and is kept in methods_[1].
    for (int m = 1; m <= 2; ++m) {
        auto* option = new QRadioButton(QString::fromUtf8(names[m - 1]), this);
        option->setObjectName(QString("Option%1").arg(m));
        option->setGeometry(340 + (m - 1) * 90, 542, 88, 24);
        methods->addButton(option, m);
        methods_[static_cast<std::size_t>(m - 1)] = option;
    }
    // idClicked comes from a user's click and not from setChecked(), so changed() can set the
    // option without calling methodChosen() back.
    connect(methods, &QButtonGroup::idClicked, this, [this](int m) { list_->methodChosen(m); });
    auto* print = new QPushButton("인쇄", this);
    print->setObjectName("Command2");
    print->setGeometry(560, 540, 80, 28);
    connect(print, &QPushButton::clicked, this, [this] {
        QtPrintoutWindows windows(this);
        list_->print(windows);
    });
    quit_ = new QPushButton(this);
    quit_->setObjectName("Command1");
    quit_->setIcon(core::iconFolderPicture(session_, "quit.ico", QStyle::SP_DialogCloseButton, quit_));
    quit_->setToolTip("출하관리 프로그램을 끝냄니다.");
    quit_->setGeometry(940, 4, 40, 36);
    connect(quit_, &QPushButton::clicked, this, [this] { askQuit(); });
}

// The list is a member and outlives this body, so the listener is taken off while both objects
// still exist; a later notice would reach a half-destroyed window.
DaySlipListView::~DaySlipListView() { list_->setListener(nullptr); }

bool DaySlipListView::openScreen()
{
    if (!list_->open())
        return false;
    grid_->setFocus();
    return true;
}

std::uint32_t DaySlipListView::currentRecno() const
{
    // 0 stands for no current row; eventFilter() relies on it to skip the Enter actions.
    return grid_->currentIndex().isValid() ? grid_->recordModel()->recnoAt(grid_->currentIndex().row()) : 0;
}

void DaySlipListView::changed(DayListChange change)
{
    total_->setText(QString::fromStdString(text::str(list_->total(), 9, 2)));
    // moistureMethod() must be 1 or 2 here, since it is used unchecked as an index into the two
    // options.
    methods_[static_cast<std::size_t>(list_->moistureMethod() - 1)]->setChecked(true);
    // The area is bound anew on Everything, or when the model shows another area, as before the
    // first notice; Rows and Refused reread the area already bound. Other changes touch the total
    // and the option alone.
    if (change == DayListChange::Everything || grid_->recordModel()->shownArea() != core::area::kPlantDaySlips.number)
        grid_->recordModel()->showArea(session_.areas, core::area::kPlantDaySlips.number);
    else if (change == DayListChange::Rows || change == DayListChange::Refused)
        grid_->recordModel()->reload();
    // This must follow the reload, because rowOf() looks the record up in the rows now shown. The
    // cursor returns to the refused row's mix code so it can be typed again.
    if (change == DayListChange::Refused && list_->refusedRow()) {
        const int row = grid_->recordModel()->rowOf(*list_->refusedRow());
        if (row >= 0)
            grid_->setCurrentIndex(grid_->recordModel()->index(row, kLeading + DaySlipList::kMixCodeColumn));
        grid_->setFocus();
    }
}

void DaySlipListView::askQuit()
{
    if (list_->quitAsked()) {
        // Set before close() so that cursor changes while the window goes down are ignored by the
        // currentChanged handler.
        quitting_ = true;
        close();
    }
}

void DaySlipListView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        askQuit();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DaySlipListView::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    QWidget::closeEvent(event);
}

bool DaySlipListView::eventFilter(QObject* watched, QEvent* event)
{
    // While a cell is being edited its keys belong to the editor, so they pass through untouched.
    if (watched != grid_ || event->type() != QEvent::KeyPress || grid_->isEditing())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QModelIndex at = grid_->currentIndex();
    const std::uint32_t recno = currentRecno();
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && recno != 0) {
        if (at.column() == kLeading + DaySlipList::kMixCodeColumn) {
            list_->mixCodeEntered(recno, grid_->recordModel()->recordAt(at.row()).text("BCODE"));
            return true;
        }
        if (at.column() == kLeading + DaySlipList::kTimeColumn) {
            // Enter runs the time work with the cursor staying in the cell; leaving the cell
            // afterwards runs it once more through the currentChanged handler.
            list_->timeLeft(recno);
            return true;
        }
    }
    // Down on the last row appends: with 12 rows that is row 11. The cursor then goes to the new
    // record's row in the same column, wherever the order has placed it.
    if (key->key() == Qt::Key_Down && at.isValid() && at.row() == grid_->recordModel()->rowCount() - 1) {
        if (const auto added = list_->appendRow(recno)) {
            const int row = grid_->recordModel()->rowOf(*added);
            if (row >= 0)
                grid_->setCurrentIndex(grid_->recordModel()->index(row, at.column()));
        }
        // Consumed even when no row was added, so the grid does not handle the same key as well.
        return true;
    }
    return false;
}

} // namespace plant
