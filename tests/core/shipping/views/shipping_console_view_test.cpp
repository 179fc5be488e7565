// The shipping-office console's window on the sample's shipping-office station: it opens with
// the running flag, takes typed queue rows, runs the unit-1 volume cell, raises the plant's
// events from its simulator and quits.
#include "core/started_station_fixture.h"

#include "core/queue/views/queue_grid_columns.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/shipping/views/shipping_console_view.h"
#include "core/startup/startup.h"
#include "platform/dbf/table.h"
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
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Fixture that brings up the sample's "chul" station through start-up and keeps the console view
// over its session for the test. Helpers reach a cell in two ways: type() goes straight to the
// grid's model, while focusCell(), typeKeys() and pressEnter() drive the real editor by keyboard.
// Grid rows count from 0 and queue records from 1, so what a test puts in grid row 2 is checked in
// record 3.
class ShippingConsoleView : public core::testing::StartedStationTest {
protected:
    void SetUp() override
    {
        // The base fills in the sample folder and date that start() uses, so it runs first. The
        // clock and the number of loads must be set before start(), which makes the installation
        // from the options.
        StartedStationTest::SetUp();
        clock.setTime({10, 30, 0});
        options.loads = 2;
        // start() makes the sample and the session, then start-up calls this lambda with the name
        // of the main screen. The name is checked here, since the view is built whatever it says.
        start("chul", [this](const std::string& mainScreen) {
            EXPECT_EQ(mainScreen, "chul");
            view = std::make_unique<core::ShippingConsoleView>(*session, screens);
            view->setEndProgram([this] { ++ended; });
            ASSERT_TRUE(view->open());
        });
        // If start() gave up before reaching the lambda, there is no view; stopping here keeps the
        // lines below from using a null pointer.
        ASSERT_TRUE(view);
        view->show();
        grid1 = view->grid(1);
    }
    void TearDown() override
    {
        // The view refers to the session and to screens, so it goes before the base shuts start-up
        // down. From here on grid1 points at a destroyed grid.
        view.reset();
        StartedStationTest::TearDown();
    }

    QString cell(int row, int column) const { return grid1->model()->index(row, column).data().toString(); }
    // Writes through the model without opening an editor, and returns the model's answer: false
    // means the value was refused. It needs no keyboard focus, so tests use it to prepare rows.
    bool type(int row, int column, const QString& text)
    {
        return grid1->model()->setData(grid1->model()->index(row, column), text, Qt::EditRole);
    }
    std::uint32_t slipCount() { return session->areas.at(core::area::kSlips.number).source().recordCount(); }
    // Takes a record number counted from 1, unlike cell() and type(). The area is refreshed before
    // the read, so the record is compared as it stands after the edit.
    dbf::Record queueRow(int row)
    {
        dbf::WorkArea& queue = session->areas.at(core::area::kQueue1.number);
        queue.refresh();
        return queue.source().read(static_cast<std::uint32_t>(row));
    }
    // The grid focused, the cursor on a cell, as a clerk clicks it.
    bool focusCell(int row, int column)
    {
        view->activateWindow();
        // activateWindow() is a request to the window system; setActiveWindow() tells Qt directly.
        // The events are then processed so that the focus has settled before the cursor moves. The
        // result is false where the platform grants no focus, and callers skip their test.
        QApplication::setActiveWindow(view.get());
        grid1->setFocus();
        QApplication::processEvents();
        grid1->setCurrentIndex(grid1->model()->index(row, column));
        return grid1->hasFocus();
    }
    // Qt's item views parent their editors to the viewport. isEditing() is asked first because a
    // closed editor can live on until its deferred deletion and would still be found.
    QLineEdit* editor() const { return grid1->isEditing() ? grid1->viewport()->findChild<QLineEdit*>() : nullptr; }
    // Keys with their text, one a character (Korean ones as the input method hands them over).
    static void keys(QWidget* to, const QString& text)
    {
        for (const QChar c : text) {
            // For ASCII letters and digits the Qt key code equals the upper-case character: 'a'
            // gives 0x41, which is Key_A. Other characters have no such code and travel as the
            // event's text alone.
            const int key =
                c.unicode() < 0x80 ? static_cast<int>(c.toUpper().unicode()) : static_cast<int>(Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Press, to, Qt::Key(key), QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, to, Qt::Key(key), QString(c), Qt::NoModifier);
        }
    }
    // Typed into the cell with the cursor: the first key opens its editor.
    QLineEdit* typeKeys(const QString& text)
    {
        keys(grid1, text.left(1));
        QLineEdit* line = editor();
        // Once the editor is open, the remaining characters go to it and not to the grid. For
        // "12345" the grid gets "1" and the editor "2345"; a one-character text is complete
        // already. The result is null if no editor opened.
        if (line && text.size() > 1)
            keys(line, text.mid(1));
        return line;
    }
    void pressEnter(QLineEdit* line)
    {
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
        // A closed editor is removed by deleteLater(), which processEvents() called outside an
        // event loop need not carry out, so the deletions are sent explicitly. The caller must not
        // use its line pointer after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Searches the truck records in order, from 1 up to and including the count, and gives the
    // first match's name in UTF-8, or an empty string if no record has the number.
    std::string driverOf(const std::string& truck)
    {
        dbf::WorkArea& trucks = session->areas.at(core::area::kTrucks.number);
        for (std::uint32_t r = 1; r <= trucks.source().recordCount(); ++r)
            if (trucks.source().read(r).trimmed("CNO") == truck)
                return text::cp949ToUtf8(trucks.source().read(r).trimmed("NAME"));
        return {};
    }
    // Needs at least one truck in the sample, as it reads record 1 without checking the count.
    std::string firstTruck() { return session->areas.at(core::area::kTrucks.number).source().read(1).trimmed("CNO"); }
    fs::path runningFlag() const { return share / "VONTA" / "CHUL.$$$"; }

    // Declared before the view, which refers to it, so that it is also destroyed after it.
    ui::RecordingScreenHost screens;
    std::unique_ptr<core::ShippingConsoleView> view;
    // Owned by the view; valid from SetUp until the view is reset.
    ui::RecordGrid* grid1 = nullptr;
    // Counts calls of the end-program callback, so a test can tell one call from none or two.
    int ended = 0;
};

TEST_F(ShippingConsoleView, OpensOnTheShippingOfficeStationWithTheRunningFlag)
{
    EXPECT_EQ(session->g.ch_mave, "CHUL");
    EXPECT_TRUE(files::flagExists(runningFlag()));
    EXPECT_FALSE(view->totalBox(core::TotalBox::Ordered)->text().isEmpty());
    EXPECT_GE(grid1->model()->rowCount(), 5);
    EXPECT_TRUE(grid1->isEnabled());
    // isVisibleTo() asks whether the grid would show if the view does, so the answer does not
    // depend on the state of the window itself.
    EXPECT_TRUE(view->grid(5)->isVisibleTo(view.get()));   // the sample plant has two units
    EXPECT_GT(view->grid(3)->model()->rowCount(), 0);
}

// The status line paints what is set at once, before the event loop runs again: a refused row's
// message shows during the pause that follows it.
TEST_F(ShippingConsoleView, TheStatusLinePaintsANewTextAtOnce)
{
    // Counts the paint events that pass through it and returns false, so that the watched widget
    // still receives them.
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
    // Paints left over from showing the window are worked off before the filter is installed, so
    // they do not count.
    QApplication::processEvents();
    text8->installEventFilter(&counter);
    view->console().setStatusText("1 호기 이미 발행되었습니다.");
    // No events are processed between setting the text and this check. A paint merely queued for
    // later would leave the count at 0.
    EXPECT_GE(counter.paints, 1);
    text8->removeEventFilter(&counter);
}

TEST_F(ShippingConsoleView, ATypedEntryNumberFillsTheRowAndABadValueIsRefusedInTheStatusLine)
{
    ASSERT_TRUE(type(1, 0, "1"));
    EXPECT_FALSE(cell(1, 1).isEmpty());   // the customer of entry 1
    EXPECT_FALSE(cell(1, 4).isEmpty());   // its mix spec
    // A word in a numeric column: the model refuses it, and the status line names the column and
    // repeats the text.
    EXPECT_FALSE(type(1, 5, "많이"));
    EXPECT_EQ(view->statusBox()->text(), QStringLiteral("m3 칸에는 숫자를 입력하세요: 많이"));
    // Column 1 is filled in from the entry number, and the clerk cannot edit it.
    EXPECT_FALSE(grid1->model()->flags(grid1->model()->index(1, 1)) & Qt::ItemIsEditable);
}

// What a clerk types stays in the cell through the 2-second re-read: a volume, and a Korean
// name typed in two goes; the rows are read again once the edit has ended.
TEST_F(ShippingConsoleView, AnEditInProgressSurvivesTheRereadAndStoresWhatWasTyped)
{
    ASSERT_TRUE(type(2, 0, "1"));
    if (!focusCell(2, core::ShippingConsoleView::kVolumeColumn))
        GTEST_SKIP() << "the platform gives no keyboard focus";
    QLineEdit* line = typeKeys("6");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), "6");
    view->rereadTick();
    view->rereadTick();
    // The same pointer is expected, not just an open editor: one closed and reopened by the
    // re-read would lose the cursor and the half-typed text.
    ASSERT_EQ(editor(), line);
    EXPECT_EQ(line->text(), "6");
    pressEnter(line);
    EXPECT_FALSE(grid1->isEditing());
    EXPECT_EQ(queueRow(3).number("LUBE"), text::Decimal(6));
    EXPECT_EQ(cell(2, core::ShippingConsoleView::kVolumeColumn).trimmed(), QStringLiteral("6.00"));

    grid1->setCurrentIndex(grid1->model()->index(2, 8)); // 기사명
    line = typeKeys(QStringLiteral("이기"));
    ASSERT_TRUE(line);
    view->rereadTick();
    ASSERT_EQ(editor(), line);
    // The second part goes to the open editor, not through typeKeys(), which would send its first
    // character to the grid.
    keys(line, QStringLiteral("사"));
    pressEnter(line);
    EXPECT_EQ(text::cp949ToUtf8(queueRow(3).trimmed("NAME")), "이기사");
    EXPECT_EQ(cell(2, 8).trimmed(), QStringLiteral("이기사"));
}

// One case of the table below: the keys typed into a column of grid row 1 and the complete status
// text expected after Enter.
struct TypedCell {
    int column;
    const char* typed;
    const char* status; // empty: stored
};

// Typed with the keys: each cell is checked and a refusal named by its column, nothing
// written; a truck of the master brings its driver, one it lacks is asked for.
TEST_F(ShippingConsoleView, TypedCellsAreCheckedAndARefusalWritesNothing)
{
    ASSERT_TRUE(type(1, 0, "1"));
    if (!focusCell(1, 7))
        GTEST_SKIP() << "the platform gives no keyboard focus";
    // Refusals come first, then two values that are stored. "99" is over the 10.00 limit, "2575"
    // has the form of a time but neither hour nor minute is possible, and the snowman is a
    // character the name cannot hold although the syllable before it can be stored.
    const TypedCell cases[] = {
        {7, "12345", "차번 칸에는 네 자리 숫자를 입력하세요: 12345"},
        {7, "ab12", "차번 칸에는 네 자리 숫자를 입력하세요: ab12"},
        {5, "99", "m3 칸에는 0에서 10.00까지 입력하세요: 99"},
        {6, "-6", "인쇄량 칸에는 0에서 10.00까지 입력하세요: -6"},
        {9, "2575", "시간 칸에는 시각을 네 자리(시분, 예: 0930)로 입력하세요 (\"-\": 발행 시각): 2575"},
        {10, "7", "확인 칸에는 1에서 4까지의 숫자를 입력하세요: 7"},
        {8, "김☃", "기사명 칸에는 쓸 수 없는 글자가 있습니다: 김☃"},
        {9, "0930", ""},
        {5, "6", ""},
    };
    for (const TypedCell& c : cases) {
        SCOPED_TRACE(c.typed);
        // The whole record is compared byte by byte, so a refusal that touched another field would
        // show too. A stored case must differ from what the row already holds, or the check for a
        // change fails.
        const dbf::Record before = queueRow(2);
        grid1->setCurrentIndex(grid1->model()->index(1, c.column));
        QLineEdit* line = typeKeys(QString::fromUtf8(c.typed));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->text(), QString::fromUtf8(c.typed)); // the editor keeps what it cannot store
        pressEnter(line);
        if (*c.status != '\0') {
            EXPECT_EQ(view->statusBox()->text().toStdString(), c.status);
            EXPECT_EQ(queueRow(2).bytes(), before.bytes());
        } else {
            EXPECT_NE(queueRow(2).bytes(), before.bytes());
        }
    }
    EXPECT_EQ(queueRow(2).trimmed("TIME"), "0930");

    const std::string truck = firstTruck();
    grid1->setCurrentIndex(grid1->model()->index(1, 7));
    pressEnter(typeKeys(QString::fromStdString(truck)));
    EXPECT_EQ(cell(1, 7).trimmed().toStdString(), truck);
    EXPECT_EQ(cell(1, 8).trimmed().toStdString(), driverOf(truck));
    EXPECT_TRUE(dialogs.shown().empty());

    // The number 7777 must not be in the sample's truck table. Answering No keeps the earlier
    // truck and leaves the refusal in the status line; the same number answered with Yes is
    // stored.
    dialogs.script({ui::Answer::No});
    grid1->setCurrentIndex(grid1->model()->index(1, 7));
    pressEnter(typeKeys("7777"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "차량 등록에 없는 차번입니다: 7777\r그대로 입력하시겠습니까?");
    EXPECT_EQ(view->statusBox()->text(), QStringLiteral("차량 등록에 없는 차번입니다: 7777"));
    EXPECT_EQ(cell(1, 7).trimmed().toStdString(), truck);
    dialogs.script({ui::Answer::Yes});
    grid1->setCurrentIndex(grid1->model()->index(1, 7));
    pressEnter(typeKeys("7777"));
    EXPECT_EQ(cell(1, 7).trimmed(), QStringLiteral("7777"));
    EXPECT_EQ(cell(1, 8).trimmed().toStdString(), driverOf(truck)); // the driver stays
    EXPECT_EQ(view->statusBox()->text(), QString());                // the refusal went
}

// The totals follow the schedule the grid shows: another station's new entry of 15 m3 is in
// both after the re-read.
TEST_F(ShippingConsoleView, TheTotalsFollowTheRereadSchedule)
{
    const double before = view->totalBox(core::TotalBox::Ordered)->text().toDouble();
    const int rows = view->grid(3)->model()->rowCount();
    {
        // A second handle on the same file plays the other station. The block closes it before the
        // tick, so the view has to find the new record by reading again.
        auto file = dbf::Table::open(session->areas.at(core::area::kSchedule.number).table()->path());
        dbf::Record r(file->structure());
        r.setNumber("CODE", 90);
        r.setNumber("YE", 15);
        r.setNumber("JAN", 15);
        file->append(r);
    }
    view->rereadTick();
    EXPECT_EQ(view->grid(3)->model()->rowCount(), rows + 1);
    EXPECT_DOUBLE_EQ(view->totalBox(core::TotalBox::Ordered)->text().toDouble(), before + 15);
}

// A slip whose printing fails: the error dialog, and the simulator's label says the request
// was taken.
TEST_F(ShippingConsoleView, AfterAPrinterErrorTheLabelShowsTheRequestTaken)
{
    ASSERT_TRUE(type(0, 0, "1"));
    ASSERT_TRUE(type(0, 5, "6"));
    ASSERT_TRUE(type(0, 6, "6"));
    session->g.prt_use = "DOS";
    session->g.송장인쇄 = 1;
    fs::create_directories(session->stationFolder() / "REPORT.txt"); // the slip stream cannot be written
    int failures = 0;
    view->console().setFailureHandler([&failures](const ui::ErrorReport&) {
        ++failures;
        return true; // the error dialog's "go on"
    });
    // The link is switched on before the request, so the click on the request button runs the slip
    // at once and does not leave it waiting.
    view->linkBox(1)->click();
    const auto before = slipCount();

    view->printRequestButton(1)->click();
    // The slip's record is added even though its printing fails, and the failure is reported once.
    EXPECT_EQ(slipCount(), before + 1);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(session->g.plant.PRT_FLAG);
    EXPECT_TRUE(view->flagsLabel(1)->text().startsWith(QStringLiteral("인쇄 요청 없음")));
}

TEST_F(ShippingConsoleView, TheEntryChooserListsTheScheduleAndFillsTheCurrentRow)
{
    grid1->setCurrentIndex(grid1->model()->index(3, 0));
    QString listed;
    // The click below opens a modal dialog and does not return until it closes. The timer is
    // therefore set beforehand and fires inside the dialog's own event loop, where it makes the
    // choice. The item's text is copied before accept(), while the dialog is sure to exist.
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
    // List row 1 is entry 2, and the item starts with that number; the chosen number must land in
    // grid row 3, which was current when the chooser opened.
    ASSERT_TRUE(listed.startsWith(QStringLiteral("2  ")));
    EXPECT_EQ(cell(3, 0).trimmed(), QStringLiteral("2"));
    EXPECT_TRUE(listed.contains(cell(3, 1).trimmed()));
}

// The sample's mix specs end in the mix class's first character ("25-240-15보 "): the list
// shows each spec whole, as the schedule holds it.
TEST_F(ShippingConsoleView, TheEntryChooserShowsEachMixSpecWhole)
{
    QStringList items;
    QTimer::singleShot(0, [&items] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QListWidget*>("EntryList");
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        dialog->reject();
    });
    view->findChild<QPushButton*>("Chooser1")->click();
    const dbf::WorkArea& schedule = session->areas.at(core::area::kSchedule.number);
    int korean = 0;
    ASSERT_GE(items.size(), 2);
    for (const QString& item : items) {
        SCOPED_TRACE(item.toStdString());
        // U+FFFD is what decoding puts in place of bytes it cannot convert, as happens when a
        // two-byte Korean character is cut in half.
        EXPECT_FALSE(item.contains(QChar(0xFFFD)));
        // The entry number is the text before the first blank, so "2  ..." gives 2. It leads to
        // the schedule record whose mix spec the item must end with; deleted records are passed
        // over.
        const int code = item.section(' ', 0, 0).toInt();
        for (std::uint32_t r = 1; r <= schedule.source().recordCount(); ++r) {
            const dbf::Record entry = schedule.source().read(r);
            if (entry.number("CODE") != text::Decimal(code) || entry.deleted())
                continue;
            const QString spec = QString::fromStdString(text::cp949ToUtf8(entry.trimmed("BHAP")));
            EXPECT_TRUE(item.endsWith(spec));
            korean += spec.contains(QStringLiteral("보")) ? 1 : 0;
        }
    }
    // Keeps the test from passing on ASCII specs alone, which could not show a character cut in
    // half.
    EXPECT_GT(korean, 0);
}

TEST_F(ShippingConsoleView, TheVolumeCellHoldsUnitOnesEventsWhileTheCursorIsInItAndTheGridGrowsForRowThree)
{
    ASSERT_TRUE(type(2, 0, "1"));
    ASSERT_TRUE(type(2, 5, "6"));
    // Record 3 is grid row 2. The field is written straight to the queue, before the cursor enters
    // the cell.
    session->areas.at(core::area::kQueue1.number).go(3);
    session->areas.at(core::area::kQueue1.number).replace("MOLTAL", dbf::Value(std::string("3")));
    const int height = grid1->height();

    grid1->setCurrentIndex(grid1->model()->index(2, core::ShippingConsoleView::kVolumeColumn));
    EXPECT_TRUE(session->g.bInSong1);
    // ip_pos holds the record number, so grid row 2 gives 3.
    EXPECT_EQ(session->g.ip_pos, 3);
    EXPECT_TRUE(view->statusBox()->text().startsWith(QStringLiteral("1 호기 몰탈(")));
    EXPECT_EQ(grid1->height(), height + core::kQueueRowHeight);

    // One column to the right is enough to leave the cell: the flag falls and the extra row height
    // is taken back.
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
    // The grid's current cell has not moved; losing the focus alone ends the hold on the events.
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

    // With the link still off the request just waits: the flag is raised and no slip is written.
    view->printRequestButton(1)->click();
    EXPECT_EQ(slipCount(), before);
    EXPECT_EQ(session->g.plant.PRT_FLAG, 1);
    EXPECT_TRUE(view->flagsLabel(1)->text().startsWith(QStringLiteral("인쇄 요청 대기")));

    // Switching the link on handles the waiting request without a second click: one slip is added
    // and the flag goes back to 0.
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
    // Answered with No, the button changes nothing: the callback is not run and the flag file
    // stays.
    view->quitButton()->click();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(files::flagExists(runningFlag()));

    dialogs.script({ui::Answer::Yes});
    view->quitButton()->click();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(files::flagExists(runningFlag()));
    ASSERT_FALSE(dialogs.shown().empty());
    // The last dialog shown is the quit question, so the title is checked on that one.
    EXPECT_EQ(dialogs.shown().back().title, "종료 확인");
}

} // namespace
