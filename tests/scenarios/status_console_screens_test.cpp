// Every screen the status console opens, opened by a clerk's click and closed again: each opens
// centred at a size that shows its grids' columns, in the frame its screen gives it, in front of
// the console it disables; the console stays maximised throughout and takes the keys again after.
#include "scenario_fixture.h"

#include "core/console/truck_trips.h"
#include "core/console/views/status_console_view.h"
#include "core/schedule/schedule_cells.h"
#include "core/schedule/views/schedule_grid_view.h"
#include "platform/text/decimal.h"
#include "platform/ui/qt/record_grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

#include <functional>
#include <tuple>
#include <utility>

namespace {

using core::gridColumnOf;
using core::ScheduleCell;

class StatusConsoleScreens : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        start();
        console = screen<core::StatusConsoleView>("mave");
        ASSERT_NE(console, nullptr);
    }

    ui::RecordGrid* schedule() const { return console->scheduleView().grid(); }

    // The first schedule row whose entry has shipped volume, or -1.
    int rowWithShippedVolume() const
    {
        const QAbstractItemModel* model = schedule()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString shipped = model->index(row, gridColumnOf(ScheduleCell::Shipped)).data().toString();
            if (shipped.trimmed().toDouble() > 0)
                return row;
        }
        return -1;
    }

    core::StatusConsoleView* console = nullptr;
};

// The master forms from the schedule grid's headers, each left by Esc; then the same forms again
// (the second opening used to find the console no longer maximised).
TEST_F(StatusConsoleScreens, EveryMasterFormFromAHeaderOpensInFrontAndEscLeavesIt)
{
    const struct {
        ScheduleCell header;
        const char* form;
        bool maximise;
    } forms[] = {
        {ScheduleCell::Customer, "ger", false},  {ScheduleCell::Site, "hyun", false},
        {ScheduleCell::Aggregate, "gol", false}, {ScheduleCell::Cement, "siment", false},
        {ScheduleCell::MixSpec, "bhap", true},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& f : forms) {
            clickHeader(schedule(), gridColumnOf(f.header));
            expectInFront(f.form, {f.maximise, true, true});
            press(Qt::Key_Escape);
            expectBackToMainScreen(f.form);
        }
    EXPECT_TRUE(dialogs.shown().empty());
}

// The master forms as pickers of a schedule row, opened by a double-click or Enter in its
// cells: the aggregate and cement pickers by a double-click on a shipped entry, left by Esc; a
// new entry added by a double-click below the rows gets its customer from the customer picker's
// choose button; its site, aggregate, cement and mix pickers are left by Esc, which leaves the
// row as it was.
TEST_F(StatusConsoleScreens, EveryPickerOfAScheduleRowOpensInFrontAndEscLeavesTheRowAsItWas)
{
    const QAbstractItemModel* model = schedule()->model();
    const auto rowText = [model](int row) {
        QStringList cells;
        for (int c = 0; c < core::kScheduleCellCount; ++c)
            cells << model->index(row, c).data().toString();
        return cells.join('|');
    };
    const int shipped = rowWithShippedVolume();
    ASSERT_GE(shipped, 0);
    for (const auto& [cell, form] : {std::pair{ScheduleCell::Aggregate, "gol"}, {ScheduleCell::Cement, "siment"}}) {
        SCOPED_TRACE(form);
        const QString before = rowText(shipped);
        doubleClickCell(schedule(), shipped, gridColumnOf(cell));
        expectInFront(form, {false, true, true});
        press(Qt::Key_Escape);
        expectBackToMainScreen(form);
        EXPECT_EQ(rowText(shipped), before);
    }

    const int rows = model->rowCount();
    ASSERT_GT(rows, 1);
    const QRect last = schedule()->visualRect(model->index(rows - 1, 0));
    ASSERT_LT(last.bottom() + 10, schedule()->viewport()->height()) << "no blank area below the rows";
    doubleClick(schedule()->viewport(), QPoint(last.center().x(), last.bottom() + 10));
    expectInFront("ger", {false, true, true});
    click(screens().widget("ger")->findChild<QPushButton*>("Command1"));
    expectBackToMainScreen("ger");
    ASSERT_EQ(model->rowCount(), rows + 1);
    const int added = schedule()->currentIndex().row();
    ASSERT_GE(added, 0);
    EXPECT_FALSE(model->index(added, gridColumnOf(ScheduleCell::Customer)).data().toString().trimmed().isEmpty());

    for (const auto& [cell, byEnter, form, maximise] : {std::tuple{ScheduleCell::Site, false, "hyun", false},
                                                        {ScheduleCell::Aggregate, true, "gol", false},
                                                        {ScheduleCell::Cement, true, "siment", false},
                                                        {ScheduleCell::MixSpec, false, "bhap", true}}) {
        SCOPED_TRACE(form);
        if (byEnter) {
            clickCell(schedule(), added, gridColumnOf(cell));
            press(Qt::Key_Return);
        } else {
            doubleClickCell(schedule(), added, gridColumnOf(cell));
        }
        // As entering the cell left it (entering the mix spec cell sets a blank planned volume to 0).
        const QString before = rowText(added);
        expectInFront(form, {maximise, true, true});
        press(Qt::Key_Escape);
        expectBackToMainScreen(form);
        EXPECT_EQ(rowText(added), before);
    }
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
}

TEST_F(StatusConsoleScreens, TheTruckMasterFromTheTripTitle)
{
    auto* title = console->findChild<QLabel*>("Label10");
    ASSERT_NE(title, nullptr);
    doubleClick(title);
    expectInFront("car", {false, true, true});
    press(Qt::Key_Escape);
    expectBackToMainScreen("car");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(StatusConsoleScreens, TheTruckViewsFromTheTripGridAndTheRemarkCell)
{
    // The loads of a truck: a right click on a truck code in the trip grid.
    ui::RecordGrid* trips = console->grid(2);
    ASSERT_GT(trips->model()->rowCount(), 1) << "the sample day has trips";
    rightClickCell(trips, 1, static_cast<int>(core::TripColumn::Truck));
    expectInFront("car_disp1", {false, true, true});
    press(Qt::Key_Escape);
    expectBackToMainScreen("car_disp1");

    // The loads of an entry: a right click on the remark cell of an entry with shipped volume.
    const int row = rowWithShippedVolume();
    ASSERT_GE(row, 0) << "the sample day has shipped entries";
    rightClickCell(schedule(), row, gridColumnOf(ScheduleCell::Remark));
    expectInFront("car_disp", {false, false, true});
    press(Qt::Key_Escape);
    expectBackToMainScreen("car_disp");
    EXPECT_TRUE(dialogs.shown().empty());
}

// The period review opens in front of the console it disables, and Esc leaves it.
TEST_F(StatusConsoleScreens, ThePeriodReviewButtonOpensTheReviewAndEscLeavesIt)
{
    click(console->periodReviewButton());
    expectInFront("o_mave", {false, false, true});
    EXPECT_EQ(session().g.work, 1);
    press(Qt::Key_Escape);
    expectBackToMainScreen("o_mave");
    EXPECT_EQ(session().g.work, 0);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, " 종료하시겠습니까?");
    // The console still takes the clerk's clicks: the truck master opens from it.
    doubleClick(console->findChild<QLabel*>("Label10"));
    expectInFront("car", {false, true, true});
    press(Qt::Key_Escape);
    expectBackToMainScreen("car");
}

TEST_F(StatusConsoleScreens, ThePhoneBookFromTheConsolesMenuAndItsQuitButton)
{
    chooseFromNextMenu(QStringLiteral("전화번호부"));
    rightClick(console, QPoint(console->width() - 5, console->height() - 5));
    expectInFront("zgotel", {false, false, false});
    QPushButton* quit = nullptr;
    for (QPushButton* button : screens().widget("zgotel")->findChildren<QPushButton*>())
        if (button->toolTip() == QStringLiteral("프로그램을 끝냄니다."))
            quit = button;
    ASSERT_NE(quit, nullptr);
    click(quit);
    expectBackToMainScreen("zgotel");
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
