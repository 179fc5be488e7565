// The status console's window on a whole sample installation with today's schedule and slips:
// it builds, shows the day, colours the status line and the sorted column, and quits.
#include "sample_installation.h"

#include "platform/files/temp_folder.h"
#include "core/console/console_totals.h"
#include "core/session/session.h"
#include "core/startup/startup.h"
#include "core/console/truck_trips.h"
#include "core/console/views/status_console_view.h"
#include "core/startup/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"
#include "platform/ui/qt/record_grid.h"
#include "platform/ui/screen_host.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using core::TotalBox;

class NoWindow final : public core::StartupWindow {
public:
    void setCaption(const std::string&) override {}
    void setMenuBarVisible(bool visible) override { menuBar = visible; }
    void setSize(int, int) override {}
    bool menuBar = true;
};

class StatusConsoleView : public files::testing::TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        sample::Options options;
        options.dir = root() / "sample";
        options.today = clock.today();
        options.withToday = true;
        sample::makeInstallation(options);
        share = options.dir / "share";

        session = std::make_unique<core::Session>(files::PathResolver::fromStationIni(options.dir / "station"),
                                                  core::Services{dialogs, clock, mapper, port, reports});
        startup = std::make_unique<core::Startup>(*session, window);
        const auto outcome = startup->run([this](const std::string&) {
            view = std::make_unique<core::StatusConsoleView>(*session, screens);
            view->setEndProgram([this] { ++ended; });
            ASSERT_TRUE(view->open());
        });
        ASSERT_EQ(outcome, core::StartupOutcome::Running);
        ASSERT_TRUE(view);
        ASSERT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
        view->show();
    }
    void TearDown() override
    {
        view.reset();
        startup->shutDown();
        TempFolderTest::TearDown();
    }

    static QColor textColour(const QLineEdit* box) { return box->palette().color(QPalette::Text); }
    static QString cell(const ui::RecordGrid* grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }

    os::FakeClock clock{text::Date(2009, 3, 5), {10, 7, 9}};
    ui::ScriptedDialogs dialogs;
    os::FakeShareMapper mapper;
    print::RecordingRawPort port;
    print::RecordingReportEngine reports;
    ui::RecordingScreenHost screens;
    NoWindow window;
    fs::path share;
    std::unique_ptr<core::Session> session;
    std::unique_ptr<core::Startup> startup;
    std::unique_ptr<core::StatusConsoleView> view;
    int ended = 0;
};

TEST_F(StatusConsoleView, ShowsTheSampleDay)
{
    EXPECT_EQ(view->windowTitle(), "레미콘 출하 현황");

    // The totals boxes show the day's schedule summed on its own.
    auto schedule = dbf::Table::open(share / "VONTA" / "YEDBF" / "YE090305.DBF", dbf::OpenMode::ReadOnly);
    text::Decimal ordered, shipped, loads;
    for (std::uint32_t r = 1; r <= schedule->recordCount(); ++r) {
        const dbf::Record entry = schedule->read(r);
        ordered += entry.number("YE");
        shipped += entry.number("CH");
        loads += entry.number("NUGE");
    }
    ASSERT_GT(ordered, text::Decimal(0));
    EXPECT_EQ(view->totalBox(TotalBox::Ordered)->text().toStdString(), text::formatMask(ordered, "9999.99"));
    EXPECT_EQ(view->totalBox(TotalBox::Shipped)->text().toStdString(), text::formatMask(shipped, "9999.99"));
    EXPECT_EQ(view->totalBox(TotalBox::Remaining)->text().toStdString(),
              text::formatMask(ordered - shipped, "9999.99"));
    EXPECT_EQ(view->totalBox(TotalBox::Rate)->text().toStdString(),
              text::formatMask(text::Decimal::divide(shipped * text::Decimal(100), ordered, 2), "999.99"));
    EXPECT_EQ(view->totalBox(TotalBox::Loads)->text().toStdString(), text::formatMask(loads, "9999"));

    // The trip grid shows the query's rows.
    core::TruckTrips expected;
    expected.rebuild(session->areas.at(core::area::kSlips.number).source(), true);
    const auto rows = expected.rows();
    const ui::RecordGrid* trips = view->grid(2);
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(trips->model()->rowCount(), static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        EXPECT_EQ(cell(trips, r, 0).toStdString(), text::cp949ToUtf8(rows[static_cast<std::size_t>(r)].truck));
        EXPECT_EQ(cell(trips, r, 2).toInt(), rows[static_cast<std::size_t>(r)].trips);
    }
    EXPECT_EQ(trips->model()->headerData(2, Qt::Horizontal).toString(), "회전수");
    EXPECT_EQ(trips->toolTip(), "헤더를 클릭하면 그 순으로 정렬됩니다.");

    // The schedule, both queues (two plant units), the shipper and the label.
    EXPECT_EQ(view->grid(3)->model()->rowCount(), static_cast<int>(schedule->recordCount()));
    EXPECT_TRUE(view->grid(3)->isColumnHidden(1));
    EXPECT_EQ(view->grid(1)->model()->columnCount(), 11);
    EXPECT_FALSE(view->grid(1)->isEnabled());
    EXPECT_TRUE(view->grid(5)->isVisible());
    EXPECT_EQ(view->grid(5)->model()->headerData(9, Qt::Horizontal).toString(), "시간");
    EXPECT_FALSE(view->shipperBox()->text().isEmpty());
    EXPECT_EQ(view->alternatingLabel()->text().toStdString(), core::kContactLine);
    EXPECT_EQ(view->clock()->text(), "10:07:09");
    EXPECT_EQ(view->refreshTimer()->interval(), 30000);
    EXPECT_EQ(view->linkTimer()->interval(), 2000);
    EXPECT_TRUE(view->linkTimer()->isActive());
    EXPECT_EQ(view->quitButton()->toolTip(), "출하관리 프로그램을 끝냄니다.");
    EXPECT_EQ(view->periodReviewButton()->text(), "지난일자 출하확인");
}

TEST_F(StatusConsoleView, TheStatusLineIsBlueWhileTheShippingOfficeRunsAndRedOtherwise)
{
    std::ofstream(share / "VONTA" / "CHUL.$$$") << "";
    view->linkTick();
    EXPECT_EQ(view->statusBox()->text(), "출하관리 시스템이 작동중(자료확인중...)");
    EXPECT_EQ(textColour(view->statusBox()), QColor(0, 0, 255));
    EXPECT_EQ(view->alternatingLabel()->text(), "배차실 1번 PC  (내선 201)");

    fs::remove(share / "VONTA" / "CHUL.$$$");
    view->linkTick();
    EXPECT_EQ(view->statusBox()->text(), "출하 중지");
    EXPECT_EQ(textColour(view->statusBox()), QColor(255, 0, 0));
    EXPECT_EQ(view->alternatingLabel()->text().toStdString(), core::kContactLine);
}

TEST_F(StatusConsoleView, AHeaderClickSortsAndMarksTheColumn)
{
    ui::RecordGrid* trips = view->grid(2);
    const QAbstractItemModel* model = trips->model();
    ASSERT_GT(model->rowCount(), 2);
    trips->setCurrentIndex(model->index(2, 0));
    const QString currentTruck = cell(trips, 2, 0);
    emit trips->horizontalHeader()->sectionClicked(1);

    // Sorted by driver name, the current row on the same truck.
    const auto sorted = view->console().trips().rows();
    ASSERT_EQ(model->rowCount(), static_cast<int>(sorted.size()));
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](const auto& a, const auto& b) { return a.driver < b.driver; }));
    for (int r = 0; r < model->rowCount(); ++r)
        EXPECT_EQ(cell(trips, r, 0).toStdString(), text::cp949ToUtf8(sorted[static_cast<std::size_t>(r)].truck));
    EXPECT_EQ(cell(trips, trips->currentIndex().row(), 0), currentTruck);

    const int other = trips->currentIndex().row() == 0 ? 1 : 0;   // the current row wears the highlight
    EXPECT_EQ(model->index(other, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));
    EXPECT_TRUE(model->index(other, 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model->index(other, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 255));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_TRUE(model->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 0));

    // The next refresh goes back to truck-code order without a mark.
    view->refreshTick();
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 0));
    EXPECT_LT(cell(trips, 0, 0), cell(trips, 1, 0));
}

TEST_F(StatusConsoleView, EnlargeMovesTheButtonDown)
{
    const QRect grid = view->grid(2)->geometry();
    const QRect button = view->enlargeButton()->geometry();
    EXPECT_EQ(view->enlargeButton()->text(), "확대");
    view->enlargeButton()->click();
    EXPECT_EQ(view->enlargeButton()->text(), "축소");
    EXPECT_EQ(view->grid(2)->height(), grid.height() + 400);
    EXPECT_EQ(view->enlargeButton()->y(), button.y() + 400);
    view->enlargeButton()->click();
    EXPECT_EQ(view->grid(2)->geometry(), grid);
    EXPECT_EQ(view->enlargeButton()->geometry(), button);
}

TEST_F(StatusConsoleView, EscAsksOnlyWhenTheConsoleItselfHasTheFocus)
{
    // A grid or a button with the focus keeps its Esc (Command2 has it after a slip is issued).
    for (QWidget* focused : {static_cast<QWidget*>(view->grid(3)), static_cast<QWidget*>(view->grid(2)),
                             static_cast<QWidget*>(view->periodReviewButton()),
                             static_cast<QWidget*>(view->enlargeButton())}) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        focused->setFocus();
        QApplication::sendEvent(focused, &esc);
        EXPECT_TRUE(dialogs.shown().empty()) << focused->objectName().toStdString();
    }

    view->setFocus();
    dialogs.script({ui::Answer::No});
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &again);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, " 종료하시겠습니까?");
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(view->stopped());
}

TEST_F(StatusConsoleView, QuitsOnYes)
{
    dialogs.script({ui::Answer::No});
    view->quitButton()->click();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(view->linkTimer()->isActive());

    dialogs.script({ui::Answer::Yes});
    view->quitButton()->click();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, "레미콘 출하 관리 프로그램 1.0\r종료하시겠습니까?");
    EXPECT_EQ(dialogs.shown()[1].title, "종료 확인");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(view->stopped());
    EXPECT_FALSE(view->linkTimer()->isActive());
    EXPECT_FALSE(view->refreshTimer()->isActive());
    // Stopped: the timers' handlers no longer run.
    view->linkTick();
    EXPECT_EQ(view->statusBox()->text(), "");
}

TEST_F(StatusConsoleView, ScreensOpenThroughTheHostAsVonta)
{
    view->periodReviewButton()->click();
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->tripTitle(), &doubleClick);
    emit view->grid(2)->cellRightClicked(0, 0);
    emit view->grid(2)->cellRightClicked(0, 1);   // only the truck code cell opens the view
    ASSERT_EQ(screens.opened.size(), 3u);
    EXPECT_EQ(screens.opened[0].screen, "o_mave");
    EXPECT_EQ(screens.opened[1].screen, "car");
    EXPECT_EQ(screens.opened[2].screen, "car_disp1");
    for (const auto& o : screens.opened)
        EXPECT_EQ(o.opener, "vonta");
    EXPECT_EQ(text::cp949ToUtf8(view->console().truckForLoadView()->truck), cell(view->grid(2), 0, 0).toStdString());
}

} // namespace
