/*
 * Applies friction against the motion, then gravity, and moves the instance by the resulting
 * speeds. With gravity and friction both zero, the stored motion is left untouched and only the
 * position changes.
 */
#include <cmath>

#include "engine/instance/instance.h"
#include "engine/math/numbers.h"
#include "engine/motion/motion.h"

namespace engine {

namespace {

double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
bool crossed(double before, double after) {
  return (before > 0 && after < 0) || (before < 0 && after > 0);
}
}  // namespace

void propagate_locals(object_planar& p) {
  if (p.gravity != 0 || p.friction != 0) {
    const double s = sign(p.speed());
    const double old_h = p.hspeed(), old_v = p.vspeed();
    double h = old_h, v = old_v;
    const double d = p.direction();
    // A resting component takes no friction; otherwise the tiny non-zero dcos(90) would set it
    // drifting.
    if (h != 0) {
      h -= s * p.friction * dcos(d);
      // Friction may stop a component but not reverse it: 0.3 less 0.5 becomes 0, not -0.2.
      if (crossed(old_h, h)) h = 0;
    }
    if (v != 0) {
      v += s * p.friction * dsin(d);
      if (crossed(old_v, v)) v = 0;
    }
    const double gd = p.gravity_direction;
    // The four axis directions skip the trigonometry, whose rounding would leak a little gravity
    // into the other component.
    if (gd == 270)
      v += p.gravity;
    else if (gd == 180)
      h -= p.gravity;
    else if (gd == 90)
      v -= p.gravity;
    else if (gd == 0)
      h += p.gravity;
    else {
      h += p.gravity * dcos(gd);
      v -= p.gravity * dsin(gd);
    }
    const double direction = direction_of(h, v);
    // Only the speed goes through single precision; the direction, h and v stay double.
    const float hf = static_cast<float>(h), vf = static_cast<float>(v);
    double speed = std::sqrt(hf * hf + vf * vf);
    if (p.speed() < 0) speed = -speed;
    p.set_motion_raw(speed, direction, h, v);
  }
  p.x += p.hspeed();
  p.y += p.vspeed();
}

}  // namespace engine
