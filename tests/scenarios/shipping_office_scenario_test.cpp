// The shipping office as its clerk works it: a queue row filled by keys, the plant's print
// request through the simulator issues its slip, and the screens the console opens keep the
// console maximised.
#include "scenario_fixture.h"

#include "core/shipping/views/shipping_console_view.h"
#include "core/startup/work_area_map.h"
#include "core/session/session.h"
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
#include <QTest>
#include <QTimer>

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
    typeInto(0, 0, "1");
    ASSERT_FALSE(cell(0, 1).isEmpty()) << "entry 1's customer fills the row";
    EXPECT_FALSE(cell(0, 4).isEmpty());
    typeInto(0, core::ShippingConsoleView::kVolumeColumn, "6");
    typeInto(0, core::ShippingConsoleView::kVolumeColumn + 1, "6");
    typeInto(0, core::ShippingConsoleView::kTruckColumn, "0101");
    EXPECT_EQ(cell(0, core::ShippingConsoleView::kVolumeColumn), QStringLiteral("6.00"));
    EXPECT_EQ(cell(0, core::ShippingConsoleView::kTruckColumn), QStringLiteral("0101"));

    const std::uint32_t before = slipCount();
    QCheckBox* link = console->linkBox(1);
    click(link, Qt::LeftButton, QPoint(8, link->height() / 2));   // on its box
    ASSERT_TRUE(link->isChecked());
    click(console->printRequestButton(1));
    ASSERT_EQ(slipCount(), before + 1) << console->flagsLabel(1)->text().toStdString();
    dbf::WorkArea& slips = session().areas.at(core::area::kSlips.number);
    slips.go(slips.source().recordCount());
    EXPECT_EQ(slips.number("CODE"), text::Decimal::fromMantissa(1, 0));
    EXPECT_EQ(slips.text("CNO"), "0101");
    EXPECT_EQ(slips.number("LUBE"), text::Decimal::fromMantissa(600, 2));
    EXPECT_TRUE(console->flagsLabel(1)->text().startsWith(QStringLiteral("인쇄 요청 없음")));
    EXPECT_FALSE(reports.jobs.empty() && port.sent.empty()) << "the slip went to no printer";
    EXPECT_TRUE(frameOf("chul")->isMaximized());
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
}

// The truck picker from a queue row's truck cell and the entry chooser: each in front of the
// console, which stays maximised and takes the keys again after.
TEST_F(ShippingOffice, ThePickersOfAQueueRowOpenInFrontAndLeaveTheConsoleMaximised)
{
    typeInto(1, 0, "2");
    rightClickCell(queue, 1, core::ShippingConsoleView::kTruckColumn);
    ASSERT_TRUE(screens().isOpen("car"));
    QMdiSubWindow* picker = frameOf("car");
    EXPECT_FALSE(picker->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(screenArea().viewport()->rect().contains(picker->geometry()));
    auto* trucks = screens().widget("car")->findChild<ui::RecordGrid*>();
    ASSERT_NE(trucks, nullptr);
    EXPECT_GE(trucks->viewport()->width(), trucks->horizontalHeader()->length());
    EXPECT_FALSE(console->isEnabled());
    EXPECT_EQ(screenArea().activeSubWindow(), picker);
    clickOnMainWindow(QPoint(5, 5));
    EXPECT_EQ(screenArea().activeSubWindow(), picker);
    press(Qt::Key_Escape);
    EXPECT_FALSE(screens().isOpen("car"));
    EXPECT_TRUE(console->isEnabled());
    EXPECT_TRUE(frameOf("chul")->isMaximized());
    EXPECT_EQ(screenArea().activeSubWindow(), frameOf("chul"));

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
