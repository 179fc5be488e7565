// The phone-book window's wiring: pages, count line, the dial box's wait and Esc, the editors.
#include "phonebook/phone_book_fixture.h"

#include "phonebook/views/call_log_page_view.h"
#include "phonebook/views/entries_page_view.h"
#include "phonebook/views/manual_dial_page_view.h"
#include "phonebook/views/phone_book_window.h"
#include "phonebook/views/search_lists_page_view.h"
#include "phonebook/views/settings_page_view.h"

#include "platform/ui/qt/record_grid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace phonebook::testing {
namespace {

// Runs the phone book inside its real window, with the base fixture's fakes for dialogs, notices,
// sounds, clock and port. Tests work the widgets and then compare them with the book behind them.
class PhoneBookWindowTest : public PhoneBookTest {
protected:
    void SetUp() override
    {
        PhoneBookTest::SetUp();
        addEntry({.name = "홍길동", .company = "한빛", .tel = "02-111-1111,02-222-2222", .cellular = "011-234-5678"});
        addEntry({.name = "김철수", .tel = "031-555-0101"});
        // The context receives the station folder but not the fixture's ports object, so the COM1
        // device is supplied through this file.
        std::ofstream(station / "station.ini") << "[ports]\nCOM1=/dev/ttyFAKE0\n";
    }
    // Builds, shows and opens the window. Rows a test needs must be added before this call, since
    // openScreen() opens the book on the tables.
    PhoneBookWindow& show()
    {
        context = std::make_unique<PhoneBookContext>(
            PhoneBookContext{station.path(), {dialogs, notices, sounds, clock, *port}});
        window = std::make_unique<PhoneBookWindow>(std::make_unique<PhoneBookScreen>(*context, host), *context);
        window->show();
        EXPECT_TRUE(window->openScreen());
        // Puts the dial wait on the fixture's clock, so clock.setTime() and passMs() decide when
        // it ends. It has to be set before a test dials.
        window->book().dialBox().setMilliseconds([this] { return milliseconds(); });
        QApplication::processEvents();   // a layout shows the widgets added to a shown window later
        return *window;
    }
    void TearDown() override
    {
        // A test may never have called show(), or Esc may have closed the window already; the null
        // check covers the first, and closing a closed window again does no harm.
        if (window)
            window->close();
        window.reset();
    }

    // Members are destroyed in reverse order, so the window goes before the context and host it
    // was built on.
    ui::RecordingScreenHost host;
    std::unique_ptr<PhoneBookContext> context;
    std::unique_ptr<PhoneBookWindow> window;
};

TEST_F(PhoneBookWindowTest, OpensOnPageOneWithTheFivePagesAndTheCountLine)
{
    PhoneBookWindow& w = show();
    EXPECT_EQ(w.windowTitle(), "전화번호부");
    ASSERT_EQ(w.pages()->count(), 5);
    const char* captions[] = {"전체자료", "환경설정", "통화기록", "자료찾기/코드관리", "수동걸기"};
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(w.pages()->tabText(p), QString::fromUtf8(captions[p]));
    EXPECT_EQ(w.countLine()->text(), "총 2 건");
    EXPECT_FALSE(w.dialBox()->isVisible());
    EXPECT_FALSE(w.picker()->isVisible());
    EXPECT_FALSE(w.entriesPage()->button("재다이얼")->isEnabled());
    EXPECT_EQ(w.entriesPage()->grid()->recordModel()->rowCount(), 2);
    EXPECT_EQ(w.book().currentTable(), kEntries);

    // Tab indexes start at 0, so 2 is the third page, the call log.
    w.pages()->setCurrentIndex(2);
    EXPECT_EQ(w.book().page(), Page::CallLog);
    EXPECT_EQ(w.countLine()->text(), "총 0 건");
    w.pages()->setCurrentIndex(4);
    EXPECT_EQ(w.countLine()->text(), "");
    EXPECT_EQ(w.book().currentTable(), kCallLog);
}

TEST_F(PhoneBookWindowTest, EscDuringTheWaitCancelsAndOtherKeysAreDiscarded)
{
    PhoneBookWindow& w = show();
    w.book().tables().entries().goTop();   // 홍길동
    // This entry has a single mobile number, so dialing starts at once, without the picker.
    w.entriesPage()->button("핸드폰")->click();
    ASSERT_TRUE(w.book().dialBox().waiting());
    EXPECT_TRUE(w.dialBox()->isVisible());
    EXPECT_FALSE(w.pages()->isEnabled());
    QTest::keyClick(w.dialBox(), Qt::Key_5);
    EXPECT_TRUE(w.book().dialBox().waiting());
    QTest::keyClick(w.dialBox(), Qt::Key_Escape);
    EXPECT_EQ(w.book().dialBox().lastOutcome(), DialOutcome::Cancelled);
    EXPECT_FALSE(w.dialBox()->isVisible());
    // A cancelled call leaves no row in the log.
    EXPECT_EQ(w.book().tables().callLog().recordCount(), 0u);
    // The window closes only once pending events have run, so they are processed before it is
    // checked.
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible()) << "the cancel operation closes the window";
}

TEST_F(PhoneBookWindowTest, PhoneWithTwoNumbersOpensThePickerAndTheTimerEndsTheWait)
{
    PhoneBookWindow& w = show();
    w.book().tables().entries().goTop();
    w.entriesPage()->button("전  화")->click();
    ASSERT_TRUE(w.picker()->isVisible());
    ASSERT_EQ(w.pickerList()->count(), 2);
    // Row 1 is the second number, 02-222-2222, which the dial command below must carry.
    w.pickerList()->setCurrentRow(1);
    for (QPushButton* b : w.picker()->findChildren<QPushButton*>())
        if (b->text() == "전화번호선택")
            b->click();
    EXPECT_FALSE(w.picker()->isVisible());
    ASSERT_TRUE(w.book().dialBox().waiting());
    EXPECT_NE(static_cast<SilentPort&>(*port).sent.find("ATDT02-222-2222\r"), std::string::npos);
    // Ten seconds and one millisecond pass on the fake clock, which is enough to end the wait at
    // the next poll.
    clock.setTime({10, 0, 10});
    passMs(1);
    // The poll comes from a real timer, so the event loop has to run. The loop stops as soon as
    // the wait is over and gives up after 200 turns of 10 ms, about two seconds.
    for (int i = 0; i < 200 && w.book().dialBox().waiting(); ++i)
        QTest::qWait(10);   // the window's timer polls the wait
    EXPECT_EQ(w.book().dialBox().lastOutcome(), DialOutcome::Connected);
    // Redial is disabled when the window opens and becomes available after a connected call.
    EXPECT_TRUE(w.entriesPage()->button("재다이얼")->isEnabled());
    EXPECT_EQ(w.book().tables().callLog().recordCount(), 1u);
}

TEST_F(PhoneBookWindowTest, SettingsPageOutsideLineChoiceEnablesOneBox)
{
    PhoneBookWindow& w = show();
    w.pages()->setCurrentIndex(1);
    EXPECT_TRUE(w.settingsPage()->lineBox(1)->isEnabled());
    EXPECT_FALSE(w.settingsPage()->lineBox(2)->isEnabled());
    // The button group's ids match the line numbers: id 2 is long distance, which enables line box
    // 2.
    w.settingsPage()->outsideLine()->button(2)->click();
    EXPECT_FALSE(w.settingsPage()->lineBox(1)->isEnabled());
    EXPECT_TRUE(w.settingsPage()->lineBox(2)->isEnabled());
    EXPECT_TRUE(w.book().settings().longDistance());
}

TEST_F(PhoneBookWindowTest, SpeedDialButtonsShowTheirEntryOnHoverAndBindByTheNameBox)
{
    PhoneBookWindow& w = show();
    w.pages()->setCurrentIndex(4);
    ManualDialPageView* page = w.manualDialPage();
    QPushButton* button = page->speedButton(2, 3);
    // A right click opens the name editors of the button's group, here group 2, whose button 3 is
    // still unused.
    QTest::mouseClick(button, Qt::RightButton);
    ASSERT_TRUE(w.book().manualDial().nameEditorsShown(2));
    ASSERT_TRUE(page->nameBox(2)->isVisible());
    page->nameBox(2)->setText(QStringLiteral("김철"));
    // Setting the text from code does not raise editingFinished in Qt, so the test emits it to
    // bind the name.
    emit page->nameBox(2)->editingFinished();
    EXPECT_EQ(button->text(), "김철");
    EXPECT_FALSE(page->nameBox(2)->isVisible());
    QTest::mouseMove(button);
    QEvent enter(QEvent::Enter);
    // The tooltip is filled in on entering the button. Sending the event directly avoids relying
    // on the platform to make one from the pointer move. "김철" stays as the caption, yet the
    // look-up finds 김철수 and shows that number.
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(button->toolTip(), "전화번호 : 031-555-0101 , 회사 : 미등록");
    page->key('7')->click();
    EXPECT_EQ(page->display()->text(), "7");
}

TEST_F(PhoneBookWindowTest, ListChooserShowsEachListUnderItsHeader)
{
    addRow("gr_code", "name", "거래처");
    PhoneBookWindow& w = show();
    w.pages()->setCurrentIndex(3);
    SearchListsPageView* page = w.searchPage();
    // Asks the grid for its model on every call, so the header read is the one in force after the
    // list changes.
    const auto header = [&] {
        return page->listGrid()->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(header(), "내 전화 번호");
    EXPECT_EQ(page->listGrid()->model()->rowCount(), 0);
    page->listChooser()->setCurrentIndex(1);
    // Qt raises activated for a user's choice but not for setCurrentIndex, so the signal is
    // emitted by hand to switch the list.
    emit page->listChooser()->activated(1);
    EXPECT_EQ(header(), "수동걸기 그룹");
    EXPECT_EQ(page->listGrid()->model()->rowCount(), 1);
    EXPECT_EQ(w.book().currentTable(), kGroupNames);
}

TEST_F(PhoneBookWindowTest, SearchFromTheSearchBoxFiltersPageOne)
{
    PhoneBookWindow& w = show();
    w.pages()->setCurrentIndex(3);
    w.searchPage()->searchBox()->setCurrentText(QStringLiteral("김"));
    // Return goes to the combo's line edit, where typing takes place; setting the text alone does
    // not start the search.
    QTest::keyClick(w.searchPage()->searchBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w.pages()->currentIndex(), 0);
    EXPECT_EQ(w.pages()->tabText(0), "검색자료");
    EXPECT_EQ(w.countLine()->text(), "총 1 건");
    ui::RecordGrid* grid = w.entriesPage()->grid();
    int shown = 0;
    // Filtering hides rows in the grid, so the visible ones are counted instead of relying on
    // rowCount(). Of the two entries only 김철수 begins with "김", which leaves one.
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        shown += grid->isRowHidden(row) ? 0 : 1;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(w.entriesPage()->button("전체자료보기")->isEnabled());
}

} // namespace
} // namespace phonebook::testing
