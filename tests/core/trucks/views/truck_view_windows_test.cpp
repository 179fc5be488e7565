// The truck views' windows opened by name through the screen host from the status console:
// the console is disabled while one is open, the list is drawn in its colours, Esc closes.
#include "core/console/console_fixture.h"

#include "core/console/views/status_console_view.h"
#include "core/records/slip_status.h"
#include "core/screens/views/core_screens.h"
#include "core/trucks/schedule_truck_view.h"
#include "core/trucks/views/schedule_truck_view_window.h"
#include "core/trucks/views/truck_load_view_window.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/qt/record_grid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace core::testing {
namespace {

// sendEvent delivers the key at once, so the window's handler has finished when press returns. The
// event lives on the stack, which rules out postEvent: that call takes ownership and would delete
// it.
void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Objects released with deleteLater go away only when their DeferredDelete events are delivered,
// and no event loop runs in these tests. The null receiver delivers those events for every object,
// so a closed window is gone before the assertions that follow.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class TruckViewWindows : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        host = std::make_unique<ui::QtScreenHost>(dialogs);
        // The schedule test reads REPORT1.DOC back from this same folder.
        host->setGridWidthFolder(station);
        declareScreens(catalogue);
        catalogue.installInto(*host, *session);
    }
    // The order matters: the windows go first, while the host can still look them up by name, then
    // whatever they left to deleteLater. The console was built on references to the session and
    // the host, so it goes before the host, and the base fixture is torn down last.
    void TearDown() override
    {
        for (const char* name : {kScheduleTruckViewForm, kTruckLoadViewForm})
            delete host->widget(name);
        runDeferredDeletes();
        console.reset();
        host.reset();
        ConsoleTest::TearDown();
    }

    // Appends one slip straight to the work area. CODE and NAME are the same for each load, so
    // tests tell loads apart by truck, time, lube and status. The name is stored in CP949, where
    // its three syllables take six bytes.
    void addLoad(const char* truck, const char* time, int lube, SlipStatus status)
    {
        dbf::WorkArea& slips = area(area::kSlips);
        dbf::Record r(slips.source().structure());
        r.setNumber("CODE", 2);
        r.setText("CNO", truck);
        r.setText("NAME", text::utf8ToCp949("김기사"));
        r.setText("TIME", time);
        r.setNumber("LUBE", lube);
        writeSlipStatus(r, status);
        slips.append(r);
    }

    // The console is registered as the opener of the main screen's name before it opens.
    // EXPECT_TRUE is used because the ASSERT macros cannot appear in a function that returns a
    // value.
    StatusConsoleView& showConsole()
    {
        console = std::make_unique<StatusConsoleView>(*session, *host);
        host->registerOpener(kMainScreenReferenceName, console.get());
        EXPECT_TRUE(console->open());
        console->show();
        return *console;
    }

    ScreenCatalogue catalogue;
    std::unique_ptr<ui::QtScreenHost> host;
    std::unique_ptr<StatusConsoleView> console;
};

TEST_F(TruckViewWindows, TruckLoadViewDisablesTheConsoleUntilEsc)
{
    addEntry("20", "12", 2);
    // The two loads differ in time and status. The deleted one is earlier and so lands in row 0,
    // yet the trip count of 1 and the total of 6.00 come from the normal one alone.
    addLoad("1001", "0900", 6, SlipStatus::Normal);
    addLoad("1001", "0800", 6, SlipStatus::Deleted);
    StatusConsoleView& view = showConsole();
    view.console().tripCellRightClicked(1, 0);

    auto* window = dynamic_cast<TruckLoadViewWindow*>(host->widget(kTruckLoadViewForm));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(view.isEnabled());
    EXPECT_EQ(window->windowTitle(), "차량관리");
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->tripBox()->text(), "총 1 회");
    // The name is padded to ten CP949 bytes: six for the three syllables and four blanks.
    EXPECT_EQ(window->truckBox()->text(), "1001호(김기사    )");
    // The total is right-aligned in twelve characters: eight blanks and "6.00" here, seven blanks
    // and "12.00" in the schedule view.
    EXPECT_EQ(window->totalBox()->text(), "        6.00");

    const ui::RecordTableModel* model = window->grid()->recordModel();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->displayText(0, 2), "0800");
    EXPECT_EQ(model->displayText(0, 6), "삭제");
    EXPECT_EQ(window->grid()->currentIndex().row(), 0);
    EXPECT_EQ(model->styleOf(0, 1).background, QColor(240, 208, 48));
    EXPECT_EQ(model->styleOf(1, 1).background, QColor(40, 148, 255));
    EXPECT_EQ(model->styleOf(1, 0).background, QColor(192, 220, 192));
    EXPECT_TRUE(model->styleOf(1, 3).bold);

    // A row change moves NOW_RECNO and the cursor back into the first column.
    window->grid()->setCurrentIndex(model->index(1, 4));
    // NOW_RECNO counts from one: the row with index 1 gives 2.
    EXPECT_EQ(session->g.NOW_RECNO, 2u);
    EXPECT_EQ(window->grid()->currentIndex().column(), 0);

    press(window, Qt::Key_Escape);
    runDeferredDeletes();
    EXPECT_FALSE(host->isOpen(kTruckLoadViewForm));
    EXPECT_TRUE(view.isEnabled());
}

// A right-click on another row's truck code opens that truck and makes that row the current
// one, highlighted, in the trip grid.
TEST_F(TruckViewWindows, RightClickOnATruckCodeMakesItsRowCurrent)
{
    addLoad("1001", "0900", 6, SlipStatus::Normal);
    addLoad("1002", "0800", 6, SlipStatus::Normal);
    StatusConsoleView& view = showConsole();
    ui::RecordGrid* trips = view.grid(2);
    // Row 0 is made current first, so the checks below can pass only if the right-click itself
    // moves the current row to 1.
    trips->setCurrentIndex(trips->model()->index(0, 1));
    emit trips->cellRightClicked(1, 0);

    auto* window = dynamic_cast<TruckLoadViewWindow*>(host->widget(kTruckLoadViewForm));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->truckBox()->text(), "1002호(김기사    )");
    // Three places have to agree after the click: the model's highlighted row, the grid's own
    // index and the trip record the console holds.
    EXPECT_EQ(trips->recordModel()->currentRow(), 1);
    EXPECT_EQ(trips->currentIndex().row(), 1);
    EXPECT_EQ(view.console().trips().current()->truck, "1002");
}

TEST_F(TruckViewWindows, ScheduleTruckViewKeepsItsFlagAndRecordsGridWidths)
{
    addEntry("20", "12", 2);
    addLoad("1001", "0900", 6, SlipStatus::Normal);
    addLoad("1002", "0800", 6, SlipStatus::Normal);
    StatusConsoleView& view = showConsole();
    view.console().openScheduleTruckView(2);

    auto* window = dynamic_cast<ScheduleTruckViewWindow*>(host->widget(kScheduleTruckViewForm));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(view.isEnabled());
    EXPECT_TRUE(std::filesystem::exists(station / kScheduleTruckViewFlag));
    EXPECT_EQ(window->box(0)->text(), " 2");
    // Both loads are normal, so 6 + 6 gives 12.00.
    EXPECT_EQ(window->totalBox()->text(), "       12.00");
    EXPECT_EQ(window->grid()->recordModel()->displayText(0, 0), "1");
    // Truck 1002 was added second but loaded at 0800, before 1001 at 0900, so the list runs by
    // time and not by the order of entry.
    EXPECT_EQ(window->grid()->recordModel()->displayText(0, 1), "1002");

    // Emptied so that the single dialog counted below is the one Ctrl+P brings up.
    dialogs.clear();
    press(window->grid(), Qt::Key_P, Qt::ControlModifier);
    // Binary mode keeps the carriage return at the end of the line as it was written.
    std::ifstream in(station / "REPORT1.DOC", std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first line is 36 bytes long: a blank, the 29 characters up to and including "=", the
    // width in four places, a blank and the carriage return.
    EXPECT_EQ(bytes.substr(0, 36), " car_disp.Grid1.Column1.Width=  34 \r");
    EXPECT_EQ(dialogs.shown().size(), 1u);

    window->quitButton()->click();
    runDeferredDeletes();
    EXPECT_FALSE(host->isOpen(kScheduleTruckViewForm));
    EXPECT_FALSE(std::filesystem::exists(station / kScheduleTruckViewFlag));
    EXPECT_TRUE(view.isEnabled());
}

} // namespace
} // namespace core::testing
