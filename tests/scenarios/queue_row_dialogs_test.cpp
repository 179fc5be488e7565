// The queue-row dialogs as the shipping-office clerk opens them: F7 on a queue row the
// returned-volume dialog, F8 the mortar add-on dialog, each in front of the console, filled by
// keys and left by its confirm button; the row shows the change.
#include "scenario_fixture.h"

#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/shipping/views/shipping_console_view.h"
#include "platform/dbf/work_area.h"
#include "platform/ui/qt/record_grid.h"
#include "slips/queue_dialogs/views/queue_dialog_views.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using scenarios::Station;

class QueueRowDialogs : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        start(Station::ShippingOffice);
        console = screen<core::ShippingConsoleView>("chul");
        // An ASSERT inside start() leaves only start(), so SetUp goes on after a failed start-up.
        // This check ends it before a null console is used, and a fatal failure in SetUp keeps the
        // test body from running.
        ASSERT_NE(console, nullptr);
        queue = console->grid(1);
    }

    QString cell(int row, int column) const { return queue->model()->index(row, column).data().toString().trimmed(); }
    void typeInto(int row, int column, const QString& text)
    {
        clickCell(queue, row, column);
        type(text);
        press(Qt::Key_Return);
    }
    // Reads the record from the table behind the grid. Records count from 1 and grid rows from 0,
    // so queueRow(2) and cell(1, ...) are the same row.
    dbf::Record queueRow(int row)
    {
        dbf::WorkArea& q = session().areas.at(core::area::kQueue1.number);
        q.refresh();
        return q.source().read(static_cast<std::uint32_t>(row));
    }

    core::ShippingConsoleView* console = nullptr;
    ui::RecordGrid* queue = nullptr;
};

TEST_F(QueueRowDialogs, F7AndF8OnAQueueRowChangeThatRow)
{
    const int code = entryWithRoomFor(12);
    // entryWithRoomFor gives 0 when nothing fits; without this stop, 0 would be typed as the row's
    // code.
    ASSERT_NE(code, 0);
    typeInto(1, 0, QString::number(code));
    typeInto(1, core::ShippingConsoleView::kVolumeColumn, "6");
    // Code and volume 0 empty the third row, which the mortar batch of the F8 part is to fill.
    typeInto(2, 0, "0");
    typeInto(2, core::ShippingConsoleView::kVolumeColumn, "0");

    // F7: the returned volume of row 2.
    clickCell(queue, 1, 0);
    press(Qt::Key_F7);
    expectInFront("hoy", {false, true, true});
    auto* hoy = screen<slips::ReturnedVolumeDialogView>("hoy");
    ASSERT_NE(hoy, nullptr);
    EXPECT_EQ(focused(), static_cast<QWidget*>(hoy->volumeBox()));
    // ip_pos counts from 1: the click on grid row 1 gives 2.
    EXPECT_EQ(session().g.ip_pos, 2);
    EXPECT_EQ(session().g.plant.BP1_SELE, 1);
    EXPECT_EQ(session().g.plant.BP2_SELE, 0);
    hoy->volumeBox()->selectAll();
    type("1.5");
    press(Qt::Key_Return);
    // Space goes to whatever has the focus, so it confirms only from the button; in a text box it
    // would be typed and the dialog would stay open.
    ASSERT_EQ(focused(), static_cast<QWidget*>(hoy->confirmButton()));
    press(Qt::Key_Space);
    expectBackToMainScreen("hoy");
    // The 6.00 typed above less the 1.50 returned.
    EXPECT_EQ(cell(1, core::ShippingConsoleView::kVolumeColumn), QStringLiteral("4.50"));
    EXPECT_EQ(console->statusBox()->text(), QStringLiteral(" 예정(회차량 : 1.50)을 선택하세요."));

    // F8: a 1:3 mortar added to row 2, batched in the empty row 3.
    clickCell(queue, 1, 0);
    press(Qt::Key_F8);
    expectInFront("mol", {false, true, true});
    auto* mol = screen<slips::MortarAddOnDialogView>("mol");
    ASSERT_NE(mol, nullptr);
    EXPECT_EQ(session().g.MOLTAL1, 1);
    EXPECT_EQ(focused(), static_cast<QWidget*>(mol->volumeBox()));
    // Return takes the volume the dialog offers, untouched.
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), static_cast<QWidget*>(mol->ratioBox()));
    press(Qt::Key_Backspace);
    type("3");
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), static_cast<QWidget*>(mol->confirmButton()));
    EXPECT_FALSE(mol->codeBox()->text().isEmpty()) << "the sample's 1:3 mortar found";
    // Copied before Space, since the view may be gone once the dialog has closed and settle() has
    // run the deferred deletes.
    const QString mortar = mol->codeBox()->text();
    press(Qt::Key_Space);
    expectBackToMainScreen("mol");
    // Up by 0.50 from the 4.50 that F7 left, so this part depends on the one before it.
    EXPECT_EQ(cell(1, core::ShippingConsoleView::kVolumeColumn), QStringLiteral("5.00"));
    EXPECT_EQ(queueRow(2).trimmed("MOLTAL"), "3");
    EXPECT_EQ(QString::fromStdString(queueRow(3).trimmed("BCODE")), mortar);
    EXPECT_EQ(cell(2, core::ShippingConsoleView::kVolumeColumn), QStringLiteral("1.00"));
    EXPECT_TRUE(session().g.sj1_prt[2]);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
}

} // namespace
