/*
 * Tests the ranges in order, so a shared bound goes to the earlier one: 135 gives up.
 */
#include "appearance/tables/facing.h"

#include "engine/math/numbers.h"

namespace engine {

Facing facing_of_angle(double angle) {
  // 450 becomes 90, up; -90 stays -90, right.
  const double r = fmod_signed(angle, 360);
  if (45 <= r && r <= 135) return Facing::up;
  if (135 <= r && r <= 235) return Facing::left;
  if (235 <= r && r <= 315) return Facing::down;
  return Facing::right;
}

}  // namespace engine
