// The daily report screen and the sign-off boxes dialog opened by name through the screen
// host on a started sample station: the console disabled while the report screen is open,
// the totals shown, the by-customer grid in its colours, printing, the dialog's boxes, quit.
#include "core/started_station_fixture.h"

#include "core/screens/screen_names.h"
#include "core/session/work_area_map.h"
#include "core/startup/day_files.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/qt/record_grid.h"
#include "slips/daily_report/views/daily_report_window.h"
#include "slips/report_kinds/views/kind_chart.h"
#include "slips/screens/views/slip_screens.h"
#include "slips/sign_off/views/sign_off_dialog_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace slips {
namespace {

// Runs the real report windows in a QtScreenHost on a started station. A plain QWidget stands in
// for the main screen, and questions are answered from the script in dialogs, so an answer has to
// be scripted before the click that asks for it.
class DailyReportWindowTest : public core::testing::StartedStationTest {
protected:
    void SetUp() override
    {
        StartedStationTest::SetUp();
        // A fatal failure inside start() only leaves start(). The macro makes SetUp() return as
        // well, so the lines below never work on a station that did not start.
        ASSERT_NO_FATAL_FAILURE(start("station", [](const std::string&) {}));
        host = std::make_unique<ui::QtScreenHost>(dialogs);
        slips::declareScreens(catalogue);
        catalogue.installInto(*host, *session);
        // The report names this opener when it is opened, and the host can then disable and enable
        // the console in its place.
        host->registerOpener(core::kMainScreenReferenceName, &console);
        console.show();
        // The period review's work copy of today: the valid slips of today's file.
        core::Globals& g = session->g;
        // The period is a single day, from today to today, which is what the start label and the
        // month range in the first test are derived from.
        g.START_DATE = g.END_DATE = clock.today().dotted();
        dbf::WorkArea& copy = session->areas.openTable(core::area::kSlipWorkCopy.number,
                                                       session->resolve("SODBF\\IM_SONG.DBF"), "IM_SONG");
        // Slips whose CHEK is 1 or 5 are left out and all others are appended, so record numbers
        // in the copy can differ from those of the day file.
        session->areas.at(core::area::kSlips.number).scan([&copy](const dbf::Record& r) {
            if (r.number("CHEK").toInt() != 1 && r.number("CHEK").toInt() != 5)
                copy.append(r);
        });
    }
    void TearDown() override
    {
        // Deletes the dialog before the report screen that opened it. Where widget() gives null
        // for a screen that is not open, delete does nothing.
        for (const char* name : {core::kSignOffDialog, core::kDailyReportScreen})
            delete host->widget(name);
        // No event loop runs in the tests, so objects passed to deleteLater() stay alive until
        // these events are sent. That happens while the host still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host.reset();
        StartedStationTest::TearDown();
    }
    // Gives null when the screen is missing or of another class. It uses EXPECT because the ASSERT
    // macros cannot be used in a function that returns a value; callers check the pointer where
    // they need to.
    DailyReportWindow* openReport()
    {
        EXPECT_TRUE(host->open(core::kDailyReportScreen, core::kMainScreenReferenceName));
        return dynamic_cast<DailyReportWindow*>(host->widget(core::kDailyReportScreen));
    }

    QWidget console;
    core::ScreenCatalogue catalogue;
    // Reset in TearDown() before the base takes down the session into which the catalogue was
    // installed together with this host.
    std::unique_ptr<ui::QtScreenHost> host;
};

TEST_F(DailyReportWindowTest, OpensWithTheTotalsAndTheGreetingAndDisablesTheConsole)
{
    DailyReportWindow* report = openReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), QString("일보인쇄"));
    EXPECT_FALSE(report->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(console.isEnabled());
    EXPECT_TRUE(report->greeting()->isVisible());
    // There is no grid until a kind is chosen; the greeting takes its place.
    EXPECT_EQ(report->grid(), nullptr);
    EXPECT_EQ(report->startLabel()->text(), QString("2009.03.05부터"));
    EXPECT_EQ(report->monthRangeLabel()->text(), QString("월계: 2009.03.01 부터 2009.03.05까지"));
    // The boxes have to show the controller's texts unchanged, so the formatting is the
    // controller's and the window only displays it.
    const auto texts = report->controller().boxTexts();
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(report->boxes()[i]->text().toStdString(), texts[i]);
    // The loop above would also pass if the totals had never been computed and all read zero; this
    // line rules that out for the first box.
    EXPECT_NE(report->boxes()[0]->text().trimmed(), QString("0.00")); // today's slips count

    dialogs.script({ui::Answer::Yes});
    report->quitButton()->click();
    // The closed window is deleted by a posted event, so the host is asked about it only after
    // that event has been delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(host->isOpen(core::kDailyReportScreen));
    EXPECT_TRUE(console.isEnabled());
}

TEST_F(DailyReportWindowTest, TheByCustomerButtonShowsItsGridInTheReportColoursAndPrints)
{
    DailyReportWindow* report = openReport();
    report->kindButton(1)->click();
    ui::RecordGrid* grid = report->grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(report->greeting()->isVisible());
    EXPECT_EQ(report->heading()->text(), QString("거래처별 출하일보"));
    // Rows 0 and 1 are both needed below, to compare their two background colours and to select a
    // record.
    ASSERT_GT(grid->recordModel()->rowCount(), 1);
    EXPECT_EQ(grid->recordModel()->columnCount(), 9);
    EXPECT_EQ(grid->recordModel()->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), QString("차대수"));
    EXPECT_EQ(grid->recordModel()->styleOf(0, 1).background, QColor(240, 208, 48));
    EXPECT_EQ(grid->recordModel()->styleOf(1, 1).background, QColor(40, 148, 255));
    // Selecting column 4 of row 1 must end in column 0 of that row: the grid moves the current
    // cell to the first column, and NOW_RECNO follows the row's record number.
    grid->setCurrentIndex(grid->recordModel()->index(1, 4));
    EXPECT_EQ(grid->currentIndex().column(), 0);
    EXPECT_EQ(session->g.NOW_RECNO, grid->recordModel()->recnoAt(1));

    // With this switch at 0 the report goes to the preview instead of the printer.
    session->g.송장인쇄 = 0;
    report->printButton()->click();
    ASSERT_EQ(reports.jobs.size(), 1u);
    EXPECT_EQ(reports.jobs[0].job.layoutName, "print\\ger_SONG");
    EXPECT_EQ(reports.jobs[0].job.target, print::ReportTarget::Preview);
    // Three boxes is the station's starting count, the same 3 that the sign-off dialog shows in
    // its count box.
    EXPECT_EQ(reports.jobs[0].job.signOff.size(), 3u);
}

TEST_F(DailyReportWindowTest, TheSignOffDialogEditsTheBoxesOfTheReport)
{
    DailyReportWindow* report = openReport();
    report->signOffButton()->click();
    auto* dialog = dynamic_cast<SignOffDialogWindow*>(host->widget(core::kSignOffDialog));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString("결재"));
    EXPECT_TRUE(report->isEnabled()); // modeless: the report screen stays usable
    EXPECT_EQ(dialog->titleBoxes()[0]->text(), QString("담  당"));
    EXPECT_EQ(dialog->countBox()->text(), QString("3"));

    dialog->titleBoxes()[0]->setText("팀  장");
    // QLineEdit::setText() clears the modified flag and does not emit editingFinished, so the test
    // sets the flag after the text and then emits the signal, as leaving an edited box would.
    dialog->titleBoxes()[0]->setModified(true);
    emit dialog->titleBoxes()[0]->editingFinished();
    dialog->countBox()->setText("1");
    dialog->countBox()->setModified(true);
    emit dialog->countBox()->editingFinished();
    dialog->doneButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(host->isOpen(core::kSignOffDialog));
    EXPECT_EQ(session->g.결재칸수, 1);
    // The widget holds Unicode while the session keeps the title in CP949, so the expected text is
    // converted before comparing.
    EXPECT_EQ(session->g.결재11, text::utf8ToCp949("팀  장"));

    report->printButton()->click();
    ASSERT_EQ(reports.jobs.size(), 1u);
    // The count is now 1, so the job gets just the first of the titles, with the new text.
    EXPECT_EQ(reports.jobs[0].job.signOff, std::vector<std::string>{text::utf8ToCp949("팀  장")});
}

TEST_F(DailyReportWindowTest, TheRightClickOnSignOffSetsThePrintSwitch)
{
    DailyReportWindow* report = openReport();
    dialogs.script({ui::Answer::Yes});
    // The signal is emitted directly in place of a mouse event. The scripted Yes sets the switch
    // to 0, and the dialog that a left click opens must stay closed.
    emit report->signOffButton()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(session->g.송장인쇄, 0);
    EXPECT_FALSE(host->isOpen(core::kSignOffDialog));
}

// Every kind's button: its grid and heading, kind 5's totals row and truck chart, kind 4's mix
// chart, kind 3's count; kinds 8 and 9 leave the screen as it was.
TEST_F(DailyReportWindowTest, EveryKindButtonShowsItsKindAndKindsEightAndNineChangeNothing)
{
    DailyReportWindow* report = openReport();
    const struct {
        int kind;
        const char* heading;
        int columns;
    } shown[] = {{3, "인수증별 출하일보", 9}, {4, "규 격 별 출하일보", 3}, {5, "차 량 별 출하일보", 11},
                 {6, "거래처별 상세", 11},    {7, "예정별 출하일보", 8},   {1, "거래처별 출하일보", 9}};
    // The kinds run on one window, so each step also checks that the extras of the step before are
    // hidden again: the count of kind 3 at kind 4, the mix chart of kind 4 at kind 5.
    for (const auto& c : shown) {
        SCOPED_TRACE(c.kind);
        report->kindButton(c.kind)->click();
        ASSERT_NE(report->grid(), nullptr);
        EXPECT_TRUE(report->grid()->isVisible());
        EXPECT_EQ(report->heading()->text(), QString::fromUtf8(c.heading));
        EXPECT_EQ(report->grid()->recordModel()->columnCount(), c.columns);
        EXPECT_EQ(report->mixChart()->isVisible(), c.kind == 4);
        EXPECT_EQ(report->truckChart()->isVisible(), c.kind == 5);
        EXPECT_EQ(report->countTotal()->isVisible(), c.kind == 3);
        for (QLineEdit* sum : report->truckTotals())
            EXPECT_EQ(sum->isVisible(), c.kind == 5);
    }
    // The loop ended on kind 1. Kind 5 is shown again so that the header colours can be read and
    // kinds 8 and 9 have a known screen to leave alone.
    report->kindButton(5)->click();
    const ui::RecordTableModel& truck = *report->grid()->recordModel();
    EXPECT_EQ(truck.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 128));
    EXPECT_EQ(truck.headerData(2, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 128));
    EXPECT_EQ(truck.headerData(10, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(255, 128, 0));
    EXPECT_EQ(report->truckTotals().size(), 9u);
    EXPECT_FALSE(report->truckTotals()[0]->text().trimmed().isEmpty());
    // The chart has one label for each row of the grid.
    EXPECT_EQ(report->truckChart()->bars().labels.size(),
              static_cast<std::size_t>(report->grid()->recordModel()->rowCount()));
    for (const int printOnly : {8, 9}) {
        report->kindButton(printOnly)->click();
        EXPECT_EQ(report->heading()->text(), QString::fromUtf8("차 량 별 출하일보"));
        EXPECT_TRUE(report->truckChart()->isVisible());
    }
    // The screen still shows kind 5, but the session's FINAME holds this name after the two
    // clicks.
    EXPECT_EQ(session->g.FINAME, "c_출결");
}

// A column's cells stand right when the kind's rows hold a number in its field, else left:
// the slip and truck numbers are text, the slip number (CONO) and the volumes numbers.
TEST_F(DailyReportWindowTest, NumberColumnsStandRightByTheTypeOfTheRowsFields)
{
    DailyReportWindow* report = openReport();
    const struct {
        int kind;
        int column;
        const char* header;
        bool right;
    } cells[] = {{6, 0, "코드", false},   {6, 1, "거 래 처 명", false}, {6, 6, "송장No", true},
                 {6, 7, "차No", false},   {6, 9, "시간", false},        {6, 10, "출하량", true},
                 {5, 0, "차번호", false}, {5, 3, "회전수", true},       {5, 10, "월회전수", true},
                 {3, 0, "예정", true},    {3, 8, "매수", true}};
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.header);
        report->kindButton(c.kind)->click();
        const ui::RecordTableModel& model = *report->grid()->recordModel();
        // The alignment depends on the type of a value in the rows, so an empty grid would have
        // nothing to decide it by.
        ASSERT_GT(model.rowCount(), 0);
        EXPECT_EQ(model.headerData(c.column, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8(c.header));
        const auto align = model.data(model.index(0, c.column), Qt::TextAlignmentRole).value<Qt::Alignment>();
        // The mask drops the vertical bits; a cell aligned right and centred vertically would
        // otherwise not equal AlignRight.
        EXPECT_EQ(align & Qt::AlignHorizontal_Mask, c.right ? Qt::AlignRight : Qt::AlignLeft);
    }
}

} // namespace
} // namespace slips
