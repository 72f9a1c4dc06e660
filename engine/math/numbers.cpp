#include "engine/math/numbers.h"

#include <cmath>
#include <numbers>

namespace engine {

double fmod_signed(double a, double b) {
  if (b == 0 || std::isnan(b)) return a;
  return std::fmod(a, b);
}

double point_direction(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (dx == 0 && dy == 0) return 0;
  // y grows downward, so up the screen is a positive angle.
  double degrees = std::atan2(-dy, dx) * (180.0 / std::numbers::pi);
  if (degrees < 0) degrees += 360;
  if (degrees >= 360) degrees -= 360;
  return degrees;
}

double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double degtorad(double degrees) { return degrees * (std::numbers::pi / 180.0); }
double dsin(double degrees) { return std::sin(degtorad(degrees)); }
double dcos(double degrees) { return std::cos(degtorad(degrees)); }

double lengthdir_x(double length, double direction) { return length * dcos(direction); }
double lengthdir_y(double length, double direction) { return -length * dsin(direction); }

double min(const variant& a, const variant& b) { return std::fmin(a.real(), b.real()); }
double max(const variant& a, const variant& b) { return std::fmax(a.real(), b.real()); }

}  // namespace engine
