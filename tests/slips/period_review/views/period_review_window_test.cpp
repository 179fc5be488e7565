// The period review's windows opened by name through the screen host: the opener disabled
// while one is open, the grids over the work copies in their colours, the date boxes loading
// when an end box is left, the header sort, the row added below the last, and Esc.
#include "slips/period_review/period_days_fixture.h"

#include "core/screens/screen_names.h"
#include "core/session/work_area_map.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/qt/record_grid.h"
#include "slips/period_review/views/period_review_window.h"
#include "slips/screens/views/slip_screens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace slips {
namespace {

using Box = PeriodReview::Box;

void press(QWidget* widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The box is left as Tab leaves it.
void leave(QLineEdit* box, const QString& text)
{
    box->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

class PeriodReviewWindows : public testing::PeriodDaysTest {
protected:
    void SetUp() override
    {
        PeriodDaysTest::SetUp();
        writeStationDays();
        host = std::make_unique<ui::QtScreenHost>(dialogs);
        slips::declareScreens(catalogue);
        catalogue.installInto(*host, *session);
        host->registerOpener(core::kMainScreenReferenceName, &console);
        console.show();
    }
    void TearDown() override
    {
        for (const char* name : {core::kPeriodReviewScreen, core::kSlipPeriodReviewScreen})
            delete host->widget(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host.reset();
        PeriodDaysTest::TearDown();
    }

    PeriodReviewWindow* openWindow(const char* form)
    {
        EXPECT_TRUE(host->open(form, core::kMainScreenReferenceName));
        return dynamic_cast<PeriodReviewWindow*>(host->widget(form));
    }

    // Loads 2008.12.31 to 2009.01.01 through the boxes.
    void chooseYearEnd(PeriodReviewWindow& w)
    {
        leave(w.dateBox(Box::StartYear), "2008");
        leave(w.dateBox(Box::StartMonth), "12");
        leave(w.dateBox(Box::StartDay), "31");
        leave(w.dateBox(Box::EndYear), "2009");
        leave(w.dateBox(Box::EndMonth), "1");
        leave(w.dateBox(Box::EndDay), "1");
    }

    core::ScreenCatalogue catalogue;
    std::unique_ptr<ui::QtScreenHost> host;
    QWidget console;
};

TEST_F(PeriodReviewWindows, TheReviewLoadsFromItsEndBoxesAndColoursTheScheduleByWhatIsLeft)
{
    PeriodReviewWindow* w = openWindow(core::kPeriodReviewScreen);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(console.isEnabled());
    EXPECT_EQ(w->windowTitle(), "송장관리");
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w->dateBox(Box::StartYear)->text(), "2009");
    EXPECT_EQ(w->dateBox(Box::EndDay)->text(), "5");
    EXPECT_EQ(w->slipGrid()->model()->rowCount(), 0);

    chooseYearEnd(*w);
    EXPECT_EQ(w->statusBox()->text(), QString(18, ' '));
    EXPECT_EQ(w->totalBox(0)->text(), "   65.00");
    EXPECT_EQ(w->totalBox(3)->text(), " 54.6");
    ui::RecordTableModel* schedule = w->scheduleGrid()->recordModel();
    ASSERT_EQ(schedule->rowCount(), 4);
    EXPECT_EQ(schedule->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "거 래 처");
    // Row 0: entry 1 of 12.31, 18 left and 12 shipped; row 1: entry 1 of 01.01, nothing left;
    // row 2: entry 2, nothing shipped.
    EXPECT_EQ(schedule->styleOf(0, 2).background, QColor(215, 215, 255));
    EXPECT_EQ(schedule->styleOf(0, 2).foreground, QColor(0, 0, 0));
    EXPECT_EQ(schedule->styleOf(0, 11).background, QColor(255, 128, 255));
    EXPECT_EQ(schedule->styleOf(1, 4).background, QColor(0, 128, 64));
    EXPECT_EQ(schedule->styleOf(1, 11).background, QColor(0, 128, 64));
    EXPECT_EQ(schedule->styleOf(2, 4).foreground, QColor(255, 255, 255));
    EXPECT_EQ(schedule->styleOf(2, 10).foreground, QColor(255, 255, 255));
    EXPECT_FALSE(schedule->styleOf(0, 0).background.has_value());
    EXPECT_EQ(w->toolTipOver(false, 5), "우측 마우스를 클릭하면 골재관리 화면이 표시됩니다!!!");
    EXPECT_EQ(w->toolTipOver(false, 4), "");
    EXPECT_EQ(w->toolTipOver(true, 0), "추가 하려면 오른쪽 마우스를 클릭하세요");
    EXPECT_EQ(w->toolTipOver(true, 6), "헤더를 클릭하면 그 순으로 정렬됩니다.");

    // A header click marks its column and orders the slips by it; the grid shows the first.
    ui::RecordTableModel* slips = w->slipGrid()->recordModel();
    ASSERT_EQ(slips->rowCount(), 5);
    emit w->slipGrid()->headerClicked(6);
    EXPECT_EQ(slips->displayText(0, 6), "0650");
    EXPECT_EQ(slips->styleOf(2, 6).background, QColor(255, 255, 0));
    EXPECT_EQ(w->slipGrid()->currentIndex().row(), 0);

    // Moving down from the last row adds a blank slip.
    w->slipGrid()->setCurrentIndex(slips->index(4, 0));
    press(w->slipGrid(), Qt::Key_Down);
    EXPECT_EQ(slips->rowCount(), 6);

    // Esc asks, and Yes closes: the console is enabled again, work is 0.
    session->g.work = 1;
    dialogs.clear();
    press(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, " 종료하시겠습니까?");
    EXPECT_FALSE(host->isOpen(core::kPeriodReviewScreen));
    EXPECT_TRUE(console.isEnabled());
    EXPECT_EQ(session->g.work, 0);
}

TEST_F(PeriodReviewWindows, TheButtonsAreThoseOfEachFormAndTheSettings)
{
    session->g.dDONG = "Y";
    session->g.BPan = "1";
    PeriodReviewWindow* w = openWindow(core::kPeriodReviewScreen);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->unitButton(1)->isHidden());
    EXPECT_TRUE(w->unitButton(2)->isHidden());
    EXPECT_EQ(w->unitButton(1)->text(), "동하중(1)관리");
    EXPECT_EQ(w->adHocButton()->text(), "송장임의발행");
    EXPECT_EQ(w->reportButton()->text(), "일보 인쇄");
    // The daily report opens over the review, which stays usable.
    w->reportButton()->click();
    EXPECT_TRUE(host->isOpen(core::kDailyReportScreen));
    EXPECT_TRUE(w->isEnabled());
    host->close(core::kDailyReportScreen);
    QApplication::processEvents();
    delete w;

    PeriodReviewWindow* second = openWindow(core::kSlipPeriodReviewScreen);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->unitButton(1), nullptr);
    EXPECT_EQ(second->adHocButton(), nullptr);
    EXPECT_NE(second->reportButton(), nullptr);
}

// The second form paints its highlighted slip amber and every other one blue; the highlight
// follows the user, and no row is added below the last.
TEST_F(PeriodReviewWindows, TheSecondFormPaintsItsHighlightedRow)
{
    PeriodReviewWindow* w = openWindow(core::kSlipPeriodReviewScreen);
    ASSERT_NE(w, nullptr);
    chooseYearEnd(*w);
    ui::RecordTableModel* slips = w->slipGrid()->recordModel();
    ASSERT_EQ(slips->rowCount(), 5);
    EXPECT_EQ(slips->styleOf(0, 3).background, QColor(240, 208, 48));
    EXPECT_EQ(slips->styleOf(1, 3).background, QColor(40, 148, 255));

    w->slipGrid()->setCurrentIndex(slips->index(2, 1));
    EXPECT_EQ(slips->styleOf(2, 0).background, QColor(240, 208, 48));
    EXPECT_EQ(slips->styleOf(0, 0).background, QColor(40, 148, 255));

    // The header marks its column bold without the yellow; the highlight stays where it was.
    emit w->slipGrid()->headerClicked(6);
    const int lit = slips->rowOf(w->controller().highlightedSlip());
    EXPECT_NE(lit, 0);
    EXPECT_EQ(slips->styleOf(lit, 6).background, QColor(240, 208, 48));
    EXPECT_TRUE(slips->styleOf(0, 6).bold);

    w->slipGrid()->setCurrentIndex(slips->index(4, 0));
    press(w->slipGrid(), Qt::Key_Down);
    EXPECT_EQ(slips->rowCount(), 5);
}

} // namespace
} // namespace slips
