/*
 * Shows one truck's loads in a window kept on top of the others. The controller is owned here and
 * calls back through changed(), which reads everything it displays from it; openScreen sets the
 * frame before opening the controller, as that call sends the notice. The grid reports row moves
 * to the controller. The destructor cuts the listener and the list link while the controller still
 * exists.
 */
#include "core/trucks/views/truck_load_view_window.h"

#include "core/trucks/views/truck_view_parts.h"
#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace core {
namespace {

// The list also carries NO, CODE and other fields that are not shown here; the customer column
// comes first and so gets the first-column colour and the cursor.
std::vector<ui::Column> loadColumns()
{
    using ui::Align;
    constexpr auto column = &ui::readOnlyColumn;
    return {
        column("거래처", "SAHO", 130, "", Align::Left),    column("현장명", "HYUN", 150, "", Align::Left),
        column("시간", "TIME", 50, "####", Align::Center), column("배합", "BHAP", 90, "", Align::Left),
        column("루베", "LUBE", 60, "99.99", Align::Right), column("호기", "BNO", 40, "", Align::Center),
        column("구분", "CHEK_CONT", 50, "", Align::Center),
    };
}

} // namespace

TruckLoadViewWindow::TruckLoadViewWindow(std::unique_ptr<TruckLoadView> view, Session& session)
    : view_(std::move(view))
{
    view_->setListener(this);
    setObjectName(kTruckLoadViewForm);
    setWindowTitle(QString::fromUtf8(kTruckViewCaption));
    resize(620, 470);

    truck_view::title(kTruckLoadViewTitle, this, 10, 6, 400);
    truck_ = ui::displayBox(this, 10, 44, 200);
    truck_->setObjectName("Text1");
    trips_ = ui::displayBox(this, 220, 44, 90, Qt::AlignRight);
    trips_->setObjectName("Text2");

    grid_ = truck_view::loadGrid(loadColumns(), this, *view_,
                                 [this](std::uint32_t recno) { view_->rowChanged(recno); });
    grid_->setGeometry(10, 74, 600, 320);

    const truck_view::TotalRow totals = truck_view::totalRow(session, this, 350, 406);
    total_ = totals.total;
    quit_ = totals.quit;
}

TruckLoadViewWindow::~TruckLoadViewWindow()
{
    // After this body the members are destroyed, and only then does QWidget delete the grid, whose
    // model would otherwise still point at the destroyed list.
    view_->setListener(nullptr);
    grid_->recordModel()->setSource(nullptr);   // the list goes with the controller
}

bool TruckLoadViewWindow::openScreen()
{
    truck_view::frameWindow(this, true);
    return view_->open();
}

// A truck without a slip in the file shows nothing: no list, no trip count, no truck, no total.
void TruckLoadViewWindow::changed(TruckViewChange)
{
    // The controller may hold a total even without listed loads, since the two come from separate
    // reads; the list alone decides whether anything is shown.
    const bool any = view_->hasLoads();
    grid_->recordModel()->setSource(any ? view_->loads() : nullptr);
    trips_->setText(any ? QString::fromStdString(view_->tripText()) : QString());
    truck_->setText(any ? QString::fromStdString(view_->truckText()) : QString());
    total_->setText(any ? QString::fromStdString(view_->totalText()) : QString());
    if (any) {
        grid_->setCurrentIndex(grid_->recordModel()->index(0, 0));
        grid_->setFocus();
    }
}

void TruckLoadViewWindow::keyPressEvent(QKeyEvent* event)
{
    if (!truck_view::closedByEsc(this, event))
        QWidget::keyPressEvent(event);
}

} // namespace core
