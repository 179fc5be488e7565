// The shipping office as its clerk works it: a queue row filled by keys, the plant's print
// request through the simulator issues its slip, and the screens the console opens keep the
// console maximised.
#include "scenario_fixture.h"

#include "core/masters/views/master_form_view.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/shipping/views/shipping_console_view.h"
#include "platform/dbf/work_area.h"
#include "platform/ui/qt/record_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace {

using scenarios::Station;

class ShippingOffice : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        start(Station::ShippingOffice);
        console = screen<core::ShippingConsoleView>("chul");
        ASSERT_NE(console, nullptr);
        queue = console->grid(1);
    }

    QString cell(int row, int column) const { return queue->model()->index(row, column).data().toString().trimmed(); }
    std::uint32_t slipCount() { return session().areas.at(core::area::kSlips.number).source().recordCount(); }
    // Into a queue cell as the clerk does it: click, type, Enter.
    void typeInto(int row, int column, const QString& text)
    {
        clickCell(queue, row, column);
        type(text);
        press(Qt::Key_Return);
    }

    core::ShippingConsoleView* console = nullptr;
    ui::RecordGrid* queue = nullptr;
};

TEST_F(ShippingOffice, ARowFilledByKeysGetsItsSlipWhenThePlantAsksForIt)
{
    EXPECT_TRUE(frameOf("chul")->isMaximized());
    // An entry of today's schedule with room for the load, and a truck of the master.
    const int code = entryWithRoomFor(6);
    ASSERT_NE(code, 0);
    const std::string truck = session().areas.at(core::area::kTrucks.number).source().read(1).trimmed("CNO");
    typeInto(0, 0, QString::number(code));
    ASSERT_FALSE(cell(0, 1).isEmpty()) << "the entry's customer fills the row";
    EXPECT_FALSE(cell(0, 4).isEmpty());
    typeInto(0, core::ShippingConsoleView::kVolumeColumn, "6");
    typeInto(0, core::ShippingConsoleView::kVolumeColumn + 1, "6");
    typeInto(0, core::ShippingConsoleView::kTruckColumn, QString::fromStdString(truck));
    EXPECT_EQ(cell(0, core::ShippingConsoleView::kVolumeColumn), QStringLiteral("6.00"));
    EXPECT_EQ(cell(0, core::ShippingConsoleView::kTruckColumn).toStdString(), truck);

    const std::uint32_t before = slipCount();
    QCheckBox* link = console->linkBox(1);
    click(link, Qt::LeftButton, QPoint(8, link->height() / 2)); // on its box
    ASSERT_TRUE(link->isChecked());
    click(console->printRequestButton(1));
    ASSERT_EQ(slipCount(), before + 1) << console->flagsLabel(1)->text().toStdString();
    dbf::WorkArea& slips = session().areas.at(core::area::kSlips.number);
    slips.go(slips.source().recordCount());
    EXPECT_EQ(slips.number("CODE"), text::Decimal(code));
    EXPECT_EQ(slips.trimmed("CNO"), truck);
    EXPECT_EQ(slips.number("LUBE"), text::Decimal::fromMantissa(600, 2));
    EXPECT_TRUE(console->flagsLabel(1)->text().startsWith(QStringLiteral("인쇄 요청 없음")));
    EXPECT_FALSE(reports.jobs.empty() && port.sent.empty()) << "the slip went to no printer";
    EXPECT_TRUE(frameOf("chul")->isMaximized());
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
}

// The customer, site and mix forms as pickers from the schedule grid's name cells, each left by
// Esc: in front of the greyed console, which stays maximised; each form's flag file goes with
// it, the running flag stays.
TEST_F(ShippingOffice, TheSchedulePickersOpenInFrontAndEscLeavesThem)
{
    ui::RecordGrid* schedule = console->grid(3);
    ASSERT_GT(schedule->model()->rowCount(), 1);
    const std::filesystem::path station = stationFolder(Station::ShippingOffice);
    for (const auto& [column, form, flag, maximise] :
         {std::tuple{2, "ger", "GER.$$$", false}, {4, "hyun", "HYUN.$$$", false}, {8, "bhap", "BAEHAP.$$$", true}}) {
        doubleClickCell(schedule, 1, column);
        expectInFront(form, {maximise, true, true});
        EXPECT_TRUE(std::filesystem::exists(station / flag)) << form;
        press(Qt::Key_Escape);
        expectBackToMainScreen(form);
        EXPECT_FALSE(std::filesystem::exists(station / flag)) << form;
    }
    EXPECT_TRUE(std::filesystem::exists(shareFolder() / "VONTA" / "CHUL.$$$"));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
}

// A queue row's truck picked as the clerk picks it: the truck picker opened by a right click on
// the row's truck cell, a truck taken by the arrow keys and Enter, then another by the code
// search box and Enter; the row's truck cell shows each, and the console is back, maximised.
// Then the schedule entry's customer picked by a click and the choose button.
TEST_F(ShippingOffice, ATruckAndACustomerArePickedByKeysSearchAndMouse)
{
    typeInto(1, 0, "2");
    for (const bool bySearch : {false, true}) {
        SCOPED_TRACE(bySearch ? "by the code search box" : "by Down and Enter");
        rightClickCell(queue, 1, core::ShippingConsoleView::kTruckColumn);
        expectInFront("car", {false, true, true});
        auto* picker = screen<core::MasterFormView>("car");
        ASSERT_NE(picker, nullptr);
        const ui::RecordTableModel* trucks = picker->model();
        ASSERT_GT(trucks->rowCount(), 4);
        const int from = std::max(trucks->currentRow(), 0);
        const int target = (from + (bySearch ? 3 : 2)) % trucks->rowCount();
        const QString number = trucks->index(target, 0).data().toString().trimmed();
        ASSERT_NE(cell(1, core::ShippingConsoleView::kTruckColumn), number);
        if (bySearch) {
            press(Qt::Key_F3);
            ASSERT_EQ(focused(), static_cast<QWidget*>(picker->codeSearchBox()));
            type(number);
            press(Qt::Key_Return);
            ASSERT_EQ(focused(), static_cast<QWidget*>(picker->grid()));
        } else {
            for (int moves = target - from; moves != 0; moves += moves > 0 ? -1 : 1)
                press(moves > 0 ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(trucks->index(trucks->currentRow(), 0).data().toString().trimmed(), number);
        press(Qt::Key_Return);
        expectBackToMainScreen("car");
        settle(2100); // the queue grid shows the row as the next re-read finds it
        EXPECT_EQ(cell(1, core::ShippingConsoleView::kTruckColumn), number);
    }

    ui::RecordGrid* schedule = console->grid(3);
    doubleClickCell(schedule, 1, 2);
    expectInFront("ger", {false, true, true});
    auto* customers = screen<core::MasterFormView>("ger");
    ASSERT_NE(customers, nullptr);
    const int target = (std::max(customers->model()->currentRow(), 0) + 2) % customers->model()->rowCount();
    const QString name = customers->model()->index(target, 1).data().toString().trimmed();
    ASSERT_NE(schedule->model()->index(1, 2).data().toString().trimmed(), name);
    clickCell(customers->grid(), target, 0);
    click(customers->chooseButton());
    expectBackToMainScreen("ger");
    EXPECT_EQ(schedule->model()->index(1, 2).data().toString().trimmed(), name);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
}

// The truck picker from a queue row's truck cell and the entry chooser: each in front of the
// console, which stays maximised and takes the keys again after.
TEST_F(ShippingOffice, ThePickersOfAQueueRowOpenInFrontAndLeaveTheConsoleMaximised)
{
    typeInto(1, 0, "2");
    rightClickCell(queue, 1, core::ShippingConsoleView::kTruckColumn);
    expectInFront("car", {false, true, true});
    press(Qt::Key_Escape);
    expectBackToMainScreen("car");

    // The entry chooser is a dialog over the console; Esc leaves it with the row as it was.
    const QString entry = cell(1, 0);
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = dialog->isVisible();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    click(console->findChild<QPushButton*>("Chooser1"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(cell(1, 0), entry);
    EXPECT_TRUE(frameOf("chul")->isMaximized());
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
}

} // namespace
