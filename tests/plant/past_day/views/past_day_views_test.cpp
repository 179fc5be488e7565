// The data reading, the day slip list, the direct mix entry and the mix-design file dialog
// opened by name through the screen host, offscreen: their controls over their areas, keys and
// clicks wired to their controllers.
#include "plant/day_list/views/day_slip_list_view.h"
#include "plant/mix_designs/views/mix_design_files_view.h"
#include "plant/mix_entry/views/direct_mix_entry_view.h"
#include "plant/past_day/views/data_reading_view.h"
#include "plant/past_day/day_slip_fixture.h"
#include "plant/screens/views/plant_screens.h"

#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/qt/record_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace plant::testing {
namespace {

namespace fs = std::filesystem;
namespace area = core::area;

// The event goes straight to the given widget, so it needs neither an active window nor keyboard
// focus. No release event follows.
void press(QWidget* widget, int key)
{
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Run after a click, key or close and before looking a widget up again. Posted events go first
// because they may themselves ask for a deletion; the deferred deletions are then sent by hand,
// since processEvents alone does not deliver them outside a running event loop. Without that, a
// closed view could still be found by name.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test starts with a past day chosen, unit 1 selected and thirty slips of 6.00 on the share,
// which is where the expected totals of 180.00 come from.
class PastDayViewsTest : public DaySlipTest {
protected:
    void SetUp() override
    {
        DaySlipTest::SetUp();
        // The host asks its questions through the scripted dialogs, so no modal box can block an
        // offscreen test.
        qtHost = std::make_unique<ui::QtScreenHost>(dialogs);
        // The catalogue is filled before it is installed, so that the host can open the screens by
        // name.
        plant::declareScreens(catalogue);
        catalogue.installInto(*qtHost, *session);
        session->g.HOGI = "1";
        session->g.START_DATE = day().dotted();
        // No test here opens the settings form, so the fixture puts the unit's PP.DBF into its
        // area itself.
        session->areas.openTable(area::kPlantSettings.number, station / "SUPER1" / "SDBF" / "PP.DBF", "PP");
        std::vector<Slip> slips;
        // The times run in half-hour steps: i = 0 gives 600, i = 1 gives 630, i = 2 gives 700 and
        // i = 29 gives 600 + 30 + 1400 = 2030. They ascend without duplicates, so the time order
        // is unambiguous.
        for (int i = 0; i < 30; ++i)
            slips.push_back(
                {text::padLeft(std::to_string(600 + i * 30 % 60 + i / 2 * 100), 4), "1-005", "25-240-12", m3(600)});
        writeSlips(slips);
    }
    void TearDown() override
    {
        // The views go while the host and the session still exist. A screen that is not open
        // yields a null pointer, which delete accepts, so this also cleans up after a test that
        // stopped halfway.
        for (const char* name : {"MIXBROW", "SUP_SONG", "read_day", "mdesign_files"})
            delete qtHost->widget(name);
        settle();
        // The host was given the session, so it is released before the base tear-down resets that
        // session.
        qtHost.reset();
        DaySlipTest::TearDown();
    }
    // Returns null both when no widget has that name and when the widget is of another class, so
    // callers assert on the result before using it.
    template <class View>
    View* open(const char* name, const char* opener = "")
    {
        EXPECT_TRUE(qtHost->open(name, opener));
        settle();
        return dynamic_cast<View*>(qtHost->widget(name));
    }

    core::ScreenCatalogue catalogue;
    std::unique_ptr<ui::QtScreenHost> qtHost;
};

// Opening reads nothing although the slip choice is already checked: the grid starts with 0 rows
// and fills on the click.
TEST_F(PastDayViewsTest, TheDataReadingReadsByItsFirstChoiceAndClosesOnEsc)
{
    auto* view = open<DataReadingView>("read_day");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->dateBox()->text().toStdString(), day().dotted());
    EXPECT_TRUE(view->slipChoice()->isChecked());
    EXPECT_EQ(view->grid()->recordModel()->rowCount(), 0);
    // The button is checked beforehand, so this click changes no check state; the reading has to
    // hang on the click itself and not on a toggle.
    QTest::mouseClick(view->slipChoice(), Qt::LeftButton);
    settle();
    EXPECT_EQ(view->grid()->recordModel()->rowCount(), 30);
    // 30 slips of 6.00 make 180.00; the text is trimmed because its padding is not under test.
    EXPECT_EQ(view->totalBox()->text().trimmed().toStdString(), "180.00");
    EXPECT_EQ(view->sourceBox()->text().toStdString(), "출하실 자료 확인.");
    QTest::mouseClick(view->sortButton(), Qt::LeftButton);
    EXPECT_EQ(view->sortButton()->text().toStdString(), kReadingByTime);
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    dialogs.script({ui::Answer::Yes});
    QTest::mouseClick(view->addButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(view->grid()->recordModel()->rowCount(), 31);
    // Esc is sent to the date box, a control inside the view, so this also checks that the key
    // takes effect from there.
    press(view->dateBox(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(qtHost->widget("read_day"), nullptr);
}

TEST_F(PastDayViewsTest, TheDaySlipListSortsByItsHeadersAndLooksMixesUp)
{
    {
        // The slips are read first and this view is closed again, so that the list opened next has
        // its 30 rows to show.
        auto* reading = open<DataReadingView>("read_day");
        ASSERT_NE(reading, nullptr);
        QTest::mouseClick(reading->slipChoice(), Qt::LeftButton);
        reading->close();
        settle();
    }
    auto* view = open<DaySlipListView>("SUP_SONG");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle().toStdString(), "송장입력(1)");
    ui::RecordGrid* grid = view->grid();
    ASSERT_EQ(grid->recordModel()->rowCount(), 30);
    EXPECT_EQ(view->totalBox()->text().trimmed().toStdString(), "180.00");
    EXPECT_TRUE(view->methodOption(1)->isChecked());
    // The choice reaches the session's HHON with the click, with no separate confirmation.
    QTest::mouseClick(view->methodOption(2), Qt::LeftButton);
    EXPECT_EQ(session->g.HHON, 2);

    // "시간": load-time order, first row current.
    const int timeColumn = DaySlipListView::kLeading + DaySlipList::kTimeColumn;
    // The header's signal is emitted directly, which avoids working out a click position. View
    // columns are the controller's columns shifted by kLeading, hence the sum above.
    grid->horizontalHeader()->sectionClicked(timeColumn);
    settle();
    EXPECT_EQ(session->areas.at(area::kPlantDaySlips.number).activeOrderNumber(), 6);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(grid->recordModel()->recordAt(0).text("TIME"), "0600");

    // Enter in the mix-code cell of a code its series lacks: the direct mix entry opens.
    const int codeColumn = DaySlipListView::kLeading + DaySlipList::kMixCodeColumn;
    grid->setFocus();
    grid->setCurrentIndex(grid->recordModel()->index(2, codeColumn));
    ASSERT_TRUE(grid->recordModel()->setData(grid->currentIndex(), "1-9998", Qt::EditRole));
    // The record number is noted before Enter because a grid row is only a position in the current
    // order; the slip is read back by this number at the end.
    const std::uint32_t recno = grid->recordModel()->recnoAt(2);
    press(grid, Qt::Key_Return);
    settle();
    auto* entry = dynamic_cast<DirectMixEntryView*>(qtHost->widget("MIXBROW"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->windowTitle().toStdString(), kMixEntryTitle);
    ASSERT_NE(entry->grid(), nullptr);
    EXPECT_GT(entry->grid()->recordModel()->rowCount(), 0);
    press(entry->grid(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(qtHost->widget("MIXBROW"), nullptr);
    const dbf::Record row = session->areas.at(area::kPlantDaySlips.number).source().read(recno);
    // Esc in the entry does not bring the typed code back: the slip keeps the series prefix "1-"
    // but ends with a code other than "1-9998".
    EXPECT_EQ(row.text("BCODE").substr(0, 2), "1-");
    EXPECT_NE(row.text("BCODE"), "1-9998");

    // Esc asks; No stays open, Yes closes.
    dialogs.script({ui::Answer::No});
    // Esc and the quit button lead to the same question, so one is tried with No and the other
    // with Yes.
    press(view, Qt::Key_Escape);
    settle();
    EXPECT_NE(qtHost->widget("SUP_SONG"), nullptr);
    dialogs.script({ui::Answer::Yes});
    QTest::mouseClick(view->quitButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(qtHost->widget("SUP_SONG"), nullptr);
}

// Both boxes start at "0", and the add box returns to it after the file is made, so the next Enter
// does not start from the old number.
TEST_F(PastDayViewsTest, TheMixDesignFileDialogAddsChecksAndCloses)
{
    auto* view = open<MixDesignFilesView>("mdesign_files");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->addBox()->currentText().toStdString(), "0");
    EXPECT_EQ(view->deleteBox()->currentText().toStdString(), "0");
    const fs::path five = options.dir / "c" / "RIRA" / "MDBF" / "MDESIGN5.DBF";
    view->addBox()->setCurrentIndex(5);
    press(view->addBox(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(fs::exists(five));
    EXPECT_EQ(dialogs.shown().back().text, "5번 배합화일 추가했습니다.");
    EXPECT_EQ(view->addBox()->currentText().toStdString(), "0");
    QTest::mouseClick(view->checkButton(), Qt::LeftButton);
    // Number 5 is absent from the list because it was added just above. Each missing number is
    // followed by its own carriage return, the last one included.
    EXPECT_EQ(dialogs.shown().back().text, "3\r4\r6\r7\r8\r9\r번 배합자료 화일 없습니다.");
    QTest::mouseClick(view->quitButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(qtHost->widget("mdesign_files"), nullptr);
}

} // namespace
} // namespace plant::testing
