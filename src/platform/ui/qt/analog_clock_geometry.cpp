/*
 * Works out in pixels where a clock face has its hands and marks; it draws nothing and keeps no
 * state. hands turns a time into three angles, and handLine turns each angle into a tip, a box and
 * a slant. marks goes through the same pointAt, so marks and hands share one coordinate system.
 */
#include "platform/ui/qt/analog_clock_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::clock {

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// cos and sin of whole-quadrant angles are exactly 0 or 1 here, so that a mark at 3 o'clock
// counts as "on the axis" and the hands at 90 degrees are level.
double exactCos(double degrees)
{
    const double v = std::cos(radians(degrees));
    // cos of 90 degrees comes out near 6e-17, which markOffset would take as above 0, shifting the
    // mark by 0 instead of -2.
    return std::abs(v) < 1e-12 ? 0.0 : v;
}

double exactSin(double degrees)
{
    const double v = std::sin(radians(degrees));
    return std::abs(v) < 1e-12 ? 0.0 : v;
}

// The mark's offset from its point along one axis: -4 below 0, 0 above, -2 on it.
double markOffset(double v)
{
    return v < 0 ? -kMarkSize : v > 0 ? 0.0 : -kMarkSize / 2;
}

} // namespace

Point pointAt(double angle, double length, double width, double height)
{
    const double cx = width / 2, cy = height / 2;
    // The added 90 degrees and the subtractions put angle 0 at the top and make it grow clockwise:
    // on a 50 by 50 face, angle 90 and length 0.95 give (48.75, 25).
    return {cx - cx * exactCos(angle + 90) * length, cy - cy * exactSin(angle + 90) * length};
}

double secondHandAngle(int t)
{
    return (t % 60) * 6.0;
}

double minuteHandAngle(int t)
{
    return ((t % 3600) / 60) * 6.0;
}

double hourHandAngle(int t)
{
    // 13:30:00 is 48600 seconds: of 13.5 hours fmod leaves 1.5, so 45 degrees.
    return std::fmod(t / 3600.0, 12.0) * 30.0;
}

char slantOf(double angle)
{
    return (angle >= 0 && angle <= 90) || (angle >= 180 && angle <= 270) ? '/' : '\\';
}

HandLine handLine(double angle, double length, double width, double height)
{
    const double cx = width / 2, cy = height / 2;
    HandLine line;
    line.angle = angle;
    line.tip = pointAt(angle, length, width, height);
    line.box = {std::min(cx, line.tip.x), std::min(cy, line.tip.y), std::max(cx, line.tip.x),
                std::max(cy, line.tip.y)};
    line.slant = slantOf(angle);
    return line;
}

Hands hands(int t, double width, double height)
{
    return {handLine(hourHandAngle(t), kHourHandLength, width, height),
            handLine(minuteHandAngle(t), kMinuteHandLength, width, height),
            handLine(secondHandAngle(t), kSecondHandLength, width, height)};
}

std::array<Point, 12> marks(double width, double height)
{
    std::array<Point, 12> corners;
    for (int i = 0; i < 12; ++i) {
        const double angle = i * 5 * 6.0;
        const Point p = pointAt(angle, 1.0, width, height);
        // At 3 o'clock on a 50 by 50 face the point (50, 25) becomes the corner (46, 23), so the
        // mark ends at the edge and is centred on the axis.
        corners[static_cast<std::size_t>(i)] = {p.x + markOffset(exactCos(angle + 90)),
                                                p.y + markOffset(exactSin(angle + 90))};
    }
    return corners;
}

} // namespace ui::clock
