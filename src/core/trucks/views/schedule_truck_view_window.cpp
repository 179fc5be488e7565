/*
 * Builds the window for one schedule entry's loads and fills it from its controller. The
 * constructor lays out the widgets and registers as listener; openScreen sets the frame and then
 * opens the controller, whose change notices arrive in changed(), which copies boxes, list and
 * total to the widgets. Row moves in the grid travel back to the controller's rowChanged.
 */
#include "core/trucks/views/schedule_truck_view_window.h"

#include "core/trucks/views/truck_view_parts.h"
#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace core {
namespace {

// The second argument names a field of the list that the controller supplies, so it has to exist
// there.
std::vector<ui::Column> loadColumns()
{
    using ui::Align;
    constexpr auto column = &ui::readOnlyColumn;
    return {
        column("No", "NO", 34, "", Align::Right),       column("차번호", "CNO", 56, "", Align::Left),
        column("이  름", "NAME", 90, "", Align::Left),  column("시간", "TIME", 50, "####", Align::Center),
        column("루베", "LUBE", 60, "99.99", Align::Right), column("구분", "CHEK_CONT", 50, "", Align::Center),
    };
}

} // namespace

ScheduleTruckViewWindow::ScheduleTruckViewWindow(std::unique_ptr<ScheduleTruckView> view, Session& session)
    : view_(std::move(view))
{
    view_->setListener(this);
    setObjectName(kScheduleTruckViewForm);
    setWindowTitle(QString::fromUtf8(kTruckViewCaption));
    resize(420, 520);

    truck_view::title(kScheduleTruckViewTitle, this, 10, 6, 400);
    struct Box {
        const char* caption;
        int x, y, labelWidth, boxWidth;
    };
    // Same order as boxes_ and as texts in changed(); a box added or moved here must change there
    // too. A box starts where its label ends: 거래처명 at 160 + 60 = 220, and being 190 wide it ends
    // at 410, the grid's right edge.
    const Box boxes[] = {
        {"예정코드", 10, 44, 70, 40},  {"거래처코드", 10, 70, 70, 70}, {"거래처명", 160, 70, 60, 190},
        {"현장코드", 10, 96, 70, 70},  {"현장명", 160, 96, 60, 190},   {"규격코드", 10, 122, 70, 70},
        {"규격명", 160, 122, 60, 190},
    };
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const Box& b = boxes[i];
        ui::placedLabel(b.caption, this, b.x, b.y + 1, b.labelWidth);
        boxes_[i] = ui::displayBox(this, b.x + b.labelWidth, b.y, b.boxWidth);
    }

    grid_ = truck_view::loadGrid(loadColumns(), this, *view_,
                                 [this](std::uint32_t recno) { view_->rowChanged(recno); });
    grid_->setGeometry(10, 152, 400, 300);

    const truck_view::TotalRow totals = truck_view::totalRow(session, this, 150, 462);
    total_ = totals.total;
    quit_ = totals.quit;
}

ScheduleTruckViewWindow::~ScheduleTruckViewWindow()
{
    // Members are destroyed before the QWidget base deletes the child widgets, so the controller
    // and its list go while the grid still exists; both links are cut first.
    view_->setListener(nullptr);
    grid_->recordModel()->setSource(nullptr);   // the list goes with the controller
}

bool ScheduleTruckViewWindow::openScreen()
{
    truck_view::frameWindow(this, false);
    return view_->open();
}

void ScheduleTruckViewWindow::changed(TruckViewChange)
{
    const ScheduleTruckView::EntryBoxes& e = view_->entry();
    const std::string* texts[] = {&e.code,     &e.customerCode, &e.customerName, &e.siteCode,
                                  &e.siteName, &e.mixCode,      &e.mixSpec};
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(*texts[i]));
    grid_->recordModel()->setSource(view_->loads());
    total_->setText(QString::fromStdString(view_->totalText()));
    // Row 0 exists only in a filled list. Making it current reports it to rowChanged, so the
    // controller knows the load from the start.
    if (grid_->recordModel()->rowCount() > 0) {
        grid_->setCurrentIndex(grid_->recordModel()->index(0, 0));
        grid_->setFocus();
    }
}

void ScheduleTruckViewWindow::keyPressEvent(QKeyEvent* event)
{
    if (!truck_view::closedByEsc(this, event))
        QWidget::keyPressEvent(event);
}

} // namespace core
