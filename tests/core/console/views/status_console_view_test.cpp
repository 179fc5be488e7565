// The status console's window on a whole sample installation with today's schedule and slips:
// it builds, shows the day, colours the status line and the sorted column, and quits.
#include "core/started_station_fixture.h"

#include "core/console/views/status_console_view.h"
#include "core/records/console_totals.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/startup/startup.h"
#include "platform/dbf/table.h"
#include "platform/files/temp_folder.h"
#include "platform/text/cp949.h"
#include "platform/ui/error_report.h"
#include "platform/ui/qt/record_grid.h"
#include "platform/ui/screen_host.h"

#include <QApplication>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using core::TotalBox;

// The scripted answers, with what happens while a box is open (its own event loop runs).
class BoxDialogs final : public ui::Dialogs {
public:
    explicit BoxDialogs(ui::ScriptedDialogs& script) : script_(script) {}
    ui::Answer ask(const ui::Message& message) override
    {
        if (whileOpen)
            whileOpen();
        return script_.ask(message);
    }
    std::function<void()> whileOpen;

private:
    ui::ScriptedDialogs& script_;
};

// Runs the event loop for `ms` milliseconds, as a modal box's does while it is open.
void keepOpen(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop as an open box does until `done` holds, for at most ten seconds (a
// loaded machine may take a while for the first timer ticks).
void keepOpenUntil(const std::function<bool()>& done)
{
    for (int waited = 0; waited < 10'000 && !done(); waited += 20)
        keepOpen(20);
}

class StatusConsoleView : public core::testing::StartedStationTest {
protected:
    void SetUp() override
    {
        StartedStationTest::SetUp();
        sessionDialogs = &box;
        start("station", [this](const std::string&) {
            view = std::make_unique<core::StatusConsoleView>(*session, screens);
            view->setEndProgram([this] { ++ended; });
            ASSERT_TRUE(view->open());
        });
        ASSERT_TRUE(view);
        view->show();
    }
    void TearDown() override
    {
        view.reset();
        StartedStationTest::TearDown();
    }

    static QColor textColour(const QLineEdit* box) { return box->palette().color(QPalette::Text); }
    static QString cell(const ui::RecordGrid* grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }

    BoxDialogs box{dialogs};
    ui::RecordingScreenHost screens;
    std::unique_ptr<core::StatusConsoleView> view;
    int ended = 0;
};

TEST_F(StatusConsoleView, ShowsTheSampleDay)
{
    EXPECT_EQ(view->windowTitle(), "레미콘 출하 현황");

    // The sample's 5 March 2009 (as dbfread reads its files): six entries of 288 m3 ordered,
    // 208.5 shipped in 37 loads.
    EXPECT_EQ(view->totalBox(TotalBox::Ordered)->text(), " 288.00");
    EXPECT_EQ(view->totalBox(TotalBox::Shipped)->text(), " 208.50");
    EXPECT_EQ(view->totalBox(TotalBox::Remaining)->text(), "  79.50");
    EXPECT_EQ(view->totalBox(TotalBox::Rate)->text(), " 72.40");   // 72.3958 rounded
    EXPECT_EQ(view->totalBox(TotalBox::Loads)->text(), "  37");

    // The trip grid: twenty trucks in truck-code order, each with its slips that are not
    // cancelled (CHEK not 1) and the driver of its last one.
    const struct {
        const char* truck;
        const char* driver;
        const char* trips;
    } expected[] = {
        {"1347", "이재석", "  3"}, {"1694", "박혁진", "  1"}, {"1716", "장동욱", "  1"}, {"2041", "최현우", "  1"},
        {"2063", "임상훈", "  2"}, {"2388", "정동현", "  1"}, {"3082", "조정민", "  2"}, {"3429", "윤대호", "  2"},
        {"3776", "장준호", "  1"}, {"4123", "임동욱", "  2"}, {"4470", "김준호", "  3"}, {"4817", "이동욱", "  2"},
        {"5164", "박상훈", "  1"}, {"5511", "최민수", "  2"}, {"6205", "강철호", "  2"}, {"6899", "윤영수", "  3"},
        {"7593", "임혁진", "  2"}, {"7940", "김재석", "  2"}, {"8634", "박현우", "  2"}, {"8981", "최동현", "  3"},
    };
    const ui::RecordGrid* trips = view->grid(2);
    ASSERT_EQ(trips->model()->rowCount(), static_cast<int>(std::size(expected)));
    for (int r = 0; r < trips->model()->rowCount(); ++r) {
        const auto& e = expected[static_cast<std::size_t>(r)];
        EXPECT_EQ(cell(trips, r, 0), e.truck) << r;
        EXPECT_EQ(cell(trips, r, 1).trimmed(), e.driver) << r;
        EXPECT_EQ(cell(trips, r, 2), e.trips) << r;
    }
    EXPECT_EQ(trips->model()->headerData(2, Qt::Horizontal).toString(), "회전수");
    EXPECT_EQ(trips->toolTip(), "헤더를 클릭하면 그 순으로 정렬됩니다.");

    // The schedule, both queues (two plant units), the shipper and the label.
    EXPECT_EQ(view->grid(3)->model()->rowCount(), 6);
    EXPECT_TRUE(view->grid(3)->isColumnHidden(1));
    EXPECT_EQ(view->grid(1)->model()->columnCount(), 11);
    EXPECT_FALSE(view->grid(1)->isEnabled());
    EXPECT_TRUE(view->grid(5)->isVisible());
    EXPECT_EQ(view->grid(5)->model()->headerData(9, Qt::Horizontal).toString(), "시간");
    EXPECT_EQ(view->shipperBox()->text(), "박정호");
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

// Enlarged, the trip grid leaves the clock, both buttons and the label in sight and in reach,
// on the main window's smallest size and on a large screen.
TEST_F(StatusConsoleView, TheEnlargedTripGridLeavesTheClockButtonsAndLabelInSight)
{
    view->enlargeButton()->click();
    ASSERT_EQ(view->enlargeButton()->text(), "축소");
    for (const QSize size : {QSize(1000, 700), QSize(1600, 1000)}) {
        view->resize(size);
        const QRect trips = view->grid(2)->geometry();
        const std::vector<QWidget*> kept = {view->clock(), view->quitButton(), view->periodReviewButton(),
                                            view->alternatingLabel()};
        for (QWidget* w : kept) {
            SCOPED_TRACE(w->objectName().toStdString() + " at " + std::to_string(size.width()));
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(view->rect().contains(w->geometry()));
            EXPECT_FALSE(w->geometry().intersects(trips));
            EXPECT_FALSE(w->geometry().intersects(view->enlargeButton()->geometry()));
            for (QWidget* other : kept)
                EXPECT_TRUE(other == w || !w->geometry().intersects(other->geometry())) << other->objectName().toStdString();
            // Nothing lies over its middle.
            QWidget* top = view->childAt(w->geometry().center());
            EXPECT_TRUE(top == w || w->isAncestorOf(top));
        }
    }
    // Still usable: the buttons answer.
    dialogs.script({ui::Answer::No});
    view->quitButton()->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    view->periodReviewButton()->click();
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].screen, "o_mave");
    // Reduced again, they are back where they were.
    const QRect quitEnlarged = view->quitButton()->geometry();
    view->enlargeButton()->click();
    EXPECT_EQ(view->enlargeButton()->text(), "확대");
    EXPECT_NE(view->quitButton()->geometry(), quitEnlarged);
    EXPECT_FALSE(view->quitButton()->geometry().intersects(view->grid(2)->geometry()));
}

// While a box of another handler is open (here the quit question), the 2-second link check
// goes on showing the shipping office; the refresh waits and runs once the box has closed.
TEST_F(StatusConsoleView, TheLinkCheckRunsWhileABoxIsOpenAndTheRefreshWaits)
{
    view->linkTimer()->setInterval(5);
    view->refreshTimer()->setInterval(5);
    QString during;
    QColor colourDuring;
    bool refreshWaited = false;
    box.whileOpen = [&] {
        std::ofstream(share / "VONTA" / "CHUL.$$$") << "";
        keepOpenUntil([&] { return view->console().refreshWaits(); });
        keepOpen(50);
        during = view->statusBox()->text();
        colourDuring = textColour(view->statusBox());
        refreshWaited = view->console().refreshWaits();
    };
    dialogs.script({ui::Answer::No});
    view->quitButton()->click();
    box.whileOpen = nullptr;

    EXPECT_EQ(during, "출하관리 시스템이 작동중");
    EXPECT_EQ(colourDuring, QColor(0, 0, 255));
    EXPECT_TRUE(refreshWaited);
    // The refresh ran when the box closed: its mark is on the status line, nothing waits.
    EXPECT_EQ(view->statusBox()->text(), "출하관리 시스템이 작동중!!! ");
    EXPECT_FALSE(view->console().refreshWaits());
    EXPECT_EQ(session->g.EXT_CNT, 0);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_FALSE(view->stopped());
}

// The link check's own box (a failing refresh when the link comes on) is not entered again by
// the next ticks: the label keeps its text until the box closes, one box is shown.
TEST_F(StatusConsoleView, NoHandlerRunsInsideItself)
{
    screens.setFailureHandler([this](const ui::ErrorReport& report) { return ui::err_chk(box, report); });
    session->areas.close(core::area::kSlips.number);
    std::ofstream(share / "VONTA" / "CHUL.$$$") << "";
    view->linkTimer()->setInterval(5);
    view->refreshTimer()->setInterval(5);
    QString labelAtOpen, labelAtClose;
    box.whileOpen = [&] {
        labelAtOpen = view->alternatingLabel()->text();
        keepOpen(100);
        labelAtClose = view->alternatingLabel()->text();
    };
    dialogs.script({ui::Answer::Yes});
    view->linkTick();
    box.whileOpen = nullptr;
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "에러 발생");
    EXPECT_EQ(labelAtOpen, labelAtClose);
    // Shown once: the share's tables are reported in the status line from now on.
    keepOpen(50);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(view->statusBox()->text().toStdString(), core::kTablesUnreadable);
    EXPECT_EQ(textColour(view->statusBox()), QColor(255, 0, 0));
    view->linkTimer()->stop();
    view->refreshTimer()->stop();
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

// Two screens show area 10; one of them opens another schedule file there. Both grids show
// the new table at their next tick, and neither reads what was closed.
TEST_F(StatusConsoleView, GridsFollowAnAreaThatAnotherScreenOpensAgain)
{
    core::StatusConsoleView other(*session, screens);
    ASSERT_TRUE(other.open());
    ASSERT_GT(view->grid(3)->model()->rowCount(), 0);
    ASSERT_GT(other.grid(3)->model()->rowCount(), 0);

    const fs::path yesterday = share / "VONTA" / "YEDBF" / "YE090304.DBF";
    fs::copy_file(share / "VONTA" / "YEDBF" / "YEJUNG.DBF", yesterday);
    session->areas.openTable(core::area::kSchedule.number, yesterday, std::string(core::area::kSchedule.alias));
    fs::copy_file(share / "VONTA" / "MADBF" / "CH_IP1.DBF", share / "VONTA" / "MADBF" / "CH_IP9.DBF");
    {
        auto queue = dbf::Table::open(share / "VONTA" / "MADBF" / "CH_IP9.DBF");
        queue->append(dbf::Record(queue->structure()));
    }
    const int queued = view->grid(1)->model()->rowCount();
    session->areas.openTable(core::area::kQueue1.number, share / "VONTA" / "MADBF" / "CH_IP9.DBF", "CH_IP1");

    view->linkTick();
    EXPECT_EQ(view->grid(3)->model()->rowCount(), 0);
    EXPECT_EQ(view->grid(1)->model()->rowCount(), queued + 1);
    other.linkTick();
    EXPECT_EQ(other.grid(3)->model()->rowCount(), 0);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;

    // Closed by one screen: the other's grids empty at their next tick.
    session->areas.close(core::area::kQueue1.number);
    other.linkTick();
    EXPECT_EQ(other.grid(1)->model()->rowCount(), 0);
    other.stop();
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
