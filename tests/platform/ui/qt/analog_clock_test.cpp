/*
 * Tests the clock at two levels: first the plain geometry, which turns seconds since midnight and
 * a face size into angles, hand tips and marks, then the widgets that use it. Angles are in
 * degrees clockwise from twelve, and y grows downward, so a hand pointing up has a smaller y than
 * the centre. The widget tests replace the time source and the colour chooser with lambdas and
 * call actualiza themselves, so nothing depends on the real time, a dialog or a running event
 * loop.
 */
#include "platform/ui/qt/analog_clock.h"
#include "platform/ui/qt/analog_clock_geometry.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace ui {
namespace {

int at(int h, int m, int s)
{
    return h * 3600 + m * 60 + s;
}

struct HandCase {
    int seconds;
    double hour, minute, second;
};

TEST(ClockGeometry, HandAnglesFollowTheTime)
{
    // The hour hand moves with every second: 6:15:30 gives 180 + 7.5 + 0.25 = 187.75. The minute
    // hand ignores the seconds and stays at 15 * 6 = 90.
    const HandCase cases[] = {
        {at(3, 0, 0), 90, 0, 0},
        {at(1, 30, 0), 45, 180, 0},
        {at(0, 0, 0), 0, 0, 0},
        {at(12, 0, 0), 0, 0, 0},        // the hour hand goes round twice a day
        {at(23, 59, 59), 359.99166666666667, 354, 354},
        {at(6, 15, 30), 187.75, 90, 180},   // the minute hand steps: 15 whole minutes
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_NEAR(clock::hourHandAngle(c.seconds), c.hour, 1e-9);
        EXPECT_DOUBLE_EQ(clock::minuteHandAngle(c.seconds), c.minute);
        EXPECT_DOUBLE_EQ(clock::secondHandAngle(c.seconds), c.second);
    }
}

TEST(ClockGeometry, AtThreeTheHourHandPointsRightAndTheOthersUp)
{
    const clock::Hands h = clock::hands(at(3, 0, 0), 100, 100);
    // A 100 by 100 face has its centre at 50 and a radius of 50; the hands reach 0.55, 0.85 and
    // 0.95 of that radius.
    EXPECT_NEAR(h.hour.tip.x, 50 + 50 * 0.55, 1e-9);
    EXPECT_NEAR(h.hour.tip.y, 50, 1e-9);
    EXPECT_NEAR(h.minute.tip.x, 50, 1e-9);
    EXPECT_NEAR(h.minute.tip.y, 50 - 50 * 0.85, 1e-9);
    EXPECT_NEAR(h.second.tip.y, 50 - 50 * 0.95, 1e-9);
    EXPECT_EQ(h.hour.slant, '/');
    // The level hour hand's box is a line from the centre to its tip.
    EXPECT_DOUBLE_EQ(h.hour.box.left, 50);
    EXPECT_DOUBLE_EQ(h.hour.box.top, h.hour.box.bottom);
}

TEST(ClockGeometry, AtHalfPastOneTheHourHandStandsBetweenOneAndTwo)
{
    const clock::Hands h = clock::hands(at(1, 30, 0), 50, 50);
    EXPECT_DOUBLE_EQ(h.hour.angle, 45);
    // At 45 degrees the tip lies equally far across and up, here about 9.72, so it stands near
    // (34.72, 15.28).
    const double d = 25 * 0.55 * std::sqrt(0.5);
    EXPECT_NEAR(h.hour.tip.x, 25 + d, 1e-9);
    EXPECT_NEAR(h.hour.tip.y, 25 - d, 1e-9);
    EXPECT_EQ(h.hour.slant, '/');
    EXPECT_NEAR(h.hour.box.left, 25, 1e-9);
    EXPECT_NEAR(h.hour.box.top, 25 - d, 1e-9);
    // Half past: the minute hand points down.
    EXPECT_NEAR(h.minute.tip.y, 25 + 25 * 0.85, 1e-9);
}

TEST(ClockGeometry, SlantByQuadrantBoundsIncluded)
{
    // A box has two diagonals, and the slant says which one the hand follows. Exactly 90 and 270
    // still belong to '/', and one degree more switches to the other.
    const std::pair<double, char> cases[] = {{0, '/'},   {45, '/'},   {90, '/'},   {91, '\\'}, {179, '\\'},
                                             {180, '/'}, {270, '/'},  {271, '\\'}, {354, '\\'}};
    for (const auto& [angle, slant] : cases)
        EXPECT_EQ(clock::slantOf(angle), slant) << angle;
}

TEST(ClockGeometry, MarksLieInsideTheFace)
{
    // The index is the hour, with 0 for twelve, and each point is the mark's top left corner. A
    // mark is 4 wide, so centred means 50 - 2 = 48 and the far edge means 100 - 4 = 96.
    const auto m = clock::marks(100, 100);
    EXPECT_DOUBLE_EQ(m[0].x, 48);   // 12 o'clock: centred across, at the top
    EXPECT_DOUBLE_EQ(m[0].y, 0);
    EXPECT_DOUBLE_EQ(m[3].x, 96);   // 3 o'clock: at the right edge, centred down
    EXPECT_DOUBLE_EQ(m[3].y, 48);
    EXPECT_DOUBLE_EQ(m[6].x, 48);
    EXPECT_DOUBLE_EQ(m[6].y, 96);
    EXPECT_DOUBLE_EQ(m[9].x, 0);
    EXPECT_DOUBLE_EQ(m[9].y, 48);
    for (const clock::Point& p : m) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x + clock::kMarkSize, 100);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y + clock::kMarkSize, 100);
    }
}

TEST(AnalogClock, TwoSizesAndHandsFromItsClock)
{
    reloj small;
    reloj_mave large;
    EXPECT_EQ(small.size(), QSize(50, 50));
    EXPECT_EQ(large.size(), QSize(100, 100));

    // The hands are read without a tick in between, so a new time source must take effect at once.
    large.setTimeSource([] { return QTime(3, 0, 0); });
    EXPECT_DOUBLE_EQ(large.hands().hour.angle, 90);
    EXPECT_DOUBLE_EQ(large.hands().minute.angle, 0);
    EXPECT_NEAR(large.hands().hour.tip.x, 77.5, 1e-9);

    large.resize(300, 200);   // the next tick puts it back to its size
    large.actualiza();
    EXPECT_EQ(large.size(), QSize(100, 100));
    // 50 + 50 * 0.55 again: the hands are worked out for the restored size and not for 300 by 200.
    EXPECT_NEAR(large.hands().hour.tip.x, 77.5, 1e-9);
}

TEST(AnalogClock, StoppedShowsStopAndKeepsItsHands)
{
    reloj_mave clock;
    QTime now(3, 0, 0);
    // Captured by reference, so assigning to now later moves the clock's time.
    clock.setTimeSource([&now] { return now; });
    EXPECT_TRUE(clock.relojactivo());
    EXPECT_TRUE(clock.timer()->isActive());
    EXPECT_EQ(clock.timer()->interval(), 1000);
    // isHidden and not isVisible, because the clock itself is never shown here and isVisible would
    // be false in either state.
    EXPECT_TRUE(clock.stopLabel()->isHidden());
    EXPECT_EQ(clock.stopLabel()->text(), QStringLiteral(" STOP"));

    clock.setRelojactivo(false);
    EXPECT_FALSE(clock.timer()->isActive());
    EXPECT_FALSE(clock.stopLabel()->isHidden());
    const QRect label = clock.stopLabel()->geometry();
    // One pixel of slack, since QRect::center works in whole pixels.
    EXPECT_LE(std::abs(label.center().x() - 50), 1);
    EXPECT_LE(std::abs(label.center().y() - 50), 1);

    clock.setRelojactivo(true);
    EXPECT_TRUE(clock.timer()->isActive());
    EXPECT_TRUE(clock.stopLabel()->isHidden());
    now = QTime(1, 30, 0);
    clock.actualiza();   // what a tick runs
    EXPECT_DOUBLE_EQ(clock.hands().hour.angle, 45);
}

TEST(AnalogClock, BackColourAndTheColourChooser)
{
    reloj clock;
    EXPECT_EQ(clock.faceColour(), QColor(Qt::white));
    clock.setColorfondo(QColor(Qt::red));
    // The face takes this colour while colorfondo gives back the red that was set, so the two are
    // separate values.
    EXPECT_EQ(clock.faceColour(), QColor(188, 222, 222));
    EXPECT_EQ(clock.colorfondo(), QColor(Qt::red));

    std::optional<QColor> answer = QColor(10, 20, 30);
    // The chooser reads answer by reference: a colour stands for a choice, an empty optional for
    // cancelling.
    clock.setColourChooser([&answer](const QColor&) { return answer; });
    clock.show();
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(25, 25), QPointF(25, 25), QPointF(25, 25), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the same event on the stack can
    // be sent again below.
    QApplication::sendEvent(&clock, &click);
    EXPECT_EQ(clock.faceColour(), QColor(10, 20, 30));

    answer.reset();   // cancelled: the face keeps its colour
    QApplication::sendEvent(&clock, &click);
    EXPECT_EQ(clock.faceColour(), QColor(10, 20, 30));
}

// The window that shows both sizes has a Korean caption, not the control's class name.
TEST(AnalogClockWindow, ShowsBothSizesUnderItsCaption)
{
    const auto window = analogClocksWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("아날로그 시계"));
    const auto clocks = window->findChildren<reloj*>(Qt::FindDirectChildrenOnly);
    // Both sizes are found as reloj, the large one through its base class. ASSERT stops the test
    // before the list is indexed if one is absent.
    ASSERT_EQ(clocks.size(), 2);
    // 50 + 100, a sum that holds whichever clock comes first.
    EXPECT_EQ(clocks[0]->width() + clocks[1]->width(), 150);
}

} // namespace
} // namespace ui
