/*
 * Builds a sample installation in a temporary folder, runs the program on it inside the test
 * process and turns mouse and key actions into Qt events. SetUp only prepares options and the
 * message handler; start() writes the files and opens the main window, and nearly all other
 * helpers need it to have run. Each input helper ends in settle(), so the next one meets the focus
 * and windows the last one left. The handler shares its list of messages through file-level
 * variables, and TearDown takes things down in the reverse order of their dependence.
 */
#include "scenario_fixture.h"

#include "core/session/work_area_map.h"
#include "phonebook/views/phone_book_screens.h"
#include "platform/dbf/record_source.h"
#include "platform/text/decimal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace scenarios {
namespace {

// Qt may call the message handler from any thread, so the handler and the constructor touch the
// list under this lock.
std::mutex writtenLock;
std::vector<std::string> writtenMessages;
// There is one slot, so only one QtWarningsFail may be alive at a time: a second would store
// failOnWarning here and the handler would forward debug messages to itself.
QtMessageHandler earlier = nullptr;

const char* levelOf(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    default: return "message";
    }
}

void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        if (earlier)
            earlier(type, context, message);
        return;
    }
    // What a platform plugin says it cannot do (the offscreen plugin keeps no size hints) is
    // about the test's platform, not the program.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    const std::string text = std::string("Qt ") + levelOf(type) + ": " + message.toStdString();
    {
        // Held for the push alone. ADD_FAILURE runs after the release, since a Qt message raised
        // under the lock would try to take this non-recursive mutex twice.
        const std::lock_guard<std::mutex> hold(writtenLock);
        writtenMessages.push_back(text);
    }
    ADD_FAILURE() << text;
    // Qt ends the process after a fatal message, so the earlier handler gets this one too;
    // warnings and criticals stop here.
    if (type == QtFatalMsg && earlier)
        earlier(type, context, message);
}

// A point inside `widget`: `at`, or its centre when `at` is the null point.
QPoint inside(const QWidget* widget, QPoint at) { return at.isNull() ? widget->rect().center() : at; }

// An explicit widget wins over the focus. The result is null when neither exists, which callers
// check.
QWidget* target(QWidget* widget) { return widget ? widget : QApplication::focusWidget(); }

} // namespace

QtWarningsFail::QtWarningsFail()
{
    {
        // Emptied before the handler goes in, so messages of an earlier test do not count for this
        // one.
        const std::lock_guard<std::mutex> hold(writtenLock);
        writtenMessages.clear();
    }
    earlier = qInstallMessageHandler(failOnWarning);
}

QtWarningsFail::~QtWarningsFail()
{
    qInstallMessageHandler(earlier);
    earlier = nullptr;
}

const std::vector<std::string>& QtWarningsFail::written() { return writtenMessages; }

void ScenarioTest::SetUp()
{
    TempFolderTest::SetUp();
    // Installed before the program exists, so warnings during start-up fail the test as well.
    warnings_ = std::make_unique<QtWarningsFail>();
    sample_.dir = root() / "sample";
    sample_.today = clock.today();
    sample_.days = 3;
    sample_.withToday = true;
}

// The program goes before the phone book whose context it was given. The warning handler stays
// until both are gone, so a warning during shutdown still fails the test, and the folder with
// their files goes last.
void ScenarioTest::TearDown()
{
    if (program_) {
        // What the test left open goes first, then the program shuts down as after a quit.
        for (QMdiSubWindow* frame : screenArea().subWindowList())
            delete frame;
        // Runs the deletes that closing the frames deferred, before the program they belong to
        // shuts down.
        settle();
        program_->shutDown();
        program_.reset();
        settle();
    }
    phoneBook_.reset();
    warnings_.reset();
    TempFolderTest::TearDown();
}

void ScenarioTest::start(Station station)
{
    ASSERT_FALSE(program_) << "the program is started once a test";
    // The options are read here, so a change to sample() after this has no effect.
    if (!made_) {
        sample::makeInstallation(sample_);
        made_ = true;
    }
    const std::filesystem::path folder = stationFolder(station);
    phoneBook_ = std::make_unique<phonebook::QtPhoneBookContext>(folder, dialogs, clock);
    program_ =
        std::make_unique<app::Program>(files::PathResolver::fromStationIni(folder),
                                       core::Services{dialogs, clock, mapper, port, reports}, phoneBook_->context());
    ASSERT_TRUE(program_->start()) << "start-up did not reach the main screen";
    ASSERT_NE(mainScreen(), nullptr);
    // The clerk's keys go to the active window; on an X server that takes a round trip.
    mainWindow().activateWindow();
    // Without an active window there is no focus widget, and press() or type() without a target
    // would fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow())) << "the main window did not become active";
    settle();
}

QMdiArea& ScenarioTest::screenArea() { return *program_->window().screenArea(); }

namespace {

// Climbs from the widget itself through its parents. A null widget skips the loop and gives null,
// so a screen that is not open has no frame.
QMdiSubWindow* frameAround(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
            return frame;
    return nullptr;
}

} // namespace

QMdiSubWindow* ScenarioTest::frameOf(const std::string& formName) { return frameAround(screens().widget(formName)); }

std::filesystem::path ScenarioTest::stationFolder(Station station) const
{
    return sample_.dir / (station == Station::Status ? "station" : "chul");
}

// Takes the first fitting record in file order; records count from 1, so the last one is
// recordCount() itself. With YE 20 and CH 14 an entry has room for 6 but not for 7.
int ScenarioTest::entryWithRoomFor(int volume)
{
    const dbf::RecordSource& schedule = session().areas.at(core::area::kSchedule.number).source();
    for (std::uint32_t r = 1; r <= schedule.recordCount(); ++r) {
        const dbf::Record entry = schedule.read(r);
        if (!entry.deleted() && entry.number("YE") - entry.number("CH") >= text::Decimal(volume))
            return static_cast<int>(entry.number("CODE").toInt());
    }
    return 0;
}

std::filesystem::path ScenarioTest::shareFolder() const { return sample_.dir / "share"; }

// An ASSERT here returns to the caller, which carries on, so callers check the view pointer
// themselves before using it.
void ScenarioTest::expectInFront(const std::string& formName, const ScreenFrame& frame)
{
    SCOPED_TRACE(formName);
    ASSERT_TRUE(screens().isOpen(formName));
    QMdiSubWindow* sub = frameOf(formName);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_FALSE(sub->isMaximized());
    const Qt::WindowFlags flags = sub->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    // For a frame of {false, true, true} the maximise button must be missing, the on-top hint set
    // and the main screen disabled.
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), frame.maximise);
    EXPECT_EQ(flags.testFlag(Qt::WindowStaysOnTopHint), frame.onTop);

    const QRect room = screenArea().viewport()->rect();
    const QRect at = sub->geometry();
    EXPECT_TRUE(room.contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    // One pixel is allowed for integer halving: a frame 400 wide at x 200 in a room 801 wide has
    // its centre at 399, the room at 400.
    EXPECT_LE(std::abs(at.center().x() - room.center().x()), 1);
    EXPECT_LE(std::abs(at.center().y() - room.center().y()), 1);
    // A frame shrunk to almost nothing would still pass the checks for place and centre.
    EXPECT_GE(at.width(), 200);
    EXPECT_GE(at.height(), 150);
    for (QTableView* grid : screens().widget(formName)->findChildren<QTableView*>()) {
        if (!grid->isVisibleTo(sub) || !grid->model() || grid->model()->columnCount() == 0)
            continue;
        // The header's length is the sum of its column widths; a narrower viewport would leave
        // columns to be scrolled to.
        EXPECT_GE(grid->viewport()->width(), grid->horizontalHeader()->length())
            << grid->objectName().toStdString() << ": columns cut";
    }

    QMdiSubWindow* main = mainFrame();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isMaximized());
    EXPECT_EQ(mainScreen()->isEnabled(), !frame.disablesOpener);
    EXPECT_EQ(screenArea().activeSubWindow(), sub);
    if (frame.disablesOpener) {
        clickOnMainWindow(QPoint(5, 5));
        EXPECT_EQ(screenArea().activeSubWindow(), sub);
        EXPECT_TRUE(sub->isVisible());
    }
}

void ScenarioTest::expectBackToMainScreen(const std::string& formName)
{
    SCOPED_TRACE(formName);
    // A closed frame may still wait for its deferred delete and would be counted in the list
    // below.
    settle();
    EXPECT_FALSE(screens().isOpen(formName));
    EXPECT_EQ(screenArea().subWindowList().size(), 1);
    QMdiSubWindow* main = mainFrame();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isMaximized());
    EXPECT_TRUE(mainScreen()->isEnabled());
    EXPECT_EQ(screenArea().activeSubWindow(), main);
}

QMdiSubWindow* ScenarioTest::mainFrame() { return frameAround(mainScreen()); }

// processEvents() alone does not deliver deferred deletes here, so they are sent explicitly. The
// second round handles what the first round and the wait have posted.
void ScenarioTest::settle(int milliseconds)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    if (milliseconds > 0)
        QTest::qWait(milliseconds);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// A null point means the centre, so the pixel at (0, 0) cannot be aimed at.
void ScenarioTest::click(QWidget* widget, Qt::MouseButton button, QPoint at)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, button, Qt::NoModifier, inside(widget, at));
    settle();
}

void ScenarioTest::doubleClick(QWidget* widget, QPoint at)
{
    ASSERT_NE(widget, nullptr);
    // A clerk's double-click: press, release, then the second press as a double-click.
    const QPoint point = inside(widget, at);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    settle();
}

void ScenarioTest::clickCell(QAbstractItemView* view, int row, int column, Qt::MouseButton button)
{
    ASSERT_NE(view, nullptr);
    const QModelIndex index = view->model()->index(row, column);
    ASSERT_TRUE(index.isValid()) << "no cell " << row << "," << column;
    // Scrolling comes before visualRect, which gives the cell's place in the viewport at its
    // current scroll position. The click goes to the viewport because that is the widget in which
    // an item view takes its mouse events.
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    ASSERT_FALSE(cell.isEmpty()) << "cell " << row << "," << column << " is not on screen";
    click(view->viewport(), button, cell.center());
}

void ScenarioTest::doubleClickCell(QAbstractItemView* view, int row, int column)
{
    ASSERT_NE(view, nullptr);
    const QModelIndex index = view->model()->index(row, column);
    ASSERT_TRUE(index.isValid()) << "no cell " << row << "," << column;
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    ASSERT_FALSE(cell.isEmpty()) << "cell " << row << "," << column << " is not on screen";
    doubleClick(view->viewport(), cell.center());
}

void ScenarioTest::rightClick(QWidget* widget, QPoint at)
{
    ASSERT_NE(widget, nullptr);
    const QPoint point = inside(widget, at);
    QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, point);
    // QTest's mouse events go straight to the widget without a context-menu event, so it is sent
    // by hand. If its handler runs the menu modally, sendEvent returns only after the menu closes,
    // and the release follows then.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &menu);
    QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, point);
    settle();
}

void ScenarioTest::rightClickCell(QAbstractItemView* view, int row, int column)
{
    ASSERT_NE(view, nullptr);
    const QModelIndex index = view->model()->index(row, column);
    ASSERT_TRUE(index.isValid()) << "no cell " << row << "," << column;
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    ASSERT_FALSE(cell.isEmpty()) << "cell " << row << "," << column << " is not on screen";
    rightClick(view->viewport(), cell.center());
}

// Returns at once and leaves a timer looking for a pop-up every 10 ms. The timer also fires inside
// a modal menu's own event loop, where the test's code is blocked.
void ScenarioTest::chooseFromNextMenu(const QString& text)
{
    auto* watch = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, waited, text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            // The 201st look without a menu gives up, after about two seconds.
            if (++*waited > 200)
                watch->deleteLater();
            return;
        }
        // Stopped before the click, since the chosen action may run an event loop of its own in
        // which another tick would act on the next pop-up.
        watch->stop();
        watch->deleteLater();
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                return;
            }
        // With no such entry the menu is closed, or a modal one would hold the test for good.
        menu->close();
    });
    watch->start(10);
}

void ScenarioTest::clickOnMainWindow(QPoint at)
{
    QWindow* window = mainWindow().windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

void ScenarioTest::clickHeader(QAbstractItemView* view, int column)
{
    auto* table = qobject_cast<QTableView*>(view);
    ASSERT_NE(table, nullptr);
    QHeaderView* header = table->horizontalHeader();
    // The middle of the section in viewport coordinates: one starting at 120 and 60 wide is
    // clicked at 150.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    click(header->viewport(), Qt::LeftButton, QPoint(x, header->height() / 2));
}

void ScenarioTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* widget)
{
    QWidget* to = target(widget);
    ASSERT_NE(to, nullptr) << "no widget has the keyboard focus";
    QTest::keyClick(to, key, modifiers);
    // Lets the focus move on, so a Return followed by a Space can reach two different widgets.
    settle();
}

void ScenarioTest::type(const QString& text, QWidget* widget)
{
    for (const QChar c : text) {
        QWidget* to = target(widget); // the focus may move to an editor that the first key opened
        ASSERT_NE(to, nullptr) << "no widget has the keyboard focus";
        const ushort u = c.unicode();
        // Letters and other ASCII characters map to the Qt key of their upper-case code: 'c' gives
        // Key_C, '5' gives Key_5. Others, such as Korean, stay Key_unknown and count by their
        // text. No Shift is sent for capitals.
        Qt::Key key = Qt::Key_unknown;
        if (u >= 'a' && u <= 'z')
            key = Qt::Key(Qt::Key_A + (u - 'a'));
        else if (u >= 0x20 && u < 0x7f)
            key = Qt::Key(QChar(u).toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, to, key, QString(c), Qt::NoModifier);
        // The press may have moved the focus or left none; the release goes to the new holder or
        // is dropped.
        to = target(widget);
        if (to)
            QTest::sendKeyEvent(QTest::Release, to, key, QString(c), Qt::NoModifier);
        settle();
    }
}

void ScenarioTest::compose(const QString& text, QWidget* widget)
{
    for (const QChar c : text) {
        QWidget* to = target(widget);
        ASSERT_NE(to, nullptr) << "no widget has the keyboard focus";
        QInputMethodEvent preedit(QString(c), {});
        QApplication::sendEvent(to, &preedit);
        // Looked up again because the preedit may have opened an editor that now has the focus.
        to = target(widget);
        ASSERT_NE(to, nullptr);
        // Its own preedit is empty, so the composed character is replaced by the committed one,
        // not doubled.
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(to, &commit);
        settle();
    }
}

QWidget* ScenarioTest::focused() { return QApplication::focusWidget(); }

} // namespace scenarios
