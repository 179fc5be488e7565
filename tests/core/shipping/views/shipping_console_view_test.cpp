// The shipping-office console's window on the sample's shipping-office station: it opens with
// the running flag, takes typed queue rows, runs the unit-1 volume cell, raises the plant's
// events from its simulator and quits.
#include "sample_installation.h"
#include "support/no_startup_window.h"

#include "core/console/views/console_grid_columns.h"
#include "core/session/session.h"
#include "core/shipping/views/shipping_console_view.h"
#include "core/startup/startup.h"
#include "core/startup/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "platform/files/flag_file.h"
#include "platform/files/temp_folder.h"
#include "platform/print/raw_port.h"
#include "platform/print/report_engine.h"
#include "platform/text/cp949.h"
#include "platform/ui/qt/record_grid.h"
#include "platform/ui/screen_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ShippingConsoleView : public files::testing::TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        sample::Options options;
        options.dir = root() / "sample";
        options.today = clock.today();
        options.withToday = true;
        options.loads = 2;
        sample::makeInstallation(options);
        share = options.dir / "share";

        session = std::make_unique<core::Session>(files::PathResolver::fromStationIni(options.dir / "chul"),
                                                  core::Services{dialogs, clock, mapper, port, reports});
        startup = std::make_unique<core::Startup>(*session, window);
        const auto outcome = startup->run([this](const std::string& mainScreen) {
            EXPECT_EQ(mainScreen, "chul");
            view = std::make_unique<core::ShippingConsoleView>(*session, screens);
            view->setEndProgram([this] { ++ended; });
            ASSERT_TRUE(view->open());
        });
        ASSERT_EQ(outcome, core::StartupOutcome::Running);
        ASSERT_TRUE(view);
        ASSERT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
        view->show();
        grid1 = view->grid(1);
    }
    void TearDown() override
    {
        view.reset();
        startup->shutDown();
        TempFolderTest::TearDown();
    }

    QString cell(int row, int column) const { return grid1->model()->index(row, column).data().toString(); }
    bool type(int row, int column, const QString& text)
    {
        return grid1->model()->setData(grid1->model()->index(row, column), text, Qt::EditRole);
    }
    std::uint32_t slipCount() { return session->areas.at(core::area::kSlips.number).source().recordCount(); }
    fs::path runningFlag() const { return share / "VONTA" / "CHUL.$$$"; }

    ui::ScriptedDialogs dialogs;
    os::FakeClock clock{text::Date(2009, 3, 5), {10, 30, 0}};
    os::FakeShareMapper mapper;
    print::RecordingRawPort port;
    print::RecordingReportEngine reports;
    testsupport::NoStartupWindow window;
    ui::RecordingScreenHost screens;
    fs::path share;
    std::unique_ptr<core::Session> session;
    std::unique_ptr<core::Startup> startup;
    std::unique_ptr<core::ShippingConsoleView> view;
    ui::RecordGrid* grid1 = nullptr;
    int ended = 0;
};

TEST_F(ShippingConsoleView, OpensOnTheShippingOfficeStationWithTheRunningFlag)
{
    EXPECT_EQ(session->g.ch_mave, "CHUL");
    EXPECT_TRUE(files::flagExists(runningFlag()));
    EXPECT_FALSE(view->totalBox(core::TotalBox::Ordered)->text().isEmpty());
    EXPECT_GE(grid1->model()->rowCount(), 5);
    EXPECT_TRUE(grid1->isEnabled());
    EXPECT_TRUE(view->grid(5)->isVisibleTo(view.get()));   // the sample plant has two units
    EXPECT_GT(view->grid(3)->model()->rowCount(), 0);
}

// The status line paints what is set at once, before the event loop runs again: a refused row's
// message shows during the pause that follows it.
TEST_F(ShippingConsoleView, TheStatusLinePaintsANewTextAtOnce)
{
    struct PaintCounter final : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    auto* text8 = view->findChild<QWidget*>("Text8");
    ASSERT_NE(text8, nullptr);
    QApplication::processEvents();
    text8->installEventFilter(&counter);
    view->console().setStatusText("1 호기 이미 발행되었습니다.");
    EXPECT_GE(counter.paints, 1);
    text8->removeEventFilter(&counter);
}

TEST_F(ShippingConsoleView, ATypedEntryNumberFillsTheRowAndABadValueIsRefusedInTheStatusLine)
{
    ASSERT_TRUE(type(1, 0, "1"));
    EXPECT_FALSE(cell(1, 1).isEmpty());   // the customer of entry 1
    EXPECT_FALSE(cell(1, 4).isEmpty());   // its mix spec
    EXPECT_FALSE(type(1, 5, "많이"));
    EXPECT_EQ(view->statusBox()->text(), QStringLiteral("LUBE 칸에는 숫자를 입력하세요: 많이"));
    EXPECT_FALSE(grid1->model()->flags(grid1->model()->index(1, 1)) & Qt::ItemIsEditable);
}

TEST_F(ShippingConsoleView, TheEntryChooserListsTheScheduleAndFillsTheCurrentRow)
{
    grid1->setCurrentIndex(grid1->model()->index(3, 0));
    QString listed;
    QTimer::singleShot(0, [&listed] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QListWidget*>("EntryList");
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->count(), 2);
        list->setCurrentRow(1);
        listed = list->currentItem()->text();
        dialog->accept();
    });
    view->findChild<QPushButton*>("Chooser1")->click();
    ASSERT_TRUE(listed.startsWith(QStringLiteral("2  ")));
    EXPECT_EQ(cell(3, 0).trimmed(), QStringLiteral("2"));
    EXPECT_TRUE(listed.contains(cell(3, 1).trimmed()));
}

TEST_F(ShippingConsoleView, TheVolumeCellHoldsUnitOnesEventsWhileTheCursorIsInItAndTheGridGrowsForRowThree)
{
    ASSERT_TRUE(type(2, 0, "1"));
    ASSERT_TRUE(type(2, 5, "6"));
    session->areas.at(core::area::kQueue1.number).go(3);
    session->areas.at(core::area::kQueue1.number).replace("MOLTAL", dbf::Value(std::string("3")));
    const int height = grid1->height();

    grid1->setCurrentIndex(grid1->model()->index(2, core::ShippingConsoleView::kVolumeColumn));
    EXPECT_TRUE(session->g.bInSong1);
    EXPECT_EQ(session->g.ip_pos, 3);
    EXPECT_TRUE(view->statusBox()->text().startsWith(QStringLiteral("1 호기 몰탈(")));
    EXPECT_EQ(grid1->height(), height + core::kQueueRowHeight);

    grid1->setCurrentIndex(grid1->model()->index(2, core::ShippingConsoleView::kVolumeColumn + 1));
    EXPECT_FALSE(session->g.bInSong1);
    EXPECT_EQ(grid1->height(), height);
}

TEST_F(ShippingConsoleView, AnotherControlTakingTheFocusLeavesTheVolumeCell)
{
    ASSERT_TRUE(type(1, 0, "2"));
    view->activateWindow();
    QApplication::setActiveWindow(view.get());
    grid1->setFocus();
    QApplication::processEvents();
    if (!grid1->hasFocus())
        GTEST_SKIP() << "the platform gives no keyboard focus";
    grid1->setCurrentIndex(grid1->model()->index(1, core::ShippingConsoleView::kVolumeColumn));
    EXPECT_TRUE(session->g.bInSong1);

    view->printSwitchBox()->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(session->g.bInSong1);

    // Back into the grid on the volume cell: entered again.
    grid1->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(session->g.bInSong1);
    EXPECT_EQ(session->g.ip_pos, 2);
}

TEST_F(ShippingConsoleView, TheSimulatorIssuesTheSlipOfRowOneWhenThePlantAsksForItWithTheLinkOn)
{
    ASSERT_TRUE(type(0, 0, "1"));
    ASSERT_TRUE(type(0, 5, "6"));
    ASSERT_TRUE(type(0, 6, "6"));
    ASSERT_TRUE(type(0, 7, "0101"));
    const auto before = slipCount();

    view->printRequestButton(1)->click();
    EXPECT_EQ(slipCount(), before);
    EXPECT_EQ(session->g.plant.PRT_FLAG, 1);
    EXPECT_TRUE(view->flagsLabel(1)->text().startsWith(QStringLiteral("인쇄 요청 대기")));

    view->linkBox(1)->click();   // the link comes on: the waiting request is handed over
    EXPECT_EQ(session->g.bp1_on, 1);
    EXPECT_EQ(slipCount(), before + 1);
    EXPECT_EQ(session->g.plant.PRT_FLAG, 0);
    EXPECT_TRUE(view->flagsLabel(1)->text().startsWith(QStringLiteral("인쇄 요청 없음")));

    view->batchCountBox()->setValue(3);
    EXPECT_EQ(session->g.plant.BATCH_COUNT1, 3);
    view->printSwitchBox()->click();
    EXPECT_EQ(session->g.송장인쇄, 0);
}

TEST_F(ShippingConsoleView, QuitAsksAndTakesTheRunningFlagAway)
{
    dialogs.script({ui::Answer::No});
    view->quitButton()->click();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(files::flagExists(runningFlag()));

    dialogs.script({ui::Answer::Yes});
    view->quitButton()->click();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(files::flagExists(runningFlag()));
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().title, "종료 확인");
}

} // namespace
