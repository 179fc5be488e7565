// The windows of the returned-volume, mortar add-on and return-load dialogs on the sample's
// shipping-office station, offscreen: typing, Enter, focus prompts in the console's status line,
// the confirm buttons and the ways out.
#include "core/started_station_fixture.h"

#include "core/queue/plant_unit.h"
#include "core/queue/slip_issue.h"
#include "core/session/work_area_map.h"
#include "core/shipping/views/shipping_console_view.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"
#include "platform/ui/screen_host.h"
#include "slips/queue_dialogs/views/queue_dialog_views.h"
#include "slips/return_load/views/return_load_dialog_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the dialog windows against a started station with an open shipping console, driving them
// with synthetic keys and clicks. Each test selects a queue row or slip through session globals,
// opens a view on the same session, and then checks focus, the console's status line and the
// stored records. The views are allocated with new and delete themselves on closing, so a QPointer
// that turns null is the sign that a window has closed. The console must be opened after the
// station has started and destroyed before the station is torn down.
class QueueDialogViews : public core::testing::StartedStationTest {
protected:
    void SetUp() override
    {
        StartedStationTest::SetUp();
        // The clock and the load option are set before start(), so that the station comes up with
        // them.
        clock.setTime({10, 30, 0});
        options.loads = 2;
        start("chul", [this](const std::string&) {
            console = std::make_unique<core::ShippingConsoleView>(*session, screens);
            ASSERT_TRUE(console->open());
        });
        // An ASSERT inside the lambda leaves only the lambda, and the pointer stays null if the
        // lambda never ran; this check protects the dereference below.
        ASSERT_TRUE(console);
        core::ShippingOfficeConsole& c = console->console();
        // Row 3 is filled as well as row 2, so a mortar add-on on row 2 meets a next row that
        // already holds a load.
        for (int row = 1; row <= 3; ++row)
            ASSERT_TRUE(c.setQueueFields(1, row, {{"CODE", "1"}, {"LUBE", "6"}, {"S_LUBE", "6"}, {"CNO", "1000"}}))
                << c.statusText();
        // Unit 1, row 2 is the default target of the dialogs; the return-load test moves it to row
        // 1 to issue its slip.
        session->g.ip_pos = 2;
        session->g.plant.BP1_SELE = 1;
        session->g.plant.BP2_SELE = 0;
    }
    void TearDown() override
    {
        // The console was built on *session, which the base class owns, so it has to go before the
        // base TearDown.
        console.reset();
        StartedStationTest::TearDown();
    }
    dbf::Record queueRow(int row)
    {
        dbf::WorkArea& queue = session->areas.at(core::area::kQueue1.number);
        queue.refresh();
        return queue.source().read(static_cast<std::uint32_t>(row));
    }
    std::string status() { return console->console().statusText(); }
    // Selecting the old text first makes the keys replace it; otherwise "7" would be added to the
    // default "1.00".
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    template <class View>
    void show(View& view)
    {
        // Keyboard focus and QApplication::focusWidget() need an active window. The window is
        // therefore activated explicitly and the pending events are processed before a test looks
        // at focus.
        view.show();
        QApplication::setActiveWindow(&view);
        QApplication::processEvents();
    }

    // Declared before the console, which is constructed with it, so that it is destroyed after the
    // console.
    ui::RecordingScreenHost screens;
    std::unique_ptr<core::ShippingConsoleView> console;
};

TEST_F(QueueDialogViews, ReturnedVolumeTypedAndConfirmed)
{
    auto* view =
        new slips::ReturnedVolumeDialogView(std::make_unique<slips::ReturnedVolumeDialog>(*session, screens), *session);
    // With this attribute closing also deletes the view, so a test must not touch the view pointer
    // after a successful close, only the QPointer.
    view->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> alive(view);
    show(*view);
    EXPECT_EQ(view->volumeBox()->text(), "1.00");
    EXPECT_FALSE(view->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // 7 is over the 6.00 limit. The refusal leaves the window open, so the same view can be
    // corrected and confirmed below.
    typeInto(view->volumeBox(), "7");
    QTest::mouseClick(view->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(alive);
    EXPECT_EQ(QString::fromStdString(status()), "회차량은 0.00에서 6.00 사이로 입력하세요: 7");

    typeInto(view->volumeBox(), "1.5");
    // Enter in the volume box only moves the focus on to the confirm button; the row is written by
    // the click that follows.
    QTest::keyClick(view->volumeBox(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), view->confirmButton());
    QTest::mouseClick(view->confirmButton(), Qt::LeftButton);
    // The deletion is deferred to event processing, so without this call the QPointer could still
    // be set although the window has closed.
    QApplication::processEvents();
    EXPECT_FALSE(alive) << "closed after the change";
    // fromMantissa(450, 2) is 4.50, the 6.00 of the load less the 1.50 typed.
    EXPECT_EQ(queueRow(2).number("LUBE"), text::Decimal::fromMantissa(450, 2));
    EXPECT_EQ(queueRow(2).number("MOLLUBE"), text::Decimal::fromMantissa(150, 2));
    EXPECT_EQ(status(), " 예정(회차량 : 1.50)을 선택하세요.");
}

TEST_F(QueueDialogViews, ReturnedVolumeEscChangesNothing)
{
    auto* view =
        new slips::ReturnedVolumeDialogView(std::make_unique<slips::ReturnedVolumeDialog>(*session, screens), *session);
    view->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> alive(view);
    show(*view);
    // Snapshot of the whole record, so Esc is held to changing no field, not just the volumes.
    const std::string before = queueRow(2).bytes();
    QTest::keyClick(view->volumeBox(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(alive);
    EXPECT_EQ(queueRow(2).bytes(), before);
}

TEST_F(QueueDialogViews, MortarRatioLooksUpItsMixAndTheConfirmButtonAddsIt)
{
    auto* view =
        new slips::MortarAddOnDialogView(std::make_unique<slips::MortarAddOnDialog>(*session, screens), *session);
    view->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> alive(view);
    show(*view);
    EXPECT_EQ(view->volumeBox()->text(), "1.00");
    EXPECT_EQ(view->ratioBox()->text(), "5");
    // MOLTAL1 is 1 while the dialog is open; the ratio-0 test below sees it return to 0 on
    // closing.
    EXPECT_EQ(session->g.MOLTAL1, 1);

    // Gaining focus is what writes a box's prompt into the status line, so the focus is set
    // explicitly before the prompt is read.
    view->volumeBox()->setFocus();
    EXPECT_EQ(status(), slips::kMortarVolumePrompt);
    QTest::keyClick(view->volumeBox(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), view->ratioBox());
    EXPECT_EQ(status(), slips::kMortarRatioPrompt);
    typeInto(view->ratioBox(), "3");
    // Enter in the ratio box does the look-up: it fills the code box and, when a mix is found,
    // moves on to the confirm button.
    QTest::keyClick(view->ratioBox(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), view->confirmButton());
    EXPECT_EQ(status(), slips::kMortarConfirmPrompt);
    EXPECT_EQ(view->codeBox()->text(), "9-002") << "the sample's 1:3 mortar";
    EXPECT_TRUE(screens.opened.empty()) << "found without the mix form";

    // The window's close is refused; the confirm button adds the mortar (row 3 asked: Yes).
    view->close();
    EXPECT_TRUE(alive);
    QTest::mouseClick(view->confirmButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(alive);
    EXPECT_EQ(queueRow(2).trimmed("MOLTAL"), "3");
    EXPECT_EQ(queueRow(2).number("LUBE"), text::Decimal(5));
    EXPECT_EQ(queueRow(3).trimmed("BCODE"), "9-002");
    EXPECT_EQ(queueRow(3).number("LUBE"), text::Decimal(1));
    // Index 2 is row 3: overwriting the load there marks that row.
    EXPECT_TRUE(session->g.sj1_prt[2]);
}

TEST_F(QueueDialogViews, MortarRatioZeroClosesAndNoRatioFoundOpensTheMixForm)
{
    auto* view =
        new slips::MortarAddOnDialogView(std::make_unique<slips::MortarAddOnDialog>(*session, screens), *session);
    view->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> alive(view);
    show(*view);
    // The sample has no mix for ratio 7, so Enter asks the screen host for the mix form. The
    // recording host keeps the request, and the dialog stays open for the next entry.
    typeInto(view->ratioBox(), "7");
    QTest::keyClick(view->ratioBox(), Qt::Key_Return);
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].screen, core::kMixFormName);
    EXPECT_EQ(screens.opened[0].opener, core::kMortarAddOnReferenceName);

    // Covers the load's row and the next one, the two rows an add-on would write.
    const std::string before = queueRow(2).bytes() + queueRow(3).bytes();
    typeInto(view->ratioBox(), "0");
    // Ratio 0 is a way out of its own: Enter closes the window without the confirm button.
    QTest::keyClick(view->ratioBox(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(alive);
    EXPECT_EQ(session->g.MOLTAL1, 0);
    EXPECT_EQ(queueRow(2).bytes() + queueRow(3).bytes(), before);
}

TEST_F(QueueDialogViews, ReturnLoadMovesByEnterAndIssuesFromTheKindBox)
{
    // A slip of entry 1 from row 1.
    session->g.ip_pos = 1;
    // The return load needs an issued slip to start from. Issued is asserted because the record
    // numbers below depend on it.
    ASSERT_EQ(core::song_prt(*session, console->console(), 1), core::IssueOutcome::Issued);
    dbf::WorkArea& slips = session->areas.at(core::area::kSlips.number);
    slips.refresh();
    const std::uint32_t count = slips.recordCount();
    // The slip just issued is the last record, so the refreshed count is also its record number;
    // SO_POS points the dialog at it.
    session->g.SO_POS = count;

    auto* view =
        new slips::ReturnLoadDialogView(std::make_unique<slips::ReturnLoadDialog>(*session, screens), *session);
    view->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> alive(view);
    show(*view);
    // Called after the window is shown; the boxes and the initial focus are checked only once it
    // has succeeded.
    ASSERT_TRUE(view->openScreen());
    QApplication::processEvents();
    EXPECT_EQ(view->shownBox(0)->text(), "1");
    EXPECT_EQ(view->shownBox(6)->text(), "1000");
    EXPECT_EQ(view->targetBox()->text(), "1");
    EXPECT_EQ(view->timeBox()->text(), "-");
    EXPECT_EQ(QApplication::focusWidget(), view->targetBox());
    EXPECT_EQ(QString::fromStdString(status()), slips::kTargetEntryPrompt);

    typeInto(view->targetBox(), "2");
    QTest::keyClick(view->targetBox(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), view->timeBox());
    EXPECT_EQ(QString::fromStdString(status()), slips::kLoadTimePrompt);
    QTest::keyClick(view->timeBox(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), view->kindBox());
    // Kind 2 leads to the slip of unit 2, as the status line and the new slip's BNO confirm,
    // although the first slip came from unit 1.
    typeInto(view->kindBox(), "2");
    view->close();
    EXPECT_TRUE(alive) << "Enter in the kind box is the only way out";
    QTest::keyClick(view->kindBox(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(alive);
    EXPECT_EQ(status(), "2 호기 송장인쇄");
    slips.refresh();
    // Fatal on purpose: record count + 1 is read next and must exist.
    ASSERT_EQ(slips.recordCount(), count + 1);
    // The original slip stays in the table and is marked with CHEK 5, while the load goes on as a
    // new slip under entry 2.
    EXPECT_EQ(slips.source().read(count).number("CHEK"), text::Decimal(5));
    EXPECT_EQ(slips.source().read(count + 1).number("CODE"), text::Decimal(2));
    EXPECT_EQ(slips.source().read(count + 1).trimmed("BNO"), "2");
}

} // namespace
