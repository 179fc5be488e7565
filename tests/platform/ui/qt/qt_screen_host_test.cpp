#include "platform/ui/qt/qt_screen_host.h"

#include "qt_test_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace ui {
namespace {

using testing::runDeferredDeletes;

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
        for (const char* name : {"o_mave", "car"})
            delete host.widget(name);
        runDeferredDeletes();
    }

    ScriptedDialogs dialogs;
    QWidget console;
    QtScreenHost host{dialogs};
    int made = 0;
};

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

TEST_F(Host, AScreenAlreadyOpenIsNotMadeTwice)
{
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    EXPECT_EQ(made, 1);
}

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
    auto* console = new QWidget;
    area.addSubWindow(console)->show();
    QtScreenHost host(dialogs, &area);
    host.registerOpener("vonta", console);
    host.registerScreen("o_mave", [] { return new QWidget; });

    // Closed by the screen itself (its quit button).
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    ASSERT_EQ(area.subWindowList().size(), 2);
    EXPECT_FALSE(console->isEnabled());
    host.widget("o_mave")->close();
    runDeferredDeletes();
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(console->isEnabled());

    // Closed through its sub-window.
    ASSERT_TRUE(host.open("o_mave", "vonta"));
    QMdiSubWindow* frame = area.subWindowList().back();
    ASSERT_EQ(frame->widget(), host.widget("o_mave"));
    frame->close();
    runDeferredDeletes();
    EXPECT_FALSE(host.isOpen("o_mave"));
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(console->isEnabled());
}

} // namespace
} // namespace ui
