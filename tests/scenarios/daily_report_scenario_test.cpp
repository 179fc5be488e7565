// The daily report screen opened over the status console for today's period, as the period
// review's "일보 인쇄" opens it: the clerk shows the by-customer report, edits its sign-off
// boxes, sets the print switch to preview, prints, and quits.
#include "scenario_fixture.h"

#include "core/screens/screen_names.h"
#include "core/session/work_area_map.h"
#include "platform/text/cp949.h"
#include "platform/ui/qt/record_grid.h"
#include "slips/daily_report/views/daily_report_window.h"
#include "slips/sign_off/views/sign_off_dialog_window.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Sets up what the report expects to find: a period in the globals and a work copy filled with
// slips.
class DailyReportScenario : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        // The globals and work areas used below belong to the running session, so it is started
        // first.
        ScenarioTest::SetUp();
        start();
        core::Globals& g = session().g;
        // Start and end are the same day, giving a period of one day.
        g.START_DATE = g.END_DATE = clock.today().dotted();
        // The period review's work copy of today: today's valid slips.
        dbf::WorkArea& copy =
            session().areas.openTable(core::area::kSlipWorkCopy.number, session().resolve("SODBF\\IM_SONG.DBF"),
                                      "IM_SONG", dbf::OpenMode::Exclusive);
        // Clears out earlier rows so that the copy holds only what the scan appends. Zapping a
        // table needs the exclusive open above.
        copy.zap();
        session().areas.at(core::area::kSlips.number).scan([&copy](const dbf::Record& r) {
            const auto chek = r.number("CHEK").toInt();
            // Slips with CHEK 1 or 5 are left out; one with 0, for example, is copied.
            if (chek != 1 && chek != 5)
                copy.append(r);
        });
    }
};

TEST_F(DailyReportScenario, TheClerkShowsTheByCustomerReportEditsItsBoxesAndPreviewsIt)
{
    ASSERT_TRUE(screens().open(core::kDailyReportScreen, core::kMainScreenReferenceName));
    settle();
    expectInFront(core::kDailyReportScreen, {false, false, true});
    auto* report = screen<slips::DailyReportWindow>(core::kDailyReportScreen);
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->boxes()[0]->text().trimmed().isEmpty());

    click(report->kindButton(1));
    ui::RecordGrid* grid = report->grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->model()->rowCount(), 0);
    // The click lands on column 3, yet the current cell must end up in column 0 of the row.
    clickCell(grid, 0, 3);
    EXPECT_EQ(grid->currentIndex().column(), 0);

    // Two boxes, the first retitled.
    click(report->signOffButton());
    auto* dialog = screen<slips::SignOffDialogWindow>(core::kSignOffDialog);
    ASSERT_NE(dialog, nullptr);
    QLineEdit* first = dialog->titleBoxes()[0];
    click(first);
    // Selecting everything makes the typed title replace the old one instead of joining it. Tab
    // then leaves the box.
    first->selectAll();
    type("팀장", first);
    press(Qt::Key_Tab, Qt::NoModifier, first);
    QLineEdit* count = dialog->countBox();
    click(count);
    count->selectAll();
    // A count of 2 limits the printed boxes: the job below carries the retitled first and the
    // untouched second, and no more.
    type("2", count);
    press(Qt::Key_Tab, Qt::NoModifier, count);
    click(dialog->doneButton());
    settle();
    EXPECT_FALSE(screens().isOpen(core::kSignOffDialog));

    dialogs.script({ui::Answer::Yes}); // 미리보기로 설정하시겠습니가?
    // The scripted Yes must be in place before this click asks its question. It sets the switch to
    // 0, which is why the job below goes to the preview.
    rightClick(report->signOffButton());
    EXPECT_EQ(session().g.송장인쇄, 0);

    click(report->printButton());
    // Asserted, not just expected, because the next line takes a reference to the first job.
    ASSERT_EQ(reports.jobs.size(), 1u);
    const print::ReportJob& job = reports.jobs[0].job;
    EXPECT_EQ(job.layoutName, "print\\ger_SONG");
    EXPECT_EQ(job.target, print::ReportTarget::Preview);
    const std::vector<std::string> boxes = {text::utf8ToCp949("팀장"), text::utf8ToCp949("대  리")};
    EXPECT_EQ(job.signOff, boxes);

    // One answer for each of the two quit clicks, used in order: No keeps the report open, Yes
    // closes it and brings back the main screen.
    dialogs.script({ui::Answer::No, ui::Answer::Yes});
    click(report->quitButton());
    EXPECT_TRUE(screens().isOpen(core::kDailyReportScreen));
    click(report->quitButton());
    settle();
    expectBackToMainScreen(core::kDailyReportScreen);
}

} // namespace
