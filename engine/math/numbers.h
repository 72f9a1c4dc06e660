// Number helpers of the game's code: rounding, angles and distances.
// Angles are degrees counter-clockwise from the right, y growing downward.
#pragma once

namespace engine {

// Nearest whole number, a half going to the even neighbour (2.5 -> 2).
double round_half_even(double value);
// Toward zero, NaN-safe and clamped to the int range.
int to_int(double value);
// The remainder of a / b with the sign of a (b == 0 gives a).
double fmod_signed(double a, double b);

// In [0, 360); 0 for equal points.
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
double lengthdir_x(double length, double direction);
double lengthdir_y(double length, double direction);

double degtorad(double degrees);
double dsin(double degrees);  // sine of an angle in degrees
double dcos(double degrees);

}  // namespace engine
