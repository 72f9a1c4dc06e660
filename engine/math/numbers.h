// Number helpers of the game's code: rounding, angles and distances.
// Angles are degrees counter-clockwise from the right, y growing downward.
#pragma once

#include <cmath>
#include <numbers>

// round_half_even and to_int live with the value types.
#include "engine/value/variant.h"

namespace engine {

// The remainder of a / b with the sign of a (b == 0 gives a).
double fmod_signed(double a, double b);

// std::fmod(a, b), bit for bit, without the library call when b > 0 and a
// lies within two b of 0: there the remainder is a, or a -+ b, which the
// subtraction gives exactly (Sterbenz); a zero keeps the sign of a.
inline double quick_fmod(double a, double b) {
  if (b > 0) {
    if (a >= 0) {
      if (a < b) return a;
      if (a < 2 * b) return a - b;
    } else if (a < 0) {
      if (a > -b) return a;
      if (a > -2 * b) {
        const double r = a + b;
        return r == 0 ? -0.0 : r;
      }
    }
  }
  return std::fmod(a, b);
}

// The game's round: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double round(double value) { return round_half_even(value); }

// In [0, 360); 0 for equal points.
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
double lengthdir_x(double length, double direction);
double lengthdir_y(double length, double direction);

// Degrees and radians: the one conversion the engine and the game share
// (inline: the motion step converts every moving instance's angles).
constexpr double radians_per_degree = std::numbers::pi / 180.0;
constexpr double degtorad(double degrees) { return degrees * radians_per_degree; }
constexpr double radtodeg(double radians) { return radians / radians_per_degree; }
inline double dsin(double degrees) { return std::sin(degtorad(degrees)); }  // sine in degrees
inline double dcos(double degrees) { return std::cos(degtorad(degrees)); }

// The direction of a motion (dx, dy) on the screen, y growing downward:
// atan2 in degrees, plus 360 when negative (the motion fields' rule; a
// direction a hair below 0 rounds up to 360).
inline double direction_of(double dx, double dy) {
  const double d = radtodeg(std::atan2(-dy, dx));
  return d < 0 ? d + 360 : d;
}
// An angle taken into [0, 360); 0 for a NaN or infinite angle.
namespace detail {
double wrap_degrees_outside(double angle);  // for angles outside [0, 360)
}
inline double wrap_degrees(double angle) {
  return angle >= 0 && angle < 360 ? angle : detail::wrap_degrees_outside(angle);
}

// Of the number parts (a never-assigned value counts as its number part, 0
// unless += moved it); the result is an ordinary number.
double min(const variant& a, const variant& b);
double max(const variant& a, const variant& b);

}  // namespace engine
