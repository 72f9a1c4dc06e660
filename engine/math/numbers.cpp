/*
 * Computes remainders, angles, distances and extremes, with explicit results where floating point
 * would give a NaN or round up to 360.
 */
#include "engine/math/numbers.h"

namespace engine {

double fmod_signed(double a, double b) {
  if (b == 0 || std::isnan(b)) return a;
  return std::fmod(a, b);
}

double point_direction(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (dx == 0 && dy == 0) return 0;
  const double degrees = direction_of(dx, dy);
  // A direction a hair below 0 rounds to 360 in direction_of; here it becomes 0.
  return degrees >= 360 ? degrees - 360 : degrees;
}

double detail::wrap_degrees_outside(double angle) {
  if (!std::isfinite(angle)) return 0;
  // -30 stays -30 here and becomes 330 below, while -1e-20 rounds up to 360 and ends as 0.
  double a = quick_fmod(angle, 360.0);
  if (a < 0) a += 360;
  if (a >= 360) a = 0;
  return a;
}

double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double lengthdir_x(double length, double direction) { return length * dcos(direction); }
// Negated because y grows downward: length 10 at 90 degrees gives -10.
double lengthdir_y(double length, double direction) { return -length * dsin(direction); }

// std::fmin returns the other operand when one is NaN.
double min(const variant& a, const variant& b) { return std::fmin(a.real(), b.real()); }
double max(const variant& a, const variant& b) { return std::fmax(a.real(), b.real()); }

}  // namespace engine
