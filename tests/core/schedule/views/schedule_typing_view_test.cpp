// Typing into the schedule grid by keys as a clerk does, on the sample's schedule: a cell
// reached by an arrow key or by Enter keeps the first character typed, the masks hold what
// their cells take, and a last-load time of fewer digits is kept right-justified.
#include "core/schedule/views/schedule_view_fixture.h"

#include <QPushButton>
#include <QTest>

namespace core::testing {
namespace {

class ScheduleTyping : public ScheduleViewTest {
protected:
    QWidget* focused() { return view->window()->focusWidget(); }
    // Key by key into what has the focus; a Korean character comes as a key event carrying it.
    void type(const char* utf8)
    {
        for (const QChar ch : QString::fromUtf8(utf8)) {
            if (ch.unicode() < 128) {
                QTest::keyClick(focused(), ch.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(focused(), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(focused(), &release);
        }
    }
};

TEST_F(ScheduleTyping, ACellReachedByAKeyTakesEveryCharacterTyped)
{
    setVolumes(2, "10", "0");
    view->linkTick();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    const int row = model()->rowOf(2);
    struct Case {
        ScheduleCell from;
        Qt::Key key; // how the cell is reached
        ScheduleCell lands;
        const char* typed;
        const char* field;
        const char* stored; // the field's bytes, UTF-8
    };
    const Case cases[] = {
        {ScheduleCell::Site, Qt::Key_Right, ScheduleCell::Aggregate, "신규골재", "GOL", "신규골재"},
        {ScheduleCell::Interval, Qt::Key_Left, ScheduleCell::LastLoad, "930", "F_TIME", " 930"},
        {ScheduleCell::SlipForm, Qt::Key_Return, ScheduleCell::Remark, "오후타설", "REMK", "오후타설"},
        {ScheduleCell::Remark, Qt::Key_Left, ScheduleCell::SlipForm, "1", "PRT", "1"},
        {ScheduleCell::MixSpec, Qt::Key_Right, ScheduleCell::Planned, "12.5", "YE", "  12.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        moveTo(row, c.from);
        grid3()->setFocus();
        QTest::keyClick(grid3(), c.key);
        ASSERT_EQ(grid3()->currentIndex().column(), column(c.lands));
        dialogs.clear();
        type(c.typed);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages().empty()) << messages().front();
        const dbf::Record entry = onDisk(2);
        std::string stored = text::cp949ToUtf8(std::string(entry.fieldBytes(entry.structure().require(c.field))));
        stored.erase(stored.find_last_not_of(' ') + 1);
        EXPECT_EQ(stored, c.stored);
    }
}

// The customer code cell takes six digits and nothing else: what the mask refuses never
// reaches the look-up.
TEST_F(ScheduleTyping, TheCustomerCodeCellTakesSixDigits)
{
    setVolumes(2, "10", "0");
    view->linkTick();
    view->scheduleWorkControls().todayButton()->click();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    const int row = model()->rowOf(2);
    dbf::WorkArea& customers = session->areas.at(area::kCustomers.number);
    customers.goTop();
    const std::string code = customers.trimmed("GCODE");
    moveTo(row, ScheduleCell::Customer);
    grid3()->setFocus();
    QTest::keyClick(grid3(), Qt::Key_Left);
    ASSERT_EQ(grid3()->currentIndex().column(), column(ScheduleCell::CustomerCode));
    type((code + "ABCD7").c_str());
    ASSERT_TRUE(scheduleView().editor());
    EXPECT_EQ(scheduleView().editor()->text().toStdString(), code);
    QTest::keyClick(focused(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(onDisk(2).trimmed("SCODE"), code);
    EXPECT_EQ(onDisk(2).trimmed("SAHO"), customers.trimmed("GERAE"));
}

// Korean typed through the input method: each character is committed to what has the focus,
// the first one to the grid itself, which opens the cell's editor with it.
TEST_F(ScheduleTyping, KoreanCommittedByTheInputMethodKeepsItsFirstCharacter)
{
    setVolumes(2, "10", "0");
    view->linkTick();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    const int row = model()->rowOf(2);
    for (const Qt::Key arrival : {Qt::Key_Right, Qt::Key_Return}) {
        SCOPED_TRACE(arrival);
        moveTo(row, arrival == Qt::Key_Right ? ScheduleCell::Site : ScheduleCell::Cement);
        grid3()->setFocus();
        QTest::keyClick(grid3(), arrival == Qt::Key_Right ? Qt::Key_Right : Qt::Key_Left);
        if (arrival == Qt::Key_Return)
            QTest::keyClick(grid3(), Qt::Key_Return); // the aggregate cell opens its picker on Enter
        ASSERT_EQ(grid3()->currentIndex().column(), column(ScheduleCell::Aggregate));
        for (const QChar ch : QStringLiteral("신규골재")) {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(focused(), &commit);
        }
        QTest::keyClick(focused(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(text::cp949ToUtf8(onDisk(2).trimmed("GOL")), "신규골재");
    }
}

} // namespace
} // namespace core::testing
