#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/collision/boxes.h"
#include "engine/collision/queries.h"
#include "engine/collision/spatial_index.h"
#include "engine/instance/instance.h"
#include "engine/math/numbers.h"
#include "engine/motion/motion.h"

namespace engine {

namespace {

constexpr double max_turn = 30;
constexpr double turn_step = 10;
constexpr int look_ahead = 3;

// Signed smallest turn from `from` to `to`, in (-180, 180].
double turn_between(double from, double to) {
  double d = std::fmod(to - from, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

double heading_to(double x0, double y0, double x1, double y1) {
  if (x0 == x1 && y0 == y1) return 0;
  return wrap_degrees(direction_of(x1 - x0, y1 - y0));
}

// Whether the mover may stand at (x, y): it meets nothing there that it does
// not already meet where it stands (it may leave an overlap, never enter one).
class Clearance {
 public:
  Clearance(const object_collisions& mover, int designator)
      : mover_(mover), designator_(designator), overlapping_(buffer(0)), scratch_(buffer(1)) {
    overlapping_.clear();
    if (place_meeting(mover, mover.x, mover.y, designator))
      place_meeting_inst_all(mover, mover.x, mover.y, designator, overlapping_);
  }
  // Whether every place along a straight stretch is free: one query for the
  // box that covers the whole stretch, place by place only when it meets
  // something.
  bool free_along(double x0, double y0, double x1, double y1) {
    if (!overlapping_.empty()) return false;
    Box a, b;
    if (!box_at(mover_, x0, y0, a) || !box_at(mover_, x1, y1, b)) return true;  // no box
    Box all{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
    return !box_meeting(mover_, all, designator_);
  }
  bool free_at(double x, double y) {
    if (overlapping_.empty()) return !place_meeting(mover_, x, y, designator_);
    place_meeting_inst_all(mover_, x, y, designator_, scratch_);
    for (object_collisions* hit : scratch_) {
      bool already = false;
      for (object_collisions* old : overlapping_) already = already || old == hit;
      if (!already) return false;
    }
    return true;
  }

 private:
  // Reused from call to call, so planning allocates nothing once warm.
  static std::vector<object_collisions*>& buffer(int k) {
    static std::vector<object_collisions*> buffers[2];
    return buffers[k];
  }
  const object_collisions& mover_;
  int designator_;
  std::vector<object_collisions*>& overlapping_;
  std::vector<object_collisions*>& scratch_;
};


bool clear_path(Clearance& clearance, double x, double y, double heading, double step, int steps) {
  const double dx = dcos(heading) * step, dy = -dsin(heading) * step;
  if (clearance.free_along(x + dx, y + dy, x + dx * steps, y + dy * steps)) return true;
  for (int k = 1; k <= steps; ++k)
    if (!clearance.free_at(x + dx * k, y + dy * k)) return false;
  return true;
}

}  // namespace

bool mp_potential_step_object(object_collisions& mover, double gx, double gy, double step,
                              int designator, bool /*solid_only*/) {
  const double x = mover.x, y = mover.y;
  const double facing = wrap_degrees(mover.direction());
  if (x == gx && y == gy) {
    if (facing != mover.direction()) mover.set_direction(facing);
    return true;
  }
  if (!(step > 0)) return false;
  Clearance clearance(mover, designator);
  const double goal_heading = heading_to(x, y, gx, gy);
  const double distance = std::hypot(gx - x, gy - y);
  if (distance <= step && clearance.free_at(gx, gy)) {
    const double turn = turn_between(facing, goal_heading);
    if (std::fabs(turn) <= max_turn) {
      mover.set_direction(goal_heading);
      mover.x = gx;
      mover.y = gy;
      return true;
    }
    // Close but facing away: turn toward it first.
    mover.set_direction(wrap_degrees(facing + (turn > 0 ? max_turn : -max_turn)));
    return false;
  }
  // Headings nearest the goal's first; a move may turn at most max_turn.
  for (int pass = 0; pass < 2; ++pass) {
    const int steps = pass == 0 ? look_ahead : 1;
    for (int k = 0; k <= 18; ++k) {
      for (int side = 0; side < (k == 0 || k == 18 ? 1 : 2); ++side) {
        const double heading = wrap_degrees(goal_heading + (side ? -1 : 1) * turn_step * k);
        if (std::fabs(turn_between(facing, heading)) > max_turn + 1e-9) continue;
        const double length = std::min(step, distance);
        if (!clear_path(clearance, x, y, heading, length, steps)) continue;
        mover.set_direction(heading);
        mover.x = x + dcos(heading) * length;
        mover.y = y - dsin(heading) * length;
        return false;
      }
    }
  }
  // Nowhere to go within the turn: turn on the spot toward the free heading
  // nearest the goal's.
  for (int k = 0; k <= 18; ++k) {
    for (int side = 0; side < (k == 0 || k == 18 ? 1 : 2); ++side) {
      const double heading = wrap_degrees(goal_heading + (side ? -1 : 1) * turn_step * k);
      if (!clear_path(clearance, x, y, heading, step, look_ahead)) continue;
      double turn = turn_between(facing, heading);
      if (turn > max_turn) turn = max_turn;
      if (turn < -max_turn) turn = -max_turn;
      mover.set_direction(wrap_degrees(facing + turn));
      return false;
    }
  }
  mover.set_direction(facing);
  return false;
}

bool mp_linear_step_object(object_collisions& mover, double gx, double gy, double step,
                           int designator, bool /*solid_only*/) {
  const double x = mover.x, y = mover.y;
  if (x == gx && y == gy) return true;
  const double heading = heading_to(x, y, gx, gy);
  mover.set_direction(heading);
  const double distance = std::hypot(gx - x, gy - y);
  double nx = gx, ny = gy;
  if (distance > step) {
    nx = x + dcos(heading) * step;
    ny = y - dsin(heading) * step;
  }
  if (place_meeting(mover, nx, ny, designator)) return false;
  mover.x = nx;
  mover.y = ny;
  return nx == gx && ny == gy;
}

}  // namespace engine
