// The slip correction screen's window on the sample's shipping-office station, opened by the
// console's button through the screen host: the grid over the work copy in its colours, the
// keys typed in the grid and on the buttons, the header sort, and the ways out.
#include "core/started_station_fixture.h"

#include "core/records/load_booking.h"
#include "core/screens/views/core_screens.h"
#include "core/session/work_area_map.h"
#include "core/shipping/views/shipping_console_view.h"
#include "platform/dbf/table.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/qt/record_grid.h"
#include "slips/correction/views/slip_correction_view.h"
#include "slips/screens/views/slip_screens.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using slips::SlipCorrectionView;

// Drives the correction window with synthetic Qt events and reads the outcome back from the model,
// the session's work areas and the day slip file on disk. SetUp starts the station, opens the
// console and clicks its button, so the window, grid and model under test belong to a screen the
// host opened. The tests then send keys, clicks or header signals to single widgets and compare
// those places. The state after the correction window closes is checked once runDeferredDeletes
// has run, because a plain processEvents does not carry out deferred deletions here.
void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &event);
}

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

class SlipCorrectionWindow : public core::testing::StartedStationTest {
protected:
    void SetUp() override
    {
        StartedStationTest::SetUp();
        host = std::make_unique<ui::QtScreenHost>(dialogs);
        core::declareScreens(catalogue);
        slips::declareScreens(catalogue);
        // An ASSERT inside the lambda leaves the lambda and not SetUp, so the check on console
        // after the call is what stops SetUp when the callback did not get as far as making it.
        start("chul", [this](const std::string& mainScreen) {
            ASSERT_EQ(mainScreen, "chul");
            catalogue.installInto(*host, *session);
            console = std::make_unique<core::ShippingConsoleView>(*session, *host);
            host->registerOpener(core::kMainScreenReferenceName, console.get());
            ASSERT_TRUE(console->open());
        });
        ASSERT_TRUE(console);
        console->show();
        console->slipCorrectionButton()->click();
        window = dynamic_cast<SlipCorrectionView*>(host->widget(core::kSlipCorrectionScreen));
        ASSERT_NE(window, nullptr);
        grid = window->grid();
        model = window->model();
    }
    void TearDown() override
    {
        // The window goes first, then the console, then the host the console was built with; the
        // base fixture comes last. Deleting a null pointer does nothing.
        delete host->widget(core::kSlipCorrectionScreen);
        runDeferredDeletes();
        console.reset();
        host.reset();
        StartedStationTest::TearDown();
    }

    dbf::Record daySlip(std::uint32_t recno)
    {
        // A second, read-only table on the same path reads what was written to the file, not the
        // current record held by the session's work area.
        const auto table =
            dbf::Table::open(session->areas.at(core::area::kSlips.number).table()->path(), dbf::OpenMode::ReadOnly);
        return table->read(recno);
    }
    std::string statusText(std::uint32_t recno) { return text::cp949ToUtf8(daySlip(recno).trimmed("CHEK_CONT")); }
    // The grid's row of an issued slip (status 0), or -1.
    int issuedRow()
    {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->recordAt(row).number("CHEK").isZero())
                return row;
        return -1;
    }
    void toRow(int row) { grid->setCurrentIndex(model->index(row, 0)); }

    core::ScreenCatalogue catalogue;
    std::unique_ptr<ui::QtScreenHost> host;
    std::unique_ptr<core::ShippingConsoleView> console;
    // These three pointers are borrowed from the open screen and own nothing. A test that closes
    // the screen must not use them afterwards.
    SlipCorrectionView* window = nullptr;
    ui::RecordGrid* grid = nullptr;
    ui::RecordTableModel* model = nullptr;
};

TEST_F(SlipCorrectionWindow, OpensOverTheDisabledConsoleOnTheLastSlipInItsColours)
{
    EXPECT_FALSE(console->isEnabled());
    EXPECT_EQ(window->windowTitle(), "송장관리");
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    const std::uint32_t slips = session->areas.at(core::area::kSlips.number).recordCount();
    // Rows 0 and 1 and the last row are used below as three different rows, which takes at least
    // three slips.
    ASSERT_GT(slips, 2u);
    ASSERT_EQ(model->rowCount(), static_cast<int>(slips));
    EXPECT_EQ(model->columnCount(), 22);
    EXPECT_EQ(model->headerData(21, Qt::Horizontal, Qt::DisplayRole).toString(), "구 분");
    EXPECT_EQ(grid->columnWidth(2), 1);
    EXPECT_EQ(grid->columnWidth(4), 1);
    const int last = model->rowCount() - 1;
    EXPECT_EQ(model->currentRow(), last);
    EXPECT_EQ(grid->currentIndex().column(), 0);
    // The last row is the current one and has its own background; row 0 stands for a row without
    // the cursor.
    EXPECT_EQ(model->styleOf(last, 3).background, QColor(240, 208, 48));
    EXPECT_EQ(model->styleOf(0, 3).background, QColor(40, 148, 255));
    EXPECT_TRUE(model->styleOf(0, 3).bold);
    EXPECT_EQ(model->index(0, 0).data(Qt::ToolTipRole).toString(), "추가 하려면 오른쪽 마우스를 클릭하세요");
    EXPECT_TRUE(session->g.bInSong1 && session->g.bInSong2);

    // A cell of another column: the cursor goes back into the slip-number cell.
    grid->setCurrentIndex(model->index(1, 6));
    // Lets queued events run first, so the checks see where the cursor came to rest: the row is
    // kept at 1 and the column goes from 6 back to 0.
    QApplication::processEvents();
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->currentIndex().column(), 0);
    EXPECT_EQ(session->areas.at(core::area::kSlipWorkCopy.number).recno(), model->recnoAt(1));
}

TEST_F(SlipCorrectionWindow, KeysInTheGridAndOnTheButtonsRunTheSlipActions)
{
    const int row = issuedRow();
    ASSERT_GE(row, 0);
    // This number comes from the work copy but is also used to read the day file, so the test
    // relies on both numbering the slip alike. Each action is then checked in the file, in the
    // grid, or in both.
    const std::uint32_t recno = model->recnoAt(row);
    toRow(row);
    press(grid, Qt::Key_F3);
    EXPECT_EQ(dialogs.shown().back().text, "재발행 하시겠습니까?");
    EXPECT_EQ(statusText(recno), "재발");
    EXPECT_EQ(model->displayText(row, 21), "재발") << "the grid shows the work copy as written";

    press(grid, Qt::Key_F6);
    EXPECT_EQ(statusText(recno), "탕수");

    // Del on the focused delete button deletes; Ins on the grid restores.
    press(window->actionButton(slips::slip_key::Delete), Qt::Key_Delete);
    EXPECT_EQ(statusText(recno), "삭제");
    press(grid, Qt::Key_Insert);
    EXPECT_EQ(daySlip(recno).number("CHEK"), text::Decimal(0));
    EXPECT_EQ(model->displayText(row, 21), "복구");

    // A button click passes its own code.
    window->actionButton(slips::slip_key::UnitSwap)->click();
    EXPECT_EQ(statusText(recno), "호기");
    // The count is taken before the two presses, so an unchanged size shows that neither letter
    // raised a message.
    const auto shown = dialogs.shown().size();
    press(grid, Qt::Key_M, Qt::NoModifier, "m");
    EXPECT_EQ(dialogs.shown().size(), shown) << "small m is no action";
    press(grid, Qt::Key_M, Qt::ShiftModifier, "M");
    EXPECT_EQ(dialogs.shown().size(), shown);
    EXPECT_TRUE(host->isOpen(core::kSlipPeriodReviewScreen)) << "capital M opens the second period review";
    // The review has to be closed here, or the check after the click on the hint would pass on the
    // screen the key had opened.
    host->close(core::kSlipPeriodReviewScreen);
    QApplication::processEvents();
    // A press without a release is enough, so the hint acts on the button going down.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window->hintLabel(), &click);
    EXPECT_TRUE(host->isOpen(core::kSlipPeriodReviewScreen)) << "so does a click on the hint";
    host->close(core::kSlipPeriodReviewScreen);
    QApplication::processEvents();
    EXPECT_TRUE(host->isOpen(core::kSlipCorrectionScreen));
}

TEST_F(SlipCorrectionWindow, AHeaderClickMarksItsColumnAndSorts)
{
    // Calling the header's signal directly runs the connected slots without needing pixel
    // positions for a mouse click.
    grid->horizontalHeader()->sectionClicked(10); // 시간
    EXPECT_EQ(model->sortColumn(), 10);
    EXPECT_EQ(session->areas.at(core::area::kSlipWorkCopy.number).activeOrderNumber(), 9);
    EXPECT_EQ(model->currentRow(), 0);
    // Neighbours are compared with less-or-equal because several slips may carry the same time.
    for (int row = 1; row < model->rowCount(); ++row)
        EXPECT_LE(model->recordAt(row - 1).text("TIME"), model->recordAt(row).text("TIME"));
    // Row 1 is checked because the sort left the cursor on row 0, and the current row is coloured
    // differently.
    EXPECT_EQ(model->styleOf(1, 10).background, QColor(Qt::yellow));
    grid->horizontalHeader()->sectionClicked(8); // 출하량: no sort
    EXPECT_EQ(model->sortColumn(), 10);
}

TEST_F(SlipCorrectionWindow, EscInTheGridIsNoActionAndTheQuitButtonLetsTheConsoleGo)
{
    // Qt hands a key event that a child ignores on to its parent, and the window closes on Esc.
    // The grid and the buttons must therefore consume Esc themselves for the screen to stay open.
    press(grid, Qt::Key_Escape);
    EXPECT_TRUE(host->isOpen(core::kSlipCorrectionScreen));
    press(window->actionButton(slips::slip_key::Delete), Qt::Key_Escape);
    EXPECT_TRUE(host->isOpen(core::kSlipCorrectionScreen));

    window->quitButton()->click();
    runDeferredDeletes();
    EXPECT_FALSE(host->isOpen(core::kSlipCorrectionScreen));
    EXPECT_TRUE(console->isEnabled());
    EXPECT_FALSE(session->g.bInSong1 || session->g.bInSong2);
}

TEST_F(SlipCorrectionWindow, EscOnTheWindowItselfReleasesIt)
{
    // The event goes straight to the window, past the grid and the buttons that hold Esc back.
    press(window, Qt::Key_Escape);
    runDeferredDeletes();
    EXPECT_FALSE(host->isOpen(core::kSlipCorrectionScreen));
    EXPECT_TRUE(console->isEnabled());
}

} // namespace
