// The period review as a clerk uses it: opened from the status console's button, a range over
// forty past days chosen in its date boxes with the keyboard, sorted by a header click, and
// left through its quit button.
#include "scenario_fixture.h"

#include "core/console/views/status_console_view.h"
#include "platform/ui/qt/record_grid.h"
#include "slips/period_review/views/period_review_window.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using Box = slips::PeriodReview::Box;

class PeriodReviewScenario : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        sample().days = 40; // back into January, over two month ends
        start();
        console = screen<core::StatusConsoleView>("mave");
        ASSERT_NE(console, nullptr);
    }

    // The box's text replaced by what is typed, then Tab to the next box.
    void fill(QLineEdit* box, const QString& text)
    {
        ASSERT_EQ(focused(), box);
        press(Qt::Key_A, Qt::ControlModifier);
        type(text);
        press(Qt::Key_Tab);
    }

    core::StatusConsoleView* console = nullptr;
};

TEST_F(PeriodReviewScenario, TheClerkLoadsFortyDaysSortsThemAndQuits)
{
    click(console->periodReviewButton());
    expectInFront("o_mave", {false, false, true});
    EXPECT_EQ(session().g.work, 1);
    auto* review = screen<slips::PeriodReviewWindow>("o_mave");
    ASSERT_NE(review, nullptr);
    ui::RecordGrid* slips = review->slipGrid();
    const int todays = slips->model()->rowCount();
    EXPECT_GT(todays, 0) << "the sample has today's slips";

    // The start boxes, then through the three end boxes (each loads the range once more).
    click(review->dateBox(Box::StartYear));
    fill(review->dateBox(Box::StartYear), "2009");
    fill(review->dateBox(Box::StartMonth), "1");
    fill(review->dateBox(Box::StartDay), "24");
    EXPECT_EQ(review->dateBox(Box::EndDay)->text(), "24");
    fill(review->dateBox(Box::EndYear), "2009");
    fill(review->dateBox(Box::EndMonth), "3");
    fill(review->dateBox(Box::EndDay), "5");

    EXPECT_EQ(session().g.START_DATE, "2009.01.24");
    EXPECT_EQ(session().g.END_DATE, "2009.03.05");
    EXPECT_GT(slips->model()->rowCount(), todays * 20);
    EXPECT_GT(review->scheduleGrid()->model()->rowCount(), 40);
    EXPECT_EQ(review->statusBox()->text(), QString(18, ' '));
    EXPECT_NE(review->totalBox(0)->text().trimmed(), "0.00");
    EXPECT_NE(review->totalBox(3)->text().trimmed(), "0.0");

    // Sorted by time of day over every day of the range.
    clickHeader(slips, 6);
    const QAbstractItemModel* model = slips->model();
    for (int row = 1; row < model->rowCount(); ++row)
        ASSERT_LE(model->index(row - 1, 6).data().toString(), model->index(row, 6).data().toString()) << row;
    EXPECT_EQ(slips->currentIndex().row(), 0);

    // The quit button asks; Yes (the default) closes the review and gives the console back.
    click(review->quitButton());
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, "지난 일자 출하 확인\r 종료하시겠습니까?");
    expectBackToMainScreen("o_mave");
    EXPECT_EQ(session().g.work, 0);
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

} // namespace
