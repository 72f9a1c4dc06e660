// Number helpers of the game's code: rounding, angles and distances.
// Angles are degrees counter-clockwise from the right, y growing downward.
#pragma once

// round_half_even and to_int live with the value types.
#include "engine/value/variant.h"

namespace engine {

// The remainder of a / b with the sign of a (b == 0 gives a).
double fmod_signed(double a, double b);

// The game's round: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double round(double value) { return round_half_even(value); }

// In [0, 360); 0 for equal points.
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
double lengthdir_x(double length, double direction);
double lengthdir_y(double length, double direction);

double degtorad(double degrees);
double dsin(double degrees);  // sine of an angle in degrees
double dcos(double degrees);

// Of the number parts (a never-assigned value counts as its number part, 0
// unless += moved it); the result is an ordinary number.
double min(const variant& a, const variant& b);
double max(const variant& a, const variant& b);

}  // namespace engine
