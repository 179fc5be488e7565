/*
 * Shows the state of a DailyReport controller and passes the user's clicks to it through its
 * handle method. The constructor builds one hidden grid for each kind that has columns, the totals
 * boxes and two charts; changed() later shows the parts that belong to the chosen kind and fills
 * them from the controller. The window owns the controller, while the grids merely point at rows
 * that the controller or the session holds. For that reason the destructor detaches the listener
 * and the grids before the controller goes.
 */
#include "slips/daily_report/views/daily_report_window.h"

#include "core/screens/views/icon_folder_picture.h"
#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"
#include "slips/report_kinds/kind_columns.h"
#include "slips/report_kinds/views/kind_chart.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace slips {
namespace {

const QColor kRowBack(40, 148, 255);
const QColor kCurrentRowBack(240, 208, 48);

// The totals boxes, the count box and the charts are placed from these values as well, so they
// move along with the grid.
constexpr int kGridLeft = 10, kGridTop = 200, kGridWidth = 900, kGridHeight = 300;
constexpr int kRowNumbersWidth = 0; // the grids show no row numbers
const char* const kMixChartTitle = "규격별 출하량";
const char* const kTruckChartTitle = "차량별 회전수";

// The button belongs to its Qt parent; the pointers kept in the window are for access and are not
// deleted there.
QPushButton* button(const char* caption, QWidget* parent, int x, int y, int w, int h = 30)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setGeometry(x, y, w, h);
    return b;
}

// Empty for a kind without grid columns; the constructor makes no grid for such a kind.
std::vector<ui::Column> gridColumns(const ReportKind& kind)
{
    std::vector<ui::Column> columns;
    for (const KindColumn& c : kindColumns(kind.number))
        columns.push_back(ui::readOnlyColumn(c.header, c.field, c.width, c.mask, ui::Align::ByType));
    return columns;
}

// A kind's grid: rows RGB(40,148,255), the current row amber; a row change stores NOW_RECNO and
// puts the cursor back into the first column.
ui::RecordGrid* kindGrid(const ReportKind& kind, QWidget* parent, DailyReport& report)
{
    auto* model = new ui::RecordTableModel(gridColumns(kind), parent);
    std::vector<QColor> headers;
    // The list needs one entry a column to stay in step with the model, so a column without a
    // colour adds an invalid QColor as its placeholder.
    for (const KindColumn& c : kindColumns(kind.number))
        headers.push_back(c.headerColour ? QColor(c.headerColour->r, c.headerColour->g, c.headerColour->b) : QColor());
    model->setHeaderColours(std::move(headers));
    model->setRowStyle([](const dbf::Record&, int, bool current) {
        return ui::CellStyle{{}, current ? kCurrentRowBack : kRowBack, false};
    });
    ui::GridOptions options;
    options.horizontalScrollBar = false;
    options.verticalScrollBar = true;
    auto* grid = new ui::RecordGrid(model, options, parent);
    grid->setObjectName("Grid1");
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setGeometry(kGridLeft, kGridTop, kGridWidth, kGridHeight);
    grid->hide();
    QObject::connect(grid, &ui::RecordGrid::currentRowChanged, grid, [grid, model, &report](int row) {
        // A negative row means that there is no current row, hence no record to report.
        if (row < 0)
            return;
        // The controller is given the record number and not the row, since the two need not agree
        // in an ordered or filtered view.
        const std::uint32_t recno = model->recnoAt(row);
        report.handle("Grid1.AfterRowColChange", [&report, recno] { report.rowChanged(recno); });
        if (grid->currentIndex().column() != 0)
            grid->setCurrentIndex(model->index(row, 0));
    });
    // A change of column alone puts the cursor back into the first column too.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid,
                     [grid, model](const QModelIndex& now) {
                         // setCurrentIndex raises this signal again; the second time the column is
                         // 0, so the test also ends the recursion.
                         if (now.isValid() && now.column() != 0)
                             grid->setCurrentIndex(model->index(now.row(), 0));
                     });
    return grid;
}

} // namespace

DailyReportWindow::DailyReportWindow(std::unique_ptr<DailyReport> report, core::Session& session)
    : report_(std::move(report)), session_(session)
{
    // changed() uses widgets that are created further down, so the controller must not be opened
    // before the constructor is through; openScreen does that.
    report_->setListener(this);
    setObjectName(core::kDailyReportScreen);
    setWindowTitle(QString::fromUtf8(kDailyReportCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(1230, 600);

    // Buttons 96 pixels wide at steps of 100 leave gaps of 4: the first stands at 10, the second
    // at 110.
    int x = 10;
    for (const ReportKind& k : reportKinds()) {
        // The lambdas below outlive the loop, so they capture this number by value.
        const int kind = k.number;
        QPushButton* b = button(k.button, this, x, 10, 96);
        b->setObjectName(QStringLiteral("Kind%1").arg(kind));
        connect(b, &QPushButton::clicked, this,
                [this, kind] { report_->handle("Kind.Click", [this, kind] { report_->chooseKind(kind); }); });
        kindButtons_[kind] = b;
        x += 100;
    }
    print_ = button("인쇄", this, 10, 48, 96);
    print_->setObjectName("Command9");
    connect(print_, &QPushButton::clicked, this,
            [this] { report_->handle("Command9.Click", [this] { report_->print(); }); });

    signOff_ = button("결재난 수정", this, 110, 48, 96);
    signOff_->setObjectName("Command10");
    // With this policy Qt emits customContextMenuRequested on a right click; the connection to
    // askPrintSwitch depends on it.
    signOff_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(signOff_, &QPushButton::clicked, this,
            [this] { report_->handle("Command10.Click", [this] { report_->openSignOffDialog(); }); });
    connect(signOff_, &QPushButton::customContextMenuRequested, this,
            [this] { report_->handle("Command10.RightClick", [this] { report_->askPrintSwitch(); }); });

    quit_ = new QPushButton(this);
    quit_->setObjectName("Command11");
    quit_->setToolTip(QStringLiteral("출하관리 프로그램을 끝냄니다."));
    quit_->setIcon(core::iconFolderPicture(session, "quit.ico", QStyle::SP_DialogCloseButton, quit_));
    quit_->setIconSize(QSize(32, 32));
    quit_->setGeometry(850, 44, 48, 40);
    connect(quit_, &QPushButton::clicked, this, [this] {
        // The answer is carried out of the handler, so the window closes after handle has
        // returned. It stays false if the handler ends before the assignment.
        bool quit = false;
        report_->handle("Command11.Click", [this, &quit] { quit = report_->quitAsked(); });
        if (quit)
            close();
    });

    heading_ = ui::placedLabel("", this, 220, 48, 400, 30);
    QFont big = heading_->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    heading_->setFont(big);
    greeting_ = ui::placedLabel("일보 인쇄", this, 300, 260, 320, 40);
    greeting_->setFont(big);
    greeting_->setAlignment(Qt::AlignCenter);
    greeting2_ = ui::placedLabel("좋은 기분으로 일을 마치길...!", this, 260, 310, 400, 30);
    greeting2_->setAlignment(Qt::AlignCenter);

    start_ = ui::placedLabel("", this, 10, 96, 140);
    end_ = ui::placedLabel("", this, 150, 96, 140);
    ui::placedLabel("월계", this, 10, 146, 60);
    monthRange_ = ui::placedLabel("", this, 70, 146, 360);
    const char* captions[3] = {"총합계:", "사급:", "관급:"};
    // Two rows of three, filled from the left. For i = 4 the row is 1 and left is 300 + 205 = 505,
    // so the box named Text5 stands at 560, 164.
    for (int i = 0; i < 6; ++i) {
        const int row = i < 3 ? 0 : 1;
        const int left = 300 + (i % 3) * 205;
        ui::placedLabel(captions[i % 3], this, left, 120 + row * 46, 60);
        boxes_[static_cast<std::size_t>(i)] = ui::displayBox(this, left + 55, 118 + row * 46, 110, Qt::AlignRight);
        boxes_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        ui::placedLabel("m3", this, left + 168, 120 + row * 46, 30);
    }

    for (const ReportKind& kind : reportKinds())
        if (!kindColumns(kind.number).empty())
            grids_[kind.number] = kindGrid(kind, this, *report_);

    // Kind 5's totals row under columns 3 to 11, kind 3's count under its last column.
    const std::vector<KindColumn>& truck = kindColumns(5);
    // Runs over the widths of all columns, also those without a box, so that each sum lies exactly
    // under its column.
    int left = kGridLeft + kRowNumbersWidth + 2;
    for (std::size_t i = 0; i < truck.size(); ++i) {
        const int width = truck[i].width;
        // i counts from 0 and the constant from 1: with 3 as the first column, the first box is
        // made at i = 2.
        if (i + 1 >= static_cast<std::size_t>(kTruckTotalsFirstColumn)) {
            QLineEdit* box = ui::displayBox(this, left, kGridTop + kGridHeight + 4, width, Qt::AlignRight);
            box->setObjectName(QStringLiteral("Sum%1").arg(i + 1));
            truckTotals_.push_back(box);
        }
        left += width;
    }
    // The label spans the first two columns, so kind 5 must have at least two.
    truckTotalsLabel_ =
        ui::placedLabel("합   계", this, kGridLeft + 2, kGridTop + kGridHeight + 6, truck[0].width + truck[1].width);
    int countLeft = kGridLeft + kRowNumbersWidth + 2;
    const std::vector<KindColumn>& receipt = kindColumns(3);
    // Adds up all widths but the last. Widths of 100, 80 and 60 put the box at 12 + 180 = 192 with
    // a width of 60.
    for (std::size_t i = 0; i + 1 < receipt.size(); ++i)
        countLeft += receipt[i].width;
    countTotal_ = ui::displayBox(this, countLeft, kGridTop + kGridHeight + 4, receipt.back().width, Qt::AlignRight);
    countTotal_->setObjectName("Count1");
    showTotalsRow(false);
    countTotal_->hide();

    mixChart_ = new KindChartView(QString::fromUtf8(kMixChartTitle), this);
    truckChart_ = new KindChartView(QString::fromUtf8(kTruckChartTitle), this);
    // Both charts take the same place beside the grid; changed() shows at most one of them.
    for (KindChartView* chart : {mixChart_, truckChart_}) {
        chart->setGeometry(kGridLeft + kGridWidth + 10, kGridTop, 300, kGridHeight);
        chart->hide();
    }
    // The painter captures nothing of the window, so the controller can call it whether or not a
    // chart is visible. A kind other than 4 gets the truck title.
    report_->setChartPainter([](const std::string& block, int kind) {
        return chartPicture(block, QString::fromUtf8(kind == 4 ? kMixChartTitle : kTruckChartTitle));
    });
}

void DailyReportWindow::showTotalsRow(bool shown)
{
    truckTotalsLabel_->setVisible(shown);
    for (QLineEdit* box : truckTotals_)
        box->setVisible(shown);
}

DailyReportWindow::~DailyReportWindow()
{
    // The listener goes first, so that no change reaches a window that is being taken down. After
    // this body the members are destroyed, report_ among them, while the child grids live on until
    // the QWidget base is destroyed; a source left in a model would point at freed rows in
    // between.
    report_->setListener(nullptr);
    for (auto& [kind, grid] : grids_)
        grid->recordModel()->setSource(nullptr); // the rows go with the controller
}

bool DailyReportWindow::openScreen() { return report_->open(); }

QPushButton* DailyReportWindow::kindButton(int kind) const
{
    const auto at = kindButtons_.find(kind);
    return at == kindButtons_.end() ? nullptr : at->second;
}

ui::RecordGrid* DailyReportWindow::grid() const
{
    const ReportKind* shown = report_->shownKind();
    // at() throws for a kind without a grid, so shownKind must name a kind that has grid columns.
    return shown ? grids_.at(shown->number) : nullptr;
}

// Chart and Totals refresh their own part and return. Any other change falls through to the full
// refresh of grid, sums, count, heading and greeting.
void DailyReportWindow::changed(DailyReportChange change)
{
    if (change == DailyReportChange::Chart) {
        const ReportKind* shown = report_->shownKind();
        // No kind has the number 0, so both charts are hidden while nothing is shown.
        const int kind = shown ? shown->number : 0;
        mixChart_->setVisible(kind == 4);
        truckChart_->setVisible(kind == 5);
        if (kind == 4)
            mixChart_->showBlock(report_->chartBlock());
        if (kind == 5)
            truckChart_->showBlock(report_->chartBlock());
        return;
    }
    if (change == DailyReportChange::Totals) {
        start_->setText(QString::fromStdString(report_->startLabel()));
        end_->setText(QString::fromStdString(report_->endLabel()));
        monthRange_->setText(QString::fromStdString(report_->monthRangeLabel()));
        // The loop runs over the boxes, so boxTexts has to supply at least six texts, in the order
        // in which the boxes were made.
        const auto texts = report_->boxTexts();
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            boxes_[i]->setText(QString::fromStdString(texts[i]));
        return;
    }
    const ReportKind* shown = report_->shownKind();
    // Grids that are not shown lose their source, so none keeps pointing at rows that the
    // controller has replaced.
    for (auto& [kind, grid] : grids_) {
        const bool isShown = shown && shown->number == kind;
        // Kind 7 shows the session's schedule work copy directly; the other kinds show the rows
        // the controller prepared, or nothing while there are none.
        if (isShown && kind == 7)
            grid->recordModel()->showArea(session_.areas, core::area::kScheduleWorkCopy.number);
        else
            grid->recordModel()->setSource(isShown && report_->rows() ? &report_->rows()->source() : nullptr);
        grid->setVisible(isShown);
    }
    // An empty list means that the shown kind has no sums, and it hides the label and the boxes
    // together.
    const std::vector<std::string> sums = report_->truckTotalsTexts();
    showTotalsRow(!sums.empty());
    for (std::size_t i = 0; i < sums.size() && i < truckTotals_.size(); ++i)
        truckTotals_[i]->setText(QString::fromStdString(sums[i]));
    const std::string count = report_->countTotalText();
    countTotal_->setVisible(!count.empty());
    countTotal_->setText(QString::fromStdString(count));
    greeting_->setVisible(!shown);
    greeting2_->setVisible(!shown);
    heading_->setText(shown ? QString::fromUtf8(shown->heading) : QString());
    if (ui::RecordGrid* g = grid()) {
        // An empty grid has no cell to make current, but it still gets the focus.
        if (g->recordModel()->rowCount() > 0)
            g->setCurrentIndex(g->recordModel()->index(0, 0));
        g->setFocus();
    }
}

void DailyReportWindow::closeEvent(QCloseEvent* event)
{
    // Qt can deliver more than one close event to a window; the flag lets the controller hear of
    // the closing once.
    if (!closing_) {
        closing_ = true;
        report_->closed();
    }
    QWidget::closeEvent(event);
}

} // namespace slips
