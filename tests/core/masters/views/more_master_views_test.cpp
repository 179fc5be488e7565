// The windows of the truck, mix, aggregate and cement forms: the truck's start row, number-end
// search, right-click append and yellow sort column; Enter choosing a mix; the cement form's
// double-click on a code cell.
#include "core/masters/masters_fixture.h"

#include "core/masters/grid_color.h"
#include "core/masters/material_form.h"
#include "core/masters/mix_form.h"
#include "core/masters/views/material_form_view.h"
#include "core/masters/views/mix_form_view.h"
#include "core/masters/views/truck_form_view.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/qt/record_grid.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace core::testing {
namespace {

// Runs the truck, mix, aggregate and cement windows through one screen host and checks start row,
// search, sort marks and what choosing a row does. Each test fills its tables first, then open()
// sets the globals and returns the view as a MasterFormView, the type through which the tests
// reach grid, title and model. Grid actions are mostly emitted as signals, so the tests cover the
// window's reaction and not mouse handling. Whether a choice closed the window is asked through
// isOpen(), which flushes deferred deletions first.
QColor qcolour(const Rgb& c)
{
    return QColor(c.r, c.g, c.b);
}

class MoreMasterViews : public MastersTest {
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        if (HasFatalFailure())
            return;
        host = std::make_unique<ui::QtScreenHost>(dialogs);
        host->registerScreen(kTruckFormName, [this] {
            return new TruckFormView(std::make_unique<TruckForm>(*session, *host), *session);
        });
        host->registerScreen(kMixFormName, [this] {
            return new MixFormView(std::make_unique<MixForm>(*session, *host), *session);
        });
        // Aggregates and cements share one view class; the form handed to it makes the difference,
        // as the double-click test shows.
        host->registerScreen(kAggregateFormName, [this] {
            return new MaterialFormView(std::make_unique<AggregateForm>(*session, *host), *session);
        });
        host->registerScreen(kCementFormName, [this] {
            return new MaterialFormView(std::make_unique<CementForm>(*session, *host), *session);
        });
        caller = std::make_unique<QWidget>();
        host->registerOpener("caller", caller.get());
    }
    void TearDown() override
    {
        // A form registered in SetUp must also be listed here, or a window left open by a failed
        // test would outlive this loop and still exist when the host is reset.
        for (const char* form : {kTruckFormName, kMixFormName, kAggregateFormName, kCementFormName})
            if (auto* view = dynamic_cast<MasterFormView*>(host->widget(form)))
                view->changed(MasterChange::Closed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host.reset();
        MastersTest::TearDown();
    }
    MasterFormView* open(const char* form, int head, bool editing)
    {
        session->g.HEAD = head;
        // Cleared so that no code left from earlier steers the start row; the truck test sets
        // NO_RECNO for that instead.
        session->g.LOOK_CODE.clear();
        session->g.isEditing = editing;
        EXPECT_TRUE(host->open(form, "caller"));
        return dynamic_cast<MasterFormView*>(host->widget(form));
    }
    bool isOpen(const char* form)
    {
        // A closed window stays with the host until its deferred deletion has run, so without this
        // flush a window just closed could still count as open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return host->widget(form) != nullptr;
    }
    static void press(QWidget* w, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    static QVariant cell(MasterFormView* view, int row, int column, int role)
    {
        return view->model()->data(view->model()->index(row, column), role);
    }

    std::unique_ptr<ui::QtScreenHost> host;
    std::unique_ptr<QWidget> caller;
};

TEST_F(MoreMasterViews, TruckStartRowSearchAppendAndSortMark)
{
    addRow(area::kTrucks, {{"CNO", "7399"}, {"NAME", "박기사"}});
    addRow(area::kTrucks, {{"CNO", "0412"}, {"NAME", "김기사"}});
    // Record 1 is truck 7399. The test asks the model which row holds it instead of assuming row
    // 0, since display order and record order may differ.
    session->g.NO_RECNO = 1;
    MasterFormView* view = open(kTruckFormName, 1, false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("차량 관리"));
    const int startRow = view->model()->currentRow();
    EXPECT_EQ(view->model()->recnoAt(startRow), 1u);
    EXPECT_EQ(cell(view, startRow, 1, Qt::BackgroundRole).value<QColor>(), qcolour(kSelectCell));

    view->codeSearchBox()->setText("12");
    // setText() does not emit editingFinished, so the end of typing is signalled by hand. The
    // search matches the end of the number: "12" finds 0412, record 2, and not 7399.
    emit view->codeSearchBox()->editingFinished();
    EXPECT_EQ(view->model()->recnoAt(view->model()->currentRow()), 2u);   // 0412 ends with 12

    emit view->grid()->headerClicked(1);
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    // The sort mark covers the cells as well as the header: column 1 turns yellow and bold while
    // column 0 keeps another colour.
    EXPECT_EQ(cell(view, 0, 1, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
    EXPECT_TRUE(cell(view, 0, 1, Qt::FontRole).value<QFont>().bold());
    EXPECT_NE(cell(view, 0, 0, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));

    emit view->grid()->cellRightClicked(0, 0);
    // Two trucks were added, so the right click makes three, both in the model and in the table
    // behind it.
    EXPECT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(area(area::kTrucks).recordCount(), 3u);
}

TEST_F(MoreMasterViews, EnterChoosesAMixForTheSchedule)
{
    addRow(area::kMixes, {{"BCODE", "1-001"}, {"BGMAX", "25"}, {"BHCGD", "240"}, {"BSLMP", "15"}, {"REMK", "보통"}});
    addEntry("10", "0", 0);
    // Points at schedule record 1, the record that is read back below for the chosen mix.
    session->g.RECPOS = 1;
    MasterFormView* view = open(kMixFormName, 0, false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("배  합 선택"));
    // The click is on column 3 but the red mark is expected on column 1, so clicked column and
    // marked column must not be taken for the same thing.
    emit view->grid()->headerClicked(3);   // slump: the spec string order, marked on the size header
    EXPECT_EQ(area(area::kMixes).activeOrder()->name(), "T_SAHO");
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    // Enter chooses the current row, so the row is set explicitly after the sort order has
    // changed.
    view->grid()->setCurrentIndex(view->model()->index(0, 0));
    press(view->grid(), Qt::Key_Return);
    EXPECT_FALSE(isOpen(kMixFormName));
    dbf::WorkArea& schedule = area(area::kSchedule);
    schedule.go(1);
    // Built from the mix fields: BGMAX 25, BHCGD 240 and BSLMP 15 joined by hyphens, then the
    // first syllable of REMK. The table holds code page 949 bytes, hence the conversion, and
    // text() keeps the trailing blank.
    EXPECT_EQ(text::cp949ToUtf8(schedule.text("BHAP")), "25-240-15보 ");
}

TEST_F(MoreMasterViews, CementDoubleClickOnACodeChoosesAggregateDoesNot)
{
    addRow(area::kAggregates, {{"GNO", "1"}, {"GOL", "자갈"}});
    addRow(area::kCements, {{"SNO", "1"}, {"SIMENT", "보통"}});
    MasterFormView* aggregate = open(kAggregateFormName, 10, true);
    ASSERT_NE(aggregate, nullptr);
    // The same double click on row 0, column 0 closes the cement window further down; here the
    // window must stay open.
    emit aggregate->grid()->cellDoubleClicked(0, 0);
    EXPECT_TRUE(isOpen(kAggregateFormName));
    // The aggregate window is closed through its button before the cement form is opened over the
    // same caller.
    aggregate->chooseButton()->click();
    EXPECT_FALSE(isOpen(kAggregateFormName));

    MasterFormView* cement = open(kCementFormName, 10, true);
    ASSERT_NE(cement, nullptr);
    EXPECT_EQ(cement->titleLabel()->text(), QStringLiteral("시멘트관리"));
    emit cement->grid()->cellDoubleClicked(0, 1);   // the name cell: nothing
    EXPECT_TRUE(isOpen(kCementFormName));
    emit cement->grid()->cellDoubleClicked(0, 0);
    EXPECT_FALSE(isOpen(kCementFormName));
    // HEAD was 10 when the form was opened; choosing by double click has reset it.
    EXPECT_EQ(session->g.HEAD, 0);
}

} // namespace
} // namespace core::testing
