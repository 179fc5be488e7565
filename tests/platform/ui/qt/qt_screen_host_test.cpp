/*
 * Drives QtScreenHost through opening, disabling and closing screens, first as plain windows and
 * then as sub-windows of a QMdiArea. A test registers an opener widget and a factory for each
 * screen under a name, opens a screen by its own name and its opener's, and checks that the opener
 * stays disabled until what it opened is gone. A closed screen is deleted through the event queue,
 * so closing is followed by runDeferredDeletes before the host's state is read. Later tests cover
 * the main screen and its quit, the frame's buttons and geometry, and a catalogue that installs
 * typed screens into a host.
 */
#include "platform/ui/qt/qt_screen_host.h"

#include "platform/ui/qt/record_grid.h"
#include "platform/ui/qt/screen_catalogue.h"
#include "platform/ui/qt/screen_window.h"
#include "qt_test_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QCloseEvent>
#include <QHeaderView>
#include <QImage>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace ui {
namespace {

using testing::runDeferredDeletes;

// Fixture for a host without an MDI area. The console is the opener "vonta"; o_mave and car are
// ready to open, and a test that needs another screen registers it itself.
class Host : public ::testing::Test {
protected:
    Host()
    {
        console.show();
        host.registerOpener("vonta", &console);
        host.registerScreen("o_mave", [this] {
            ++made;
            auto* w = new QWidget;
            w->setWindowTitle(QStringLiteral("지난일자 출하확인"));
            return w;
        });
        host.registerScreen("car", [] { return new QWidget; });
    }
    ~Host() override
    {
        // A test may end with screens still open. They are deleted here because the destructor
        // body runs before the members go, while host and console still exist; deleting the null
        // of a screen already closed does nothing.
        for (const char* name : {"o_mave", "car"})
            delete host.widget(name);
        runDeferredDeletes();
    }

    // The order of these members matters: host is built from dialogs, and being declared after
    // dialogs and console it is destroyed before them.
    ScriptedDialogs dialogs;
    QWidget console;
    QtScreenHost host{dialogs};
    // Counts the runs of o_mave's factory, so a test can tell a new screen from one that was
    // already there.
    int made = 0;
};

// open returns false and shows one message with an Ok button. The console stays enabled, since no
// screen exists whose closing would give it back.
TEST_F(Host, AnUnknownScreenIsAnnouncedAndNothingOpens)
{
    EXPECT_FALSE(host.open("car_disp1", "vonta"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "아직 준비되지 않은 화면입니다: car_disp1");
    EXPECT_EQ(dialogs.shown()[0].buttons, Buttons::Ok);
    EXPECT_FALSE(host.isOpen("car_disp1"));
    EXPECT_TRUE(console.isEnabled());
}

TEST_F(Host, TheOpenerIsDisabledWhileTheScreenIsOpen)
{
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    EXPECT_TRUE(host.isOpen("o_mave"));
    // A QPointer turns null when its widget is destroyed, so the deletion can be checked below
    // without touching freed memory.
    QPointer<QWidget> screen = host.widget("o_mave");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(console.isEnabled());
    EXPECT_TRUE(dialogs.shown().empty());

    screen->close();
    runDeferredDeletes();
    EXPECT_FALSE(screen);   // deleted on close
    EXPECT_FALSE(host.isOpen("o_mave"));
    EXPECT_TRUE(console.isEnabled());
}

// The second open also returns true although it makes nothing: the factory has run once, for the
// first.
TEST_F(Host, AScreenAlreadyOpenIsNotMadeTwice)
{
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    EXPECT_EQ(made, 1);
}

// Two screens share one opener. Closing car alone leaves o_mave open, so the console must stay
// disabled until that one has gone too.
TEST_F(Host, TheOpenerComesBackOnlyWhenEveryScreenItOpenedHasClosed)
{
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    ASSERT_TRUE(host.open("car", "vonta"));
    host.widget("car")->close();
    runDeferredDeletes();
    EXPECT_FALSE(console.isEnabled());
    host.widget("o_mave")->close();
    runDeferredDeletes();
    EXPECT_TRUE(console.isEnabled());
}

TEST_F(Host, AnOpenerOpenedItselfAsAScreenChainsBack)
{
    // The truck master opened from the period review opened from the console.
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    // The open screen becomes an opener itself, under a second name. Closing car then gives back
    // o_mave alone; the console still waits for o_mave.
    host.registerOpener("omave_name", host.widget("o_mave"));
    ASSERT_TRUE(host.open("car", "omave_name"));
    EXPECT_FALSE(host.widget("o_mave")->isEnabled());
    EXPECT_FALSE(console.isEnabled());

    host.widget("car")->close();
    runDeferredDeletes();
    EXPECT_TRUE(host.widget("o_mave")->isEnabled());
    EXPECT_FALSE(console.isEnabled());
}

TEST(MdiHost, ScreensOpenAsSubWindowsAndTheirFrameGoesWithThem)
{
    ScriptedDialogs dialogs;
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    // No parent and no delete: addSubWindow puts the widget into a frame that owns it, and the
    // area owns the frame.
    auto* console = new QWidget;
    area.addSubWindow(console)->show();
    QtScreenHost host(dialogs, &area);
    host.registerOpener("vonta", console);
    host.registerScreen("o_mave", [] { return new QWidget; });

    // Closed by the screen itself (its quit button).
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    // The console's own frame is one of the two, so the count falls back to 1, not 0, when the
    // screen has closed.
    ASSERT_EQ(area.subWindowList().size(), 2);
    EXPECT_FALSE(console->isEnabled());
    // This closes the inner widget, not the frame. An empty frame left behind would keep the count
    // at 2.
    host.widget("o_mave")->close();
    runDeferredDeletes();
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(console->isEnabled());

    // Closed through its sub-window.
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    // subWindowList gives the sub-windows in order of creation unless told otherwise, so the last
    // is the screen just opened.
    QMdiSubWindow* frame = area.subWindowList().back();
    ASSERT_EQ(frame->widget(), host.widget("o_mave"));
    frame->close();
    runDeferredDeletes();
    EXPECT_FALSE(host.isOpen("o_mave"));
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(console->isEnabled());
}

// A window with opening steps that succeed or fail, and a main screen's quit.
class Window final : public QWidget, public MainScreen {
public:
    explicit Window(bool opens) : opens_(opens) {}
    // The comma counts the call first and then returns opens_, so a failed opening is counted as
    // well.
    bool openScreen() override { return ++openings, opens_; }
    void quitAsked() override
    {
        ++quitQuestions;
        // Stands for a quit the user has confirmed: the stored function runs at once, without a
        // question. Calling an empty std::function throws, hence the test before it.
        if (endProgram_)
            endProgram_();
    }
    void setEndProgram(std::function<void()> endProgram) override { endProgram_ = std::move(endProgram); }
    void allowClose() override { closeAllowed = true; }

    int openings = 0;
    int quitQuestions = 0;
    bool closeAllowed = false;

protected:
    // Refuses to close until allowClose has been called, so a close that comes before the
    // permission leaves the window standing.
    void closeEvent(QCloseEvent* event) override { event->setAccepted(closeAllowed); }

private:
    bool opens_;
    std::function<void()> endProgram_;
};

TEST_F(Host, AScreenWhoseOpeningFailsIsTakenAwayAndItsOpenerComesBack)
{
    QPointer<Window> window;
    // The pointer is kept before the widget is returned, so the test can see what became of a
    // window the host never hands out.
    host.registerScreen("car_disp1", [&window] { return window = new Window(false), window.data(); });
    EXPECT_FALSE(host.open("car_disp1", "vonta"));
    // No runDeferredDeletes comes before this check: the window must be gone when open returns. It
    // would have refused a plain close, as closeAllowed is still false.
    EXPECT_FALSE(window);
    EXPECT_FALSE(host.isOpen("car_disp1"));
    EXPECT_TRUE(console.isEnabled());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Host, AnOpenScreenIsAnOpenerByItsReferenceName)
{
    // The third argument is the reference name. With it the screen can act as an opener as soon as
    // it is open, without a call to registerOpener.
    host.registerScreen("o_mave2", [] { return new QWidget; }, "omave_name");
    ASSERT_TRUE(host.open("o_mave2", "vonta"));
    ASSERT_TRUE(host.open("car", "omave_name"));
    EXPECT_FALSE(host.widget("o_mave2")->isEnabled());
    host.widget("car")->close();
    runDeferredDeletes();
    EXPECT_TRUE(host.widget("o_mave2")->isEnabled());
    // The fixture's destructor knows only o_mave and car, so this screen is deleted here.
    delete host.widget("o_mave2");
}

// The batch-record form's way: it disables the console and the period review while it is open,
// and its closing gives back only its opener; the console waits for the review to close.
TEST_F(Host, AnOpenScreenIsDisabledAndEnabledByItsReferenceName)
{
    // Registers o_mave again in place of the fixture's factory, this time with a reference name.
    host.registerScreen(
        "o_mave", [] { return new QWidget; }, "omave_name");
    host.registerScreen("super", [] { return new QWidget; });
    EXPECT_FALSE(host.isOpenAs("omave_name"));
    EXPECT_FALSE(host.setEnabled("omave_name", false)); // not open: nothing to disable
    // The console is not a screen the host opened, but as a registered opener it counts as open
    // under its name.
    EXPECT_TRUE(host.isOpenAs("vonta"));

    ASSERT_TRUE(host.open("o_mave", "vonta"));
    EXPECT_TRUE(host.isOpenAs("omave_name"));
    ASSERT_TRUE(host.open("super", "omave_name"));
    // The console is already disabled through o_mave; the call still returns true because the name
    // is known.
    EXPECT_TRUE(host.setEnabled("vonta", false));
    EXPECT_FALSE(host.widget("o_mave")->isEnabled());
    EXPECT_FALSE(console.isEnabled());

    host.widget("super")->close();
    runDeferredDeletes();
    EXPECT_TRUE(host.widget("o_mave")->isEnabled());
    EXPECT_FALSE(console.isEnabled());
    EXPECT_TRUE(host.setEnabled("omave_name", false));
    EXPECT_FALSE(host.widget("o_mave")->isEnabled());
    EXPECT_TRUE(host.setEnabled("omave_name", true));
    EXPECT_TRUE(host.widget("o_mave")->isEnabled());

    host.widget("o_mave")->close();
    runDeferredDeletes();
    EXPECT_FALSE(host.isOpenAs("omave_name"));
    EXPECT_FALSE(host.setEnabled("omave_name", true));
    // The console was also disabled by name above, yet the closing of o_mave, the screen it
    // opened, is enough to enable it again.
    EXPECT_TRUE(console.isEnabled());
}

TEST(MdiHost, AScreenDisabledByItsReferenceNameTakesNoClickOnItsSubWindow)
{
    ScriptedDialogs dialogs;
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    QtScreenHost host(dialogs, &area);
    host.registerScreen(
        "o_mave", [] { return new QWidget; }, "omave_name");
    // An empty opener name is accepted: the screen opens and no widget is disabled for it.
    ASSERT_TRUE(host.open("o_mave", ""));
    QMdiSubWindow* frame = area.subWindowList().back();
    ASSERT_EQ(frame->widget(), host.widget("o_mave"));
    ASSERT_TRUE(host.setEnabled("omave_name", false));
    // The frame is checked rather than the screen inside it, because the title bar belongs to the
    // frame and would still take clicks if the inner widget alone were disabled.
    EXPECT_FALSE(frame->isEnabled());
    ASSERT_TRUE(host.setEnabled("omave_name", true));
    EXPECT_TRUE(frame->isEnabled());
    frame->close();
    runDeferredDeletes();
    EXPECT_FALSE(host.isOpenAs("omave_name"));
}

TEST(MainScreenHost, AnUndeclaredMainScreenIsAnnouncedAndNothingOpens)
{
    ScriptedDialogs dialogs;
    QMdiArea area;
    QtScreenHost host(dialogs, &area);
    int ended = 0;
    EXPECT_EQ(host.openMain("chul", [&ended] { ++ended; }), nullptr);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "아직 준비되지 않은 화면입니다: chul");
    EXPECT_EQ(host.mainScreen(), nullptr);
    EXPECT_TRUE(area.subWindowList().empty());
    // The end function belongs to a main screen that opened; a failed openMain must not run it.
    EXPECT_EQ(ended, 0);
}

TEST(MainScreenHost, TheMainScreenOpensWithoutACloseBoxAndAConfirmedQuitClosesItFirst)
{
    ScriptedDialogs dialogs;
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    QtScreenHost host(dialogs, &area);
    QPointer<Window> made;
    host.registerScreen("mave", [&made] { return made = new Window(true), made.data(); }, "vonta");
    host.registerScreen("o_mave", [] { return new QWidget; });
    // Starts as true so that the check for false below also fails if the end function never runs.
    bool openAtEnd = true;
    int ended = 0;
    QWidget* main = host.openMain("mave", [&] {
        // The window may already be deleted when the program ends, so the pointer is tested before
        // isVisible is asked.
        openAtEnd = made && made->isVisible();
        ++ended;
    });
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main, made.data());
    EXPECT_EQ(made->openings, 1);
    EXPECT_EQ(host.mainScreen(), made.data());
    ASSERT_EQ(area.subWindowList().size(), 1);
    QMdiSubWindow* frame = area.subWindowList().front();
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(frame->isMaximized());

    // Known as "vonta" to what it opens.
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    EXPECT_FALSE(made->isEnabled());
    host.widget("o_mave")->close();
    runDeferredDeletes();

    // The window calls the function the host gave it through setEndProgram. The host must then
    // call allowClose, close the window and run the end function, in that order: without the
    // permission closeEvent would refuse, and openAtEnd would be true.
    made->quitAsked();
    EXPECT_TRUE(made->closeAllowed);
    EXPECT_FALSE(openAtEnd);
    EXPECT_EQ(ended, 1);
    // Until here the window was closed but not yet deleted, which is why closeAllowed could still
    // be read.
    runDeferredDeletes();
    EXPECT_FALSE(made);
    EXPECT_EQ(host.mainScreen(), nullptr);
}

// Screens over a maximised main screen in an area of 1000 x 700.
class Frames : public ::testing::Test {
protected:
    Frames()
    {
        area.resize(1000, 700);
        area.show();
        host.registerScreen(
            "mave", [this] { return main = new Window(true), main.data(); }, "vonta");
        host.openMain("mave", {});
    }
    ~Frames() override
    {
        // Deleting a frame takes its widget with it and bypasses closeEvent, which would refuse
        // for the main screen. The list is a copy, so deleting while looping over it does no harm.
        for (QMdiSubWindow* frame : area.subWindowList())
            delete frame;
        runDeferredDeletes();
    }
    // Finds the frame as the parent of the screen's widget. Gives null if the screen is not open
    // or its parent is not a sub-window.
    QMdiSubWindow* frameOf(const char* screen) const
    {
        QWidget* widget = host.widget(screen);
        return widget ? qobject_cast<QMdiSubWindow*>(widget->parentWidget()) : nullptr;
    }

    ScriptedDialogs dialogs;
    QMdiArea area;
    QtScreenHost host{dialogs, &area};
    QPointer<Window> main;
};

TEST_F(Frames, ASubWindowHasTheButtonsItsWidgetChose)
{
    // CustomizeWindowHint turns off the default title bar buttons, so a frame made from these
    // flags has just those named beside it.
    constexpr Qt::WindowFlags chosen = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const struct {
        const char* what;
        Qt::WindowFlags own;
        bool close, minimise, maximise, onTop;
    } cases[] = {
        {"no choice: the usual frame", {}, true, true, true, false},
        {"title only", chosen, false, false, false, false},
        {"a maximise button", chosen | Qt::WindowMaximizeButtonHint, false, false, true, false},
        {"always on top", chosen | Qt::WindowStaysOnTopHint, false, false, false, true},
    };
    for (const auto& c : cases) {
        // Registering the same name again replaces the factory of the round before. The reference
        // to c is good because open runs the factory within this round.
        host.registerScreen("car", [&c] { return new QWidget(nullptr, c.own); });
        ASSERT_TRUE(host.open("car", "vonta")) << c.what;
        QMdiSubWindow* frame = frameOf("car");
        ASSERT_NE(frame, nullptr) << c.what;
        const Qt::WindowFlags flags = frame->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close) << c.what;
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimise) << c.what;
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximise) << c.what;
        // A chosen frame shows no picture (no toolkit logo) in its title bar.
        if (c.own) {
            const QImage icon = frame->windowIcon().pixmap(16, 16).toImage();
            // Either no icon at all or one that is transparent at its centre, pixel (8, 8) of 16 x
            // 16, counts as no picture.
            EXPECT_TRUE(icon.isNull() || icon.pixelColor(8, 8).alpha() == 0) << c.what;
        }
        EXPECT_EQ(flags.testFlag(Qt::WindowStaysOnTopHint), c.onTop) << c.what;
        host.close("car");
        runDeferredDeletes();
    }
}

TEST_F(Frames, AScreenOpensAtItsSizeCentredAndTheMainScreenStaysMaximised)
{
    const struct {
        const char* what;
        QSize own;      // resized by the screen itself; invalid: not
        QSize expected; // the widget's size in its sub-window
    } cases[] = {
        {"its own size", {420, 520}, {420, 520}},
        {"larger than the area", {1400, 900}, {}},
    };
    for (const auto& c : cases) {
        host.registerScreen("car", [&c] {
            auto* w = new QWidget;
            w->resize(c.own);
            return w;
        });
        for (int time = 0; time < 2; ++time) { // the second time after a screen has closed
            ASSERT_TRUE(host.open("car", "vonta")) << c.what;
            QMdiSubWindow* frame = frameOf("car");
            ASSERT_NE(frame, nullptr);
            // The geometry of a sub-window is relative to the area's viewport, so that is what it
            // must fit into and be centred in.
            const QRect room = area.viewport()->rect();
            // A default QSize is invalid. The 1400 x 900 screen cannot keep its size in 1000 x
            // 700, so for it only the position and the fit are checked.
            if (c.expected.isValid()) {
                EXPECT_EQ(host.widget("car")->size(), c.expected) << c.what;
            }
            EXPECT_TRUE(room.contains(frame->geometry())) << c.what;
            // QRect::center rounds to whole pixels: a width of 1000 from 0 has its centre at 499,
            // not 499.5. An odd and an even width can therefore differ by one.
            EXPECT_LE(std::abs(frame->geometry().center().x() - room.center().x()), 1) << c.what;
            EXPECT_LE(std::abs(frame->geometry().center().y() - room.center().y()), 1) << c.what;
            EXPECT_FALSE(frame->isMaximized()) << c.what;
            EXPECT_TRUE(frameOf("mave")->isMaximized()) << c.what;
            host.close("car");
            runDeferredDeletes();
            EXPECT_TRUE(frameOf("mave")->isMaximized()) << c.what;
        }
    }
}

TEST_F(Frames, APickerWithoutASizeOfItsOwnShowsEveryColumnOfItsGrid)
{
    host.registerScreen("ger", [] {
        auto* w = new QWidget;
        auto* layout = new QVBoxLayout(w);
        std::vector<Column> columns;
        // Six columns of 110 ask for 660 together, which the area of 1000 can hold. The widget
        // sets no size, so the host has to find one wide enough.
        for (int i = 0; i < 6; ++i) {
            Column column;
            column.caption = "열" + std::to_string(i);
            column.field = "F" + std::to_string(i);
            column.width = 110;
            columns.push_back(column);
        }
        layout->addWidget(new RecordGrid(new RecordTableModel(columns, w), {}, w));
        return w;
    });
    ASSERT_TRUE(host.open("ger", "vonta"));
    auto* grid = host.widget("ger")->findChild<RecordGrid*>();
    ASSERT_NE(grid, nullptr);
    // The header's length is the sum of its sections; a narrower viewport would leave columns to
    // be scrolled to.
    EXPECT_GE(grid->viewport()->width(), grid->horizontalHeader()->length());
}

// The opener's whole sub-window is disabled, title bar and all: a click on it cannot bring it over
// the screen it opened.
TEST_F(Frames, TheOpenersSubWindowIsDisabledWhileItsScreenIsOpen)
{
    host.registerScreen("car", [] { return new QWidget; });
    ASSERT_TRUE(host.open("car", "vonta"));
    QMdiSubWindow* console = frameOf("mave");
    EXPECT_FALSE(console->isEnabled());
    EXPECT_FALSE(main->isEnabled());
    // The new screen must also be the active sub-window, not merely the enabled one.
    EXPECT_EQ(area.activeSubWindow(), frameOf("car"));
    host.close("car");
    runDeferredDeletes();
    EXPECT_TRUE(console->isEnabled());
    EXPECT_TRUE(main->isEnabled());
}

// A controller over a context, and its view.
struct Station {
    // Counts the controllers made over this context, which shows when the catalogue really builds
    // a screen.
    int opened = 0;
};
class Truck final : public Screen {
public:
    Truck(Station& station, ScreenHost& screens) : Screen(screens) { ++station.opened; }
    std::string_view formName() const override { return "car"; }
};
class TruckView final : public QWidget {
public:
    // The view takes ownership of its controller, so deleting the view ends both.
    TruckView(std::unique_ptr<Truck> truck, Station&) : truck_(std::move(truck)) {}
    Truck& truck() { return *truck_; }

private:
    std::unique_ptr<Truck> truck_;
};

TEST(ScreenCatalogue, EveryDeclaredScreenOpensInTheHostWithItsControllerInItsView)
{
    ScriptedDialogs dialogs;
    QtScreenHost host(dialogs);
    Station station;
    ScreenCatalogue<Station> catalogue;
    catalogue.declare(declareScreen<Truck, TruckView, Station>("car", "car_name"));
    // The form name alone decides what is a duplicate: the second declaration has no reference
    // name and is still refused, and the first one stays.
    EXPECT_THROW(catalogue.declare(declareScreen<Truck, TruckView, Station>("car")), std::logic_error);
    ASSERT_NE(catalogue.find("car"), nullptr);
    EXPECT_EQ(catalogue.find("car")->referenceName, "car_name");
    EXPECT_EQ(catalogue.formNames(), std::vector<std::string>{"car"});

    catalogue.installInto(host, station);
    EXPECT_TRUE(host.hasScreen("car"));
    // Installing hands over factories without running them; the controller is made by open, which
    // brings the count to 1.
    EXPECT_EQ(station.opened, 0);
    // No opener is registered as "vonta" in this host, and the screen opens all the same.
    ASSERT_TRUE(host.open("car", "vonta"));
    EXPECT_EQ(station.opened, 1);
    auto* view = dynamic_cast<TruckView*>(host.widget("car"));
    ASSERT_NE(view, nullptr);
    // Follows the controller without owning it and turns false once the controller is destroyed
    // with its view.
    const ScreenRef truck = &view->truck();
    EXPECT_EQ(truck->formName(), "car");

    // Closed: the view and its controller are gone, and so is what referred to it.
    view->close();
    runDeferredDeletes();
    EXPECT_FALSE(truck);
    EXPECT_FALSE(host.isOpen("car"));
}

} // namespace
} // namespace ui
