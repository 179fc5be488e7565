/*
 * Builds the settings window and hands the user's input to the SettingsForm it owns, which reports
 * back through changed() with the part to redraw. The constructor makes four of the five grids;
 * makeMixDesignGrid makes the fifth on the first reload, because its columns come from the form.
 * openScreen opens the form, and reloadGrids ties each grid to its work area in the session.
 * eventFilter catches the focus leaving the date and series boxes and the Down key on a grid's
 * last row. Closing by any route passes through closeEvent, which tells the form once.
 */
#include "plant/settings/views/settings_form_view.h"

#include "core/screens/screen_names.h"
#include "core/screens/views/icon_folder_picture.h"
#include "core/session/session.h"
#include "plant/settings/views/bound_grid_model.h"
#include "plant/settings/views/column_grid.h"
#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <map>

namespace plant {
namespace {

// These grids get an extra column 0 for the delete mark, so their data starts at column 1.
// makeGrid and the jump to a new mix design both rely on that.
bool hasDeleteMarks(SettingsGrid grid) { return grid == SettingsGrid::BatchSplits || grid == SettingsGrid::MixDesigns; }

// The constructor also uses this width to place the captions above Grid4, so grid and captions
// stay aligned only while both take it from here.
int columnWidth(SettingsGrid grid)
{
    switch (grid) {
    case SettingsGrid::BatchSplits: return 36;
    case SettingsGrid::TimeBands: return 42;
    default: return 44;
    }
}

} // namespace

SettingsFormView::SettingsFormView(std::unique_ptr<SettingsForm> form, core::Session& session)
    : form_(std::move(form)), session_(session)
{
    // Registered before any widget exists: changed() uses the boxes and buttons without a null
    // check, so the form must not call it until this constructor has finished.
    form_->setListener(this);
    setObjectName(QString::fromStdString(form_->unit().settingsForm()));
    setWindowTitle(QString::fromStdString(form_->caption()));
    resize(1280, 760);

    ui::placedLabel("작업 일자", this, 10, 10, 70);
    workDate_ = new QLineEdit(this);
    workDate_->setObjectName("Text5");
    workDate_->setGeometry(80, 8, 100, 22);
    // A 0 in a Qt mask admits a digit without requiring one, so a box left blank still gives
    // workDateLeft the separators, "..".
    workDate_->setInputMask("0000.00.00");
    workDate_->installEventFilter(this);
    ui::placedLabel("오 늘", this, 190, 10, 40);
    today_ = ui::displayBox(this, 230, 8, 100);
    today_->setObjectName("Text6");
    today_->setEnabled(false);
    ui::placedLabel("인쇄", this, 340, 10, 40);

    series_ = new QComboBox(this);
    series_->setObjectName("mda_Cbo");
    for (const std::string& s : session_.g.amsx)
        series_->addItem(QString::fromStdString(s));
    series_->setGeometry(390, 8, 50, 22);
    series_->installEventFilter(this);
    ui::placedLabel("번배합", this, 444, 10, 50);
    // activated comes only from a choice by the user. The setCurrentText calls in changed() do not
    // raise it, so a refresh cannot loop back into seriesClicked.
    connect(series_, &QComboBox::activated, this, [this](int) {
        if (form_->seriesClicked(series_->currentText().toStdString()))
            grid(SettingsGrid::MixDesigns)->setFocus();
    });

    auto* units = new QButtonGroup(this);
    // The button id is the unit number and the array index is one less: unit 2 has id 2, sits at
    // units_[1] and starts at x = 500 + 90 = 590.
    for (int u = 1; u <= 2; ++u) {
        auto* option = new QRadioButton(QString("동하중(%1)").arg(u), this);
        option->setObjectName(QString("Option%1").arg(u));
        option->setGeometry(500 + (u - 1) * 90, 8, 88, 22);
        units->addButton(option, u);
        units_[static_cast<std::size_t>(u - 1)] = option;
    }
    // idClicked answers clicks only, so the setChecked call in changed() does not choose the unit
    // a second time.
    connect(units, &QButtonGroup::idClicked, this,
            [this](int u) { form_->unitChosen(u == 1 ? PlantUnit::first() : PlantUnit::second()); });

    auto* slips = new QPushButton("송장입력", this);
    slips->setObjectName("Command4");
    slips->setGeometry(690, 6, 80, 26);
    connect(slips, &QPushButton::clicked, this, [this] { form_->openDaySlipList(); });
    auto* reading = new QPushButton("자료읽기", this);
    reading->setObjectName("Command5");
    reading->setGeometry(775, 6, 80, 26);
    connect(reading, &QPushButton::clicked, this, [this] { form_->openDataReading(); });

    quit_ = new QPushButton(this);
    quit_->setObjectName("Command1");
    quit_->setIcon(core::iconFolderPicture(session_, "quit.ico", QStyle::SP_DialogCloseButton, quit_));
    quit_->setIconSize(QSize(28, 28));
    quit_->setToolTip("출하관리 프로그램을 끝냄니다.");
    quit_->setGeometry(1230, 2, 40, 36);
    connect(quit_, &QPushButton::clicked, this, [this] { askQuit(); });

    ui::placedLabel("오 차  범 위 (%)", this, 10, 44, 300);
    makeGrid(SettingsGrid::ErrorRanges, settingsColumns(SettingsGrid::ErrorRanges), 10, 64, 846, 46);
    ui::placedLabel("끝  자  리  수 (kg)", this, 10, 120, 300);
    makeGrid(SettingsGrid::RoundingUnits, settingsColumns(SettingsGrid::RoundingUnits), 10, 140, 846, 46);
    ui::placedLabel("루베별 배치량(m3)", this, 866, 44, 300);
    makeGrid(SettingsGrid::BatchSplits, settingsColumns(SettingsGrid::BatchSplits), 866, 64, 404, 126);

    // Grid4's titles and the captions of its column groups over the columns they name.
    ui::placedLabel("표면수(%) 입력", this, 10, 196, 150);
    // Stands over the column with index 7: 10 + 7 * 42 = 304.
    ui::placedLabel("입도율 입력(%)", this, 10 + 7 * columnWidth(SettingsGrid::TimeBands), 196, 150);
    const std::vector<GridColumn> bands = settingsColumns(SettingsGrid::TimeBands);
    // Each pass takes a run of neighbouring columns with the same group and draws one box over it.
    // A run of three from column 0 gets x = 11 and width 3 * 42 = 126, and the next box starts at
    // 137. The inner loop always passes column c itself, so the outer loop advances.
    for (std::size_t c = 0; c < bands.size();) {
        std::size_t end = c;
        while (end < bands.size() && bands[end].group == bands[c].group)
            ++end;
        const int w = columnWidth(SettingsGrid::TimeBands);
        QLabel* group = ui::placedLabel(bands[c].group.c_str(), this, 11 + static_cast<int>(c) * w, 216,
                                        static_cast<int>(end - c) * w, 18);
        group->setAlignment(Qt::AlignCenter);
        group->setFrameShape(QFrame::Box);
        c = end;
    }
    makeGrid(SettingsGrid::TimeBands, bands, 10, 234, 1140, 236);

    ui::placedLabel("시 방 배 합  재 료 량", this, 10, 480, 200);
    sort_ = new QPushButton(QString::fromUtf8(kSortByType), this);
    sort_->setObjectName("Command7");
    sort_->setGeometry(220, 474, 160, 26);
    connect(sort_, &QPushButton::clicked, this, [this] { form_->sortToggled(); });
    add_ = new QPushButton("시 방 배 합 자 료 추 가", this);
    add_->setObjectName("Command3");
    add_->setGeometry(390, 474, 160, 26);
    add_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(add_, &QPushButton::clicked, this, [this] {
        // The form returns the new record's number, or nothing when none was added. The model must
        // reload before rowOf can find the record; a negative row leaves the cursor where it is.
        if (const auto recno = form_->addMixDesign()) {
            ui::RecordGrid* mixes = grid(SettingsGrid::MixDesigns);
            mixes->recordModel()->reload();
            const int row = mixes->recordModel()->rowOf(*recno);
            mixes->setFocus();
            if (row >= 0)
                mixes->setCurrentIndex(mixes->recordModel()->index(row, 1));
        }
    });
    connect(add_, &QWidget::customContextMenuRequested, this, [this] { form_->openDataConditions(); });
    auto* mixFiles = new QPushButton("배합전송(시험실-> 출하)", this);
    mixFiles->setObjectName("Command6");
    mixFiles->setToolTip("배합자료");
    mixFiles->setGeometry(520, 284, 160, 28);
    mixFiles->hide();
    connect(mixFiles, &QPushButton::clicked, this, [this] { form_->openMixDesignFiles(); });
}

// form_ is still alive here, since members are destroyed after this body. Clearing the listener
// keeps the form from calling into a view that is being taken apart.
SettingsFormView::~SettingsFormView() { form_->setListener(nullptr); }

ui::RecordGrid* SettingsFormView::makeGrid(SettingsGrid which, const std::vector<GridColumn>& columns, int x, int y,
                                           int w, int h)
{
    const int leading = hasDeleteMarks(which) ? 1 : 0;
    ColumnGridOptions options;
    options.deleteMarks = hasDeleteMarks(which);
    options.width = columnWidth(which);
    // "페이지당줄수", "시작배치번호"
    if (which == SettingsGrid::ErrorRanges || which == SettingsGrid::RoundingUnits)
        options.lastColumnWidth = 84;
    options.allRight = true;
    options.fixedRows = which == SettingsGrid::TimeBands ? kTimeBands : 0;
    options.recordMarker = which != SettingsGrid::TimeBands;
    options.verticalScrollBar = which == SettingsGrid::BatchSplits || which == SettingsGrid::MixDesigns;
    options.resizable = which == SettingsGrid::MixDesigns;
    // An edited cell goes to the form as record number, column and UTF-8 text, and the form's
    // answer is returned to the grid. `which` is captured by value because the lambda outlives
    // this call.
    ui::RecordGrid* grid = columnGrid(
        columns, options,
        [this, which](std::uint32_t recno, int column, const QString& typed) {
            return form_->storeCell(which, recno, column, typed.toStdString());
        },
        this);
    // The enum values start at 1 and serve both as the name and, less one, as the index in grids_:
    // MixDesigns is "Grid5" at grids_[4].
    grid->setObjectName(QString("Grid%1").arg(static_cast<int>(which)));
    if (which == SettingsGrid::MixDesigns) {
        // The groups apart by colour: identity, gravels, sands, cements, waters, admixtures.
        const std::map<std::string, QColor> colours = {
            {"배합", QColor(255, 255, 192)},   {"자갈", QColor(192, 224, 255)}, {"모래", QColor(255, 224, 192)},
            {"시멘트", QColor(224, 224, 224)}, {"물", QColor(192, 255, 255)},   {"혼화제", QColor(224, 192, 255)}};
        // One default colour for the mark column, if there is one, so that the colours pushed
        // after it line up with the data columns.
        std::vector<QColor> headers(static_cast<std::size_t>(leading));
        // at() throws std::out_of_range for a group without a colour, so a new group among the
        // mix-design columns needs an entry in the map above.
        for (const GridColumn& c : columns)
            headers.push_back(colours.at(c.group));
        grid->recordModel()->setHeaderColours(std::move(headers));
    }
    grid->setGeometry(x, y, w, h);
    grid->installEventFilter(this);
    if (leading)
        connect(grid, &QAbstractItemView::clicked, this, [this, which, grid](const QModelIndex& index) {
            // Clicks in the data columns only move the cursor; column 0 alone toggles the mark.
            if (index.column() != 0)
                return;
            if (form_->toggleDeleteMark(which, grid->recordModel()->recnoAt(index.row())))
                grid->recordModel()->reload();
        });
    grids_[static_cast<std::size_t>(which) - 1] = grid;
    return grid;
}

// Grid5 made again when the material column map binds other fields.
void SettingsFormView::makeMixDesignGrid()
{
    // The bound field names decide whether the grid can stay: with the same list in the same order
    // a reload is enough, otherwise the grid is replaced.
    std::vector<std::string> fields;
    for (const GridColumn& c : form_->mixDesignColumns())
        fields.push_back(c.field);
    ui::RecordGrid* old = grid(SettingsGrid::MixDesigns);
    if (old && fields == mixFields_) {
        old->recordModel()->reload();
        return;
    }
    mixFields_ = fields;
    // Read before the old grid leaves the window, because removing it takes its focus away; the
    // new grid gets the focus back below.
    const bool focused = old && old->hasFocus();
    if (old) {
        // The old grid may be the one whose signal led here, so deleteLater keeps it alive until
        // control returns to the event loop. setParent(nullptr) hides it and takes it out of the
        // window at once, and without the filter its last events no longer reach this view.
        old->removeEventFilter(this);
        old->deleteLater();
        old->setParent(nullptr);
        grids_[4] = nullptr;
    }
    ui::RecordGrid* mixes = makeGrid(SettingsGrid::MixDesigns, form_->mixDesignColumns(), 10, 504, 1260, 250);
    mixes->recordModel()->showArea(session_.areas, areaOf(SettingsGrid::MixDesigns));
    // A child added to a window that is already visible stays hidden until it is shown.
    mixes->show();
    if (focused)
        mixes->setFocus();
}

bool SettingsFormView::openScreen()
{
    if (!form_->open())
        return false;
    // Maximised once the host has placed the frame.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    // The zero delay runs this after the current event. With the frame as context, Qt drops the
    // call if the frame is destroyed first.
    QTimer::singleShot(0, frame, [frame] { frame->showMaximized(); });
    workDate_->setFocus();
    return true;
}

void SettingsFormView::reloadGrids()
{
    for (const SettingsGrid g :
         {SettingsGrid::ErrorRanges, SettingsGrid::RoundingUnits, SettingsGrid::BatchSplits, SettingsGrid::TimeBands}) {
        ui::RecordTableModel* model = grid(g)->recordModel();
        // A model is bound again only when it shows another area, as after a change of unit or on
        // first use; otherwise its records are just read again.
        if (model->shownArea() != areaOf(g))
            model->showArea(session_.areas, areaOf(g));
        else
            model->reload();
    }
    makeMixDesignGrid();
}

void SettingsFormView::changed(SettingsChange change)
{
    // Everything shares the Caption branch and adds the grids at its end. Caption alone refreshes
    // the title, unit, dates, series and sort text and leaves the rows untouched.
    switch (change) {
    case SettingsChange::Everything:
    case SettingsChange::Caption:
        setWindowTitle(QString::fromStdString(form_->caption()));
        units_[form_->unit() == PlantUnit::first() ? 0 : 1]->setChecked(true);
        today_->setText(QString::fromStdString(form_->todayText()));
        workDate_->setText(QString::fromStdString(form_->workDateText()));
        series_->setCurrentText(QString::fromStdString(form_->comboSeries()));
        sort_->setText(QString::fromUtf8(form_->sortCaption().c_str()));
        if (change == SettingsChange::Everything)
            reloadGrids();
        break;
    case SettingsChange::MixDesigns:
        sort_->setText(QString::fromUtf8(form_->sortCaption().c_str()));
        makeMixDesignGrid();
        break;
    case SettingsChange::Series: series_->setCurrentText(QString::fromStdString(form_->comboSeries())); break;
    case SettingsChange::WorkDate: workDate_->setText(QString::fromStdString(form_->workDateText())); break;
    case SettingsChange::Rows: reloadGrids(); break;
    }
}

void SettingsFormView::askQuit()
{
    // The form decides: only a true answer closes the window, and closeEvent then reports it.
    if (form_->quitAsked())
        close();
}

void SettingsFormView::keyPressEvent(QKeyEvent* event)
{
    // Arrives here only when the focused child has not used the key itself. Accepting it stops it
    // from travelling on to the parent.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        askQuit();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsFormView::closeEvent(QCloseEvent* event)
{
    // Set before closed() is called, so focus changes during the closing no longer store a date or
    // series, and a repeated close event does not report twice.
    if (!closing_) {
        closing_ = true;
        form_->closed();
    }
    QWidget::closeEvent(event);
}

bool SettingsFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Left for another control of the form; not when the window goes to the back, a popup
        // opens or the form closes.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (closing_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // An open drop-down list means the series is still being chosen, so the combo's value is
        // not taken yet. The event is passed on in either case, since the widgets need it for
        // their own focus handling.
        if (watched == workDate_)
            form_->workDateLeft(workDate_->text().toStdString());
        else if (watched == series_ && !series_->view()->isVisible())
            form_->seriesLeft(series_->currentText().toStdString());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* g = qobject_cast<ui::RecordGrid*>(watched);
    // While a cell is being edited, Down belongs to the editor.
    if (!g || key->key() != Qt::Key_Down || g->isEditing())
        return false;
    // Without a current cell the row is -1, and a model with no rows gives last = 0 - 1 = -1. The
    // two match, so Down in an empty BatchSplits grid asks for a first record.
    const int row = g->currentIndex().row();
    const int last = g->recordModel()->rowCount() - 1;
    if (row != last)
        return false;
    if (g == grid(SettingsGrid::TimeBands)) {
        // Past the tenth band the cursor goes back to the first.
        g->setCurrentIndex(g->recordModel()->index(0, g->currentIndex().column()));
        return true;
    }
    if (g == grid(SettingsGrid::BatchSplits)) {
        // Kept from before the reload, so the cursor lands in the same column of the new row.
        const int column = g->currentIndex().column();
        if (const auto recno = form_->appendBatchRow()) {
            g->recordModel()->reload();
            const int added = g->recordModel()->rowOf(*recno);
            if (added >= 0)
                g->setCurrentIndex(g->recordModel()->index(added, column));
        }
        // The key is consumed even when the form appended nothing.
        return true;
    }
    // On the last row of the remaining grids Down keeps its normal effect.
    return false;
}

} // namespace plant
