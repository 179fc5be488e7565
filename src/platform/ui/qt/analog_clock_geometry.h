// Where the analog clock draws its marks and hands, as plain numbers: angles in degrees
// clockwise from 12 o'clock, lengths as fractions of the radius, in the control's pixels.
#pragma once

#include <array>

namespace ui::clock {

struct Point {
    double x = 0, y = 0;
};

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// A hand's line from the centre to its tip, kept as the box it fills and its slant: '/' runs
// from the box's bottom left to its top right, '\' from its top left to its bottom right.
struct HandLine {
    double angle = 0;   // degrees
    Point tip;
    Box box;
    char slant = '/';
};

struct Hands {
    HandLine hour, minute, second;
};

inline constexpr double kSecondHandLength = 0.95;
inline constexpr double kMinuteHandLength = 0.85;
inline constexpr double kHourHandLength = 0.55;
inline constexpr double kMarkSize = 4;   // pixels, square

// The point at `angle` and fraction `length` of the radius of a w by h face.
Point pointAt(double angle, double length, double width, double height);

// Angles of the hands at `secondsSinceMidnight`: the second and minute hands step, the hour
// hand moves on with every second.
double secondHandAngle(int secondsSinceMidnight);
double minuteHandAngle(int secondsSinceMidnight);
double hourHandAngle(int secondsSinceMidnight);

// '/' for angles from 0 to 90 and from 180 to 270 (bounds included), otherwise '\'.
char slantOf(double angle);

HandLine handLine(double angle, double length, double width, double height);
Hands hands(int secondsSinceMidnight, double width, double height);

// The top-left corners of the twelve marks (0, 5, ... 55 minutes) of a w by h face.
std::array<Point, 12> marks(double width, double height);

} // namespace ui::clock
